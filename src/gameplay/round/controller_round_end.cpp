// The end of a round: the winner test, the complete banner, settling the round, the results, keep-playing, the
// undo of the opponent's last match, the time bonus and the survival card sizes.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/reward_manager.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/config/level.h"
#include "content/medals/medals_progress_manager.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "gameplay/layers/screen_layer_game_background.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/minigame/mini_game.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/online_match.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"
#include "platform/scene/time.h"
#include "services/localisation/project_localisation_facade.h"

#include <algorithm>
#include <cmath>

// Clears the previous winner first, then looks for one by mode and level type, and returns whether
// it found one. Season events and mini-games match no branch, so for them the result is false and
// the winner stays `INVALID`.
bool ControllerRound::TestWinner() {
    bool p1Made = _playerMatched == eLocalPlayer::PLAYER_1;
    bool p2Made = _playerMatched == eLocalPlayer::PLAYER_2;
    _winningPlayer = eLocalPlayer::INVALID;
    bool local = _gameMode == eGameMode::LOCAL_MULTIPLAYER;
    if ((IsStory() && _levelType == eLevelType::BOSS) || (local && _gameRules == eGameRules::BATTLE)) {
        // Health alone does not decide: the side that made the last match must be the one whose
        // opponent is at zero. As `_playerMatched` holds one player, at most one of these two
        // lines can apply.
        if (_player2Health <= 0 && p1Made) _winningPlayer = eLocalPlayer::PLAYER_1;
        if (_player1Health <= 0 && p2Made) _winningPlayer = eLocalPlayer::PLAYER_2;
    } else if (local) {
        // Battle rules were handled above, so of the remaining local rules only the classic ones
        // have a winner here. Player 1 is tested first and would take the round if both counts had
        // reached the target.
        if (_gameRules != eGameRules::CLASSIC) return false;
        if (_player1Matches >= _matchesToWin)
            _winningPlayer = eLocalPlayer::PLAYER_1;
        else if (_player2Matches >= _matchesToWin)
            _winningPlayer = eLocalPlayer::PLAYER_2;
    } else if (IsStory()) {
        // Timed and survival levels can only be won by this test; it has no branch that gives them
        // to the opponent, whatever `_player2Matches` says.
        switch (_levelType) {
            case eLevelType::TIMED:
                if (_player1Matches == _matchesToWin) _winningPlayer = eLocalPlayer::PLAYER_1;
                break;
            case eLevelType::SURVIVAL:
                if (_player1Matches >= _matchesToWin) _winningPlayer = eLocalPlayer::PLAYER_1;
                break;
            case eLevelType::REGULAR:
            case eLevelType::ONBOARDING:
                if (_player1Matches == _matchesToWin) {
                    _winningPlayer = eLocalPlayer::PLAYER_1;
                    // The perfect-round bonus goes straight into the score, so the test has a side
                    // effect: every call that finds this win adds the bonus again. It has to be in
                    // the score before `EndRound` compares it with the star scores.
                    if (_player2Matches == 0) _player1Score += static_cast<float>(GameData::_pScorePerfectRound());
                } else if (_player2Matches == _matchesToWin) {
                    _winningPlayer = eLocalPlayer::PLAYER_2;
                }
                break;
            default: break;
        }
    }
    return _winningPlayer != eLocalPlayer::INVALID;
}

// Expects a winner to be set and the in-game screen to exist. Onboarding leaves early, without a
// banner; otherwise the banner starts before the state changes, because the time bonus waits for
// that banner to finish.
void ControllerRound::StartEndSequence() {
    IRoundScreen& screen = *_pScreen();
    if (IsOnboarding()) {
        SetState(eState::END_ROUND_FTUE);
        return;
    }
    // Upside down for a local round that the second player, who sits opposite, won.
    StartBanner(_gameMode == eGameMode::LOCAL_MULTIPLAYER && !OnlineMatch::Get().InNetworkMatch() &&
                _winningPlayer == eLocalPlayer::PLAYER_2);
    // Only story levels that run against the clock turn their remaining time into score; the other
    // rounds go straight to `END_ROUND`.
    bool timed = IsStory() && (_levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL);
    SetState(timed ? eState::END_ROUND_TIME_REMAINING : eState::END_ROUND);
    screen.EnableUndoButton(false);
}

