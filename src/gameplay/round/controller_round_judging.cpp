// Judging the two sides' taps while a pair is open, scoring the match, the golden card, and the bookkeeping of
// matches, score and health once a pair is taken.
#include "content/config/game_data.h"
#include "content/lessons/lesson_hooks.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "core/device_helpers/haptic_manager.h"
#include "features/quests/controller_daily_quests.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The bonus count says how many calls to let pass before the card turns gold. With
// _tamsisBonusCount at 2, the calls see 2, 1 and 0, and the third shows the card and starts its
// timer. After that the count is negative, so the test for 0 stays false until the count is set
// again.
void ControllerRound::ShowGoldenCard() {
    if (!_tamsisBonusAvailable) return;
    Card* bottom = _pScreen()->_pCardBottom();
    if (_tamsisBonusCount == 0 && bottom) {
        bottom->_pGoldenCardActive(true);
        if (IRoundScreen* table = _pScreen()) table->InitialiseTamsisBonus();
        _tamsisBonusTimer = 0;
        RoundAudio::PlayOneShot("GAME_TAMSIS_GOLDCARD_APPEAR");
    }
    --_tamsisBonusCount;
}

// Runs once a frame and expects a screen, since the pointer is dereferenced without a check. The
// player's side is judged first, then the opponent's, and each side carries its own lock-out timer
// after a wrong symbol.
void ControllerRound::Judge(float dt) {
    IRoundScreen& screen = *_pScreen();
    if (_tamsisBonusAvailable) _tamsisBonusTimer += dt;
    Card* bottom = screen._pCardBottom();
    Card* top = screen._pCardTop();

    if (IsOnboarding() && _player1Matches >= 1 && _stateTimer > 3 && bottom) {
        // The remainder falls back when the state timer crosses an even number, which gives one
        // pulse in every 2 units of time. At 4.01 with a dt of 0.02, now is 0.01 and before is
        // 1.99, so the symbol pulses in that frame. The test above for more than 3 makes 4 the
        // first pulse.
        float now = std::fmod(_stateTimer, 2.0f);
        float before = std::fmod(std::max(_stateTimer - dt, 0.0f), 2.0f);
        if (now < before) bottom->PulseSymbol(_matchingSymbolID);
    }

    bool judged = IsStory() || _gameMode == eGameMode::LOCAL_MULTIPLAYER || _gameMode == eGameMode::SEASON_EVENT;
    if (!judged || !bottom || !top) return;

    if (_player1FrozenOut > 0) {
        // The lock-out stands still while a lesson's popup shows.
        if (!LessonHooks::Get().popupShowing()) _player1FrozenOut -= dt;
        if (_player1FrozenOut <= 0) {
            // The wrong symbol stays selected throughout the lock-out, so it has to be cleared
            // here. Otherwise the next frame would find the same index and judge the same mistake
            // again.
            bottom->ResetSelected();
            bottom->EnableTapping(true);
            _matchReactionTime = 0;
        }
    } else if (bottom->_pSelectedIndex() >= 0) {
        if (IsStory() && !IsOnboarding()) screen.EnableUndoButton(false);
        if (bottom->_pSelectedSymbolID() == _matchingSymbolID) {
            // Returning straight after the match leaves the opponent unjudged in this frame, so
            // the player takes the pair when both sides have the right symbol selected.
            PlayerMatch();
            return;
        }
        // A wrong tap takes this pair out of the player's average reaction time. PlayerMatch reads
        // the flag before it adds a time.
        _countMatchReactionTime = false;
        HapticManager::DoHaptic(eHapticType::HEAVY_IMPACT);
        bottom->WobbleSelectedImage();
        bottom->EnableTapping(false);
        bottom->WrongMatchStart(true);
        RoundAudio::PlayOneShot("GAME_WRONG_MATCH");
        _player1FrozenOut = GameData::_pWrongSymbolFreezeTime();
    }

    IOpponentFinger* finger = screen.Finger();
    if (_player2FrozenOut > 0) {
        _player2FrozenOut -= dt;
        if (_player2FrozenOut <= 0) {
            top->ResetSelected();
            if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) top->EnableTapping(true);
            _matchReactionTime = 0;
            // The opponent draws a new thinking time after its lock-out, so it does not tap again
            // the moment it thaws.
            if (_isAI) InitialiseAIReactionTimer();
        }
        // This also covers the frame in which the lock-out ends, so UpdateAI and the top card's
        // selection wait for the next one.
        return;
    }
    bool tapped = false;
    if ((IsStory() || _gameMode == eGameMode::SEASON_EVENT) && _isAI) tapped = UpdateAI(dt);
    // _playerMatched is INVALID as long as nobody has taken the pair. The check keeps a late
    // selection on the top card from claiming a pair that already has a winner.
    if (top->_pSelectedIndex() >= 0 && _playerMatched == eLocalPlayer::INVALID) {
        if (top->_pSelectedSymbolID() == _matchingSymbolID) {
            OpponentMatch();
        } else {
            bool local = _gameMode == eGameMode::LOCAL_MULTIPLAYER;
            if (local) HapticManager::DoHaptic(eHapticType::HEAVY_IMPACT);
            top->WobbleSelectedImage();
            if (local) top->EnableTapping(false);
            top->WrongMatchStart(local);
            RoundAudio::PlayOneShot("GAME_WRONG_MATCH");
            _player2FrozenOut = GameData::_pWrongSymbolFreezeTime();
        }
    }
    // The click is cleared after the top card has been judged, so that one tap of the finger is
    // not reported again in the next frame.
    if (tapped && finger) finger->ResetClicked();
}

