/*
 * Holds the traits row of each dormant adapter, registers their settings fields, and adds the
 * steps in which some differ from the shared base. Each constructor hands its row to the base,
 * which answers from it whatever the adapter does not override. Adincube checks for an unsent
 * consent answer before it prepares or shows a placement. Homa can divert interstitials to a
 * second controller, and its low-value report handlers pass their events to that same controller.
 */
#include "ads_analytics/ads/adapters/dormant_ad_systems.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/log.h"
#include "services/identity/user_tracking_facade.h"

namespace {

using Traits = DormantAdSystem::Traits;
using Binding = AdSystemBase::EAdControllerBinding;

// The base keeps a reference to its row, not a copy, so a row must outlive its adapters; constants
// at namespace scope do. Designated initialisers must follow the order of the fields in `Traits`,
// and fields left out keep their defaults: this row does not ask to take part and serves no ad
// type.
const Traits kAppLovin{.id = "AppLovin",
                       .logTag = "[AdSystem_AppLovin] ",
                       .initLog = "Init",
                       .revenueLog = DormantAdSystem::RevenueLog::WARN_NOT_IMPLEMENTED};
const Traits kLionSuite{.id = "LionSuite",
                        .logTag = "[AdSystem_LionSuite] ",
                        .initLog = "Init",
                        .revenueLog = DormantAdSystem::RevenueLog::WARN_NOT_IMPLEMENTED};
const Traits kAdincube{.id = "AdinCube",
                       .logTag = "[AdSystem_Adincube] ",
                       .revenueLog = DormantAdSystem::RevenueLog::WARN_NOT_IMPLEMENTED};
// With no `initLog`, the start of this adapter logs nothing. The default PER_TYPE binding goes
// with controllers that keep no placement id, since one controller then serves all placements of
// its type.
const Traits kHoma{.id = "Homa",
                   .logTag = "[AdSystem_Homa] ",
                   .wantActive = true,
                   .controllersKeepPlacementId = false,
                   .supportedTypes = {EAdType::INTERSTITIAL, EAdType::BANNER, EAdType::REWARD_VIDEO}};
// PER_PLACEMENT goes with the default `controllersKeepPlacementId`, so each controller is tied to
// the placement it is made for.
const Traits kTapDaq{.id = "TapDaq",
                     .logTag = "[AdSystem_TapDaq] ",
                     .initLog = "Init",
                     .binding = Binding::PER_PLACEMENT,
                     .consentLog = DormantAdSystem::ConsentLog::STATE_NAME,
                     .revenueLog = DormantAdSystem::RevenueLog::WARN_NOT_IMPLEMENTED};
// The engine's own ad service.
const Traits kEngineAds{.id = "EngineAds",
                        .logTag = "[AdSystem_EngineAds] ",
                        .initLog = "Initialise",
                        .binding = Binding::PER_PLACEMENT,
                        .consentLog = DormantAdSystem::ConsentLog::STATE_NAME,
                        .ageNotSupportedLog = true,
                        .revenueLog = DormantAdSystem::RevenueLog::INFO_NOT_SUPPORTED};

}  // namespace

// --- AppLovin and LionSuite

void AdSystem_AppLovin::AdUnit::Describe(TypeBuilder<AdUnit>& type) {
    // The registered name is a string of its own: renaming the member does not rename the field.
    type.Field("_platform", &AdUnit::_platform);
    type.Field("_adType", &AdUnit::_adType);
    type.Field("_adUnitId", &AdUnit::_adUnitId);
}

void AdSystem_AppLovin::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_sdkKey", &Settings::_sdkKey);
    type.Field("_adUnits", &Settings::_adUnits);
    type.Field("_bannerPos", &Settings::_bannerPos);
    type.Field("_verboseLogging", &Settings::_verboseLogging);
}

AdSystem_AppLovin::AdSystem_AppLovin() : DormantAdSystem(kAppLovin) {}

bool AdSystem_AppLovin::Initialise(std::function<void()> onComplete) {
    // The base's Initialise is not called, so the row's `initLog` is not used here; the line comes
    // from InitAppLovin.
    InitAppLovin(std::move(onComplete));
    return false;
}

void AdSystem_AppLovin::InitAppLovin(std::function<void()>) {
    Log::Info("{}Init", kAppLovin.logTag);
}