// Each layer is looked up and tested separately, so a missing one is skipped while the others
// still react. The text comes from `GetCompleteString`, which depends on `_winningPlayer` already
// being set.
void ControllerRound::StartBanner(bool upsideDown) {
    if (ScreenLayerGameComplete* banner = ScreenLayerGameComplete::_pInstance()) banner->RotateComplete(upsideDown);
    if (IRoundScreen* screen = _pScreen()) screen->StartComplete(GetCompleteString());
    if (ScreenLayerGameBackground* background = ScreenLayerGameBackground::_pInstance())
        background->_pDoBackgroundFade(false);
}

std::string ControllerRound::GetCompleteString() const {
    std::string_view key = CompleteKey();
    return key.empty() ? std::string() : ProjectLocalisationFacade::GetLocalisedText(key, "");
}

// Picks the text by mode first, then by winner and level type. The returned views point at string
// literals, so they stay valid after the call; an empty view means there is nothing to announce.
std::string_view ControllerRound::CompleteKey() const {
    bool p2Won = _winningPlayer == eLocalPlayer::PLAYER_2;
    if (_gameMode == eGameMode::SINGLE_PLAYER_STORY || _gameMode == eGameMode::MINI_GAME) {
        // Only story and mini-game rounds need a winner for their text; season events and local
        // games have one fixed key whatever the outcome.
        if (_winningPlayer == eLocalPlayer::INVALID) return {};
        if (IsOnboarding()) return "ScreenGame.Complete.Onboarding";
        if (p2Won) {
            if (_levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL)
                return "ScreenGame.Complete.TimesUp";
            if (_levelType == eLevelType::BOSS) return "ScreenGame.Complete.BossWins";
            return "ScreenGame.Complete.RoundOver";
        }
        if (_levelType == eLevelType::BOSS) return "ScreenGame.Complete.BossDefeated";
        return "ScreenGame.Complete.RoundComplete";
    }
    if (_gameMode == eGameMode::SEASON_EVENT) return "ScreenGame.Complete.TimesUp";
    if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) return "ScreenGame.Complete.MatchComplete";
    return {};
}