// Settles a pair won by the player. The order matters: the golden card pays before its flag is
// cleared, and _playerMatched and _matchScore are set before the projectiles and the change of
// state that use them. The match count itself does not rise here but in CountMatch.
void ControllerRound::PlayerMatch() {
    IRoundScreen& screen = *_pScreen();
    Card* bottom = screen._pCardBottom();
    Card* top = screen._pCardTop();
    if (bottom->_pGoldenCardActive()) {
        std::vector<int> percentages = GameData::_pTamsisBonusRewardPercentages();
        // The whole part of the timer picks the reward, and late matches stay on the last entry.
        // With percentages 100, 50, 25 and a level cost of 200, a timer of 1.8 gives index 1 and
        // 100 coins, while 7.2 gives index 2 and 50 coins. An empty list gives index -1, which
        // pays 0.
        int index = std::min(static_cast<int>(_tamsisBonusTimer), static_cast<int>(percentages.size()) - 1);
        int coins = index < 0 ? 0 : static_cast<int>(percentages[index] / 100.0 * _levelCoinCost);
        ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + coins);
        if (IRoundScreen* table = _pScreen())
            table->GiveTamsisBonus(bottom->GetTransformForSymbol(_matchingSymbolID), coins);
        RoundAudio::PlayOneShot("GAME_TAMSIS_GOLDCARD_COLLECT");
    }
    bottom->_pGoldenCardActive(false);
    top->_pGoldenCardActive(false);
    HapticManager::DoHaptic(eHapticType::LIGHT_IMPACT);
    bottom->PunchScaleCard();
    _playerMatched = eLocalPlayer::PLAYER_1;
    ScoreMatch(eLocalPlayer::PLAYER_1);
    if (IOpponentFinger* finger = screen.Finger()) finger->Deactivate();
    // Sparks on the symbol that won the pair, or the wand's stars when the wand won it.
    if (SceneObject* symbol = bottom->GetTransformForSymbol(_matchingSymbolID)) {
        if (_matchMethod == eMatchMethod::WAND)
            ScreenLayerEffects::EffectWand(symbol);
        else
            ScreenLayerEffects::EffectMakeMatch(symbol, {0.95f, 0.83f, 1, 1}, {0.77f, 0.35f, 1, 1});
    }
    screen.MatchImage(_matchingSymbolID, top, bottom, eLocalPlayer::PLAYER_1);
    if (IRoundScreen* table = _pScreen()) {
        // The battle test comes first because a boss level is a story level too and would
        // otherwise fall into the stars branch. Survival and plain multiplayer rounds get neither
        // projectile.
        if ((IsStory() && _levelType == eLevelType::BOSS) ||
            (_gameMode == eGameMode::LOCAL_MULTIPLAYER && _gameRules == eGameRules::BATTLE))
            table->MatchBattleProjectile(_matchingSymbolID, top, bottom, eLocalPlayer::PLAYER_1, _matchScore / 100);
        else if (IsStory() && _levelType != eLevelType::SURVIVAL)
            table->MatchStarsProjectile(_matchingSymbolID, bottom, _matchScore);
    }
    if (IsStory() && !IsOnboarding() && _collectableDeck) {
        // A symbol the player's record of the deck has not seen matched becomes a sticker.
        if (!CollectionItemSaveData_Deck_Extensions::GetSymbolMatched(*_collectableDeck, _matchingSymbolID)) {
            if (std::find(_newStickersEarned.begin(), _newStickersEarned.end(), _matchingSymbolID) ==
                _newStickersEarned.end())
                _newStickersEarned.push_back(_matchingSymbolID);
            ++_newStickersEarnedThisRound;
        }
        ControllerPlayerProfile::NotifySymbolMatched(_imageSet, _matchingSymbolID);
    }

    bool timedRound = (IsStory() && !IsOnboarding()) || _gameMode == eGameMode::SEASON_EVENT;
    // CountMatch has not yet added this pair, hence the + 1. With 10 matches to win and 9 counted,
    // this is the last one.
    bool last = _matchesToWin == _player1Matches + 1;
    // Stopping the clock on the deciding match keeps the time from running out while the match is
    // still being shown.
    if (timedRound && _levelType == eLevelType::TIMED && last) _updateGameTimer = false;
    // In survival each match but the last buys time: the level's own amount, or 5 when there is no
    // level. The clock display is refreshed in both cases.
    if (timedRound && _levelType == eLevelType::SURVIVAL) {
        if (last)
            _updateGameTimer = false;
        else
            _gameTimer += _level ? _level->_extraTimePerMatch : 5;
        screen.SetTime(_gameTimer, true);
        if (ScreenLayerTimer* clock = ScreenLayerTimer::_pInstance()) clock->ExtraTimePulse();
    }
    if (_countMatchReactionTime) AddPlayerReactionTime(_matchReactionTime);
    SetState(eState::MATCH_FOUND_WAIT);
}

