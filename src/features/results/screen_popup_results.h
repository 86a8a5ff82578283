#pragma once
// The popup that closes every story level and mini-game round: who won, the score, stars and coins earned, the
// fast matches and best streak, a hint after a loss, and the ways on: the next level, back to the map, play
// again for the level's cost, double the coins or a free freeze for a rewarded video. The round configures it
// when it reaches its winner state and shows it after the rounds' reward popups:
//
//     results->Configure(mode, levelType, lines, winner, level, completedNewLevel, true, 1700, false, true, 300,
//                        false, 3, false, 0, true, 4, 3, false);
//     ScreenFacade::Instance()->ShowPopupOverlay(results);
//
// Leaving goes through the card transition to the map (centred on the new level when one was completed), to the
// chapter's cutscene after its final level, or to a post-level comic; after the first lesson, to player setup.
#include "content/config/game_enums.h"
#include "content/config/round_enums.h"
#include "features/results/results_player_info.h"
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <string>
#include <vector>

class Label;
class Level;
class ProfilePicResults;
class ProjectButton;
class RectTransform;
class ResultsScreenIcons;
class SceneObject;

class DailyQuestProgressToast;

class ScreenPopupResults : public ScreenBaseProject<ScreenPopupResults> {
public:
    static constexpr const char* AD_ID_COIN_MULTI = "storymode_results_coin_multi";
    static constexpr const char* AD_ID_FREE_FREEZE = "storymode_results_free_powerup";

    QUIBBO_NESTED_ENUM(eState, int, IN = 0, ACTIVE = 1, OUT = 2)

    void Configure(eGameMode gameMode, eLevelType levelType, const std::vector<ResultsPlayerInfo>* playerInfo,
                   eLocalPlayer winner, const Level* level, bool completedNewLevel, bool showScore, int score,
                   bool showNewHighScore, bool showCoins, int coins, bool showGoldenMarker, int goldenMarkerLevel,
                   bool showNewSymbols, int newSymbolsCount, bool showMatchInfo, int fastMatches, int bestMatchStreak,
                   bool showTotalWins);
    void SetTryAgainCostOnButton(int cost);

    // --- Bound to the layout ---
    void OnBtnContinue();
    void OnBtnExit();
    void OnBtnPlayAgain();
    void OnBtnCoinsMulti();
    void OnBtnFreeFreeze();

    // --- What the popup shows; for tests and the driver ---
    eState _pState() const { return _state; }
    int _pCoins() const { return _coins; }
    int _pDisplayedCoins() const { return _displayedCoins; }
    bool _pCoinsAnimating() const { return coinsAnimating; }
    const std::string& _pFanfare() const { return _fanfare; }
    std::string TitleText() const;
    std::string HintText() const;
    std::string MatchInfoText() const;
    // Whether the part at that path below the popup shows whenever the popup does.
    bool IsShown(const char* part) const;

    void BuildLayout();
    // The players' row: as tall as a portrait over its name and pairs, taller when a player alone stands larger.
    static constexpr float kVersusHeight = 380;
    static constexpr float kAloneScale = 1.3f;

protected:
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnScreenExitComplete() override;
    Routine CoinsToFront();

private:
    void DoContinue(bool potentialAutoOpenLevelInfo);
    void UpdateVideoButtons();
    void SetMatchInfo(const std::string& text);
    // A text "caption: value" into a row's caption and value.
    static void SetRowText(Label* caption, Label* value, const std::string& line);
    void Show(SceneObject* object, bool show);
    // The panel as tall as the lines that show, so that a short results list sits in a short panel, and lowered in
    // a window too short for it and its stars. Fitted again whenever the window's height changes while it shows.
    void FitPanelToLines();

    eState _state = eState::OUT;
    eGameMode _gameMode = eGameMode::INVALID;
    eLevelType _levelType = eLevelType::INVALID;
    eLocalPlayer _winner = eLocalPlayer::INVALID;
    const Level* _level = nullptr;
    bool _completedNewLevel = false;
    std::string _fanfare;
    int _coins = 0;
    int _displayedCoins = 0;
    bool coinsAnimating = false;
    std::string _matchInfo;
    float _fittedWindowHeight = 0;

    // Set by the layout.
    std::vector<ProfilePicResults*> _portraits;
    std::vector<SceneObject*> _portraitHolders;
    RectTransform* _lines = nullptr;
    RectTransform* _rectVersus = nullptr;
    SceneObject* _versus = nullptr;
    SceneObject* _crown = nullptr;
    Label* _txtTitle = nullptr;
    SceneObject* _score = nullptr;
    Label* _txtScore = nullptr;
    Label* _txtScoreValue = nullptr;
    SceneObject* _hint = nullptr;
    Label* _txtHint = nullptr;
    SceneObject* _newHighScore = nullptr;
    bool _showMatchInfo = false;
    std::vector<SceneObject*> _matchInfoRows;
    std::vector<Label*> _matchInfoCaptions;
    std::vector<Label*> _matchInfoValues;
    ResultsScreenIcons* _icons = nullptr;
    RectTransform* _effectsLayer = nullptr;
    ProjectButton* _btnPlayAgain = nullptr;
    ProjectButton* _btnNextLevel = nullptr;
    Label* _txtNextLevel = nullptr;
    ProjectButton* _btnCoinsMulti = nullptr;
    Label* _txtCoinsMulti = nullptr;
    ProjectButton* _btnFreeFreeze = nullptr;
    ProjectButton* _btnClose = nullptr;
    DailyQuestProgressToast* _dailyQuestToast = nullptr;
};