// Settles the round once its score and winner are final: it chooses what the results show, stores
// progress and pays rewards. It is not repeatable, as another call would count a local win again
// or pay a season's coins twice. The time bonuses therefore call it only after the last point has
// been added.
void ControllerRound::EndRound() {
    _showNewHighScore = _showScore = _showMatchInfo = _showCoins = _showTotalWins = _showGoldenMarker = false;
    // Each settling reports its own coins only, so results never show an earlier round's.
    _coinsToDisplay = 0;
    if (IsStory() || _gameMode == eGameMode::MINI_GAME) {
        if (!IsOnboarding()) {
            _showMatchInfo = true;
            _fastMatchesToDisplay = _player1TotalFastMatches;
            // A streak is only shown against a computer opponent; -1 stands for no streak to
            // display.
            _bestMatchStreakToDisplay = _isAI ? _player1BestMatchStreak : -1;
        }
        int& stars = _stars;
        // Reset before the win test, so a lost level reports zero stars instead of those of an
        // earlier round.
        stars = 0;
        const Level* story = _level ? _level->_storyLevel : nullptr;
        // Runs for every boss win with a known opponent, replays included, unlike the map progress
        // below, which moves only for the chapter's next level.
        if (_winningPlayer == eLocalPlayer::PLAYER_1 && _levelType == eLevelType::BOSS && _aiPlayer)
            MedalsProgressManager::OnBossDefeated(static_cast<eBoss>(_aiPlayer->_pBossID()),
                                                  GlobalDefines::GetPassIndex(_levelNumber));
        if (story && _winningPlayer == eLocalPlayer::PLAYER_1) SettleLevelProgress(*story);
        // Score, best score, stars and their coins belong to a won level only: a lost round stores no best.
        if (_level && _winningPlayer == eLocalPlayer::PLAYER_1) {
            _showScore = true;
            // The cast cuts the fraction off, so 1999.9 is stored and shown as 1999.
            const int score = static_cast<int>(_player1Score);
            _scoreToDisplay = score;
            if (story) {
                // The old best must be read before `SetScore` replaces it. A first result is not
                // announced as a record: with a stored 0 the flag stays false, with 800 a score of
                // 900 sets it, and an equal 800 does not.
                _showNewHighScore = story->GetScore() != 0 && story->GetScore() < score;
                story->SetScore(score, true);
            }
            const std::vector<int>& entries = _level->_starScores;
            // Separates "zero stars were worked out" from "stars do not apply", so that `SetStars`
            // is left alone for onboarding and for levels without exactly three star scores.
            bool computed = false;
            if (entries.size() == 3) {
                if (_levelType == eLevelType::BOSS) {
                    // Boss stars reward needing few matches, so the comparison is turned round:
                    // with entries 30, 25 and 20, a win after 22 matches meets 30 and 25 and earns
                    // two stars.
                    for (int entry : entries) stars += entry >= _player1Matches;
                    computed = true;
                } else if (_levelType != eLevelType::ONBOARDING) {
                    // Other levels earn a star for each entry the score reaches: with 1000, 2000
                    // and 3000, a score of 2000 gives two. The comparison uses the score before
                    // its fraction is cut.
                    for (int entry : entries) stars += _player1Score >= static_cast<float>(entry);
                    computed = true;
                }
            }
            // New stars pay their coins, times the round's multiplier.
            if (computed && story) _coinsToDisplay = story->SetStars(stars, true, true, _coinRewardMultiplier);
            _showCoins = _coinsToDisplay != 0;
        }
        // Sent last in this branch because the report reads the stars and coins worked out above;
        // lost levels are reported too.
        if (!IsOnboarding()) SendLevelEndAnalytics();
    } else if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) {
        // Both totals live on the round object and go on counting over several local games until
        // `InitialiseTotalWins` clears them.
        _showTotalWins = true;
        if (_winningPlayer == eLocalPlayer::PLAYER_1) ++_player1TotalWins;
        if (_winningPlayer == eLocalPlayer::PLAYER_2) ++_player2TotalWins;
        SendLocalGameAnalytics(false);
    } else if (_gameMode == eGameMode::SEASON_EVENT) {
        _collectablesToDisplay = 0;
        _coinsToDisplay = 0;
        if (const EventSeason* season = _eventSeason) {
            // Collectables come from the matches, plus one per fast match, plus one for each match
            // of the best streak after its first: two fast matches and a best streak of 4 add 2 +
            // 3 to the season's own amount. The multiplier applies to coins only.
            const int collectables = season->MatchesToCollectables(_player1Matches) + _player1TotalFastMatches +
                                     (_player1BestMatchStreak > 1 ? _player1BestMatchStreak - 1 : 0);
            const int coins = season->MatchesToCoins(_player1Matches) * _coinRewardMultiplier;
            _collectablesToDisplay = collectables;
            _coinsToDisplay = coins;
            // An inactive season stores and banks nothing, although the results still show the
            // collectables and the coins are still paid below.
            if (collectables > 0 && season->_pIsActive()) {
                season->GetPlayerSaveData().AddToOwnedCollectables(collectables, true);
                ScreenEventSeasonHome::_pCollectablesToBankFromBoss(
                    ScreenEventSeasonHome::_pCollectablesToBankFromBoss() + collectables);
            }
            ProjectAnalyticsFacade::OnSeasonEventBossEnd(std::string(EnumName(season->_season)), collectables);
            if (coins > 0) ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + coins);
        }
    }
    if (IsMemoryMatch()) {
        // The symbols the memory match turned up for the first time join the round's new stickers.
        const std::vector<std::string>& earned = MiniGameMemoryMatch::_pNewStickersEarned();
        for (const std::string& id : earned)
            if (std::find(_newStickersEarned.begin(), _newStickersEarned.end(), id) == _newStickersEarned.end())
                _newStickersEarned.push_back(id);
        // Counts everything the memory match earned, even ids already waiting in
        // `_newStickersEarned`, so this number can be higher than the number of ids just added.
        _newStickersEarnedThisRound = static_cast<int>(earned.size());
    }
}