std::optional<std::string> AdSystem_AppLovin::FindAdUnitId(EAdType adType) const {
    // The first match wins, so a second Android unit of the same type is never reached. An entry
    // whose id is empty still counts as a match and returns an empty string, which differs from no
    // value.
    for (const AdUnit& unit : _settings._adUnits)
        if (unit._platform == ETargetPlatform::ANDROID && unit._adType == adType) return unit._adUnitId;
    return std::nullopt;
}

// Takes over AppLovin's settings and unit lookup, but passes its own row, so the base's methods
// log and answer as LionSuite.
AdSystem_LionSuite::AdSystem_LionSuite() : AdSystem_AppLovin(kLionSuite) {}

bool AdSystem_LionSuite::Initialise(std::function<void()> onComplete) {
    // The caller's callback is wrapped so that this adapter's own line would be logged first, and
    // only after AppLovin's start had completed. The line that does appear at the start carries
    // AppLovin's tag, because InitAppLovin logs with that row.
    InitAppLovin([onComplete = std::move(onComplete)] {
        Log::Info("{}Init", kLionSuite.logTag);
        if (onComplete) onComplete();
    });
    return false;
}

// --- Adincube

void AdSystem_Adincube::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_androidAppKey", &Settings::_androidAppKey);
    type.Field("_iosAppKey", &Settings::_iosAppKey);
    type.Field("_bannerSize", &Settings::_bannerSize);
    type.Field("_bannerPos", &Settings::_bannerPos);
}

AdSystem_Adincube::AdSystem_Adincube() : DormantAdSystem(kAdincube) {}

void AdSystem_Adincube::SetUserConsent(int consentState) {
    using State = UserTrackingFacade::EUserConsentState;
    Log::Info("{}SetUserConsent: {}", kAdincube.logTag, EnumName(static_cast<State>(consentState)));
    // Only a clear yes or no counts as asked. Any other state sets the flag back to false, so a
    // later prepare or show may send the answer again.
    _hasAskedUserConsent =
        consentState == EnumInt(State::CONSENT_GIVEN) || consentState == EnumInt(State::CONSENT_DENIED);
}

void AdSystem_Adincube::SendConsentIfAnswered() {
    // SetUserConsent sets the flag for a given or denied answer, which stops further sends. While
    // the answer is undetermined nothing is sent, and the check is repeated at the next prepare or
    // show.
    if (!_hasAskedUserConsent && UserTrackingFacade::_pIsUserConsentDetermined())
        SetUserConsent(EnumInt(UserTrackingFacade::_pUserConsent()));
}

void AdSystem_Adincube::PreparePlacement(const AdPlacementDefinition& placementDef) {
    SendConsentIfAnswered();
    DormantAdSystem::PreparePlacement(placementDef);
}

void AdSystem_Adincube::ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) {
    // Also checked here, because a show may come without a prepare before it, or the player may
    // have answered in between.
    SendConsentIfAnswered();
    DormantAdSystem::ShowPlacement(placementDef, std::move(onResult));
}

void AdSystem_Adincube::OnUserConsentAccepted() {
    Log::Info("{}OnUserConsentAccepted", kAdincube.logTag);
    _hasAskedUserConsent = true;
}

void AdSystem_Adincube::OnUserConsentDeclined() {
    Log::Info("{}OnUserConsentDeclined", kAdincube.logTag);
    // A refusal is an answer too: the flag records that the player was asked, not what was chosen.
    _hasAskedUserConsent = true;
}

void AdSystem_Adincube::OnUserConsentError(int code) {
    // The flag stays as it was, so after a failed prompt an answer known to the tracking facade
    // can still be sent.
    Log::Info("{}OnUserConsentError: {}", kAdincube.logTag, code);
}

// --- Homa

void AdSystem_Homa::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_requiredUserAge", &Settings::_requiredUserAge);
    type.Field("_androidHighValueInterstitialAdUnitId", &Settings::_androidHighValueInterstitialAdUnitId);
    type.Field("_iosHighValueInterstitialAdUnitId", &Settings::_iosHighValueInterstitialAdUnitId);
}

AdSystem_Homa::AdSystem_Homa() : DormantAdSystem(kHoma) {}

bool& AdSystem_Homa::_pForceLowValueInterstitalAd() {
    // One switch for all instances, false until a caller writes through the returned reference.
    static bool force = false;
    return force;
}

