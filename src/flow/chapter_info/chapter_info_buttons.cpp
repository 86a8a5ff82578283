/*
 * Fills the strip's four tiles from one chapter and opens the matching popup on a press.
 * SetChapter is the single entry for data: it releases the sprites loaded for the previous
 * chapter, stores the new one, then sets the reward, sticker, level-reward and medal tiles in
 * turn. The press handlers hand the stored chapter to Open. Sprites loaded by address go through
 * AssetReference fields of the strip, and ReleaseImages gives them up on the next SetChapter and
 * on disable. Disabling keeps the chapter but loads nothing again, so the pictures need another
 * SetChapter.
 */
#include "flow/chapter_info/chapter_info_buttons.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/config/card_set_types.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/collection_item_extensions.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/ui_data.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

// The bar and its text are clamped alike: 3 of 15 fills 0.2 and reads "3/15", while 17 of 15 fills
// 1 and reads "15/15". Without a bar the count is left untouched too.
void ChapterSelectInfoButton::SetProgress(int current, int total) {
    if (!_progressBar) return;
    _progressBar->GetNode().Object().SetActive(total > 0);
    // Leaves before the division by total. The old count text stays in the label, but the layout
    // puts that label under the bar's node, which has just been switched off.
    if (total <= 0) return;
    _progressBar->Set(std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f));
    if (_txtProgress)
        _txtProgress->SetText(std::to_string(std::clamp(current, 0, total)) + "/" + std::to_string(total));
}

// The bar's own active flag, as last set by SetProgress, is the only record of this.
bool ChapterSelectInfoButton::_pShowsProgress() const {
    return _progressBar && _progressBar->GetNode().Object().IsActiveSelf();
}

namespace {

// T is one of the popup classes with a static _pInstance, which also makes sure its layout is
// built. A press does nothing while that popup is already showing or when no chapter is set. The
// chapter goes in before the popup is shown, so that it appears with its texts filled.
template <typename T>
void Open(const Chapter* chapter) {
    T* popup = T::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade || !chapter || popup->_pIsShowing()) return;
    popup->SetChapter(chapter);
    facade->ShowPopupOverlay(popup);
}

}  // namespace

