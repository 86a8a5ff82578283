/*
 * Fills one popup for two kinds of deck news and plays its reveal. Both Configure methods go
 * through SetDeck for the name and pictures, then write their own title and description lines.
 * Configure before showing, as OnShowScreen only starts the clip and sets no content.
 */
#include "features/progress/screen_popup_deck_unlocked_or_discovered.h"

#include "content/collections/collectable_deck.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"

namespace {

// An empty name disables the picture but keeps its last image, and a later name enables it again.
void ShowPicture(Picture* image, const std::string& picture) {
    if (!image) return;
    if (!picture.empty()) image->SetPicture(picture);
    image->SetEnabled(!picture.empty());
}

}  // namespace

void ScreenPopupDeckUnlockedOrDiscovered::SetDeck(const CollectableDeck* deck) {
    _deck = deck;
    // With no deck the name and pictures keep their earlier contents, though the Configure methods
    // still write their texts.
    if (!deck) return;
    if (_txtDeckName) _txtDeckName->SetText(deck->_pName());
    ShowPicture(_imgTin, deck->_pTinRenderForCurrentLocale());
    // The shimmer uses the tin's own picture, so the light keeps to the tin's shape.
    ShowPicture(_imgTinShimmerMask, deck->_pTinRenderForCurrentLocale());
    ShowPicture(_imgCardSmall, deck->_cardPreviewSmall);
    ShowPicture(_imgCardMedium, deck->_cardPreviewMedium);
    ShowPicture(_imgCardLarge, deck->_cardPreviewLarge);
}

void ScreenPopupDeckUnlockedOrDiscovered::ConfigureAsDeckUnlocked(const CollectableDeck* deck, bool showBossDefeated) {
    SetDeck(deck);
    if (_txtTitle) _txtTitle->SetText(Text("DeckUnlocked.Title"));
    if (_txtDescription1) {
        // Hides the whole line when no boss was beaten, and its text is then left alone.
        _txtDescription1->Object().SetActive(showBossDefeated);
        if (showBossDefeated) _txtDescription1->SetText(Text("DeckUnlocked.Description1"));
    }
    if (_txtDescription2) _txtDescription2->SetText(Text("DeckUnlocked.Description2"));
}

void ScreenPopupDeckUnlockedOrDiscovered::ConfigureAsDeckDiscovered(const CollectableDeck* deck) {
    SetDeck(deck);
    if (_txtTitle) _txtTitle->SetText(Text("DeckDiscovered.Title"));
    if (_txtDescription1) _txtDescription1->SetText(Text("DeckDiscovered.Description1"));
    if (_txtDescription2) _txtDescription2->SetText(Text("DeckDiscovered.Description2"));
}

std::string ScreenPopupDeckUnlockedOrDiscovered::TitleText() const {
    return _txtTitle ? _txtTitle->Text() : std::string();
}

void ScreenPopupDeckUnlockedOrDiscovered::OnShowScreen() {
    ScreenBaseProject<ScreenPopupDeckUnlockedOrDiscovered>::OnShowScreen();
    if (!_anim) return;
    // Holds the opening frame for the quarter second before the clip plays, so the finished pose
    // is not seen first.
    _anim->Sample(kClip, 0);
    Ref<ScreenPopupDeckUnlockedOrDiscovered> self(this);
    Tweens::DelayedCall(0.25, [self] {
        if (auto* popup = self.Get(); popup && popup->_pIsShowing()) popup->_anim->Play(kClip);
    });
}

void ScreenPopupDeckUnlockedOrDiscovered::OnBtnContinue() {
    if (IsPopupInteractable()) ClosePopup();
}
