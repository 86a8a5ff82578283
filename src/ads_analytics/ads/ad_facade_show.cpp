// Showing a placement: the checks before the adapter is asked, the full-screen bracket around the show, the
// time-out that ends a show the adapter never reports, and what a result does to pacing.
#include "ads_analytics/ads/ad_facade.h"

#include "ads_analytics/ads/ad_facade_state.h"
#include "services/time/internet_check_facade.h"

// Each failed check reports its own error to onResult and stops, so nothing has been changed when
// an error comes from here. Pacing is not consulted: delays and caps hold back an interstitial
// only when it comes through CheckShowInterstitial, though one shown directly still counts
// afterwards.
void AdFacade::ShowPlacement(const std::string& placementID, DAdResultCallback onResult) {
    AdFacade* facade = _pInstance();
    if (!facade) {
        if (onResult) onResult(EAdResult::ERROR_NO_AD_FACADE);
        return;
    }
    Log::Info("{}ShowPlacement: {}", LOG_TAG, placementID);
    if (!facade->_isInitialized) {
        Log::Error("{}ShowPlacement: Not initialized", LOG_TAG);
        if (onResult) onResult(EAdResult::ERROR_NOT_INITIALIZED);
        return;
    }
    RuntimePlacementData* entry = Statics().Find(placementID);
    if (!entry) {
        Log::Error("{}ShowPlacement: Placement data not found: {}", LOG_TAG, placementID);
        if (onResult) onResult(EAdResult::ERROR_PLACEMENT_ID);
        return;
    }
    // Only full-screen types are refused; other types can be shown while a full-screen ad is up.
    if (AdType::IsFullscreen(entry->_placementDef._adType) && facade->_isShowingFullScreenAd) {
        Log::Error("{}ShowPlacement: Cannot show interstitial ad while showing another full-screen ad", LOG_TAG);
        if (onResult) onResult(EAdResult::ERROR_STATE);
        return;
    }
    // The result may come after the facade is gone. The reference is tested then, and without a
    // facade the caller still gets the plain result.
    Ref<AdFacade> self = facade;
    facade->ShowEntry(*entry, [self, placementID, onResult = std::move(onResult)](EAdResult result) {
        if (AdFacade* live = self.Get())
            live->PassOnNoAdResult(placementID, result, onResult);
        else if (onResult)
            onResult(result);
    });
}

// Passes other results straight on. For ERROR_NO_AD it starts loading again, then delays the
// answer until a connection check tells whether the network was the cause.
void AdFacade::PassOnNoAdResult(const std::string& placementID, EAdResult result, DAdResultCallback onResult) {
    if (result != EAdResult::ERROR_NO_AD) {
        if (onResult) onResult(result);
        return;
    }
    PreparePlacement(placementID);
    // Read now and captured by value, as the check may answer later. With 10 seconds needed, 4
    // seconds online give ERROR_NO_INTERNET, while 10 or more give ERROR_NO_AD.
    float needed = _pSettings()._maxPrepareTimeAfterReconnectSecs;
    InternetCheckFacade::RequestInternetCheck([needed, onResult = std::move(onResult)] {
        // Right after a reconnection the network may not have had the time to load an ad.
        bool onlineLongEnough =
            InternetCheckFacade::_pIsOnline() && InternetCheckFacade::_pOnlineDurationSecs() >= needed;
        if (onResult) onResult(onlineLongEnough ? EAdResult::ERROR_NO_AD : EAdResult::ERROR_NO_INTERNET);
    });
}

// onResult must not be empty, since it is called here without a test; ShowPlacement meets this by
// always passing a lambda.
void AdFacade::ShowEntry(RuntimePlacementData& entry, DAdResultCallback onResult) {
    IAdSystem* system = ChooseAdSystem(entry, false);
    if (!system) {
        Log::Error("{}ShowAd: Placement '{}' is not supported", LOG_TAG, entry.ToString());
        onResult(EAdResult::ERROR_NOT_SUPPORTED);
        return;
    }
    // Copied out of the entry, so the callback does not depend on the entry still being there when
    // the result comes.
    std::string placementID = entry._placementDef._placementID;
    EAdType type = entry._placementDef._adType;
    bool fullScreen = AdType::IsFullscreen(type);
    // One result per show: the adapter's, or the time-out's when the adapter never answers.
    auto done = std::make_shared<bool>(false);
    Ref<AdFacade> self = this;
    // This function is copied to the adapter and, for full-screen ads, to the facade. The copies
    // share one done flag through the pointer, so whichever runs first silences the others.
    DAdResultCallback end = [self, done, placementID, type, system, onResult](EAdResult result) {
        if (*done) return;
        *done = true;
        if (AdFacade* facade = self.Get())
            facade->OnShowResult(placementID, type, system, result, onResult);
        else
            onResult(result);
    };
    if (fullScreen) {
        // The full-screen state and the time-out's copy are set before the adapter is asked,
        // because it may answer within the call. Set afterwards, they would mark a finished show
        // as still running.
        BeginFullScreenAd(placementID);
        _fullScreenShowDone = done;
        _fullScreenShowEnd = end;
    }
    system->ShowPlacement(entry._placementDef, end);
}

