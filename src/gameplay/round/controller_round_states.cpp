// The round's state machine: each state's entry action and its per-frame action, and what every frame does
// before them (freeze timers, the clock and its time-outs, the fast-match windows).
#include "content/config/chapter.h"
#include "content/config/level.h"
#include "content/lessons/lesson_hooks.h"
#include "content/profile/controller_player_profile.h"
#include "flow/dialogs/screen_popup_debug_overlay.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/router/screen_helper.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "ui/frame/screen_layer_settings_button.h"

// Without a screen the state does not change at all. The new state is stored before its entry
// action runs, and setting the current state again repeats that action.
void ControllerRound::SetState(eState newState) {
    if (!_pScreen()) return;
    eState old = _state;
    _state = newState;
    Log::Info("ControllerRound -  SetGameFlowState: Last State:{} New State:{}", old, newState);
    EnterState(newState);
}

// Relies on the screen check in `SetState`, as the screen is dereferenced here without another
// one. The first switch only sets player 1's glow, and states it does not list, such as `DEAL`,
// keep the glow as it was; the second does the state's real work.
void ControllerRound::EnterState(eState state) {
    IRoundScreen& screen = *_pScreen();
    switch (state) {
        case eState::START_ROUND:
        case eState::RESTART_ROUND:
        case eState::MATCH_FOUND_WAIT:
        case eState::MATCH_FOUND:
        case eState::END_ROUND:
        case eState::END_ROUND_TIME_REMAINING:
        case eState::WINNER:
        case eState::UNDO: screen.SetPlayer1GlowActive(false); break;
        case eState::WAIT_CLICK: screen.SetPlayer1GlowActive(true); break;
        default: break;
    }

    switch (state) {
        case eState::START_ROUND:
            // Comes first, so a time bonus or delayed undo of the last round cannot act on the
            // values set below.
            StopLeftovers();
            _pScore() = 0;
            // The mini-game leaves through its own break, so `BeginRound`, the reaction speed and
            // the card setup below are not run for it.
            if (_gameMode == eGameMode::MINI_GAME) {
                // A fresh start: nothing of the last round's opponent, counters, streak or winner.
                _winningPlayer = eLocalPlayer::INVALID;
                _player1Score = _player2Score = 0;
                _player1Matches = _player2Matches = 0;
                _player1TotalFastMatches = _player2TotalFastMatches = 0;
                _player1ConsecutiveMatches = _player2ConsecutiveMatches = 0;
                _player1BestMatchStreak = _player2BestMatchStreak = 0;
                _timeRemaining = -1;
                _roundActive = true;
                break;
            }
            BeginRound();
            InitialisePlayerReactionSpeed();
            _queueUndo = false;
            _roundActive = true;
            _firstDeal = true;
            _playerMatched = eLocalPlayer::PLAYER_1;
            screen.CardOrder(2, 1);
            screen._pEnableCardRotation(false);
            if (IsStory() && _levelType == eLevelType::BOSS) RoundAudio::PlayOneShot("GAME_BOSS_APPEAR");
            break;
        // Neither calls `BeginRound` nor clears the score, so a restart goes on with what the
        // round has gathered. The opponent is switched on again because a time-out in
        // `UpdateClock` switches it off.
        case eState::RESTART_ROUND:
            _roundActive = true;
            _firstDeal = true;
            _updateAI = true;
            screen.CardOrder(2, 1);
            screen._pEnableCardRotation(false);
            break;
        case eState::DEAL:
            _countMatchReactionTime = true;
            _stateTimer = 0;
            // No cards are dealt for the mini-game, and `UpdateState` has no action for `DEAL`, so
            // it stays in this state while it is played. `UpdateClock` looks for a memory match in
            // exactly this state.
            if (_gameMode == eGameMode::MINI_GAME) break;
            Deal();
            break;
        case eState::WAIT_CLICK:
            // The top card takes taps only with two local players, each having a card of their
            // own; in the other modes it is locked before the bottom card is opened.
            if (Card* top = screen._pCardTop(); top && _gameMode != eGameMode::LOCAL_MULTIPLAYER)
                top->EnableTapping(false);
            if (Card* bottom = screen._pCardBottom()) {
                // Until the first onboarding match is made, only the right symbol reacts. This
                // needs `_matchingSymbolID`, which `WAIT_DEAL` works out just before it enters
                // this state.
                if (IsStory() && IsOnboarding() && _player1Matches == 0)
                    bottom->EnableTappingOnlyOnMatchingSymbol(_matchingSymbolID);
                else if (IsStory() || _gameMode == eGameMode::SEASON_EVENT || _gameMode == eGameMode::LOCAL_MULTIPLAYER)
                    bottom->EnableTapping(true);
            }
            if (Card* top = screen._pCardTop(); top && _gameMode == eGameMode::LOCAL_MULTIPLAYER)
                top->EnableTapping(true);
            break;
        case eState::MATCH_FOUND_WAIT: EnterMatchFoundWait(); break;
        case eState::MATCH_FOUND:
            // Counting on entry makes each match count once, however many frames the state lasts.
            // The timer and flag below then restart the delay before the cards move.
            CountMatch();
            _stateTimer = 0;
            _movedAfterMatch = false;
            break;
        case eState::END_ROUND:
            EndRound();
            // Two players share the screen for the results: nothing may sit over either half.
            if (_gameMode == eGameMode::LOCAL_MULTIPLAYER)
                if (ScreenLayerSettingsButton* settings = ScreenLayerSettingsButton::_pInstance())
                    settings->SetToHide();
            if (IsStory() && _levelType == eLevelType::BOSS) RoundAudio::PlayOneShot("GAME_BOSS_DEFEAT");
            RoundAudio::FadeMusicOut(0.5f);
            break;
        case eState::END_ROUND_TIME_REMAINING:
            // The clock stops first, so the frame update no longer takes time away while the bonus
            // runs. The routine's handle is kept because `StopLeftovers` needs it to stop the
            // bonus.
            _updateGameTimer = false;
            _timeBonus = StartRoutine(IsMemoryMatch() ? MemoryMatchBonus() : TimeBonus());
            break;
        case eState::WINNER: EnterWinner(); break;
        case eState::KEEP_PLAYING: EnterKeepPlaying(); break;
        case eState::UNDO: EnterUndo(); break;
        case eState::IDLE:
            StopLeftovers();
            _updateGameTimer = false;
            _roundActive = false;
            break;
        default: break;
    }
}