// Advances the chapter, pays the level's completion rewards and, after the last level, gives the
// chapter's deck. The caller must already have checked that player 1 won.
void ControllerRound::SettleLevelProgress(const Level& level) {
    const Chapter* chapter = level._pParentChapter();
    // Only the level right after the highest completed one counts: with index 4 completed, a win
    // on index 5 goes on, while replaying 3 returns here. This keeps completion rewards from being
    // paid for a replay.
    if (!chapter || IsOnboarding() || _levelNumber != chapter->_pHighestCompletedMapLevelIndex() + 1) return;
    _completedNewLevel = true;
    const int count = static_cast<int>(chapter->_pLevels().size());
    // The last level of a chapter has no successor to unlock, so with 10 levels index 9 requests
    // no unlock sequence.
    if (_levelNumber < count - 1)
        if (ScreenMap* map = ScreenMap::_pInstance()) map->_pDoLevelUnlockSequenceOnNextShowScreen(true);
    chapter->IncreaseMapLevel(true);
    const eRewardSource source =
        _levelType == eLevelType::BOSS ? eRewardSource::BOSS_DEFEATED : eRewardSource::LEVEL_COMPLETED;
    for (const std::string& reward : level._pCompletionRewardIDs()) RewardManager::ParseRewards(reward, source);
    if (!level.IsFinalLevelInChapter()) return;
    const CollectableDeck* deck = chapter->_pDeck();
    // The deck is given once; a chapter without a deck, or whose deck the player already owns,
    // pays the alternative reward instead.
    if (deck && !CollectionItemSaveData_Extensions::IsOwned(*deck)) {
        CollectionItemSaveData_Extensions::SetOwned(*deck, true, false);
        chapter->GetPlayerSaveData().SetDidAwardDeckByCompletingChapter(true, true);
        ControllerGameFlow::_pDeckUnlockedPopupToShowWhenReturnToFrontEnd(deck);
    } else {
        RewardManager::ParseRewards("CHAPTER_COMPLETE_DECK_ALTERNATIVE", eRewardSource::CHAPTER_COMPLETED);
    }
}

// --- Keep playing ---

void ControllerRound::EnterKeepPlaying() {
    // The old answer must go before the offer opens: an offer that is declined at once answers
    // during `ShowKeepPlayingOffer`, and a later reset would erase that answer and leave
    // `UpdateKeepPlaying` waiting.
    _keepPlayingChoice.reset();
    ShowKeepPlayingOffer();
    // Counts offers shown, not accepted ones. With a limit of 2, the second display clears the
    // flag while that second offer can still be taken.
    if (++_keepPlayingDisplayCount >= GameData::_pKeepPlayingTimesToShow()) _canShowKeepPlaying = false;
}

// Polled until `KeepPlayingAnswered` has stored a choice. A refusal goes on to the results; an
// acceptance gives the player something suited to the level type and restarts play.
void ControllerRound::UpdateKeepPlaying() {
    if (!_keepPlayingChoice) return;  // the popup still shows
    // The choice is copied and cleared before it is acted on, so one answer cannot be applied
    // twice.
    KeepPlayingChoice choice = *_keepPlayingChoice;
    _keepPlayingChoice.reset();
    if (!choice.taken) {
        SetState(eState::WINNER);
        return;
    }
    IRoundScreen& screen = *_pScreen();
    using eEmoji = IRoundScreen::eKeepPlayingEmoji;
    eEmoji emoji = eEmoji::KEEP_PLAYING_MATCHES;
    if (_levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL) {
        // `amount` means something different for each level type; here it is seconds, and it
        // replaces the clock's value instead of adding to it.
        _gameTimer = static_cast<float>(choice.amount);
        screen.SetTime(_gameTimer, true);
        emoji = eEmoji::KEEP_PLAYING_TIME;
    } else if (_levelType == eLevelType::BOSS) {
        // Here `amount` is a percentage of full health: 50 with a maximum of 1000 gives 500,
        // whatever health was left.
        _player1Health = _player1MaxHealth * static_cast<float>(choice.amount) / 100;
        ShowHealthOnPanel(true);
        emoji = eEmoji::KEEP_PLAYING_HEALTH;
    } else if (_levelType == eLevelType::REGULAR) {
        // Here `amount` is the number of matches taken from the opponent, stopping at zero: 10
        // less 3 leaves 7, and 2 less 3 leaves 0.
        _player2Matches = std::max(_player2Matches - choice.amount, 0);
        ShowMatchesOnPanel(false);
    }
    // The opponent reacts to the player playing on.
    if (_isAI) screen.KeepPlayingAIEmoji(emoji);
    _firstDeal = true;
    // The conditional selects which of the two counters to increment. Either one being above zero
    // later cuts the time bonus to a tenth.
    ++(choice.usedAds ? _keepPlayingUsedAds : _keepPlayingUsedCoins);
    // The earlier loss must be cleared before play resumes, since `OfferUndo` and `QueuedUndo`
    // both refuse while a winner is set.
    _winningPlayer = eLocalPlayer::INVALID;
    screen.InitialiseKeepPlaying();
    SetState(eState::RESTART_ROUND);
}