// The opponent's counterpart of PlayerMatch, and a shorter one: a golden card is cleared without
// paying coins, and no projectile, sticker, extra time or reaction time comes of it.
void ControllerRound::OpponentMatch() {
    IRoundScreen& screen = *_pScreen();
    Card* bottom = screen._pCardBottom();
    Card* top = screen._pCardTop();
    bottom->_pGoldenCardActive(false);
    top->_pGoldenCardActive(false);
    if (IsStory() && !IsOnboarding()) screen.EnableUndoButton(false);
    if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) HapticManager::DoHaptic(eHapticType::LIGHT_IMPACT);
    top->PunchScaleCard();
    _playerMatched = eLocalPlayer::PLAYER_2;
    ScoreMatch(eLocalPlayer::PLAYER_2);
    if (SceneObject* symbol = top->GetTransformForSymbol(_matchingSymbolID))
        ScreenLayerEffects::EffectMakeMatch(symbol, {0.82f, 0.89f, 1, 1}, {0.35f, 0.71f, 1, 1});
    screen.MatchImage(_matchingSymbolID, top, bottom, eLocalPlayer::PLAYER_2);
    SetState(eState::MATCH_FOUND_WAIT);
}

// Works out _matchScore for the pair and updates the fast-match and streak records. It must run
// once per pair, as each call raises the counters, and before anything that uses _matchScore, such
// as the projectiles and the damage in CountMatch.
void ControllerRound::ScoreMatch(eLocalPlayer player) {
    // Runs of matches count against a computer opponent, or when there is no level. In a level
    // without one, the run counters are left untouched.
    bool streaks = !_level || _level->_isAI;
    float fast = 0, streak = 0;
    if (player == eLocalPlayer::PLAYER_1) {
        if (_player1FastMatchTimer > 0) {
            ++_player1TotalFastMatches;
            fast = static_cast<float>(GameData::_pScoreFastMatch());
        }
        if (streaks) {
            int run = ++_player1ConsecutiveMatches;
            _player2ConsecutiveMatches = 0;
            _player1BestMatchStreak = std::max(_player1BestMatchStreak, run);
            // Points for a run start at the third match in a row and are given for every further
            // one. The opponent's runs feed its best streak but add no points.
            if (run >= 3) streak = static_cast<float>(GameData::_pScoreConsecutive3MatchStreak());
        }
    } else {
        if (_player2FastMatchTimer > 0) {
            ++_player2TotalFastMatches;
            fast = static_cast<float>(GameData::_pScoreFastMatch());
        }
        if (streaks) {
            _player1ConsecutiveMatches = 0;
            _player2BestMatchStreak = std::max(_player2BestMatchStreak, ++_player2ConsecutiveMatches);
        }
    }
    _matchScore = static_cast<float>(GameData::_pScoreMatch());
    // Timed and onboarding levels score the plain match value, though the fast and streak counters
    // above have still moved. Elsewhere, with values of 100, 50 and 30, a quick third match in a
    // row gives 180.
    if (_levelType != eLevelType::TIMED && _levelType != eLevelType::ONBOARDING) _matchScore += fast + streak;
    // The banner for the player's quick pair or run of pairs, in story and season-event rounds.
    bool banners =
        player == eLocalPlayer::PLAYER_1 && !IsOnboarding() && (IsStory() || _gameMode == eGameMode::SEASON_EVENT);
    bool fastFlag = banners && _player1FastMatchTimer > 0;
    // The streak banner starts at a run of 2, one match before the streak points do.
    bool streakFlag = banners && streaks && _player1ConsecutiveMatches >= 2;
    if (fastFlag || streakFlag)
        if (auto* banner = ScreenBaseProject<ScreenLayerGameFastMatch>::_pInstance())
            banner->FastMatch(fastFlag, streakFlag, _player1ConsecutiveMatches);
}

