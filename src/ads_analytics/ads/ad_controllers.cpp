/*
 * Takes one placement's show from request to result by moving `_currentPlacementState` through
 * idle, preparing, requested and showing. `ShowAd` queues the caller's receiver first and then
 * starts the show, waits for a preparation or fails, depending on the state. The network's reports
 * come back through `OnReady`, `OnShown`, `OnClicked`, `OnClosed` and `OnError`, which first
 * compare the reported placement with the current one. Closing, hiding, failing and the rewarded
 * handler's `_OnContinue` end in `OnResult`, which releases the placement before it calls the
 * receivers. Hooks may report back before they return, so state and queue are updated ahead of the
 * hook calls.
 */
#include "ads_analytics/ads/ad_controllers.h"

#include "platform/base/log.h"

// Shared by the controllers of every ad type; `AdFacade::Init` copies it from the settings.
bool AdControllerBase::_sPrepareOnShowIfNotReady = false;

namespace {
std::string Text(const PlacementId& id) {
    return id ? *id : "null";
}
}  // namespace

void AdControllerBase::SetPrepareOnShowIfNotReady(bool value) {
    _sPrepareOnShowIfNotReady = value;
    Log::Info("{}SetPrepareOnShowIfNotReady: {}", LOG_TAG, value);
}

// A controller built for a fixed placement keeps it: the clearing call in `OnResult` passes none
// and is ignored here, and another id is logged and dropped.
void AdControllerBase::_pCurrentPlacementID(const PlacementId& id) {
    if (_specificPlacementID) {
        if (id && *id != *_specificPlacementID)
            Log::Error("{}Cannot process placement {} on the controller of {}", LOG_TAG, *id, *_specificPlacementID);
        return;
    }
    _currentPlacementID = id;
}

void AdControllerBase::SetState(EAdState state) {
    if (state == _currentPlacementState) return;
    Log::Info("{}{}: {} -> {}", LOG_TAG, Text(_pCurrentPlacementID()), _currentPlacementState, state);
    _currentPlacementState = state;
}

// Asks the network when it can be asked. Without `_pAdReady`, a state that is not idle falls back
// to MAYBE_READY, while an idle one is kept.
void AdControllerBase::SetReadyOrNot() {
    if (_pAdReady)
        SetState(_pAdReady(_pCurrentPlacementID()) ? EAdState::READY : EAdState::NOT_READY);
    else if (!AdState::IsIdle(_currentPlacementState))
        SetState(EAdState::MAYBE_READY);
}

EAdState AdControllerBase::GetAdState(const PlacementId& placementID) {
    if (placementID && placementID == _pCurrentPlacementID()) {
        // Readiness can change while nothing runs, so an idle state is asked for again; a state in
        // progress is returned as recorded.
        if (AdState::IsIdle(_currentPlacementState)) SetReadyOrNot();
        return _currentPlacementState;
    }
    // For a placement other than the current one the answer is computed and not stored, so
    // `_currentPlacementState` keeps describing the current placement.
    if (!_pAdReady) return EAdState::MAYBE_READY;
    return _pAdReady(placementID) ? EAdState::READY : EAdState::NOT_READY;
}

void AdControllerBase::PrepareAd(const PlacementId& placementID, bool isPrepareOnShowCall) {
    Log::Info("{}PrepareAd: {}", LOG_TAG, Text(placementID));
    EAdState state = GetAdState(placementID);
    switch (state) {
        case EAdState::PREPARING:
        case EAdState::SHOW_REQUESTED:
        case EAdState::SHOWING: return;
        case EAdState::READY:
            if (isPrepareOnShowCall) OnReady(placementID);
            return;
        case EAdState::NOT_READY:
        case EAdState::MAYBE_READY:
            // Set before the hook runs, so that an `OnReady` sent from inside `_pPrepareAd` finds
            // PREPARING and can start a waiting show. Preparing another placement still reaches
            // the hook but leaves this state alone.
            if (placementID == _pCurrentPlacementID()) SetState(EAdState::PREPARING);
            if (_pPrepareAd) {
                _pPrepareAd(placementID);
                return;
            }
            if (!isPrepareOnShowCall) return;
            // With no way to prepare, the waiting show is settled here: `OnReady` moves on from
            // PREPARING to the show, and `OnError` ends it with ERROR_NO_AD.
            if (!_pAdReady || _pAdReady(placementID))
                OnReady(placementID);
            else
                OnError(placementID, "PrepareAd: Unable to prepare ad", EAdResult::ERROR_NO_AD);
            return;
    }
    Log::Error("{}PrepareAd: Unexpected placement state: {}, {}", LOG_TAG, Text(placementID), state);
    if (isPrepareOnShowCall)
        OnError(placementID, "PrepareAd: Unexpected placement state: " + EnumName(state), EAdResult::ERROR_STATE);
}

