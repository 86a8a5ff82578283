#pragma once
// What both automatic matchmakers are: enter the lobby, look through its session list while the matchmaking wait
// lasts, then join the session found or create one and wait in it for the others, with a progress estimate and a
// diagnostic text. Each matchmaker names its own states (their searching states share their names, and every state
// from the one after IN_ERROR to WAITING_FOR_OTHERS is working) and adds what happens in the states of its own and
// at each step of the wait for others. Its screen owns it, starts it and steps it once a frame while it works; a
// matchmaker that is READY is no longer stepped.
//
//     _amm = std::make_unique<MatchMakerAuto3Plus>();
//     _amm->_OnStateChanged.Subscribe(*this, [this](MatchMakerAuto3Plus::eState s) { ... });
//     _amm->Start();
//     if (_amm->_pIsWorking() || _amm->_pNoMatches()) _amm->Update();
//
// The step's definitions are in `auto_match_maker_steps.h`, which only the two matchmakers' sources include.
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/session/session_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <typename State>
class AutoMatchMaker : public Tracked {
public:
    using eState = State;

    AutoMatchMaker(const AutoMatchMaker&) = delete;
    AutoMatchMaker& operator=(const AutoMatchMaker&) = delete;

    void Update();

    eState _pStateCurrent() const { return _stateCurrent; }
    bool _pIsInError() const { return _stateCurrent == eState::IN_ERROR; }
    bool _pNoMatches() const { return _stateCurrent == eState::NOTHING_FOUND; }
    bool _pIsWorking() const { return _stateCurrent > eState::IN_ERROR && _stateCurrent <= eState::WAITING_FOR_OTHERS; }
    bool _pIsInSession() const { return _stateCurrent > eState::JOINING_SESSION; }
    bool _pReadyForGame() const { return _stateCurrent == eState::READY; }
    float _pProgressNorm() const;
    virtual bool _pSessionRequirementsMet() const = 0;
    std::string GetDynamicInfoString() const;
    void MatchMakeSessionList(const std::vector<SessionInfo>* sessions);

    Event<eState> _OnStateChanged;

protected:
    // `matchStake`: only sessions of our stake are joined.
    AutoMatchMaker(std::string_view logPrefix, bool matchStake) : _logPrefix(logPrefix), _matchStake(matchStake) {}
    // Ends in IDLE, which also stops watching the session list. The matchmaker's own entry then is no longer
    // there to run, and has nothing left to let go of.
    ~AutoMatchMaker() override;

    // The start: progress 0, then the lobby, or an error when there is no network controller.
    void Begin();
    void SwitchToState(eState newState, const std::string& info = {});

    // What entering one of the matchmaker's own states does (IDLE too, after the shared part); false for a state
    // that is not its own.
    virtual bool EnterOwnState(eState) { return false; }
    // One step in one of its own states.
    virtual void StepOwnState(eState) {}
    // In a session, before its requirements are tested.
    virtual void BeforeRequirementsTest() {}
    // A step of the wait for others that did not find the session complete.
    virtual void WaitForOthers() = 0;

    float _timerState = 0;

private:
    void UpdateProgress(float seconds);
    void EnterSearchState(eState state);
    void StepSearchState();

    std::string_view _logPrefix;
    bool _matchStake;
    float _progress = 0;
    eState _stateCurrent = eState::IDLE;
    std::optional<SessionInfo> _sessionToJoin;
    bool _hasText = true;
    SubscriptionId _listSubscription = 0;
};
