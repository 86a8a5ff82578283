// The end of a round as the player sees it: the results lines, the results routine that reveals the rewards, offers
// the interstitials and shows the results popup of the mode, and the keep-playing offer.
#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/reward_manager.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/config/level.h"
#include "content/medals/medal_extensions.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/keep_playing/screen_popup_keep_playing.h"
#include "features/results/results_player_info.h"
#include "features/results/screen_popup_results.h"
#include "features/results/screen_popup_results_event.h"
#include "features/results/screen_popup_results_local_2player.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/chapter_popups/screen_popup_golden_map_marker.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_screen.h"
#include "platform/animation/tweens.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/screens/screen_facade.h"

#include <memory>

namespace {

// Does nothing without a facade or a popup, so callers can pass the result of `_pInstance()`
// unchecked.
void ShowPopup(ScreenBase<>* popup) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && popup) facade->ShowPopupOverlay(popup);
}

// A missing popup counts as not showing, so the waits below end rather than hang when the popup's
// instance is gone.
bool Showing(const ScreenBase<>* popup) {
    return popup && popup->_pIsShowing();
}

}  // namespace

// Builds one results line per player shown, hands them to the popup of the mode while it is still
// hidden, then starts `ResultsRoutine`, which shows that popup as its last step.
void ControllerRound::EnterWinner() {
    // A season event is judged by the match counts, so 5 against 5 counts as not won, while a
    // story level goes by `_winningPlayer`. Onboarding and the other modes leave the reaction
    // speed as it is.
    if (_gameMode == eGameMode::SEASON_EVENT)
        UpdatePlayerReactionSpeed(_player1Matches > _player2Matches);
    else if (IsStory() && !IsOnboarding())
        UpdatePlayerReactionSpeed(_winningPlayer == eLocalPlayer::PLAYER_1);

    const bool levelMode = IsStory() || _gameMode == eGameMode::MINI_GAME;
    const Level* story = _level ? _level->_storyLevel : nullptr;
    ResultsPlayerInfo player;
    player._avatarID = ControllerPlayerProfile::_pPlayerAvatarID();
    player._frameID = ControllerPlayerProfile::_pPlayerFrameID();
    player._name = IsOnboarding() ? ProjectLocalisationFacade::GetLocalisedText("ScreenPopupResults.NewPlayer")
                                  : ControllerPlayerProfile::_pPlayerName();
    player._matches = _player1Matches;
    player._displayFullMatchString = true;
    player._totalWins = _player1TotalWins;
    player._isLevelStars = levelMode;
    player._isLocalPlayer = true;
    // Cleared on each entry because `ResultsRoutine` reads it later; only a story level won on its
    // first attempt can set it again below.
    _showGoldenMarkerPopup = false;
    if (_winningPlayer == eLocalPlayer::PLAYER_1) {
        if (IsOnboarding()) {
            player._numStars = 3;
        } else {
            // Only a win with the attempt count at exactly 1 sets the flag and the marker. The
            // popup that explains the marker has its own limit: counts of 0, 1 and 2 still allow
            // it, 3 does not.
            if (story && story->GetAttempts() == 1) {
                story->SetFlags(static_cast<int>(eLevelFlags::COMPLETED_FIRST_ATTEMPT));
                _showGoldenMarker = true;
                _showGoldenMarkerPopup = ControllerPlayerProfile::_pNumTimesShownQuibbyTastic() < 3;
            }
            player._numStars = story ? story->GetStars() : 0;
            if (IsStory()) ControllerPlayerProfile::_pAppRateWins(ControllerPlayerProfile::_pAppRateWins() + 1);
        }
        player._showStars = true;
    }

    std::vector<ResultsPlayerInfo> lines{player};
    const bool local = _gameMode == eGameMode::LOCAL_MULTIPLAYER;
    // The remaining cases, such as a level played without an AI opponent, keep a single line.
    if ((levelMode && _isAI) || local || _gameMode == eGameMode::SEASON_EVENT) {
        // The match counts are hidden for a story boss fought against the AI and for a local
        // battle. One value serves both lines, so they never differ in layout.
        const bool matchesShown =
            !((IsStory() && _isAI && _levelType == eLevelType::BOSS) || (local && _gameRules == eGameRules::BATTLE));
        ResultsPlayerInfo opponent;
        opponent._matches = _player2Matches;
        opponent._displayFullMatchString = true;
        opponent._totalWins = _player2TotalWins;
        opponent._playerNumber = 1;
        if (local) {
            opponent._avatarID = ControllerPlayerProfile::_pPlayer2AvatarID();
            opponent._frameID = ControllerPlayerProfile::_pPlayer2FrameID();
            opponent._name = ControllerPlayerProfile::_pPlayer2Name();
        } else if (_aiPlayer) {
            opponent._avatarID = _aiPlayer->_avatarID;
            opponent._frameID = _aiPlayer->_frameID;
            const CollectionDatas* collections = GameData::_pCollections();
            const Avatar* avatar = collections ? collections->GetAvatar(opponent._avatarID, true) : nullptr;
            // The fallback name covers both missing collections and an avatar ID that has no entry
            // in them.
            opponent._name = avatar ? avatar->_pName() : "UNKNOWN";
        }
        // This must come before the insertion below, while index 0 is still the local player's
        // line.
        lines[0]._displayMatches = opponent._displayMatches = matchesShown;
        // In level modes the winner stands first, so a win by player 2 puts the opponent on top.
        // Elsewhere the local player stays first even after losing.
        if (levelMode && _winningPlayer == eLocalPlayer::PLAYER_2)
            lines.insert(lines.begin(), opponent);
        else
            lines.push_back(opponent);
    }

    if (local) {
        if (ScreenPopupResultsLocal2Player* results = ScreenPopupResultsLocal2Player::_pInstance())
            results->Configure(lines, _winningPlayer);
    } else if (_gameMode == eGameMode::SEASON_EVENT) {
        if (ScreenPopupResultsEvent* results = ScreenPopupResultsEvent::_pInstance())
            results->Configure(lines, _eventSeason, _collectablesToDisplay, _coinsToDisplay);
    } else if (ScreenPopupResults* results = ScreenPopupResults::_pInstance()) {
        results->Configure(_gameMode, _levelType, &lines, _winningPlayer, story, _completedNewLevel, _showScore,
                           _scoreToDisplay, _showNewHighScore, _showCoins, _coinsToDisplay, _showGoldenMarker,
                           ScreenPopupLevelInfo::_pLevelNumber(), _newStickersEarnedThisRound > 0,
                           _newStickersEarnedThisRound, _showMatchInfo, _fastMatchesToDisplay,
                           _bestMatchStreakToDisplay, _showTotalWins);
    }
    _roundActive = false;
    // An earlier results routine is stopped first, so that two of them never reveal rewards or
    // open popups side by side.
    StopRoutine(_results);
    _results = StartRoutine(ResultsRoutine());
}

