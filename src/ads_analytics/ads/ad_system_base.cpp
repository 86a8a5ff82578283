/*
 * Passes the app's requests and the network's reports to ad controllers, which are made on first
 * need and then kept. Both directions meet in GetAdController, so a state query or a report can
 * create a controller just as a show can. The adapter's binding decides the key: placement id or
 * ad type. Rewarded controllers are also listed by raw pointer, because their result handlers need
 * frame updates and app pauses. The same update drives the countdown that ends the wait for
 * initialisation when no report comes.
 */
#include "ads_analytics/ads/ad_system_base.h"

#include "core/debug_menu/vorn_debug_menu_button.h"

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace {
std::string Text(const PlacementId& id) {
    return id ? *id : "null";
}
}  // namespace

// With per-placement binding the ad type plays no part in the lookup, so an id first used for a
// banner returns that banner controller even when INTERSTITIAL is asked for. Callers that need one
// kind must check it, as HideBanner and AsKind do. A failed creation stores nothing, so the next
// call tries again.
AdControllerBase* AdSystemBase::GetAdController(const PlacementId& placementID, EAdType adType) {
    bool perPlacement = _pAdControllerBinding() == EAdControllerBinding::PER_PLACEMENT;
    if (perPlacement && placementID && !placementID->empty())
        if (auto found = _adControllersPerPlacement.find(*placementID); found != _adControllersPerPlacement.end())
            return found->second.get();
    if (!perPlacement && adType != EAdType::NULL_)
        if (auto found = _adControllersPerType.find(adType); found != _adControllersPerType.end())
            return found->second.get();
    AdControllerBase* made = CreateAdController(placementID, adType);
    if (!made)
        Log::Error("{}GetAdController: Failed to create ad controller: {}, {}", LOG_TAG, Text(placementID), adType);
    return made;
}

// GetAdController calls this when its lookup yields nothing, so storing the result does not
// replace a live controller that _rvAdControllers still points to.
AdControllerBase* AdSystemBase::CreateAdController(const PlacementId& placementID, EAdType adType) {
    Log::Info("{}CreateAdController: {}, {}", LOG_TAG, Text(placementID), adType);
    if (adType == EAdType::NULL_) {
        Log::Error("{}CreateAdController: Null ad type", LOG_TAG);
        return nullptr;
    }
    PlacementId id = placementID;
    // Dropping the id steers the controller into the per-type map below: REWARD_VIDEO with
    // "daily_spin" is stored under REWARD_VIDEO alone and serves the other rewarded placements
    // too.
    if (_pAdControllerBinding() == EAdControllerBinding::PER_TYPE) {
        id.reset();
    } else if (!id || id->empty()) {
        Log::Error("{}CreateAdController: No placement ID", LOG_TAG);
        return nullptr;
    }
    std::unique_ptr<AdControllerBase> made;
    if (adType == EAdType::REWARD_VIDEO) {
        auto rv = CreateRewardVideoAdController(id);
        // The pointer is taken while its rewarded type is still known, before ownership moves to
        // the base-class pointer. This list does not own the controller; the map does.
        if (rv) _rvAdControllers.push_back(rv.get());
        made = std::move(rv);
    } else if (adType == EAdType::BANNER) {
        made = CreateBannerAdController(id);
    } else if (adType == EAdType::INTERSTITIAL) {
        made = CreateInterstitalAdController(id);
    } else {
        Log::Error("{}CreateAdController: Unexpected ad type: {}", LOG_TAG, adType);
        return nullptr;
    }
    if (!made) return nullptr;
    AdControllerBase* controller = made.get();
    if (!id || id->empty())
        _adControllersPerType[adType] = std::move(made);
    else
        _adControllersPerPlacement[*id] = std::move(made);
    return controller;
}

EAdState AdSystemBase::GetAdState(const AdPlacementDefinition& placementDef) {
    if (AdControllerBase* controller = GetAdController(placementDef))
        return controller->GetAdState(placementDef._placementID);
    Log::Error("{}GetAdState: Failed to get ad controller: {}", LOG_TAG, placementDef.ToString());
    return EAdState::NOT_READY;
}