EAdState AdSystem_Homa::GetAdState(const AdPlacementDefinition& placementDef) {
    // ShowPlacement tests the same condition, so the state reported belongs to the controller that
    // would show the ad. The switch is read at each call, so changing it between the two calls
    // makes them use different controllers.
    if (placementDef._adType == EAdType::INTERSTITIAL && _pForceLowValueInterstitalAd())
        return _lowValueInterstitialAdController->GetAdState(placementDef._placementID);
    return DormantAdSystem::GetAdState(placementDef);
}

void AdSystem_Homa::ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) {
    if (placementDef._adType == EAdType::INTERSTITIAL && _pForceLowValueInterstitalAd()) {
        _isShowingLowValueInterstitial = true;
        _lowValueInterstitialAdController->ShowAd(placementDef._placementID, std::move(onResult));
        // `onResult` has been moved into the low-value controller, so going on to the base's show
        // would pass on an emptied callback and start a second show.
        return;
    }
    DormantAdSystem::ShowPlacement(placementDef, std::move(onResult));
}

void AdSystem_Homa::OnLowValueInterstitialAdReady(const PlacementId& id) {
    // An absent id is logged as empty text, but the controller receives it still unset and can
    // tell the two apart.
    Log::Info("{}OnLowValueInterstitialAdReady {}", kHoma.logTag, id.value_or(""));
    _lowValueInterstitialAdController->OnReady(id);
}

void AdSystem_Homa::OnLowValueInterstitialAdShown(const PlacementId& id) {
    Log::Info("{}OnLowValueInterstitialAdShown {}", kHoma.logTag, id.value_or(""));
    _lowValueInterstitialAdController->OnShown(id);
}

void AdSystem_Homa::OnLowValueInterstitialAdClicked(const PlacementId& id) {
    Log::Info("{}OnLowValueInterstitialAdClicked {}", kHoma.logTag, id.value_or(""));
    _lowValueInterstitialAdController->OnClicked(id);
}

void AdSystem_Homa::OnLowValueInterstitialAdClosed(const PlacementId& id) {
    _isShowingLowValueInterstitial = false;
    Log::Info("{}OnLowValueInterstitialAdClosed {}", kHoma.logTag, id.value_or(""));
    _lowValueInterstitialAdController->OnClosed(id);
}

void AdSystem_Homa::OnLowValueInterstitialAdError(const PlacementId& id, EAdResult errorCode) {
    _isShowingLowValueInterstitial = false;
    Log::Info("{}OnLowValueInterstitialAdError {}", kHoma.logTag, id.value_or(""));
    // The message is fixed; the cause of the failure travels only in `errorCode`.
    _lowValueInterstitialAdController->OnError(id, "Low value interstitial error", errorCode);
}

void AdSystem_Homa::OnBannerAdScreenPresented() {
    Log::Info("{}OnBannerAdScreenPresented", kHoma.logTag);
    _isBannerReady = true;
    // The presented banner is passed on as the base's shown report; the dismissal below is only
    // logged.
    OnBannerAdShown();
}

void AdSystem_Homa::OnBannerAdScreenDismissed() {
    Log::Info("{}OnBannerAdScreenDismissed", kHoma.logTag);
}

// --- TapDaq

void AdSystem_TapDaq::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_bannerSize", &Settings::_bannerSize);
    type.Field("_bannerPos", &Settings::_bannerPos);
}

AdSystem_TapDaq::AdSystem_TapDaq() : DormantAdSystem(kTapDaq) {}

void AdSystem_TapDaq::AddDebugMenu() {
    // Each call builds and registers a new page, with no check for an earlier one, so call it
    // once.
    VornDebugMenuManager::RegisterRootDebugMenu(std::make_shared<VornDebugMenu>("TapDaq", false));
}

// --- The engine's own service

void AdSystem_EngineAds::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_androidGameId", &Settings::_androidGameId);
    type.Field("_iOSGameId", &Settings::_iOSGameId);
    type.Field("_testMode", &Settings::_testMode);
    type.Field("_bannerPos", &Settings::_bannerPos);
}

// With this row, SetUserAge(12) logs "[AdSystem_EngineAds] SetUserAge not supported" and the age
// is dropped.
AdSystem_EngineAds::AdSystem_EngineAds() : DormantAdSystem(kEngineAds) {}