// Runs strictly in sequence: each step waits for its ad or popup to finish before the next begins.
// `EnterWinner` must have configured the results popup and set the golden marker flag beforehand.
Routine ControllerRound::ResultsRoutine() {
    using Placement = ProjectAdFacade::eInterstitialPlacement;
    // The flag is shared rather than a plain local because the ad's callback may outlive this
    // routine, which `EnterWinner` can stop. The callback's own reference keeps the flag alive
    // until then.
    auto adDone = std::make_shared<bool>(false);
    ProjectAdFacade::TryShowInterstitial(Placement::POST_GAME_PRE_REWARDS, 0, [adDone] { *adDone = true; });
    co_await Until([adDone] { return *adDone; });

    bool rewardsShown = false;
    ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance();
    if (auto sources = RewardManager::GetCachedRewardSources(); sources && rewards) {
        for (eRewardSource source : *sources) {
            rewardsShown = true;
            rewards->Configure(source, "", eBoxType::NONE);
            ShowPopup(rewards);
            // One frame passes before the popup is polled, so a popup that reports itself as
            // showing only from the next frame is not taken for closed.
            co_await NextFrame();
            const bool survival = _levelType == eLevelType::SURVIVAL;
            // The chest opens while the rewards popup is up. The delayed call looks the table up
            // again when it fires, since the screen may have gone in the meantime.
            if (survival && _pScreen())
                Tweens::DelayedCall(1, [] {
                    if (IRoundScreen* table = _pScreen()) table->OpenSurvivalChest();
                }).SetTarget(*this);
            co_await Until([] { return !Showing(ScreenPopupRewards::_pInstance()); });
            if (survival) co_await Seconds(1);
        }
    }

    if (_levelType == eLevelType::BOSS && _aiPlayer)
        if (const CollectionDatas* collections = GameData::_pCollections())
            for (const Medal& medal : collections->_pMedals()->_pItems()) {
                const MedalCriteria& criteria = medal._pMedalCriteria();
                // All three tests must pass for a claim: the medal is for defeating a boss, its
                // boss has the same number as this opponent's boss ID, and it can still be
                // claimed.
                if (criteria._pType() != eMedalCriteria::DEFEAT_BOSS ||
                    EnumInt(criteria._pBoss()) != _aiPlayer->_pBossID() ||
                    !CollectionItemSaveData_Medal_Extensions::CanClaim(medal))
                    continue;
                rewardsShown = true;
                CollectionItemSaveData_Medal_Extensions::Claim(medal, true);
                co_await Until([] { return !Showing(ScreenPopupRewards::_pInstance()); });
            }

    if (_showGoldenMarkerPopup)
        if (ScreenPopupGoldenMapMarker* golden = ScreenPopupGoldenMapMarker::_pInstance()) {
            ShowPopup(golden);
            co_await NextFrame();
            co_await Until([] { return !Showing(ScreenPopupGoldenMapMarker::_pInstance()); });
            // Counted only after the popup has closed, so a routine stopped while it is open does
            // not use up a showing. A count of 2 becomes 3 here, and the next first-attempt win no
            // longer asks for it.
            ControllerPlayerProfile::_pNumTimesShownQuibbyTastic(
                ControllerPlayerProfile::_pNumTimesShownQuibbyTastic() + 1);
        }

    // The second interstitial needs a reward, a medal or coins to follow. The shared flag is still
    // true from the first ad and is reset, or the wait would end at once.
    if (rewardsShown || _showCoins) {
        *adDone = false;
        ProjectAdFacade::TryShowInterstitial(Placement::POST_GAME_POST_REWARDS, 0, [adDone] { *adDone = true; });
        co_await Until([adDone] { return *adDone; });
    }

    if (_gameMode == eGameMode::LOCAL_MULTIPLAYER)
        ShowPopup(ScreenPopupResultsLocal2Player::_pInstance());
    else if (_gameMode == eGameMode::SEASON_EVENT)
        ShowPopup(ScreenPopupResultsEvent::_pInstance());
    else
        ShowPopup(ScreenPopupResults::_pInstance());
}

