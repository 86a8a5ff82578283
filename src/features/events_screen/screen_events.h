#pragma once
// The events hub: the daily spin, the daily quests, the treasure vault, the login bonus, the season running now and
// one that ended within the week, the two daily duel leaderboards and the Sunday event. Each entry shows a countdown
// or a pip and opens its feature.
//
//     ScreenFacade::Instance()->ShowScreen(ScreenEvents::_pInstance(), false, true);
#include "ui/screens/screen_base_project.h"

#include <vector>

class ClipPlayer;
class Label;
class Picture;
class ProjectButton;
struct EventSeason;

class ScreenEvents : public ScreenBaseProject<ScreenEvents> {
public:
    // The tiles' top below the window's, clear of the back button, and the navigation bar's height with its raised tab.
    static constexpr float kEntriesTop = 490, kNavigationHeight = 300;

    // Where a collected season collectable flies when the season home does not show.
    static ProjectButton* _pBtnActiveEventSeason();
    void JiggleActiveEventSeasonButton();

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnLateUpdate() override;

private:
    // Stands the tiles below the back button, in a landscape game in the middle of the room above the navigation bar.
    void PlaceEntries();
    void UpdatePips();
    void UpdateKeys();
    void UpdatePermissions();
    void UpdateTimers();
    void UpdateActiveSeasonButton();
    void UpdateEndedSeasonButton();
    void UpdateDailyClassicLeaderboard();
    void UpdateDailyChaosLeaderboard();
    void UpdateDailyLeaderboard(const char* id, ProjectButton* button, Label* label, SceneObject* endsIn,
                                SceneObject* claim);
    void UpdatePeriodic();
    bool Leaving() const;
    void OpenSeasonHome(const EventSeason* season);

    void OnBtnDailySpin();
    void OnBtnDailyQuests();
    void OnBtnTreasureVault();
    void OnBtnActiveEventSeason();
    void OnBtnEndedEventSeason();
    void OnBtnDailyBonus();
    void OnBtnDailyLeaderboard(const char* id);

    SceneObject* _animatableElementManager = nullptr;
    ProjectButton* _btnDailySpin = nullptr;
    ProjectButton* _btnDailyQuests = nullptr;
    ProjectButton* _btnTreasureVault = nullptr;
    ProjectButton* _btnMarvikSunday = nullptr;
    ProjectButton* _btnActiveEventSeason = nullptr;
    ProjectButton* _btnEndedEventSeason = nullptr;
    ProjectButton* _btnDailyBonus = nullptr;
    ProjectButton* _btnDailyClassicLeaderboard = nullptr;
    ProjectButton* _btnDailyChaosLeaderboard = nullptr;
    Picture* _imgActiveEventSeasonContent = nullptr;
    Picture* _imgActiveEventSeasonBg = nullptr;
    Picture* _imgActiveEventSeasonBoss = nullptr;
    Picture* _imgEndedEventSeasonContent = nullptr;
    Picture* _imgEndedEventSeasonBg = nullptr;
    SceneObject* _goDailySpinResetsIn = nullptr;
    Label* _txtDailySpinResetsIn = nullptr;
    Label* _txtDailyQuestsResetsIn = nullptr;
    Label* _txtKeys = nullptr;
    Label* _txtMarvikSundayEndsIn = nullptr;
    Label* _txtActiveEventSeasonEndsIn = nullptr;
    Label* _txtDailyClassicLeaderboardEndsIn = nullptr;
    Label* _txtDailyChaosLeaderboardEndsIn = nullptr;
    SceneObject* _goDailyBonusResetsIn = nullptr;
    Label* _txtDailyBonusResetsIn = nullptr;
    ClipPlayer* _activeEventSeasonButtonAnim = nullptr;
    SceneObject* _goDailyClassicLeaderboardEndsIn = nullptr;
    SceneObject* _goDailyClassicLeaderboardClaim = nullptr;
    SceneObject* _goDailyChaosLeaderboardEndsIn = nullptr;
    SceneObject* _goDailyChaosLeaderboardClaim = nullptr;
    // The rows of tiles, each hidden while none of its tiles shows.
    std::vector<SceneObject*> _rows;
    void UpdateRows();
    const EventSeason* _subscribedSeason = nullptr;
    bool _leaving = false;
};
