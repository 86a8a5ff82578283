#pragma once
// A season's reward track inside its home: one button a tier, unavailable until the player owns enough of the
// season's collectables, claimable then, claimed once taken; and a tip that tells the player what to do next,
// pointing at the first tier waiting. Claiming a tier also takes every reached tier below it that was not taken.
#include "content/config/event_season.h"
#include "platform/base/enum.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include <optional>
#include <string>
#include <vector>

class ClipPlayer;
class EventSeasonSaveData;
class Label;
class Picture;
class ProjectButton;
class RectTransform;

class EventSeasonRewardButton : public Component, public IOnScreenExitComplete {
public:
    QUIBBO_NESTED_ENUM(eState, int, Unavailable = 0, Claimable = 1, Claimed = 2)

    void SetTier(const EventSeason::CollectablesRewardTierData& tier);
    void SetState(eState state);
    const EventSeason::CollectablesRewardTierData* _pTier() const { return _tier; }
    RectTransform* _pCentre() const;
    eState _pState() const { return _state; }
    void OnScreenExitComplete() override;

    // Set by the layout.
    Picture* _icon = nullptr;
    Label* _txtMilestone = nullptr;
    std::string _locNodeMilestone = "SeasonRewards.Milestone";
    Label* _label = nullptr;
    Color _colourClaimable = Color::White(), _colourClaimed = Color::White();
    SceneObject* _claimableOverlay = nullptr;
    SceneObject* _tick = nullptr;
    ProjectButton* _button = nullptr;
    ClipPlayer* _animation = nullptr;

private:
    const EventSeason::CollectablesRewardTierData* _tier = nullptr;
    eState _state = eState::Unavailable;
    std::optional<Color> _colourUnclaimed;
};

class EventSeasonRewardsPopupTip : public Component {
public:
    void Show(const std::string& message, RectTransform* fingerLocation);
    void Hide();
    void OnAnimShowComplete();
    void OnAnimHideComplete();

    Label* _txtMessage = nullptr;
    ClipPlayer* _animation = nullptr;

protected:
    void OnDisable() override;

private:
    void DismissFinger();

    // The lessons' tapping hand on the first tier waiting, while the tip points at one.
    Ref<Component> _finger;
    bool _showsFinger = false;
};

class EventSeasonRewardsPopup : public Component {
public:
    void SetSeason(const EventSeason& season);
    void Show();
    void Hide();
    EventSeasonRewardButton* GetNextClaimableButton() const;
    void ShowNextTip();
    void OnBtnClose();
    void OnBtnRewardButton(EventSeasonRewardButton& button);
    void OnAnimInComplete() { ShowNextTip(); }
    void OnAnimOutComplete();

    bool _pIsShowing() const { return _isShowing; }
    const std::vector<EventSeasonRewardButton*>& _pButtons() const { return _buttons; }

    // Set by the layout.
    Label* _txtTotal = nullptr;
    EventSeasonRewardButton* _buttonTemplate = nullptr;
    EventSeasonRewardsPopupTip* _tip = nullptr;
    ClipPlayer* _animation = nullptr;
    std::string _locNodeIntroTip = "SeasonRewards.IntroTip";
    std::string _locNodeClaimRewardTip = "SeasonRewards.ClaimTip";
    std::string _locNodeSeasonEnded = "SeasonRewards.SeasonEnded";
    std::string _locNodeNoRewardsToClaim = "SeasonRewards.NothingToClaim";

protected:
    void OnDisable() override;

private:
    void RefreshStates();

    const EventSeason* _season = nullptr;
    EventSeasonSaveData* _saveData = nullptr;
    std::vector<EventSeasonRewardButton*> _buttons;
    bool _isShowing = false;
    bool _isAnimatingOut = false;
};