// Asks without an id, so it suits per-type binding; with PER_PLACEMENT no controller can be found
// and the answer is NOT_READY.
EAdState AdSystemBase::GetAdState(EAdType adType) {
    if (AdControllerBase* controller = GetAdController(std::nullopt, adType))
        return controller->GetAdState(std::nullopt);
    Log::Error("{}GetAdState: Failed to get ad controller: {}", LOG_TAG, adType);
    return EAdState::NOT_READY;
}

void AdSystemBase::PrepareAd(const AdPlacementDefinition& placementDef) {
    if (AdControllerBase* controller = GetAdController(placementDef))
        controller->PrepareAd(placementDef._placementID);
    else
        Log::Error("{}PrepareAd: Failed to get ad controller: {}", LOG_TAG, placementDef.ToString());
}

void AdSystemBase::ShowAd(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) {
    AdControllerBase* controller = GetAdController(placementDef);
    if (!controller) {
        Log::Error("{}ShowAd: Failed to get ad controller: {}", LOG_TAG, placementDef.ToString());
        // With no controller to report a result, the caller has to get it here.
        if (onResult) onResult(EAdResult::ERROR_UNKNOWN);
        return;
    }
    // The result can come after this object or the caller's arguments are gone, so the definition
    // is copied into the callback and the component is reached through a Ref that is checked at
    // that time.
    Ref<AdSystemBase> self = this;
    controller->ShowAd(placementDef._placementID,
                       [self, placementDef, onResult = std::move(onResult)](EAdResult result) {
                           Log::Info("{}ShowAd.OnResult: {}", LOG_TAG, result);
                           // The next load is requested before the caller hears the result, so a
                           // caller that shows again at once finds the request already made. The
                           // caller is told even when the component is gone.
                           if (AdSystemBase* base = self.Get(); base && base->_pSettings()._forcePrepareNextAd)
                               base->PrepareAd(placementDef);
                           if (onResult) onResult(result);
                       });
}

void AdSystemBase::HideBanner(const AdPlacementDefinition& placementDef) {
    if (auto* banner = dynamic_cast<BannerAdController*>(GetAdController(placementDef)))
        banner->HideBanner(placementDef._placementID);
    else
        Log::Error("{}HideBanner: Failed to get ad controller: {}", LOG_TAG, placementDef.ToString());
}

void AdSystemBase::OnPlacementError(const AdPlacementDefinition& placementDef, const std::string& errorMessage,
                                    EAdResult errorCode) {
    Log::Info("{}OnPlacementError: {}, {}, {}", LOG_TAG, placementDef.ToString(), errorMessage, errorCode);
    if (AdControllerBase* controller = GetAdController(placementDef))
        controller->OnError(placementDef._placementID, errorMessage, errorCode);
    else
        Log::Error("{}OnPlacementError: Failed to get ad controller: {}", LOG_TAG, placementDef.ToString());
}

// Built on the first call and kept, so later changes to the settings list have no effect. The
// optional tells a map not yet built from one built empty. Where two applicable entries share an
// app id, emplace keeps the first: a to x, then a to y, gives x.
const std::map<std::string, std::string>& AdSystemBase::_pPlacementIdMap() {
    if (!_runtimePlacementIdMap) {
        _runtimePlacementIdMap.emplace();
        for (const PlacementIdMapEntry& entry : _pSettings()._placementIdMap)
            if (TargetPlatform::Applies(entry._platformSpecific))
                _runtimePlacementIdMap->emplace(entry._appPlacementId, entry._sysPlacementId);
    }
    return *_runtimePlacementIdMap;
}

PlacementId AdSystemBase::ValidatePlacementId(const PlacementId& placementID) {
    if (!placementID) return std::nullopt;
    const auto& map = _pPlacementIdMap();
    // Emptiness is judged after the platform filter, so a list with entries for other platforms
    // only counts as no map.
    if (map.empty()) return placementID;
    if (auto found = map.find(*placementID); found != map.end()) return found->second;
    Log::Error("{}ValidatePlacementId: Placement ID missing from map: {}", LOG_TAG, *placementID);
    return std::nullopt;
}