// The order matters: pacing is updated first, the full-screen state ends next, and the caller is
// told last. By then the caller can start another full-screen show without being refused.
void AdFacade::OnShowResult(const std::string& placementID, EAdType type, IAdSystem* adSystem, EAdResult result,
                            const DAdResultCallback& onResult) {
    const InterstitialSettings& pacing = _pSettings()._interstitialSettings;
    State& state = Statics();
    // A show that failed costs neither a delay nor a place under the caps.
    if (AdResult::WasAdShown(result)) {
        if (type == EAdType::REWARD_VIDEO) {
            DelayNextInterstitial(pacing._delayAfterRewardVideo, pacing._delayAfterRewardVideoPausesBetweenSessions,
                                  "RV");
            state._onAdTypeShown.Raise(EAdType::REWARD_VIDEO);
        } else if (type == EAdType::INTERSTITIAL) {
            DelayNextInterstitial(pacing._delayAfterPreviousInterstitial,
                                  pacing._delayAfterPreviousInterstitialPausesBetweenSessions, "interstitial");
            state._interstitialPerSessionCount._pValue(state._interstitialPerSessionCount._pValue() + 1);
            state._interstitialPerDayCount._pValue(state._interstitialPerDayCount._pValue() + 1);
            state._onAdTypeShown.Raise(EAdType::INTERSTITIAL);
        }
    }
    // Runs for failures too, since ShowEntry opened the full-screen state before the outcome was
    // known. The entry is looked up again by id and may be null.
    if (AdType::IsFullscreen(type)) EndFullScreenAd(state.Find(placementID));
    state._onAdResult.Raise(placementID, type, adSystem, result);
    onResult(result);
}

void AdFacade::BeginFullScreenAd(const std::string& placementID) {
    Log::Info("{}BeginFullScreenAd: {}", LOG_TAG, placementID);
    _isShowingFullScreenAd = true;
    _fullScreenAdPlacementID = placementID;
    // Starts from 0, so every show gets the whole time-out.
    _fullScreenAdTimer = 0;
    Statics()._onBeginFullScreenAd.Raise();
}

// Accepts a null entry, so the full-screen state is cleared even if the placement can no longer be
// found.
void AdFacade::EndFullScreenAd(RuntimePlacementData* entry) {
    Log::Info("{}EndFullScreenAd: {}", LOG_TAG, _fullScreenAdPlacementID);
    if (entry) entry->_adSystem = nullptr;
    _fullScreenAdPlacementID.clear();
    _isShowingFullScreenAd = false;
    _fullScreenShowDone.reset();
    _fullScreenShowEnd = nullptr;
    Statics()._onEndFullScreenAd.Raise();
}

// Adds up dt while a full-screen ad is up and, at the time-out, ends the show in two steps:
// through the adapter first, then directly if that did not end it.
void AdFacade::UpdateFullScreenAd(float dt) {
    if (!_isShowingFullScreenAd) return;
    _fullScreenAdTimer += dt;
    float timeOut = _pSettings()._fullScreenAdTimeOutSecs;
    // A show that never reports would leave the game muted and waiting, so there is always a time-out.
    if (timeOut <= 0) timeOut = DEFAULT_FULL_SCREEN_AD_TIME_OUT_SECS;
    if (_fullScreenAdTimer < timeOut) return;
    Log::Error("{}UpdateFullScreenAd: Failed to show ad: {}", LOG_TAG, _fullScreenAdPlacementID);
    RuntimePlacementData* entry = Statics().Find(_fullScreenAdPlacementID);
    if (!entry)
        Log::Error("{}UpdateFullScreenAd: Failed to get placement data for ad: {}", LOG_TAG, _fullScreenAdPlacementID);
    // The adapter may report through its callback within this call, which clears the full-screen
    // state and makes the next step unnecessary.
    if (entry && entry->_adSystem) entry->_adSystem->OnPlacementError(entry->_placementDef, EAdResult::ERROR_UNKNOWN);
    // An adapter that ignores the error still must not hold the game: the facade ends the show itself.
    if (_isShowingFullScreenAd && _fullScreenShowEnd) {
        // Running it leads to EndFullScreenAd, which empties the member. The local copy keeps the
        // function alive while it runs.
        DAdResultCallback end = _fullScreenShowEnd;
        end(EAdResult::ERROR_UNKNOWN);
    }
}

// The paced way to show an interstitial. A blocked one reports OK_BLOCKED at once, so the caller
// can go on as it would after an ad; otherwise the result of ShowPlacement arrives through the
// same callback.
void AdFacade::CheckShowInterstitial(const std::string& placementID, DAdResultCallback onContinue) {
    AdFacade* facade = _pInstance();
    if (!facade) {
        if (onContinue) onContinue(EAdResult::ERROR_NO_AD_FACADE);
        return;
    }
    EInterstitialBlockedReason reason = facade->_pInterstitialBlockedReason();
    if (reason == EInterstitialBlockedReason::NULL_)
        ShowPlacement(placementID, std::move(onContinue));
    else if (onContinue)
        onContinue(EAdResult::OK_BLOCKED);
}
