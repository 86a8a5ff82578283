#pragma once
// The popup of one online board: the daily duel boards and an event season's. It shows the time left, the ranked
// rows with their prizes and the player's own place pinned below them, and lets the player claim the prizes of an
// ended board or go and play. A board the profile holds no record of shows how many more games qualify.
//
//     popup->Configure("DUEL_CLASSIC_DAILY", /*fromEvents=*/true, false, false);
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class Label;
class LeaderboardEntryDisplayOnline;
class LeaderboardResultsReader;
class Picture;
class ProjectButton;
class RectTransform;
class ScrollView;

class ScreenPopupOnlineLeaderboard : public ScreenBaseProject<ScreenPopupOnlineLeaderboard> {
public:
    void BuildLayout();
    void Configure(const std::string& leaderboardID, bool fromEvents, bool seasonEvent, bool hideRewards);
    void OnBtnMain();
    void OnBtnClose();

    const std::string& _pLeaderboardID() const { return _leaderboardID; }
    bool _pLeaderboardActive() const { return _leaderboardActive; }
    bool _pEnded() const { return _ended; }

protected:
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void EnsureRows();
    void InitView();
    void CheckEnded();
    void UpdateEndsIn();
    void UpdateScores();
    void HideScores();
    void ShowSpinner(bool visible);
    void ShowClaimElements(bool visible);
    void ShowUnrankedRow();
    // Ends the panel below what it shows: a board the player is on keeps its tray's full height, one they are not on
    // yet is as tall as what it takes to join, and the player's row and the button follow it up.
    void FitPanel();
    static Routine Claim(Ref<ScreenPopupOnlineLeaderboard> popup, std::string leaderboardID, std::string rewardID,
                         int coins, bool hadOwnRow);

    LeaderboardResultsReader* _leaderboardResultsReader = nullptr;
    LeaderboardEntryDisplayOnline* _leaderboardEntryPlayer = nullptr;
    // The model rows the list's odd and even places are copied from.
    SceneObject* _sceneObjectEntryOdd = nullptr;
    SceneObject* _sceneObjectEntryEven = nullptr;
    SceneObject* _sceneObjectSpinner = nullptr;
    SceneObject* _sceneObjectBtn = nullptr;
    SceneObject* _sceneObjectEntryPlayer = nullptr;
    SceneObject* _sceneObjectLeaderboardActive = nullptr;
    SceneObject* _sceneObjectLeaderboardInactive = nullptr;
    SceneObject* _sceneObjectEventBasket = nullptr;
    SceneObject* _sceneObjectInactiveLines = nullptr;  // the trophy, what it takes and the basket, one over another
    RectTransform* _transLeaderboardEntries = nullptr;
    ScrollView* _scrollRect = nullptr;
    ProjectButton* _btnMain = nullptr;
    ProjectButton* _btnClose = nullptr;
    Label* _txtTitle = nullptr;
    Label* _txtSubtitle = nullptr;
    Label* _txtSubtitleCopy = nullptr;
    Label* _txtEndsIn = nullptr;
    SceneObject* _sceneObjectEndsIn = nullptr;  // the pill the time left stands on
    Label* _txtMyRank = nullptr;
    Label* _txtPlayMoreGames = nullptr;
    Label* _txtBtn = nullptr;
    Label* _txtBasketCount = nullptr;
    Picture* _imgPanel = nullptr;
    Picture* _imgPanelSymbols = nullptr;
    Picture* _imgBadge = nullptr;
    std::vector<LeaderboardEntryDisplayOnline*> _leaderboardDisplayEntries;
    LeaderboardEntryDisplayOnline* _leaderboardDisplayEntryPlayer = nullptr;
    std::string _leaderboardID;
    int _maxCapacity = 0;
    bool _requestedScores = false;
    bool _displayedScores = false;
    bool _showError = false;
    bool _errorShown = false;
    bool _leaderboardActive = false;
    bool _ended = false;
    bool _fromEvents = false;
    bool _seasonEvent = false;
    bool _hideRewards = false;
    std::string _playerRewardID;
    int _playerRewardCoins = 0;
    bool _scrollToOwnRow = false;
};