// Holds one callback: a second call replaces a pending one, which is then never called. An empty
// callback ends the current wait without telling anyone.
void AdSystemBase::WaitForInitComplete(std::function<void()> onInitComplete) {
    Log::Info("{}WaitForInitComplete", LOG_TAG);
    _onInitComplete = std::move(onInitComplete);
    if (!_onInitComplete) return;
    _initTimer = _pSettings()._initWaitTimeSecs;
    // An elapsed time of 0 checks the limit at once. With _initWaitTimeSecs at 0 the callback runs
    // inside this call; with 2 it is left to later updates.
    UpdateWaitingForInitComplete(0);
}

void AdSystemBase::OnInitComplete() {
    // Cleared before the call, so a callback that starts a new wait keeps it, and a network report
    // arriving after the timeout finds nothing left to call.
    std::function<void()> callback = std::move(_onInitComplete);
    _onInitComplete = nullptr;
    if (callback) callback();
}

// The stored callback is itself the sign that a wait is running. From 2 seconds with updates of
// 0.5, the timer goes 1.5, 1, 0.5, 0, and the fourth update ends the wait.
void AdSystemBase::UpdateWaitingForInitComplete(float elapsed) {
    if (!_onInitComplete) return;
    if (_initTimer > 0) _initTimer -= elapsed;
    if (_initTimer > 0) return;
    Log::Info("{}UpdateWaitingForInitComplete: Timed out", LOG_TAG);
    OnInitComplete();
}

void AdSystemBase::OnAppPause(bool paused) {
    for (RewardedAdControllerBase* controller : _rvAdControllers)
        if (controller) controller->_pResultHandler().OnApplicationPause(paused);
}

void AdSystemBase::OnUpdate() {
    // Unscaled time keeps the wait at its real length when game time is slowed or stopped.
    UpdateWaitingForInitComplete(Time::UnscaledDelta());
    for (RewardedAdControllerBase* controller : _rvAdControllers)
        if (controller) controller->_pResultHandler().Update();
}

// --- the network's reports

AdControllerBase* AdSystemBase::Report(const char* name, const PlacementId& id, EAdType type) {
    Log::Info("{}{}: {}", LOG_TAG, name, Text(id));
    AdControllerBase* controller = GetAdController(id, type);
    if (!controller) Log::Error("{}{}: Failed to get ad controller: {}", LOG_TAG, name, Text(id));
    return controller;
}