void ControllerRound::StopLeftovers() {
    // Leaving or restarting a round stops its time bonus, the bonus's tick and a delayed undo offer.
    _timeBonus.Stop();
    RoundAudio::StopLooping("GAME_CLOCK_BONUS_TICK");
    CancelInvoke();
}

void ControllerRound::OnUpdate() {
    // `IDLE` stops the whole update, including the freeze timers and the mini-game.
    if (_initState != InitialisationState::FINISHED || !_pScreen() || _state == eState::IDLE) return;
    // The round runs only while the flow is in a round, the lesson or the mini-game (a table without the game
    // flow, as the round's own tests build, runs always).
    if (ControllerGameFlow::_pInstance()) {
        eGameFlowState flow = ControllerGameFlow::_pGameFlowState();
        if (flow != eGameFlowState::GAME_ROUND && flow != eGameFlowState::ONBOARDING &&
            flow != eGameFlowState::MINI_GAME)
            return;
    }
    // The round goes first, so the mini-game's update already sees a state changed in this frame.
    UpdateState(Time::Delta());
    ControllerMiniGame::Update();
    // The opponent's figures over the game while the profile's debug overlay is on.
    if (ControllerPlayerProfile::_pDebugOverlay() && (IsStory() || _gameMode == eGameMode::SEASON_EVENT))
        if (ScreenPopupDebugOverlay* overlay = ScreenPopupDebugOverlay::_pInstance())
            for (const std::string& line : GetDebugLines()) overlay->AddText(line);
}

