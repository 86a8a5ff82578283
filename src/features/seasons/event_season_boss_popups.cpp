/*
 * Runs two panels for the boss round of an event season: an introduction, and a panel from which
 * the round is started. Both share one flag for showing and one for animating out; BeginHide flips
 * them, then OnAnimHideComplete or OnAnimOutComplete switches the object off. The second panel
 * also polls a leaderboard from OnUpdate, and the placement found there picks the card set and AI
 * modifier that OnBtnPlay hands to the game.
 */
#include "features/seasons/event_season_boss_popups.h"

#include "content/config/game_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/buttons/project_button.h"

void EventSeasonPanelBase::PlayShow() {
    if (!_animation) return;
    _animation->Stop(true);
    _animation->Play("Show");
}

// Returns true only for the call that starts the hide, so a repeated call changes nothing and the
// caller can tie its sound to the result.
bool EventSeasonPanelBase::BeginHide() {
    if (!_isShowing) return false;
    _isShowing = false;
    _isAnimatingOut = true;
    if (_animation) _animation->Play("Hide");
    return true;
}

// Clearing both flags lets a panel switched off halfway open again; with _isShowing left true, the
// level info's Show would return at once.
void EventSeasonPanelBase::OnDisable() {
    _isAnimatingOut = false;
    _isShowing = false;
}

// --- The introduction ---

void EventSeasonBossIntroPopup::OnEnable() {
    _isAnimatingOut = false;
    _isShowing = true;
    PlayShow();
}

void EventSeasonBossIntroPopup::OnBtnContinue() {
    if (!_isAnimatingOut) Hide();
}

void EventSeasonBossIntroPopup::Hide() {
    BeginHide();
}

void EventSeasonBossIntroPopup::OnAnimHideComplete() {
    Object().SetActive(false);
    if (_OnAnimOutComplete) {
        // Called through a copy, so the callback may replace or clear _OnAnimOutComplete while it
        // runs.
        auto action = _OnAnimOutComplete;
        action();
    }
}

// --- The boss round's panel ---

void EventSeasonBossLevelInfoPopup::Show() {
    if (_isShowing) return;
    _isShowing = true;
    Object().SetActive(true);
    if (_animation) _animation->Sample("Show", 0);
    PlayShow();
    _requestedScores = _processedScores = false;
    _cardSet = eCardSet::CLASSIC_8;
    _aiModifier = 1;
    const EventSeason* timed = GameData::GetEventSeason(_season);
    std::string time = ProjectLocalisationFacade::GetLocalisedText("SeasonBoss.InGame.Timer");
    if (size_t at = time.find("{0}"); at != std::string::npos)
        time.replace(at, 3, std::to_string(timed ? timed->_pBossGameTime() : 60));
    if (_txtTime) _txtTime->SetText(time);
    if (_btnPlay) {
        _btnPlay->_pInteractable(false);
        _btnPlay->Object().SetActive(!_eventSeason || !_eventSeason->_pIsEnded());
        _btnPlay->SetCoinCost(GameData::_pCoinCostEventSeasonBoss(), false);
    }
    SoundFacade::PlayOneShot("GUI_POPUP_IN", 0.15f);
}

void EventSeasonBossLevelInfoPopup::OnUpdate() {
    if (!_eventSeason) return;
    // Equal values mean the button is visible though the season has ended, or hidden though it has
    // not; only then is it switched.
    if (_btnPlay && _btnPlay->Object().IsActiveSelf() == _eventSeason->_pIsEnded())
        _btnPlay->Object().SetActive(!_eventSeason->_pIsEnded());
    if (!_reader) return;
    // Until the reader and the sign-in are both ready, the request is tried again on each update.
    if (!_requestedScores) {
        if (_reader->_pReadyToReadWrite() && UsAuthenticationController::_pActiveAndValid()) {
            _reader->GetData(_eventSeason->_pLeaderboardID(), UsAuthenticationController::_pPlayerID());
            _requestedScores = true;
        }
        return;
    }
    const eLeaderboardState state = _reader->_pState();
    if (_processedScores || (state != eLeaderboardState::ERROR && state != eLeaderboardState::SUCCESS)) return;
    // A failed read counts as 0 percent, so the play button still unlocks.
    const int percent = state == eLeaderboardState::SUCCESS ? _reader->GetPlayerPositionPercent() : 0;
    _cardSet = _eventSeason->GetLeaderboardCardSetForPlacementPercent(percent);
    _aiModifier = _eventSeason->GetLeaderboardAIModifierForPlacementPercent(percent);
    if (_btnPlay) _btnPlay->_pInteractable(true);
    _processedScores = true;
}

void EventSeasonBossLevelInfoPopup::OnBtnPlay() {
    // The round costs coins only when it really starts.
    if (_isAnimatingOut || !_processedScores || !GameData::GetActiveEventSeason()) return;
    if (_btnPlay) _btnPlay->AcceptCoinSpend();
    ScreenEventSeasonHome::StartEventSeasonGame({}, _cardSet, _aiModifier);
}

void EventSeasonBossLevelInfoPopup::OnBtnClose() {
    if (!_isAnimatingOut) Hide();
}

void EventSeasonBossLevelInfoPopup::Hide() {
    if (BeginHide()) SoundFacade::PlayOneShot("GUI_POPUP_OUT", 0.15f);
}

void EventSeasonBossLevelInfoPopup::OnAnimOutComplete() {
    Object().SetActive(false);
}
