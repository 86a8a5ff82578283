#pragma once
// The results of an event season's boss round: the two portraits, the pairs found, the season collectables and
// coins won, and a try again for the boss's coin cost, which waits for the season board to tell how strong a boss
// to send next.
#include "features/results/results_player_info.h"
#include "ui/screens/screen_base_project.h"

#include <vector>

struct EventSeason;
class Label;
class LeaderboardResultsReader;
class ProfilePicResults;
class ProjectButton;
enum class eCardSet : int;

class ScreenPopupResultsEvent : public ScreenBaseProject<ScreenPopupResultsEvent> {
public:
    QUIBBO_NESTED_ENUM(eState, int, IN = 0, ACTIVE = 1, OUT = 2)

    void Configure(const std::vector<ResultsPlayerInfo>& playerInfo, const EventSeason* eventSeason, int collectables,
                   int coins);
    void OnBtnContinue();
    void OnBtnTryAgain();

    eState _pState() const { return _state; }

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    void UpdateTryAgain();

    eState _state = eState::OUT;
    const EventSeason* _season = nullptr;
    bool requestedScores = false;
    bool processedScores = false;
    eCardSet _retryCardSet{};
    float _retryAIModifier = 1;

    // Set by the layout.
    LeaderboardResultsReader* _reader = nullptr;
    ProfilePicResults* _portraits[2] = {nullptr, nullptr};
    Label* _txtMatches = nullptr;
    Label* _txtCollectables = nullptr;
    Label* _txtCoins = nullptr;
    ProjectButton* _btnTryAgain = nullptr;
};