void AdControllerBase::ShowAd(const PlacementId& placementID, DAdResultCallback onResult) {
    Log::Info("{}ShowAd: {}", LOG_TAG, Text(placementID));
    // One placement at a time: a request for another id is answered with ERROR_STATE at once, and
    // the running show and its receivers stay untouched.
    if (_pCurrentPlacementID() && _pCurrentPlacementID() != placementID) {
        Log::Error("{}ShowAd: Already processing other placement ID: {}", LOG_TAG, Text(_pCurrentPlacementID()));
        if (onResult) onResult(EAdResult::ERROR_STATE);
        return;
    }
    _pCurrentPlacementID(placementID);
    // Queued before the state is looked at, because the paths below can reach `OnResult` before
    // they return. Two calls for the same placement, the second made during PREPARING, lead to one
    // show, and both receivers get its result in call order.
    _pOnNextResult.push_back([placementID, onResult = std::move(onResult)](EAdResult result) {
        Log::Info("{}ShowAd.OnResult: {}, {}", LOG_TAG, Text(placementID), result);
        if (onResult) onResult(result);
    });
    EAdState state = GetAdState(_pCurrentPlacementID());
    switch (state) {
        case EAdState::NOT_READY:
            if (!_sPrepareOnShowIfNotReady) {
                OnResult(EAdResult::ERROR_NO_AD);
            } else {
                // Set before `PrepareAd`, which may call `OnReady` straight away; `OnReady` reads
                // this flag to decide whether to show.
                _isShowAdOnReady = true;
                PrepareAd(_pCurrentPlacementID(), true);
            }
            return;
        case EAdState::PREPARING: _isShowAdOnReady = true; return;
        case EAdState::READY:
        case EAdState::MAYBE_READY: ShowCurrentPlacement(); return;
        case EAdState::SHOW_REQUESTED:
        case EAdState::SHOWING: return;  // the new receiver hears the running show's result
    }
    Log::Error("{}ShowAd: Unexpected state: {}", LOG_TAG, state);
    OnResult(EAdResult::ERROR_STATE);
}

void AdControllerBase::ShowCurrentPlacement() {
    // The state, the click flag and `OnPreShowAd` come before the hook. An `OnShown` sent from
    // inside `_pShowAd` would otherwise be overwritten, a click from the previous show would count
    // for this one, and a rewarded result would find no `_OnContinue`.
    SetState(EAdState::SHOW_REQUESTED);
    _wasClicked = false;
    OnPreShowAd();
    if (_pShowAd)
        _pShowAd(_pCurrentPlacementID());
    else
        OnShown(_pCurrentPlacementID());
}

// A mismatch goes through `OnError`, which returns early for a foreign id. With "a" current, a
// report for "b" is logged, the caller skips its work and the show of "a" goes on.
bool AdControllerBase::CheckReport(const PlacementId& placementID, const char* reportName) {
    Log::Info("{}{}: {}", LOG_TAG, reportName, Text(placementID));
    if (!placementID || placementID == _pCurrentPlacementID()) return true;
    OnError(placementID, std::string(reportName) + ": Not supposed to be showing placement", EAdResult::ERROR_STATE);
    return false;
}

// In the idle states this just records READY; from PREPARING it also starts a show that was
// waiting. A report that arrives during SHOW_REQUESTED or SHOWING is ignored, so a network loading
// its next ad does not disturb the current one.
void AdControllerBase::OnReady(const PlacementId& placementID) {
    Log::Info("{}OnReady: {}", LOG_TAG, Text(placementID));
    if (placementID && placementID != _pCurrentPlacementID()) return;
    if (_currentPlacementState == EAdState::NOT_READY || _currentPlacementState == EAdState::MAYBE_READY) {
        SetState(EAdState::READY);
    } else if (_currentPlacementState == EAdState::PREPARING) {
        SetState(EAdState::READY);
        if (_isShowAdOnReady) {
            _isShowAdOnReady = false;
            ShowCurrentPlacement();
        }
    }
}

