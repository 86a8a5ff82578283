#pragma once
// What every season's home content carries: the season it belongs to, its counters and buttons, its info panel
// and the three panels it opens (the boss introduction, the boss round's panel and the reward track). It sets
// itself up each time the home shows it, and switches to the ended look when the season ends while it shows.
#include "content/config/game_enums.h"
#include "ui/screens/screen_base_project.h"

class CanvasGroup;
class ClipPlayer;
class EventSeasonBossIntroPopup;
class EventSeasonBossLevelInfoPopup;
class EventSeasonRewardsPopup;
class EventSeasonSaveData;
class Label;
class ProjectButton;
class RectTransform;
struct EventSeason;

class ScreenEventSeasonHome_Content : public Component, public IOnShowScreen {
public:
    void OnShowScreen() override;
    void JiggleCollectablesCounter();
    // Called by the content's animations once it has come in.
    void OnContentAnimatedIn();

    void OnBtnBoss();
    void OnBtnRewards();
    void OnBtnLeaderboard();
    void OnBtnInfo();
    void OnBtnHideInfo();

    // Set by the content's layout.
    eEventSeason _season = eEventSeason::CHRISTMAS_2023;
    RectTransform* _screenSafeRect = nullptr;
    Label* _txtEndsIn = nullptr;
    Label* _txtCollectables = nullptr;
    ClipPlayer* _animationBtnBoss = nullptr;
    ClipPlayer* _animationBtnRewards = nullptr;
    ClipPlayer* _animationBtnLeaderboard = nullptr;
    std::string _animClipEventButtonIdle = "Idle";
    CanvasGroup* _infoPanel = nullptr;
    ClipPlayer* _infoPanelAnimation = nullptr;
    EventSeasonRewardsPopup* _rewardsPopup = nullptr;
    ProjectButton* _btnRewards = nullptr;
    SceneObject* _goEndsIn = nullptr;
    SceneObject* _goEnded = nullptr;
    ProjectButton* _btnBoss = nullptr;
    RectTransform* _bossCentre = nullptr;
    EventSeasonBossIntroPopup* _bossIntroPopup = nullptr;
    EventSeasonBossLevelInfoPopup* _bossLevelInfoPopup = nullptr;
    ProjectButton* _btnCollectablesCount = nullptr;
    ClipPlayer* _collectablesCounterJiggleAnim = nullptr;
    SceneObject* _leaderboard = nullptr;

    const EventSeason* _seasonData = nullptr;
    EventSeasonSaveData* _saveData = nullptr;

protected:
    void OnDisable() override;

private:
    void ApplyActivityState();
    void UpdateEndsIn();
    void UpdateRewardsPip();
    void StreamFromBoss(int count);
    bool _ended = false;
};