// --- Undo ---

void ControllerRound::OfferUndo() {
    IRoundScreen* screen = _pScreen();
    // No undo after the match that ended the round, nor once the round has been left.
    if (!screen || !_level || !_roundActive || _winningPlayer != eLocalPlayer::INVALID) return;
    // The match is counted only once the cards move: a match that will end the round offers nothing.
    if (_playerMatched == eLocalPlayer::PLAYER_2 && EnumInt(_state) < EnumInt(eState::MATCH_FOUND)) {
        // Looks ahead by applying the pending match: 300 health against a match score of 300
        // leaves 0, and 9 matches of 10 become 10, so both would end the round. From `MATCH_FOUND`
        // on this look-ahead is skipped.
        bool last =
            _levelType == eLevelType::BOSS ? _player1Health - _matchScore <= 0 : _player2Matches + 1 >= _matchesToWin;
        if (last) return;
    }
    int state = EnumInt(_state);
    // The comparison relies on the numeric order of `eState`: `WAIT_CLICK`, `MATCH_FOUND_WAIT` and
    // `MATCH_FOUND` pass. A state inserted between them would be let through as well.
    if (state < EnumInt(eState::WAIT_CLICK) || state > EnumInt(eState::MATCH_FOUND)) return;
    if (!ControllerPermissions::CheckPermission(eFeature::UNDO) ||
        ControllerPermissions::FeatureUnlockedContains(eFeature::UNDO))
        return;
    // -1 means no undo is on offer. The price depends on the undos used in this round, whereas the
    // free allowance below depends on the profile's own use count.
    int cost = _level->_storyLevel ? _level->_storyLevel->GetUndoCost(_undoCount) : -1;
    // With 3 free undos, profile counts 0, 1 and 2 cost nothing. This also replaces a -1, so a
    // free undo is offered even on a level that has no price.
    if (ControllerPlayerProfile::_pUndoUseCount() < GameData::_pUndoNumFree()) cost = 0;
    screen->SetUndoCost(cost);
    screen->EnableUndoButton(cost != -1);
}

void ControllerRound::QueuedUndo() {
    IRoundScreen* screen = _pScreen();
    if (!screen) return;
    if (_state != eState::WAIT_CLICK) {
        // A press outside `WAIT_CLICK` is only remembered; neither the state nor the use count
        // changes until the undo really happens.
        _queueUndo = true;
        return;
    }
    if (_winningPlayer != eLocalPlayer::INVALID) return;
    if (IOpponentFinger* finger = screen->Finger()) finger->Deactivate();
    InitialiseAIReactionTimer();
    SetState(eState::UNDO);
    // The profile's count rises once per undo carried out, which is what uses up the free ones
    // that `OfferUndo` checks.
    ControllerPlayerProfile::_pUndoUseCount(ControllerPlayerProfile::_pUndoUseCount() + 1);
}

// Starts taking back the opponent's last match: the cards move first, and `UpdateUndo` finishes
// once one has arrived. Clearing both movement flags before `UndoLastAIWin` keeps the leftovers of
// an earlier move from ending that wait at once.
void ControllerRound::EnterUndo() {
    IRoundScreen& screen = *_pScreen();
    _countMatchReactionTime = false;
    ++_undoCount;
    screen._pMovedTopCardDown(false);
    screen._pMovedBottomCardUp(false);
    screen.UndoLastAIWin();
    screen.CardOrder(1, 2);
    if (_levelType == eLevelType::BOSS) {
        // Health returns to the value saved in `_player1HealthUndo`, with no need to know how much
        // the match took.
        _player1Health = _player1HealthUndo;
        ShowHealthOnPanel(true);
    } else if (_levelType == eLevelType::REGULAR) {
        _player2Matches = std::max(_player2Matches - 1, 0);
        ShowMatchesOnPanel(false);
    }
    if (IRoundScreen* table = _pScreen()) table->KeepPlayingAIEmoji(IRoundScreen::eKeepPlayingEmoji::UNDO_LAST_AI_MOVE);
}

