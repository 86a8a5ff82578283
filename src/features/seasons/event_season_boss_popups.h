#pragma once
// The two panels of a season's boss inside its home: the introduction the first time the boss button is pressed,
// and the boss round's panel, which reads the player's place on the season's leaderboard to pick the round's cards
// and the boss's speed, and starts the round for its coin cost.
#include "content/config/card_set_types.h"
#include "content/config/game_enums.h"
#include "platform/scene/component.h"

#include <functional>

class ClipPlayer;
class Label;
class LeaderboardResultsReader;
class ProjectButton;
struct EventSeason;

// Shared by the panels: a show and a hide clip on the panel, the hide clip ending in the "Hidden" event.
class EventSeasonPanelBase : public Component {
public:
    bool _pIsShowing() const { return _isShowing; }
    bool _pIsAnimatingOut() const { return _isAnimatingOut; }
    ClipPlayer* _animation = nullptr;

protected:
    void PlayShow();
    // Starts the hide clip; false when the panel was not showing.
    bool BeginHide();
    void OnDisable() override;

    bool _isShowing = false;
    bool _isAnimatingOut = false;
};

class EventSeasonBossIntroPopup : public EventSeasonPanelBase {
public:
    void OnBtnContinue();
    void Hide();
    // The end of the hide clip.
    void OnAnimHideComplete();

    std::function<void()> _OnAnimOutComplete;

protected:
    void OnEnable() override;
};

class EventSeasonBossLevelInfoPopup : public EventSeasonPanelBase {
public:
    void Configure(const EventSeason* season) { _eventSeason = season; }
    void Show();
    void Hide();
    void OnBtnClose();
    void OnBtnPlay();
    void OnAnimInComplete() {}
    void OnAnimOutComplete();

    eCardSet _pCardSet() const { return _cardSet; }
    float _pAIModifier() const { return _aiModifier; }

    // Set by the layout.
    eEventSeason _season = eEventSeason::CHRISTMAS_2023;
    LeaderboardResultsReader* _reader = nullptr;
    Label* _txtTime = nullptr;
    ProjectButton* _btnPlay = nullptr;

protected:
    void OnUpdate() override;

private:
    const EventSeason* _eventSeason = nullptr;
    bool _requestedScores = false;
    bool _processedScores = false;
    eCardSet _cardSet = eCardSet::CLASSIC_8;
    float _aiModifier = 1;
};
