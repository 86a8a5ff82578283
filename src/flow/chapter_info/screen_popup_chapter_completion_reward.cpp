/*
 * Shows what finishing a chapter earns, either its deck or an amount of coins. SetChapter makes
 * that choice once and keeps it in _isDeck, which the message, the call-to-action area, the
 * visible picture and the image loading then all follow. Deck art is fetched by address only
 * around the time the popup is on screen: loaded on show, or on a chapter change while showing,
 * and released after the exit.
 */
#include "content/collections/collectable_deck.h"
#include "content/collections/reward.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/game_enums.h"
#include "content/profile/chapter_save_data.h"
#include "core/text/placeholders.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/loading/asset_address_loader.h"

// With no chapter or no deck, _isDeck is false and the coins side is shown. When _isDeck is true,
// _deck is not null, and GetMessage relies on that when it reads the deck's name.
void ScreenPopupChapterCompletionReward::SetChapter(const Chapter* chapter) {
    _deck = chapter ? chapter->_pDeck() : nullptr;
    // The deck is the reward while the player does not have it, or has it from completing this very chapter.
    _isDeck = _deck && (!_deck->_pIsOwned() || chapter->GetPlayerSaveData()._pDidAwardDeckByCompletingChapter());
    // The choice is made before this call, so anything the base asks of GetMessage or GetCtaArea
    // from here on already gets the new chapter's answer.
    ChapterInfoPopup::SetChapter(chapter);
    if (_goDeck) _goDeck->SetActive(_isDeck);
    if (_goCoins) _goCoins->SetActive(!_isDeck);
    // A hidden popup loads nothing here; OnShowScreen does it later with the same _deck and
    // _isDeck.
    if (_pIsShowing()) LoadDeckImages();
}

std::string ScreenPopupChapterCompletionReward::GetMessage() const {
    const std::string levels = std::to_string(_chapter ? _chapter->_pNumLevels() : 0);
    if (_isDeck) {
        std::string text =
            ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterCompletionReward.Message.Deck");
        return Replace(Replace(text, "{NUMBER_OF_LEVELS}", levels), "{DECK_NAME}", _deck->_pName());
    }
    std::string coins;
    const Reward* reward = GameData::GetReward("CHAPTER_COMPLETE_DECK_ALTERNATIVE");
    const RewardItem* item = reward ? reward->GetFirstRewardItemOfType(eRewardType::COINS) : nullptr;
    // A missing reward or a reward without coins counts as 0, which is logged, and the message is
    // then built with nothing in place of the amount.
    const int amount = item ? item->_numToAward._min : 0;
    if (amount > 0)
        coins = std::to_string(amount);
    else
        Log::Error("Couldn't get coin reward value");
    std::string text = ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterCompletionReward.Message.Coins");
    return Replace(Replace(text, "{NUMBER_OF_LEVELS}", levels), "{NUMBER_OF_COINS}", coins);
}

void ScreenPopupChapterCompletionReward::GetProgress(int& current, int& total) const {
    // The index counts from zero, so one is added to get a number of levels: a highest completed
    // index of 4 means 5 levels done.
    current = _chapter ? _chapter->_pHighestCompletedMapLevelIndex() + 1 : 0;
    total = _chapter ? _chapter->_pNumLevels() : 0;
}

eCallToActionArea ScreenPopupChapterCompletionReward::GetCtaArea() const {
    return _isDeck ? eCallToActionArea::DECKS : eCallToActionArea::NONE;
}

void ScreenPopupChapterCompletionReward::OnShowScreen() {
    ScreenPopupChapterInfo_Base<ScreenPopupChapterCompletionReward>::OnShowScreen();
    LoadDeckImages();
}

void ScreenPopupChapterCompletionReward::OnScreenExitComplete() {
    ScreenPopupChapterInfo_Base<ScreenPopupChapterCompletionReward>::OnScreenExitComplete();
    ReleaseDeckImages();
}

void ScreenPopupChapterCompletionReward::LoadDeckImages() {
    // Releasing comes before the early return, so a switch from a deck to coins also lets go of
    // the previous deck's art.
    ReleaseDeckImages();
    if (!_isDeck || !_deck) return;
    // The loader is handed the addresses of these references, so they are members that outlive
    // this call.
    _refTin = AssetReference(EAssetReferenceKind::SPRITE, _deck->_pTinRenderForCurrentLocale());
    _refCardLarge = AssetReference(EAssetReferenceKind::SPRITE, _deck->_cardPreviewLarge);
    _refCardMedium = AssetReference(EAssetReferenceKind::SPRITE, _deck->_cardPreviewMedium);
    const auto load = [](Picture* image, const AssetReference& reference) {
        if (image && reference.RuntimeKeyIsValid()) AssetAddressLoader::SetAddressedSprite(image, &reference);
    };
    // Each picture and its outline take the same reference, which keeps the dark rim in the shape
    // of the picture in front of it.
    load(_imgDeckTin, _refTin);
    load(_imgDeckTinOutline, _refTin);
    load(_imgDeckCard, _refCardLarge);
    load(_imgDeckCardOutline, _refCardLarge);
    load(_imgDeckCard2, _refCardMedium);
    load(_imgDeckCardOutline2, _refCardMedium);
}

void ScreenPopupChapterCompletionReward::ReleaseDeckImages() {
    for (Picture* image :
         {_imgDeckTin, _imgDeckTinOutline, _imgDeckCard, _imgDeckCardOutline, _imgDeckCard2, _imgDeckCardOutline2})
        AssetAddressLoader::UnsetAddressedSprite(image);
}
