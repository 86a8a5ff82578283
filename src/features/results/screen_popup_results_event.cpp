/*
 * Fills and runs the popup for a season boss round. Configure writes the two players, the pairs
 * and the winnings into the widgets that BuildLayout stored, and keeps the season. OnShowScreen
 * starts the intro and resets the retry, after which OnUpdate drives UpdateTryAgain until the
 * player's leaderboard placement has picked the card set and AI modifier for the next boss. Both
 * buttons move the state to OUT, so only the first press in a showing counts.
 */
#include "features/results/screen_popup_results_event.h"

#include "content/config/card_set_types.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/results/profile_pic_results.h"
#include "features/results/results_exit.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/game_flow/round_hooks.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

void ScreenPopupResultsEvent::OnShowScreen() {
    ScreenBaseProject<ScreenPopupResultsEvent>::OnShowScreen();
    if (auto* clips = Object().GetComponentInChildren<ClipPlayer>()) {
        clips->Stop(true);
        clips->Play("ScreenPopupResultsEvent_In");
    }
    _state = eState::IN;
    PlaySFX("GAME_RESULTS_WIN");
    // Counted per showing, so showing the popup twice for one round would add two.
    ControllerPlayerProfile::_pNumRoundsPlayed(ControllerPlayerProfile::_pNumRoundsPlayed() + 1);
    // Clearing both flags makes every showing ask for the placement afresh; the button stays
    // disabled until the answer replaces the defaults below.
    requestedScores = processedScores = false;
    _retryCardSet = eCardSet::CLASSIC_8;
    _retryAIModifier = 1;
    if (_btnTryAgain) _btnTryAgain->_pInteractable(false);
}

void ScreenPopupResultsEvent::Configure(const std::vector<ResultsPlayerInfo>& playerInfo,
                                        const EventSeason* eventSeason, int collectables, int coins) {
    // Index 0 is the player and 1 the boss, as in BuildLayout. With any other count nothing
    // changes, the season included.
    if (playerInfo.size() != 2) return;
    _season = eventSeason;
    for (int i = 0; i < 2; ++i)
        if (ProfilePicResults* portrait = _portraits[i]) {
            const ResultsPlayerInfo& line = playerInfo[static_cast<size_t>(i)];
            portrait->_pAvatarID(line._avatarID);
            portrait->_pFrameID(line._frameID);
            portrait->SetName(line._name);
            // The portraits show no pairs of their own; the player's count goes into the separate
            // line below.
            portrait->SetMatchesAndWins(false, 0, false, false, 0);
            portrait->ShowPosition(false);
            portrait->SetStars(false, 0, false);
        }
    if (_txtMatches) {
        std::string text = ProjectLocalisationFacade::GetLocalisedText(
            playerInfo[0]._matches == 1 ? "ScreenPopupResults.MatchesS" : "ScreenPopupResults.Matches");
        // The 3 is the length of "{0}": with 7 pairs the placeholder becomes "7". A text without
        // it is shown as it is.
        if (size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(playerInfo[0]._matches));
        _txtMatches->SetText(text);
    }
    if (_txtCollectables) _txtCollectables->SetText(std::to_string(collectables));
    if (_txtCoins) _txtCoins->SetText(std::to_string(coins));
    UpdateTryAgain();
}

void ScreenPopupResultsEvent::UpdateTryAgain() {
    if (!_season || !_btnTryAgain) return;
    _btnTryAgain->Object().SetActive(!_season->_pIsEnded());
    _btnTryAgain->SetCoinCost(GameData::_pCoinCostEventSeasonBoss(), false);
    // Until the reader is ready and the sign-in valid, each update tries again. The state is first
    // read on a later call than the request.
    if (!requestedScores) {
        if (_reader && _reader->_pReadyToReadWrite() && UsAuthenticationController::_pActiveAndValid()) {
            _reader->GetData(_season->_pLeaderboardID(), UsAuthenticationController::_pPlayerID());
            requestedScores = true;
        }
        return;
    }
    if (processedScores || !_reader) return;
    const eLeaderboardState state = _reader->_pState();
    if (state != eLeaderboardState::ERROR && state != eLeaderboardState::SUCCESS) return;
    // A failed read counts as 0 percent, so an error still unlocks the retry; a successful 40 is
    // passed on as 40.
    const int percent = state == eLeaderboardState::SUCCESS ? _reader->GetPlayerPositionPercent() : 0;
    _retryCardSet = _season->GetLeaderboardCardSetForPlacementPercent(percent);
    _retryAIModifier = _season->GetLeaderboardAIModifierForPlacementPercent(percent);
    _btnTryAgain->_pInteractable(true);
    processedScores = true;
}

void ScreenPopupResultsEvent::OnUpdate() {
    ScreenBaseProject<ScreenPopupResultsEvent>::OnUpdate();
    if (_state == eState::IN) {
        auto* clips = Object().GetComponentInChildren<ClipPlayer>();
        // The intro has finished, or there is no clip player to wait for. Presses are already
        // accepted during IN.
        if (!clips || !clips->IsPlaying()) _state = eState::ACTIVE;
    }
    if (_pIsShowing()) UpdateTryAgain();
}

void ScreenPopupResultsEvent::OnBtnContinue() {
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    ResultsExit::ToFrontEnd(*this, ScreenEventSeasonHome::_pInstance());
}

void ScreenPopupResultsEvent::OnBtnTryAgain() {
    if (_state == eState::OUT) return;
    _state = eState::OUT;
    // The press is accepted: the boss's cost is taken now.
    if (_btnTryAgain) _btnTryAgain->AcceptCoinSpend();
    RoundHooks::Get().keepTableOnNextExit();
    // The callback may run after the popup is gone, so it holds a Ref and checks it before
    // closing.
    Ref<ScreenPopupResultsEvent> self(this);
    ScreenEventSeasonHome::StartEventSeasonGame(
        [self] {
            if (auto* popup = self.Get()) popup->ClosePopupInstant();
        },
        _retryCardSet, _retryAIModifier);
}