void ChapterInfoButtons::SetChapter(const Chapter* chapter) {
    // Comes first because the reference fields are overwritten below, and it runs for a null
    // chapter as well.
    ReleaseImages();
    _chapter = chapter;
    if (!chapter) return;
    const CollectableDeck* deck = chapter->_pDeck();

    // What completing the chapter gives: the deck while it is still to be won by it, else coins.
    const bool coins =
        !deck || (deck->_pIsOwned() && !chapter->GetPlayerSaveData()._pDidAwardDeckByCompletingChapter());
    // A missing deck makes coins true, so wherever coins is false the deck can be dereferenced. A
    // deck the player owns because this chapter awarded it still shows as the deck; one owned by
    // other means shows coins.
    if (_goCoinsCompletionReward) _goCoinsCompletionReward->SetActive(coins);
    if (_goDeckCompletionReward) _goDeckCompletionReward->SetActive(!coins);
    if (!coins && !deck->_pTinRenderForCurrentLocale().empty()) {
        // The loader is given the address of the reference, so it is a field and not a local. The
        // tin and its outline share it.
        _refDeck = AssetReference(EAssetReferenceKind::SPRITE, deck->_pTinRenderForCurrentLocale());
        AssetAddressLoader::SetAddressedSprite(_imgDeckReward, &_refDeck);
        AssetAddressLoader::SetAddressedSprite(_imgDeckRewardOutline, &_refDeck);
    }
    if (!coins && !deck->_pTinLidRenderForCurrentLocale().empty()) {
        _refDeckLid = AssetReference(EAssetReferenceKind::SPRITE, deck->_pTinLidRenderForCurrentLocale());
        AssetAddressLoader::SetAddressedSprite(_imgDeckRewardLid, &_refDeckLid);
        AssetAddressLoader::SetAddressedSprite(_imgDeckRewardLidOutline, &_refDeckLid);
    }
    // The level index counts from zero, hence the one added: an index of 4 gives 5 levels done,
    // and -1 gives 0.
    if (_btnCompletionRewards)
        _btnCompletionRewards->SetProgress(chapter->_pHighestCompletedMapLevelIndex() + 1, chapter->_pNumLevels());

    // The stickers of the deck, when it has any.
    const bool stickers = deck && deck->_pNumSymbolsTotal() > 0;
    if (_btnStickers) {
        _btnStickers->Object().SetActive(stickers);
        if (stickers)
            _btnStickers->SetProgress(CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(*deck),
                                      deck->_pNumSymbolsTotal());
    }
    // Without an image definition both pictures are still assigned, so the previous chapter's
    // sticker does not linger.
    const ImageDefinition* sticker = chapter->_pChapterPreviewSticker()._pImageDefinition();
    if (_imgSticker) _imgSticker->SetPicture(sticker ? sticker->_pSprite() : std::string());
    if (_imgStickerOutline) _imgStickerOutline->SetPicture(sticker ? sticker->_pSpriteButton() : std::string());

    // The levels' rewards, with the chapter's chest on the button.
    const int rewardsTotal = chapter->_pNumRewardsTotal();
    if (_btnRewards) {
        _btnRewards->Object().SetActive(rewardsTotal > 0);
        if (rewardsTotal > 0) _btnRewards->SetProgress(chapter->_pNumRewardsOwned(), rewardsTotal);
    }
    const ChestVisualData* chests = GameData::_pChestVisualData();
    const ChestVisual* chest =
        chests && !chapter->_pChestPreview().empty() ? chests->GetChestVisual(chapter->_pChestPreview()) : nullptr;
    // No chest data, no chest named by the chapter, no matching visual and no button sprite all
    // end in the else branch, which clears the picture.
    if (chest && !chest->_pSprPortalButton().empty()) {
        _refChest = AssetReference(EAssetReferenceKind::SPRITE, chest->_pSprPortalButton());
        AssetAddressLoader::SetAddressedSprite(_imgChestPreview, &_refChest);
    } else if (_imgChestPreview) {
        _imgChestPreview->SetPicture("");
    }

    // The medal, on the disc of the tier reached.
    const Medal* medal = chapter->_pMedal();
    if (_btnMedal) _btnMedal->Object().SetActive(medal != nullptr);
    // The medal comes last because of this return: steps for another tile placed below it would be
    // skipped for chapters without a medal.
    if (!medal) return;
    // Values below -1 are raised to -1 before the cast to the tier enum; the others pass
    // unchanged.
    const int tier = std::max(-1, CollectionItemSaveData_Medal_Extensions::CurrentTier(*medal));
    if (_imgMedalBG)
        if (const std::string background = UIData_Extensions::GetBackgroundSprite(static_cast<eMedalTier>(tier), false);
            !background.empty())
            _imgMedalBG->SetPicture(background);
    if (!medal->_pSpriteAssetRef().empty()) {
        _refMedal = AssetReference(EAssetReferenceKind::SPRITE, medal->_pSpriteAssetRef());
        AssetAddressLoader::SetAddressedSprite(_imgMedalIcon, &_refMedal);
    }
    // A medal with no tiers has a total of 0, which hides the bar while the tile stays.
    if (_btnMedal)
        _btnMedal->SetProgress(CollectionItemSaveData_Medal_Extensions::TotalProgress(*medal),
                               static_cast<int>(medal->_pTiers().size()));
}

void ChapterInfoButtons::OnBtnCompletionReward() {
    Open<ScreenPopupChapterCompletionReward>(_chapter);
}

void ChapterInfoButtons::OnBtnStickers() {
    Open<ScreenPopupChapterStickers>(_chapter);
}

void ChapterInfoButtons::OnBtnRewards() {
    Open<ScreenPopupChapterRewards>(_chapter);
}

void ChapterInfoButtons::OnBtnMedal() {
    Open<ScreenPopupChapterMedal>(_chapter);
}

void ChapterInfoButtons::OnDisable() {
    ReleaseImages();
}

void ChapterInfoButtons::ReleaseImages() {
    // Must list each picture handed to SetAddressedSprite. The stickers and the medal's disc are
    // set by SetPicture instead and are left out.
    for (Picture* image : {_imgDeckReward, _imgDeckRewardOutline, _imgDeckRewardLid, _imgDeckRewardLidOutline,
                           _imgChestPreview, _imgMedalIcon})
        AssetAddressLoader::UnsetAddressedSprite(image);
}