void AdControllerBase::OnShown(const PlacementId& placementID) {
    if (CheckReport(placementID, "OnShown")) SetState(EAdState::SHOWING);
}

// A click does not end the show; it turns the later completed result from OK_COMPLETED into
// OK_CLICKED.
void AdControllerBase::OnClicked(const PlacementId& placementID) {
    if (CheckReport(placementID, "OnClicked")) _wasClicked = true;
}

void AdControllerBase::OnError(const PlacementId& placementID, const std::string& errorMessage, EAdResult errorCode) {
    Log::Info("{}OnError: {}, errorMessage: {}, errorCode:{}", LOG_TAG, Text(placementID), errorMessage, errorCode);
    if (AdResult::IsError(errorCode))
        Log::Error("{}OnError: {}, error: {}", LOG_TAG, Text(placementID), errorCode);
    else
        Log::Info("{}OnError: {}, error: {}", LOG_TAG, Text(placementID), errorCode);
    if (placementID && placementID != _pCurrentPlacementID()) return;
    // Must precede `OnResult`, whose reset clears the rewarded handler's `_OnContinue`. A
    // preparation that fails with no show waiting takes the same path, with no receivers to call.
    OnCurrentPlacementError(errorCode);
    OnResult(errorCode);
}

void AdControllerBase::OnResult(EAdResult result) {
    Log::Info("{}OnResult: {}", LOG_TAG, result);
    // Moved out first because `OnResetEvents` empties the queue, and so that receivers added
    // during the callbacks belong to the next show.
    std::vector<DAdResultCallback> receivers = std::move(_pOnNextResult);
    _pOnNextResult.clear();
    OnResetEvents();
    _isShowAdOnReady = false;
    _pCurrentPlacementID(std::nullopt);
    SetReadyOrNot();
    // Last on purpose: the placement is released and the state refreshed by now, so a receiver may
    // call `ShowAd` again from inside its callback.
    for (DAdResultCallback& receiver : receivers) receiver(result);
}

// Drops the waiting receivers without calling them. The state and the current placement stay, so a
// running show remains recorded until its own report.
void AdControllerBase::ResetEvents() {
    OnResetEvents();
    _isShowAdOnReady = false;
}

void InterstitialAdController::OnClosed(const PlacementId& placementID) {
    if (CheckReport(placementID, "OnClosed")) OnResult(_pCompletedResult());
}

void BannerAdController::HideBanner(const PlacementId& placementID) {
    if (!CheckReport(placementID, "HideBanner")) return;
    switch (_currentPlacementState) {
        case EAdState::NOT_READY:
        case EAdState::PREPARING:
        case EAdState::READY:
        case EAdState::MAYBE_READY: return;
        case EAdState::SHOW_REQUESTED:
        case EAdState::SHOWING:
            // The hook needs the placement id, which `OnResult` clears on a controller without a
            // fixed placement.
            if (_pHideBanner) _pHideBanner(_pCurrentPlacementID());
            OnResult(_pCompletedResult());
            return;
    }
    OnError(placementID, "HideBanner: Unexpected state: " + EnumName(_currentPlacementState), EAdResult::ERROR_STATE);
}

// Linked anew for each show, since `OnResetEvents` cuts the link at the end of the previous one.
void RewardedAdControllerBase::OnPreShowAd() {
    _rewardedAdResultHandler._OnContinue = [this](EAdResult result) { OnResult(result); };
    _rewardedAdResultHandler.PreShowRewardedAd();
}

void RewardedAdControllerBase::OnResetEvents() {
    AdControllerBase::OnResetEvents();
    _rewardedAdResultHandler._OnContinue = nullptr;
}

void RewardedAdControllerBase::OnCurrentPlacementError(EAdResult errorResult) {
    _rewardedAdResultHandler.OnError(errorResult);
}

// Unlike an interstitial, closing does not produce the result here: closed and completed are both
// passed to the handler, and the result returns through `_OnContinue`.
void RewardedAdControllerBase::OnClosed(const PlacementId& placementID) {
    if (CheckReport(placementID, "OnClosed")) _rewardedAdResultHandler.OnClosed();
}

void RewardedAdControllerBase::OnCompleted(const PlacementId& placementID) {
    if (CheckReport(placementID, "OnCompleted")) _rewardedAdResultHandler.OnCompleted();
}
