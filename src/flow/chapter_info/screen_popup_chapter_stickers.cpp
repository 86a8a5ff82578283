/*
 * Previews a chapter's stickers above the prizes for completing its deck. SetChapter fills the
 * fixed sticker slots from the chapter and rebuilds the prize row from the deck, while the message
 * and the progress count the deck's symbols. Asking for the call-to-action area also tells the
 * collections which deck to open.
 */
#include "content/collections/collectable_deck.h"
#include "content/collections/reward.h"
#include "content/config/card_set_types.h"
#include "content/config/chapter.h"
#include "content/config/game_enums.h"
#include "content/profile/collection_item_extensions.h"
#include "core/text/placeholders.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/game_flow/feature_hooks.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"

void ScreenPopupChapterStickers::SetChapter(const Chapter* chapter) {
    ChapterInfoPopup::SetChapter(chapter);
    // An empty list that outlives the call, so a missing chapter goes through the same loop and
    // simply hides every slot.
    static const std::vector<Level::Sticker> kNone;
    const std::vector<Level::Sticker>& stickers = chapter ? chapter->_pChapterPreviewStickersForPopup() : kNone;
    // The loop runs over the pictures, not the stickers: with four pictures and two stickers the
    // first two slots show and the others are hidden, while a fifth sticker would be ignored.
    for (size_t i = 0; i < _imgStickers.size(); ++i) {
        const ImageDefinition* definition = i < stickers.size() ? stickers[i]._pImageDefinition() : nullptr;
        // The slot is the picture's parent, which also holds the cream disc and the outline, so
        // switching it hides all three together. A picture without a parent is switched by itself.
        SceneObject& slot =
            _imgStickers[i]->Object().Parent() ? *_imgStickers[i]->Object().Parent() : _imgStickers[i]->Object();
        slot.SetActive(definition != nullptr);
        if (!definition) continue;
        _imgStickers[i]->SetPicture(definition->_pSprite());
        if (i < _imgStickerOutlines.size()) _imgStickerOutlines[i]->SetPicture(definition->_pSpriteButton());
    }
    if (!_rewardsContainer) return;
    // The loop ends because each detach lowers the child count; destroying alone might leave the
    // same child at index 0 for the next pass.
    while (_rewardsContainer->ChildCount()) {
        SceneObject* child = &_rewardsContainer->Child(0);
        child->SetParent(nullptr);
        child->Destroy();
    }
    const CollectableDeck* deck = chapter ? chapter->_pDeck() : nullptr;
    // The old prizes are gone by now, so a chapter without a deck leaves the row empty.
    if (!deck) return;
    for (const RewardDisplay& display : deck->GetCompletionRewardDisplays())
        UIData::GetRewardTemplateInstance(&display, *_rewardsContainer);
}

// Reads back the active flags that SetChapter set on the slots, so it is correct only after that
// call.
int ScreenPopupChapterStickers::ShownStickerCount() const {
    int shown = 0;
    for (Picture* sticker : _imgStickers)
        if (const SceneObject* slot = sticker->Object().Parent()) shown += slot->IsActiveSelf() ? 1 : 0;
    return shown;
}

std::string ScreenPopupChapterStickers::GetMessage() const {
    const CollectableDeck* deck = _chapter ? _chapter->_pDeck() : nullptr;
    return Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupChapterStickers.Message"),
                   "{NUMBER_OF_STICKERS}", std::to_string(deck ? deck->_pNumSymbolsTotal() : 0));
}

void ScreenPopupChapterStickers::GetProgress(int& current, int& total) const {
    const CollectableDeck* deck = _chapter ? _chapter->_pDeck() : nullptr;
    current = deck ? CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(*deck) : 0;
    total = deck ? deck->_pNumSymbolsTotal() : 0;
}

// Not a plain getter: every call with a chapter set passes its deck to the hook, even if the
// player never presses the button.
eCallToActionArea ScreenPopupChapterStickers::GetCtaArea() const {
    // The collections' stickers page opens on this chapter's deck.
    if (_chapter) FeatureHooks::Call(&FeatureHooks::setStickersDeck, _chapter->_pDeck());
    return eCallToActionArea::STICKERS;
}