// Defines a notification whose call exists on the base controller class. Name serves both as the
// method and, turned into a string, as its label in the log.
#define QUIBBO_AD_REPORT(Name, Type, Call)                                                         \
    void AdSystemBase::Name(const PlacementId& id) {                                               \
        if (AdControllerBase* controller = Report(#Name, id, EAdType::Type)) controller->Call(id); \
    }
QUIBBO_AD_REPORT(OnInterstitialAdReady, INTERSTITIAL, OnReady)
QUIBBO_AD_REPORT(OnInterstitialAdShown, INTERSTITIAL, OnShown)
QUIBBO_AD_REPORT(OnInterstitialAdClicked, INTERSTITIAL, OnClicked)
QUIBBO_AD_REPORT(OnBannerAdReady, BANNER, OnReady)
QUIBBO_AD_REPORT(OnBannerAdShown, BANNER, OnShown)
QUIBBO_AD_REPORT(OnBannerAdClicked, BANNER, OnClicked)
QUIBBO_AD_REPORT(OnRewardVideoAdReady, REWARD_VIDEO, OnReady)
QUIBBO_AD_REPORT(OnRewardVideoAdShown, REWARD_VIDEO, OnShown)
QUIBBO_AD_REPORT(OnRewardVideoAdClicked, REWARD_VIDEO, OnClicked)
#undef QUIBBO_AD_REPORT

// Reports that only a controller of one kind can take.
template <typename Controller>
static Controller* AsKind(AdControllerBase* controller, const char* name, const PlacementId& id) {
    auto* typed = dynamic_cast<Controller*>(controller);
    // Report has already logged a null controller, so just a wrong kind is logged here. That can
    // happen with per-placement binding, where the id alone picks the controller.
    if (controller && !typed)
        Log::Error("{}{}: Failed to get ad controller: {}", AdSystemBase::LOG_TAG, name, id ? *id : "null");
    return typed;
}

void AdSystemBase::OnInterstitialAdClosed(const PlacementId& id) {
    if (auto* c = AsKind<InterstitialAdController>(Report("OnInterstitialAdClosed", id, EAdType::INTERSTITIAL),
                                                   "OnInterstitialAdClosed", id))
        c->OnClosed(id);
}

void AdSystemBase::OnRewardVideoAdCompleted(const PlacementId& id) {
    if (auto* c = AsKind<RewardVideoAdController>(Report("OnRewardVideoAdCompleted", id, EAdType::REWARD_VIDEO),
                                                  "OnRewardVideoAdCompleted", id))
        c->OnCompleted(id);
}

void AdSystemBase::OnRewardVideoAdClosed(const PlacementId& id) {
    if (auto* c = AsKind<RewardVideoAdController>(Report("OnRewardVideoAdClosed", id, EAdType::REWARD_VIDEO),
                                                  "OnRewardVideoAdClosed", id))
        c->OnClosed(id);
}

namespace {
void ReportError(AdControllerBase* controller, const PlacementId& id, const std::string& message, EAdResult code) {
    if (controller) controller->OnError(id, message, code);
}
}  // namespace

// The error notifications do without Report so that one log line can carry the message and the
// code beside the id.
void AdSystemBase::OnInterstitialAdError(const std::string& errorMessage, EAdResult errorCode, const PlacementId& id) {
    Log::Info("{}OnInterstitialAdError: {}, errorMessage: {}, errorCode: {}", LOG_TAG, Text(id), errorMessage,
              errorCode);
    ReportError(GetAdController(id, EAdType::INTERSTITIAL), id, errorMessage, errorCode);
}

void AdSystemBase::OnBannerAdError(const std::string& errorMessage, EAdResult errorCode, const PlacementId& id) {
    Log::Info("{}OnBannerAdError: {}, errorMessage: {}, errorCode: {}", LOG_TAG, Text(id), errorMessage, errorCode);
    ReportError(GetAdController(id, EAdType::BANNER), id, errorMessage, errorCode);
}

void AdSystemBase::OnRewardVideoAdError(const std::string& errorMessage, EAdResult errorCode, const PlacementId& id) {
    Log::Info("{}OnRewardVideoAdError: {}, errorMessage: {}, errorCode: {}", LOG_TAG, Text(id), errorMessage,
              errorCode);
    ReportError(GetAdController(id, EAdType::REWARD_VIDEO), id, errorMessage, errorCode);
}

std::shared_ptr<VornDebugMenu> AdSystemBase::CreateDebugMenu(const std::string& menuName,
                                                             std::function<std::string()> moreTextFunction) {
    auto page = std::make_shared<VornDebugMenu>(menuName);
    // The page is handed to the caller and may outlive this object, so its text function holds a
    // checked Ref and yields an empty text afterwards.
    Ref<AdSystemBase> self(this);
    page->AddInfoTextFunction(
        [self, moreTextFunction] {
            if (!self) return std::string();
            std::string text = fmt::format("interstitialState: {}\r\nbannerState: {}, \r\nrewardVideoState: {}",
                                           EnumName(self->GetAdState(EAdType::INTERSTITIAL)),
                                           EnumName(self->GetAdState(EAdType::BANNER)),
                                           EnumName(self->GetAdState(EAdType::REWARD_VIDEO)));
            if (moreTextFunction) text += "\n" + moreTextFunction();
            return text;
        },
        true);
    return page;
}
