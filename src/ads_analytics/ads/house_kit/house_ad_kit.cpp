/*
 * Plays the part of an ad network using timers alone: initialisation, loads and failure reports
 * are queued as delayed calls that OnUpdate counts down and runs. Loads succeed only after
 * initialisation has finished; a load sets a ready flag, a show spends it, and the single _showing
 * record holds the ad until it runs out or is skipped. Its time moves only after OnCardShown,
 * called by the card or, with no presenter set, by BeginShow. Both endings meet in Finish, which
 * raises the closing events and, under automatic loading, starts the next rewarded video load.
 */
#include "ads_analytics/ads/house_kit/house_ad_kit.h"

#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

#include <algorithm>

namespace {

Ref<HouseAdKit>& AgentRef() {
    static Ref<HouseAdKit> agent;
    return agent;
}

// Kept outside the agent, so a presenter can be set before the kit exists and stays set if the kit
// is destroyed and made again.
std::function<bool()>& CardPresenter() {
    static std::function<bool()> present;
    return present;
}

}  // namespace

// An absent revenue prints as "none", so it can be told from a real zero; a revenue of 0.01 prints
// as "0.010000".
std::string HouseAdKit::ImpressionData::ToString() const {
    return "adNetwork=" + adNetwork + ", adUnit=" + adUnit + ", instanceName=" + instanceName +
           ", revenue=" + (revenue ? std::to_string(*revenue) : std::string("none"));
}

HouseAdKit& HouseAdKit::Agent() {
    if (HouseAdKit* agent = AgentRef().Get()) return *agent;
    SceneObject& object = SceneObject::Create("HouseAdKit");
    Scenes::KeepAcrossScenes(object);
    HouseAdKit& agent = object.AddComponent<HouseAdKit>();
    AgentRef() = Ref<HouseAdKit>(&agent);
    return agent;
}

bool HouseAdKit::Exists() {
    return AgentRef().Get() != nullptr;
}

void HouseAdKit::SetCardPresenter(std::function<bool()> present) {
    CardPresenter() = std::move(present);
}

// Clears the shared reference only if it points at this component, so destroying a second kit
// leaves the registered one in place.
void HouseAdKit::OnDestroy() {
    if (AgentRef().Get() == this) AgentRef() = {};
}

bool HouseAdKit::HasUnit(std::string_view unit) const {
    return std::find(_adUnits.begin(), _adUnits.end(), unit) != _adUnits.end();
}

// Even a wait of 0 runs nothing here; the call is made from OnUpdate. With frames of 0.016 s, a
// wait of 0.25 comes due on the 16th countdown.
void HouseAdKit::Later(float seconds, std::function<void()> call) {
    _pending.push_back({seconds, std::move(call)});
}

// Repeated calls replace the key and add unknown units, but the completion event is queued only by
// the first.
void HouseAdKit::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    _appKey = appKey;
    for (const std::string& unit : adUnits)
        if (!HasUnit(unit)) _adUnits.push_back(unit);
    if (_initialised || _initialising) return;
    _initialising = true;
    Later(INIT_TIME_SECS, [this] {
        _initialising = false;
        _initialised = true;
        _OnInitializationCompleted.Raise();
        // With automatic loading the network fetches its first rewarded video by itself.
        if (!_manualLoadRewardedVideo && HasUnit(AD_UNIT_REWARDED_VIDEO)) LoadRewardedVideo();
    });
}

void HouseAdKit::ValidateIntegration() {
    Log::Info("{}ValidateIntegration: units {}, debug {}", LOG_TAG, _adUnits.size(), _adaptersDebug);
}

void HouseAdKit::SetMetaData(const std::string& key, const std::string& value) {
    for (auto& entry : _metaData)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    _metaData.emplace_back(key, value);
}

void HouseAdKit::LoadInterstitial() {
    // A repeated request is dropped without an event; the caller hears only from the load already
    // under way, or can test readiness.
    if (_interstitialReady || _interstitialLoading) return;
    if (!_initialised || !HasUnit(AD_UNIT_INTERSTITIAL)) {
        Later(0, [this] { _OnInterstitialLoadFailed.Raise("interstitial unit not initialised"); });
        return;
    }
    _interstitialLoading = true;
    Later(LOAD_TIME_SECS, [this] {
        _interstitialLoading = false;
        _interstitialReady = true;
        _OnInterstitialReady.Raise();
    });
}

void HouseAdKit::LoadRewardedVideo() {
    if (_rewardedVideoReady || _rewardedVideoLoading) return;
    if (!_initialised || !HasUnit(AD_UNIT_REWARDED_VIDEO)) {
        Later(0, [this] { _OnRewardedVideoLoadFailed.Raise("rewarded video unit not initialised"); });
        return;
    }
    _rewardedVideoLoading = true;
    Later(LOAD_TIME_SECS, [this] {
        _rewardedVideoLoading = false;
        // The flags change before the event, so a handler may show the video straight away.
        _rewardedVideoReady = true;
        if (_manualLoadRewardedVideo)
            _OnRewardedVideoReady.Raise();
        else
            _OnRewardedVideoAvailabilityChanged.Raise(true);
    });
}

