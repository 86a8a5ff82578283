#pragma once
// The news of a deck: unlocked (after beating a chapter's boss, the deck is the player's) or discovered (the player
// has seen it and can earn it). It shows the deck's tin with a shimmer and three of its cards fanned out.
//
//     popup->ConfigureAsDeckUnlocked(deck, true);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

class ClipPlayer;
class Label;
class Picture;
struct CollectableDeck;

class ScreenPopupDeckUnlockedOrDiscovered : public ScreenBaseProject<ScreenPopupDeckUnlockedOrDiscovered> {
public:
    static constexpr const char* kClip = "DeckReveal";

    void ConfigureAsDeckUnlocked(const CollectableDeck* deck, bool showBossDefeated);
    void ConfigureAsDeckDiscovered(const CollectableDeck* deck);
    void SetDeck(const CollectableDeck* deck);
    void OnBtnContinue();

    const CollectableDeck* _pDeck() const { return _deck; }
    std::string TitleText() const;

    void BuildLayout();

protected:
    void OnShowScreen() override;

private:
    const CollectableDeck* _deck = nullptr;

    // Set by the layout.
    ClipPlayer* _anim = nullptr;
    Label* _txtTitle = nullptr;
    Label* _txtDescription1 = nullptr;
    Label* _txtDescription2 = nullptr;
    Label* _txtDeckName = nullptr;
    Picture* _imgTin = nullptr;
    Picture* _imgTinShimmerMask = nullptr;
    Picture* _imgCardSmall = nullptr;
    Picture* _imgCardMedium = nullptr;
    Picture* _imgCardLarge = nullptr;
};