// Counts the game clock down and ends the round when it runs out. `stop` is set when the state has
// changed here, telling `UpdateState` to leave the rest of the frame alone.
void ControllerRound::UpdateClock(float dt, bool& stop) {
    IRoundScreen& screen = *_pScreen();
    int state = EnumInt(_state);
    bool timedLevel = _levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL;
    // Season events and the mini-game level count in every state, a timed level only from `DEAL`
    // to `MATCH_FOUND`. That range compares enum numbers, so reordering `eState` or adding a state
    // in between changes when the clock runs.
    bool eligible = _gameMode == eGameMode::SEASON_EVENT ||
                    (_gameMode == eGameMode::MINI_GAME && _levelType == eLevelType::MINI_GAME) ||
                    (timedLevel && state >= EnumInt(eState::DEAL) && state <= EnumInt(eState::MATCH_FOUND));
    // Without an AI opponent, player 2's freeze halts the clock instead: a 3 second freeze holds
    // it for 3 seconds. Against the AI the clock runs on.
    eligible = eligible && (_isAI || _player2FreezeTimer <= 0);
    if (!eligible) return;
    if (_updateGameTimer && !LessonHooks::Get().isRunning()) {
        // Clamped at zero: 0.01 left and a frame of 0.016 give 0, not a negative time on the
        // screen. A running lesson pauses only this countdown, not the time-out tests below.
        _gameTimer = std::max(_gameTimer - dt, 0.0f);
        screen.SetTime(_gameTimer, true);
    }
    if (_gameMode == eGameMode::MINI_GAME && _state == eState::DEAL && IsMemoryMatch()) {
        // The time-out is tested before the last match, so a clock that reaches zero in the same
        // frame loses the game. Once the last match is found in time, stopping the clock keeps the
        // win from turning into a time-out.
        if (_gameTimer <= 0) {
            _winningPlayer = eLocalPlayer::PLAYER_2;
            _updateGameTimer = false;
            StartBanner(false);
            SetState(eState::END_ROUND);
            stop = true;
        } else if (MiniGameMemoryMatch::_pIsLastMatchFound()) {
            _updateGameTimer = false;
        }
        return;
    }
    // Only `WAIT_CLICK` times out. When the clock reaches zero while a match is being shown, that
    // match is played to its end first, and the round is lost only if it comes back to waiting for
    // a tap.
    if (_state == eState::WAIT_CLICK && timedLevel && (IsStory() || _gameMode == eGameMode::SEASON_EVENT) &&
        _gameTimer <= 0) {
        _winningPlayer = eLocalPlayer::PLAYER_2;
        // The opponent's finger and AI are stopped before the state changes, so neither plays on
        // in a round that has ended.
        if (IOpponentFinger* finger = screen.Finger()) finger->Deactivate();
        _updateAI = false;
        StartBanner(false);
        SetState(eState::END_ROUND);
        stop = true;
    }
}