void HouseAdKit::ShowInterstitial(const std::optional<std::string>& placementName) {
    if (_showing || !_interstitialReady) {
        const char* why = _showing ? "another ad is showing" : "no interstitial is loaded";
        // Capturing the bare pointer works because both reasons are string literals, which outlive
        // the delayed call.
        Later(0, [this, why] { _OnInterstitialShowFailed.Raise(why); });
        return;
    }
    _interstitialReady = false;
    BeginShow(false, placementName);
}

void HouseAdKit::ShowRewardedVideo(const std::optional<std::string>& placementName) {
    if (_showing || !_rewardedVideoReady) {
        const char* why = _showing ? "another ad is showing" : "no rewarded video is available";
        Later(0, [this, why] { _OnRewardedVideoShowFailed.Raise(why); });
        return;
    }
    _rewardedVideoReady = false;
    BeginShow(true, placementName);
}

void HouseAdKit::BeginShow(bool rewarded, const std::optional<std::string>& placementName) {
    // Must be set before the presenter runs: the popup looks for a current ad as it opens and
    // calls OnCardShown only if it finds one.
    _showing = Showing{.rewarded = rewarded, .placement = placementName.value_or("DefaultRewardedVideo")};
    if (CardPresenter() && !CardPresenter()()) {
        // Nothing was shown, so the loaded ad stays ready.
        _showing.reset();
        (rewarded ? _rewardedVideoReady : _interstitialReady) = true;
        Later(0, [this, rewarded] {
            if (rewarded)
                _OnRewardedVideoShowFailed.Raise("the ad could not be put on screen");
            else
                _OnInterstitialShowFailed.Raise("the ad could not be put on screen");
        });
        return;
    }
    // With nobody to draw it, the ad is on screen at once.
    if (!CardPresenter()) OnCardShown();
}

void HouseAdKit::OnCardShown() {
    // A second report for the same ad is ignored, so the opening events are not raised twice.
    if (!_showing || _showing->onScreen) return;
    _showing->onScreen = true;
    ImpressionData impression;
    if (_showing->rewarded) {
        impression.adUnit = AD_UNIT_REWARDED_VIDEO;
        _OnRewardedVideoOpened.Raise();
        if (!_manualLoadRewardedVideo) _OnRewardedVideoAvailabilityChanged.Raise(false);
        _OnImpressionDataReady.Raise(impression);
        _OnRewardedVideoStarted.Raise();
    } else {
        impression.adUnit = AD_UNIT_INTERSTITIAL;
        _OnInterstitialOpened.Raise();
        _OnInterstitialShowSucceeded.Raise();
        _OnImpressionDataReady.Raise(impression);
    }
}

// Two seconds into the five-second ad this gives 0.4, and _pSecondsLeft gives 3.
float HouseAdKit::_pShowProgress() const {
    if (!_showing) return 0;
    return std::clamp(_showing->elapsed / AD_LENGTH_SECS, 0.0f, 1.0f);
}

float HouseAdKit::_pSecondsLeft() const {
    if (!_showing) return 0;
    return std::max(AD_LENGTH_SECS - _showing->elapsed, 0.0f);
}

void HouseAdKit::Skip() {
    if (!_showing || !_showing->onScreen) return;
    _showing->skipped = true;
    Finish();
}

void HouseAdKit::Finish() {
    // Callers must have checked that an ad is showing. The record is copied and cleared first, so
    // handlers of the closing events see no ad on screen and may show another.
    Showing done = *_showing;
    _showing.reset();
    if (done.rewarded) {
        if (!done.skipped) {
            _OnRewardedVideoEnded.Raise();
            _OnRewardedVideoRewarded.Raise(done.placement);
        }
        _OnRewardedVideoClosed.Raise();
        // Does nothing if a handler of the closed event has already begun a load.
        if (!_manualLoadRewardedVideo) LoadRewardedVideo();
    } else {
        _OnInterstitialClosed.Raise();
    }
}

void HouseAdKit::LoadBanner(BannerSize, BannerPosition) {
    if (!_initialised || !HasUnit(AD_UNIT_BANNER)) {
        Later(0, [this] { _OnBannerLoadFailed.Raise("banner unit not initialised"); });
        return;
    }
    Later(LOAD_TIME_SECS, [this] {
        _bannerLoaded = true;
        _bannerShowing = true;
        _OnBannerLoaded.Raise();
    });
}

void HouseAdKit::DisplayBanner() {
    // Hiding leaves _bannerLoaded set, so a hidden banner returns here without a new load; before
    // the first load this does nothing.
    if (_bannerLoaded) _bannerShowing = true;
}

void HouseAdKit::HideBanner() {
    _bannerShowing = false;
}

void HouseAdKit::OnUpdate() {
    // Unscaled time keeps ads and loads running while the game's own time is slowed or stopped.
    const float dt = Time::UnscaledDelta();
    // A minimised app plays no ad and loads nothing.
    if (_paused) return;
    if (_showing && _showing->onScreen) {
        _showing->elapsed += dt;
        if (_showing->elapsed >= AD_LENGTH_SECS) Finish();
    }
    // Calls made while these run wait for the next frame.
    std::vector<Pending> due;
    // Due calls are moved out first and run after the loop, because a call may queue another
    // through Later, and growing _pending would invalidate the iterator. Calls due in the same
    // frame run in the order they were queued.
    for (auto it = _pending.begin(); it != _pending.end();) {
        it->wait -= dt;
        if (it->wait <= 0) {
            due.push_back(std::move(*it));
            it = _pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& entry : due) entry.call();
}