void ControllerRound::UpdateUndo() {
    IRoundScreen& screen = *_pScreen();
    // One finished movement is enough; until then the state stays `UNDO` and nothing else changes.
    if (!(screen._pMovedTopCardDown() || screen._pMovedBottomCardUp())) return;
    screen._pEnableCardRotation(true);
    screen._pMovedTopCardDown(false);
    screen._pMovedBottomCardUp(false);
    screen._pDealtCard(false);
    Card* bottom = screen._pCardBottom();
    // The undo brings another pair onto the table, so the symbol to look for must be worked out
    // again before taps are accepted; otherwise judging would still use the later pair's symbol.
    // Without a bottom card it is empty.
    _matchingSymbolID = bottom ? bottom->CalculateMatchingSymbol(screen._pCardTop()) : std::string();
    AfterDeal();
    SetState(eState::WAIT_CLICK);
}

// --- Time bonus ---

void ControllerRound::MoveClockToCentre() {
    if (ScreenLayerTimer* clock = ScreenLayerTimer::_pInstance())
        clock->MoveTimerToCentre(_levelType == eLevelType::SURVIVAL ? -600.0f : 300.0f, _level ? &*_level : nullptr);
    RoundAudio::PlayOneShot("GAME_CLOCK_BONUS_MOVE");
}

void ControllerRound::PutClockAway() {
    if (ScreenLayerTimer* clock = ScreenLayerTimer::_pInstance()) clock->PutAway();
}

// Shows `_pScore()`, the displayed score, not `_player1Score`, which can be ahead of it while the
// star bar catches up.
void ControllerRound::ShowClockScore() {
    bool shows = _levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL || IsMemoryMatch();
    if (ScreenLayerTimer* clock = ScreenLayerTimer::_pInstance(); clock && shows)
        clock->UpdateTimerScore(static_cast<int>(_pScore()));
}

// Turns the remaining seconds into score once the banner is gone, then settles the round and moves
// to `WINNER`. It runs over many frames, so the screen and layers are looked up again after each
// wait instead of being kept.
Routine ControllerRound::TimeBonus() {
    RoundAudio::FadeMusicOut(0.5f);
    IRoundScreen* screen = _pScreen();
    co_await Until([] { return !_pScreen() || !_pScreen()->_pCompleteActive(); });
    MoveClockToCentre();
    co_await Seconds(0.5);
    ShowClockScore();
    co_await Seconds(0.5);
    RoundAudio::PlayLooping("GAME_CLOCK_BONUS_TICK");
    while (_gameTimer > 0) {
        // The clock drains twenty times faster than real time, so 30 seconds take about 1.5. The
        // minimum makes the last step end exactly at zero, so no more time is paid than was left.
        float a = std::min(Time::Delta() * 20, _gameTimer);
        _gameTimer -= a;
        if ((screen = _pScreen())) screen->SetTime(_gameTimer, false);
        // After any keep-playing the remaining time is worth a tenth: if a second paid 50 points,
        // 10 seconds would bring 500 normally and 50 here.
        float factor = _keepPlayingUsedAds > 0 || _keepPlayingUsedCoins > 0 ? 0.1f : 1;
        _player1Score += a * factor * static_cast<float>(GameData::_pScorePerSecondLeft());
        // The bar counts the shown score up to the new one, lighting each star it passes; with no bar showing the
        // score shows at once.
        if (ScreenLayerGameProgressBars* bars = ScreenLayerGameProgressBars::_pInstance(); bars && bars->_pIsShowing())
            bars->SetDesiredScore(_player1Score);
        else
            _pScore() = _player1Score;
        ShowClockScore();
        co_await NextFrame();
    }
    RoundAudio::StopLooping("GAME_CLOCK_BONUS_TICK");
    RoundAudio::PlayOneShot("GAME_CLOCK_BONUS_END");
    // The clock's score keeps up with the star bar until the bar has caught up, and once more.
    for (int frame = 0; frame < 600; ++frame) {
        ScreenLayerGameProgressBars* bars = ScreenLayerGameProgressBars::_pInstance();
        ShowClockScore();
        if (!bars || !bars->_pIsShowing() || bars->IsScoreAtDesiredValue()) break;
        co_await NextFrame();
    }
    ShowClockScore();
    // Settling waits until here because the stars and the best score are taken from
    // `_player1Score`, which the loop above was still raising.
    EndRound();
    co_await Seconds(1);
    PutClockAway();
    SetState(eState::WINNER);
}