// Asks the player whether to go on after a loss; the reply reaches the round through
// `KeepPlayingAnswered`.
void ControllerRound::ShowKeepPlayingOffer() {
    ScreenPopupKeepPlaying* popup = ScreenPopupKeepPlaying::_pInstance();
    // Without the popup no reply could ever come, so an empty one is given at once and the round
    // is not left waiting.
    if (!popup) {
        KeepPlayingAnswered({});
        return;
    }
    using eMode = ScreenPopupKeepPlaying::eKeepPlayingMode;
    // What is offered follows what the level runs on: energy for a boss, time for timed and
    // survival levels, matches for the rest.
    const eMode mode = _levelType == eLevelType::BOSS                                          ? eMode::ENERGY
                       : _levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL ? eMode::TIME
                                                                                               : eMode::MATCHES;
    const Level* story = _level ? _level->_storyLevel : nullptr;
    // The second argument is true on a level's first attempt and also when there is no story level
    // to count attempts.
    popup->Configure(mode, !story || story->GetAttempts() == 1);
    // The handler captures nothing and finds the round when the answer arrives, so an answer given
    // after the round has gone is dropped. It is set before the popup shows, so no answer can come
    // too early for it.
    popup->_onAnswered = [](bool keepPlaying, int amount, bool usedAds) {
        if (ControllerRound* round = ControllerRound::_pInstance())
            round->KeepPlayingAnswered({keepPlaying, amount, usedAds});
    };
    ShowPopup(popup);
}