// Relies on _playerMatched and the fast-match timer still holding what they held when the pair was
// taken. Tapping is switched off on both cards so that no further symbol can be chosen during the
// wait.
void ControllerRound::EnterMatchFoundWait() {
    IRoundScreen& screen = *_pScreen();
    RoundAudio::PlayOneShot("GAME_MATCH_SYMBOL");
    screen._pEnableCardRotation(false);
    if (Card* top = screen._pCardTop()) top->EnableTapping(false);
    if (Card* bottom = screen._pCardBottom()) bottom->EnableTapping(false);
    screen._pMovedTopCardDown(false);
    screen._pMovedBottomCardUp(false);
    _matchWaitTimer = 1.7f;
    if (!IsStory() || IsOnboarding()) return;
    if (_playerMatched == eLocalPlayer::PLAYER_1) {
        MedalsProgressManager::OnSymbolMatchMade(false);
        if (_player1FastMatchTimer > 0) {
            // A quick match is reported to the medals twice, first as a match and then as a fast
            // one.
            MedalsProgressManager::OnSymbolMatchMade(true);
            ControllerDailyQuests::NotifyFastMatchMade();
        }
    } else {
        // The undo offer follows a pair lost to the opponent, after a delay shorter than the 1.7
        // given to the match wait.
        Invoke([this] { OfferUndo(); }, 0.5);
    }
}

// Switches the music once, when either side drops below 30% of its maximum. With a maximum of
// 1000, a health of 300 changes nothing and 299 does. Both sides share the _musicChanged flag, so
// the second one to fall low does not restart the track.
void ControllerRound::LowHealthMusic(float health, float maxHealth) {
    if (health < 0.3f * maxHealth && !_musicChanged) {
        RoundAudio::PlayMusic("MUSIC_BOSS_FRENETIC", 0.5f);
        _musicChanged = true;
    }
}

// Books the pair for the side in _playerMatched, using the _matchScore left by ScoreMatch. Each
// call adds a match or takes health, so it must run once per pair.
void ControllerRound::CountMatch() {
    bool byPlayer = _playerMatched == eLocalPlayer::PLAYER_1;
    if (_gameMode == eGameMode::SEASON_EVENT) {
        ++(byPlayer ? _player1Matches : _player2Matches);
        if (byPlayer)
            ControllerDailyQuests::NotifyMatchMade(GameData::GetImageDefinition(_imageSet, _matchingSymbolID));
    } else if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) {
        if (_gameRules == eGameRules::BATTLE) {
            ++(byPlayer ? _player1Matches : _player2Matches);
            // The reference points at the loser of the pair, whose health is reduced by the
            // winner's score. The floor of 0 means that 80 points against a health of 50 leave 0.
            float& health = byPlayer ? _player2Health : _player1Health;
            health = std::max(health - _matchScore, 0.0f);
            LowHealthMusic(health, byPlayer ? _player2MaxHealth : _player1MaxHealth);
        } else if (_gameRules == eGameRules::CLASSIC) {
            ++(byPlayer ? _player1Matches : _player2Matches);
        }
    } else if (IsStory()) {
        if (_levelType == eLevelType::BOSS) {
            if (byPlayer) {
                RoundAudio::PlayOneShot("GAME_BOSS_DAMAGE");
                ++_player1Matches;
                _player2Health = std::max(_player2Health - _matchScore, 0.0f);
                LowHealthMusic(_player2Health, _player2MaxHealth);
                ControllerDailyQuests::NotifyMatchMade(GameData::GetImageDefinition(_imageSet, _matchingSymbolID));
            } else {
                // The health is saved before the damage is taken off, so the value from before
                // this hit is still known.
                _player1HealthUndo = _player1Health;
                ++_player2Matches;
                _player1Health = std::max(_player1Health - _matchScore, 0.0f);
                LowHealthMusic(_player1Health, _player1MaxHealth);
            }
        } else if (_levelType == eLevelType::ONBOARDING) {
            // In onboarding a pair taken by the opponent leaves all the counts as they are.
            if (byPlayer) {
                ++_player1Matches;
                _player1Score += _matchScore;
            }
        } else if (byPlayer) {
            ++_player1Matches;
            _player1Score += _matchScore;
            ControllerDailyQuests::NotifyMatchMade(GameData::GetImageDefinition(_imageSet, _matchingSymbolID));
        } else {
            ++_player2Matches;
        }
    }
    // Comes last because the panels read the counts and health changed above.
    ShowMatchOnPanels();
}
