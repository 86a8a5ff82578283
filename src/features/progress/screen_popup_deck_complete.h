#pragma once
// The celebration of a deck whose every symbol the player has matched: the deck's tin opens among its symbols and
// the deck's completion rewards pop up one after another; Collect grants them. The landing popups make the rewards
// pending under DECK_COMPLETE before they open it, so that quitting first loses none.
//
//     popup->SetDeck(deck);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "ui/screens/screen_base_project.h"

#include <vector>

class ClipPlayer;
class Label;
class Picture;
class RewardBase;
class SceneObject;
struct CollectableDeck;

class ScreenPopupDeckComplete : public ScreenBaseProject<ScreenPopupDeckComplete> {
public:
    static constexpr const char* kClip = "DeckComplete";

    void SetDeck(const CollectableDeck* deck);
    void OnBtnCollect();
    // The animation's event: the rewards pop up.
    void AnimationEvent_ShowRewards();

    const CollectableDeck* _pDeck() const { return _deck; }
    size_t RewardCount() const { return _rewards.size(); }
    bool RewardsPanelShown() const;

    void BuildLayout();

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    void ClearRewards();

    const CollectableDeck* _deck = nullptr;
    std::vector<RewardBase*> _rewards;

    // Set by the layout.
    ClipPlayer* _anim = nullptr;
    Label* _txtDeckName = nullptr;
    Label* _txtSubtitle = nullptr;
    Picture* _imgTinBase = nullptr;
    Picture* _imgTinLid = nullptr;
    std::vector<Picture*> _imgSymbols;
    std::vector<Picture*> _imgSymbolOutlines;
    SceneObject* _rewardsPanel = nullptr;
    SceneObject* _rewardsContainer = nullptr;
};
