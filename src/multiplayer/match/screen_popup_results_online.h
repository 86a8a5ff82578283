#pragma once
// The popup that ends every online match: a portrait for each player in finishing order with stars, the coins and
// daily-leaderboard points won, the player's progress toward the duel-win prizes, and Continue, Exit and, after an
// automatically matched classic or chaos game, Play Again. It grants a duel-win prize through the rewards popup.
//
//     popup->Configure(eGameMode::MULTIPLAYER, rows, true, 150, false, -1, false, true, 3, true, "DUEL_CLASSIC_DAILY");
//     ScreenFacade::Instance()->ShowPopupOverlay(popup);
#include "content/config/round_enums.h"
#include "features/results/results_player_info.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"
#include "ui/theme/parts.h"

#include <optional>

#include <string>
#include <vector>

class ClipPlayer;
class HorizontalLayoutGroup;
class Label;
class Picture;
class ProfilePicResultsOnline;
class ProjectButton;

// The duel-win progress bar: the wins counted in blocks of five, with the coin won at the third of each block.
class DualWinStreakInfo : public Component {
public:
    void Refresh();

    // Set by the layout.
    std::optional<theme::ProgressBar> _slider;
    SceneObject* _sceneObjectCoin = nullptr;
    SceneObject* _sceneObjectCoinTick = nullptr;
    SceneObject* _sceneObjectMarker = nullptr;
    std::vector<Label*> _txtMarkers;
    float _sliderWidth = 0;
    bool _onResults = false;

    float _pValue() const { return _value; }
    int _pFirstNumber() const { return _first; }

protected:
    void OnEnable() override { Refresh(); }

private:
    float _value = 0;
    int _first = 0;
};

class ScreenPopupResultsOnline : public ScreenBaseProject<ScreenPopupResultsOnline> {
public:
    QUIBBO_NESTED_ENUM(eState, int, IN = 0, ACTIVE = 1, OUT = 2)

    // The panel as built, tall enough for every row a duel shows, and the room between the rows.
    static constexpr float kPanelHeight = 1500, kRowSpacing = 24;

    void Configure(eGameMode gameMode, const std::vector<ResultsPlayerInfo>& playerInfo, bool showCoins, int coins,
                   bool showLeaderboardPoints, int leaderboardPoints, bool showTotalWins, bool showDuelWins,
                   int duelWinsCount, bool canClaimDuelWinPrize, const std::string& leaderboardID);
    void SetPlayAgainCost(int cost);
    void AnimateDuelWins();
    void OnBtnContinue();
    void OnBtnExit() { OnBtnContinue(); }
    void OnBtnPlayAgain();

    eState _pState() const { return _state; }
    bool _pShowDuelWinsReward() const { return _showDuelWinsReward; }
    const std::string& _pFanfare() const { return _stringFanfareSfx; }
    bool _pPlayAgainShown() const;

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void Leave(bool replay);
    // The panel gives up the room of each row the match does not show, so that it holds no empty middle.
    void FitPanelToRows();
    // Stands the local player's rank badge clear of the other players: beside the portrait in a duel, below the
    // player's lines in a party, whose band for it then shows.
    void PlaceRankBadge(int place, bool party);
    // Every portrait stops answering chat: the players are leaving.
    void StopUsingPortraits();

    Ref<ClipPlayer> _anim;
    std::vector<Ref<ProfilePicResultsOnline>> _profilePics;
    std::vector<Ref<SceneObject>> _portraitHolders;
    // The row of players, which gives a duel's rank badge its room beside them.
    Ref<HorizontalLayoutGroup> _rowPlayers;
    Ref<SceneObject> _sceneObjectRankRoom;
    Ref<SceneObject> _sceneObjectCoins;
    Ref<Label> _txtCoins;
    Ref<SceneObject> _sceneObjectLeaderboardPoints;
    Ref<Picture> _imgLeaderboardPoints;
    Ref<Label> _txtLeaderboardPoints;
    Ref<SceneObject> _sceneObjectDuelWinStreak;
    Ref<ClipPlayer> _animDuelWinStreak;
    Ref<DualWinStreakInfo> _duelWinStreak;
    Ref<ProjectButton> _btnPlayAgain;
    Ref<Label> _txtTitle;
    eGameMode _gameMode = eGameMode::INVALID;
    eState _state = eState::IN;
    std::string _stringFanfareSfx;
    bool _showDuelWinsReward = false;
    std::string _leaderboardID;
};