// Runs one frame in a fixed order: freeze timers, clock, fast-match windows, the cards' frozen
// look, then the action of the current state. A case changes the state through `SetState`, and the
// new state's own frame action waits for the next frame.
void ControllerRound::UpdateState(float dt) {
    IRoundScreen& screen = *_pScreen();
    // These come before the clock because it reads player 2's freeze: with 0.01 seconds left and a
    // frame of 0.016, the freeze ends and the clock already runs in this frame.
    _player1FreezeTimer = std::max(_player1FreezeTimer - dt, 0.0f);
    _player2FreezeTimer = std::max(_player2FreezeTimer - dt, 0.0f);
    bool stop = false;
    UpdateClock(dt, stop);
    // Without this return, `END_ROUND` would run its frame action in the very frame that started
    // it.
    if (stop) return;
    // The fast-match windows and the reaction time count only while a tap is awaited, so deals and
    // card moves cost the players nothing.
    if (_state == eState::WAIT_CLICK) {
        _player1FastMatchTimer = std::max(_player1FastMatchTimer - dt, 0.0f);
        _player2FastMatchTimer = std::max(_player2FastMatchTimer - dt, 0.0f);
        _matchReactionTime += dt;
    }
    // The value before this frame is kept so that `MATCH_FOUND` can tell when the timer passes its
    // mark.
    float before = _stateTimer;
    _stateTimer += dt;
    if (Card* bottom = screen._pCardBottom()) bottom->_pFreeze(_player1FreezeTimer > 0);
    if (Card* top = screen._pCardTop()) top->_pFreeze(_player2FreezeTimer > 0);

    switch (_state) {
        case eState::START_ROUND:
        case eState::RESTART_ROUND:
            // Onboarding starts no countdown and skips both waits below; `WAIT_COUNTDOWN` then
            // passes straight on to the deal if none is active.
            if (IsOnboarding()) {
                SetState(eState::WAIT_COUNTDOWN);
                break;
            }
            if (ScreenHelper::IsScreenShowing("ScreenPopupTransition")) break;
            if (_startRoundHold && IsStory()) break;
            screen.StartCountDown();
            SetState(eState::WAIT_COUNTDOWN);
            break;
        case eState::WAIT_COUNTDOWN:
            if (screen._pCountDownActive()) break;
            // The clock is released only now, so the countdown takes nothing from the playing
            // time.
            _updateGameTimer = true;
            SetState(eState::DEAL);
            break;
        case eState::WAIT_DEAL:
            // One of the two cards must have finished its move and the dealt card must be in place
            // before the symbols are compared. The match has to be known before `WAIT_CLICK` is
            // entered, which may limit taps to it.
            if (!(screen._pMovedTopCardDown() || screen._pMovedBottomCardUp()) || !screen._pDealtCard()) break;
            _matchingSymbolID = screen._pCardBottom()
                                    ? screen._pCardBottom()->CalculateMatchingSymbol(screen._pCardTop())
                                    : std::string();
            ShowGoldenCard();
            SetState(eState::WAIT_CLICK);
            break;
        case eState::WAIT_CLICK:
            // A queued undo takes the whole frame: `Judge` is skipped, so a tap is not judged on
            // cards about to be taken back.
            if (_queueUndo) {
                _queueUndo = false;
                QueuedUndo();
                break;
            }
            Judge(dt);
            break;
        case eState::MATCH_FOUND_WAIT:
            // A match clears the frozen-out values of both players, whoever made it, on each frame
            // of the wait.
            _player1FrozenOut = _player2FrozenOut = 0;
            if (IRoundScreen* table = _pScreen()) {
                table->DeactivateChaosLightning();
                table->DeactivateHammerPowerUp(_playerMatched == eLocalPlayer::PLAYER_1 ? 0 : 1);
            }
            _matchWaitTimer -= dt;
            if (_matchWaitTimer <= 0) SetState(eState::MATCH_FOUND);
            break;
        case eState::MATCH_FOUND: {
            _player1FrozenOut = _player2FrozenOut = 0;
            // True in the one frame where the timer passes 0.2 seconds, for example from 0.192 to
            // 0.208. A single long frame from 0 to 0.5 passes it too, so the move cannot be
            // missed.
            if (before < 0.2f && _stateTimer >= 0.2f) {
                if (_playerMatched == eLocalPlayer::PLAYER_2) {
                    screen.CardOrder(1, 2);
                    screen.MoveBottomCardUp();
                } else {
                    bool instanceChest = false, chestOpened = false;
                    // The match that wins a survival level brings its chest down, open when the chapter's stars
                    // are all owned.
                    const Level* story = _level ? _level->_storyLevel : nullptr;
                    // `_player1Matches` already includes this match, as `CountMatch` ran on entry.
                    // With 5 matches to win, the chest comes with the fifth.
                    if (_levelType == eLevelType::SURVIVAL && story && _player1Matches >= _matchesToWin) {
                        instanceChest = !story->_pCompletionRewardIDs().empty();
                        const Chapter* chapter = story->_pParentChapter();
                        chestOpened = chapter && chapter->_pNumStarsOwned() == 3;
                    }
                    screen.CardOrder(2, 1);
                    screen.MoveTopCardDown(instanceChest, chestOpened);
                }
                if (Card* top = screen._pCardTop()) top->ResetSymbolScales();
                if (Card* bottom = screen._pCardBottom()) bottom->ResetSymbolScales();
                _movedAfterMatch = true;
                break;
            }
            // The flag is needed because the screen's moved values may still be true from the deal
            // before this match; without it the state could end before the cards have moved.
            if (!_movedAfterMatch || !(screen._pMovedTopCardDown() || screen._pMovedBottomCardUp())) break;
            screen.CardOrder(2, 1);
            if (Card* top = screen._pCardTop()) top->ResetSelected();
            if (Card* bottom = screen._pCardBottom()) bottom->ResetSelected();
            if (TestWinner())
                StartEndSequence();
            else
                SetState(eState::DEAL);
            break;
        }
        case eState::END_ROUND:
            // Waits for the end banner and then for an open settings popup, so neither the offer
            // nor the results appear over them.
            if (screen._pCompleteActive()) break;
            if (ScreenHelper::IsScreenShowing("ScreenPopupSettings")) break;
            // The offer needs all four: a story level, an offer still allowed, a loss, and an
            // adult player. Otherwise the round goes straight to its results.
            if (IsStory() && _canShowKeepPlaying && _winningPlayer == eLocalPlayer::PLAYER_2 &&
                ControllerPlayerProfile::_pIsPlayerAdult())
                SetState(eState::KEEP_PLAYING);
            else
                SetState(eState::WINNER);
            break;
        // Copied each frame, so `_timeRemaining` follows the clock for as long as this state
        // lasts; nothing here leaves the state.
        case eState::END_ROUND_TIME_REMAINING: _timeRemaining = _gameTimer; break;
        case eState::END_ROUND_FTUE:
            StartBanner(false);
            SetState(eState::END_ROUND);
            break;
        case eState::KEEP_PLAYING: UpdateKeepPlaying(); break;
        case eState::UNDO: UpdateUndo(); break;
        default: break;
    }
}