// The memory match's counterpart of `TimeBonus`: the final score is fixed in advance and the
// display moves towards it over 2.5 seconds. It needs `_level` to be set.
Routine ControllerRound::MemoryMatchBonus() {
    RoundAudio::FadeMusicOut(0.5f);
    co_await Until([] { return !_pScreen() || !_pScreen()->_pCompleteActive(); });
    MoveClockToCentre();
    co_await Seconds(0.5);
    ShowClockScore();
    co_await Seconds(0.5);
    // The fast matches are read before ending the game clears them.
    _player1TotalFastMatches = MiniGameMemoryMatch::_pNumFastMatches();
    ControllerMiniGame::EndCurrentMiniGame();
    _winningPlayer = eLocalPlayer::PLAYER_1;
    // The round's own fields take over the mini-game's results here, because `EndRound` reads the
    // score and matches from them; 8 cards make 4 matches.
    _player1Score = _pScore();
    _player1Matches = _level->_memoryMatchNumCards / 2;
    float target = _player1Score;
    // The bonus needs a second and third star score, and both factors of the divisor must be above
    // zero; otherwise the target stays at the score already reached.
    if (_level->_starScores.size() >= 3 && _level->_memoryMatchBonusPercentage > 0 && _level->_roundTime > 0) {
        int gap = _level->_starScores[2] - _level->_starScores[1];
        // Having the bonus percentage of the clock left is worth the whole gap between the second
        // and third star. With scores of 1000 and 1500, 0.2 and 60 seconds, 12 seconds left give
        // 12 * 500 / 12 = 500 points, and 6 seconds give 250.
        target += _gameTimer * static_cast<float>(gap) / (_level->_memoryMatchBonusPercentage * _level->_roundTime);
    }
    RoundAudio::PlayLooping("GAME_CLOCK_BONUS_TICK");
    float shownScore = _player1Score;
    float shownClock = _gameTimer;
    float scoreStep = (target - _player1Score) / 2.5f;
    float clockStep = _gameTimer / 2.5f;
    for (float elapsed = 0; elapsed < 2.5f; elapsed += Time::Delta()) {
        float dt = Time::Delta();
        // `MoveTowards` stops at the target, so a long frame cannot overshoot. The step must be
        // positive to move towards it, hence the absolute value in case the target lies below the
        // score.
        shownScore = Mathf::MoveTowards(shownScore, target, std::abs(scoreStep) * dt);
        // Only the shown clock runs down; `_gameTimer` itself keeps its value, unlike in
        // `TimeBonus`.
        shownClock = Mathf::MoveTowards(shownClock, 0, clockStep * dt);
        if (IRoundScreen* screen = _pScreen()) screen->SetTime(shownClock, false);
        // The bar takes the shown score from where it stood, so that each star the bonus passes lights.
        if (ScreenLayerGameProgressBars* bars = ScreenLayerGameProgressBars::_pInstance()) {
            bars->SetDesiredScore(shownScore);
            bars->UpdateStarProgress(true);
        } else {
            _pScore() = shownScore;
        }
        ShowClockScore();
        co_await NextFrame();
    }
    // The displayed score is taken back into the round before `EndRound`, so the stars and the
    // best score include the bonus.
    _player1Score = _pScore();
    RoundAudio::StopLooping("GAME_CLOCK_BONUS_TICK");
    RoundAudio::PlayOneShot("GAME_CLOCK_BONUS_END");
    EndRound();
    co_await Seconds(1);
    PutClockAway();
    SetState(eState::WINNER);
}

// --- Survival card sizes ---

int ControllerRound::GetNextSurvivalSymbolCount() {
    // The two lists are read in parallel, so the shorter one sets the limit. The size becomes an
    // `int` before the subtraction, so an empty list gives -1 and the next line returns 8.
    int last = static_cast<int>(std::min(_survivalSymbolsCounts.size(), _survivalNumSymbols.size())) - 1;
    if (_survivalIndex < 0 || _survivalIndex > last) return 8;
    while (_survivalIndex < last && _survivalSymbolsCounts[_survivalIndex] < 1) ++_survivalIndex;
    if (_survivalSymbolsCounts[_survivalIndex] < 1) return 8;
    // Each call uses up one card of the current size and the index never goes back. Counts of 2,
    // 1, 0, 0 and 1 yield 3, 3, 4 and 8; once everything is used, the fallback of 8 is returned
    // without touching the counts.
    --_survivalSymbolsCounts[_survivalIndex];
    _survivalNumSymbolsCount = _survivalNumSymbols[_survivalIndex];
    return _survivalNumSymbolsCount;
}
