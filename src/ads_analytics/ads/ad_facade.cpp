/*
 * Starts the ad adapters, binds placement ids to them and forwards placement calls. Settings,
 * placement entries, adapter lists, events and the player's age live in one static `State`, so
 * they can be reached before an instance exists; the instance holds the start-up progress, a small
 * adapter cache and the full-screen flag. `Init` gathers the adapters, gives them age and consent,
 * starts them and lets a job counter run the finishing step when they have answered. Until that
 * step sets `_isInitialized`, `OnUpdate` does nothing. Placement calls look up the entry by id,
 * and those that need an adapter choose one through `ChooseAdSystem`.
 */
#include "ads_analytics/ads/ad_facade.h"

#include "ads_analytics/ads/ad_controllers.h"
#include "ads_analytics/ads/ad_facade_state.h"
#include "core/events/job_counter.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/store/settings_store.h"
#include "services/identity/user_tracking_facade.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/lifecycle/app_session_events.h"
#include "services/time/internet_check_facade.h"
#include "storage/prefs/device_store.h"

#include <algorithm>

// A field added to the struct stays unknown to the type description until it is listed here.
void AdFacade::InterstitialSettings::Describe(TypeBuilder<InterstitialSettings>& type) {
    type.Field("_activatedFromStart", &InterstitialSettings::_activatedFromStart);
    type.Field("_delayAfterSessionStart", &InterstitialSettings::_delayAfterSessionStart);
    type.Field("_minTimeBetweenSessionStartDelays", &InterstitialSettings::_minTimeBetweenSessionStartDelays);
    type.Field("_delayAfterFTUE", &InterstitialSettings::_delayAfterFTUE);
    type.Field("_delayAfterPreviousInterstitial", &InterstitialSettings::_delayAfterPreviousInterstitial);
    type.Field("_delayAfterPreviousInterstitialPausesBetweenSessions",
               &InterstitialSettings::_delayAfterPreviousInterstitialPausesBetweenSessions);
    type.Field("_delayAfterRewardVideo", &InterstitialSettings::_delayAfterRewardVideo);
    type.Field("_delayAfterRewardVideoPausesBetweenSessions",
               &InterstitialSettings::_delayAfterRewardVideoPausesBetweenSessions);
    type.Field("_perSessionMax", &InterstitialSettings::_perSessionMax);
    type.Field("_perDayMax", &InterstitialSettings::_perDayMax);
}

void AdFacade::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("_adPlacements", &Settings::_adPlacements);
    type.Field("_interstitialSettings", &Settings::_interstitialSettings);
    type.Field("_fullScreenAdTimeOutSecs", &Settings::_fullScreenAdTimeOutSecs);
    type.Field("_prepareOnShowIfNotReady", &Settings::_prepareOnShowIfNotReady);
    type.Field("_bannerHeightRelative", &Settings::_bannerHeightRelative);
    type.Field("_maxPrepareTimeAfterReconnectSecs", &Settings::_maxPrepareTimeAfterReconnectSecs);
}

// An entry with no adapter yet prints empty brackets, which is how it appears in the "not
// supported" error.
std::string AdFacade::RuntimePlacementData::ToString() const {
    return _placementDef.ToString() + " [" + (_adSystem ? _adSystem->_pAdSystemId() : std::string()) + "]";
}

// Created on first use and not deleted at exit, so code that runs during static destruction can
// still reach it.
AdFacade::State& AdFacade::Statics() {
    static auto* state = new State();
    return *state;
}

Ref<AdFacade>& AdFacade::Instance() {
    static Ref<AdFacade> instance;
    return instance;
}

void AdFacade::ResetStatics() {
    State& state = Statics();
    // Rebuilt in place because the local static in `Statics` is initialised once per process; the
    // address stays the same, while references to things inside the old state end here.
    state.~State();
    new (&state) State();
    Instance().Reset();
}

// Runs once, on the first lookup or in `Init`. The entries are copies, so a definition changed
// here does not alter the settings.
void AdFacade::State::BuildPlacements() {
    if (_placementsBuilt) return;
    _placementsBuilt = true;
    for (const AdPlacementDefinition& definition : _pSettings()._adPlacements) {
        // The index is taken before the entry is added, so the first placement gets 0 and the
        // second 1. Indexes stay right when the list grows, where pointers might not.
        _sRuntimePlacementDataLookup.emplace(definition._placementID, _sRuntimePlacementDataList.size());
        _sRuntimePlacementDataList.push_back({definition, nullptr});
    }
}

AdFacade::RuntimePlacementData* AdFacade::State::Find(const std::string& placementID) {
    BuildPlacements();
    auto found = _sRuntimePlacementDataLookup.find(placementID);
    return found == _sRuntimePlacementDataLookup.end() ? nullptr : &_sRuntimePlacementDataList[found->second];
}

// Returns the runtime copy that `ChooseAdSystem` reads, which is why `SetPreferredAdSystem` can
// write its choice through this pointer. An unknown id gives null.
AdPlacementDefinition* AdFacade::FindDefinition(const std::string& placementID) {
    RuntimePlacementData* entry = Statics().Find(placementID);
    return entry ? &entry->_placementDef : nullptr;
}

const AdFacade::Settings& AdFacade::_pSettings() {
    State& state = Statics();
    if (!state._sSettings) {
        // A copy, so that remote configuration never touches the asset itself.
        auto asset = Resources::Load<SettingsAsset>("AdFacadeSettings");
        // With no asset the defaults apply: no placements, interstitials not activated from the
        // start and no caps.
        state._sSettings = asset ? asset->_data : Settings();
    }
    return *state._sSettings;
}

const std::vector<IAdSystem*>& AdFacade::_pActiveSystems() {
    return Statics()._sActiveSystems;
}

float AdFacade::_pLastInterstitialsDelay() {
    return Statics()._lastInterstitialsDelay;
}

const std::string& AdFacade::_pLastInterstitialsDelayReason() {
    return Statics()._lastInterstitialsDelayReason;
}

bool AdFacade::_pShouldBeShowingBanner() {
    return Statics()._wantBannerAd && !Statics()._isBlockingBannerAd;
}

bool AdFacade::_pHasUserAge() {
    return Statics()._userAge.has_value();
}

// -1 means no age is known. `_pIsPlayerAdultAge` therefore asks `_pHasUserAge` first; 15 is not
// adult, 16 is.
int AdFacade::_pUserAge() {
    return Statics()._userAge.value_or(-1);
}

Event<EAdType>& AdFacade::_OnAdTypeShown() {
    return Statics()._onAdTypeShown;
}

Event<>& AdFacade::_OnBeginFullScreenAd() {
    return Statics()._onBeginFullScreenAd;
}

Event<>& AdFacade::_OnEndFullScreenAd() {
    return Statics()._onEndFullScreenAd;
}

Event<std::string, EAdType, IAdSystem*, EAdResult>& AdFacade::_OnAdResult() {
    return Statics()._onAdResult;
}

AdRevenueEvent& AdFacade::_OnAdRevenue() {
    return Statics()._onAdRevenue;
}

bool AdFacade::_pHasAnyMainAdSystem() {
    return !Statics()._sMainSystems.empty();
}

// --- creation and start-up

void AdFacade::OnCreate() {
    // A second facade removes its own object and leaves the first one registered.
    if (_pInstance() && _pInstance() != this) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Object().Destroy();
        return;
    }
    Instance() = this;
    // Looks the instance up at call time instead of capturing `this`, so it answers false once the
    // facade is gone.
    AppOpenCloseEvents::IsShowingFullScreenAd() = [] { return _pIsShowingFullScreenAd(); };
}

void AdFacade::OnDestroy() {
    // The check keeps a rejected duplicate from clearing the reference to the real instance.
    if (_pInstance() == this) Instance().Reset();
}

void AdFacade::OnStartInitialising() {
    // Set before `Init`, which can complete before it returns; the other order would overwrite
    // FINISHED and leave start-up waiting.
    _initState = InitialisationState::INITIALISING;
    Init([this] { _initState = InitialisationState::FINISHED; });
}

void AdFacade::Init(std::function<void()> onComplete) {
    Log::Info("{}Init", LOG_TAG);
    State& state = Statics();
    _pSettings();
    state.BuildPlacements();
    AdControllerBase::SetPrepareOnShowIfNotReady(_pSettings()._prepareOnShowIfNotReady);

    SettingsStore& store = DeviceStore::Get();
    // The age saved by `SetAge` in an earlier run; read before the adapters are set up so that
    // they receive it ahead of `Initialise`.
    if (store.HasKey(USER_AGE_KEY)) state._userAge = store.GetInt(USER_AGE_KEY);

    std::vector<IAdSystem*> found;
    Object().GetComponentsInChildren(found);
    for (IAdSystem* system : found) {
        auto* component = dynamic_cast<Component*>(system);
        if (!system->_pWantActive()) {
            if (component) component->Object().SetActive(false);
            continue;
        }
        // An adapter may already be listed through `RegisterExternalAdSystem`; adding it twice
        // would initialise it twice.
        if (std::find(state._sActiveSystems.begin(), state._sActiveSystems.end(), system) !=
            state._sActiveSystems.end())
            continue;
        state._sActiveSystems.push_back(system);
        // An adapter counts as main when the object it sits on is named in `_mainAdSystems`.
        // Others stay active but are used just for placements that prefer them.
        bool isMain = component && std::any_of(_mainAdSystems.begin(), _mainAdSystems.end(),
                                               [&](const auto& main) { return main.Get() == &component->Object(); });
        if (isMain) state._sMainSystems.push_back(system);
    }
    Log::Info("{}Active system count: {}", LOG_TAG, state._sActiveSystems.size());
    Log::Info("{}Main system count: {}", LOG_TAG, state._sMainSystems.size());

    int consent = EnumInt(UserTrackingFacade::_pUserConsent());
    // Age and consent go in before `Initialise`, so an adapter knows both when it starts its
    // network.
    for (IAdSystem* system : state._sActiveSystems) {
        if (state._userAge) system->SetUserAge(*state._userAge);
        system->SetUserConsent(consent);
    }
    UserTrackingFacade::_OnUserConsentStateChanged().Subscribe(*this, [] {
        int changed = EnumInt(UserTrackingFacade::_pUserConsent());
        // Walks the list as it is when the consent changes, so adapters registered after this
        // point are told too.
        for (IAdSystem* system : Statics()._sActiveSystems) system->SetUserConsent(changed);
    });

    // Adapters may answer after the facade has been destroyed, so the finishing step goes through
    // a reference it can test instead of using `this`.
    Ref<AdFacade> self = this;
    auto finished = [self, onComplete = std::move(onComplete)]() mutable {
        AdFacade* facade = self.Get();
        // Stops when the facade is gone, and keeps a second run from subscribing to the revenue
        // events twice.
        if (!facade || facade->_isInitialized) return;
        State& state = Statics();
        for (IAdSystem* system : state._sActiveSystems)
            system->_pOnAdRevenue().Subscribe(*facade, [](std::string platform, std::string currency,
                                                          std::optional<double> value, AdRevenueExtraData extra) {
                Log::Info("{}OnAdRevenue: {}, {} {}", LOG_TAG, platform, value ? std::to_string(*value) : "", currency);
                Statics()._onAdRevenue.Raise(platform, currency, value, extra);
            });
        facade->InitExtras();
        facade->_isInitialized = true;
        // Preparation waits until here because an adapter should not be asked for ads before it
        // has answered its start-up call. `onComplete` follows, so start-up is reported as
        // finished after these requests have gone out.
        for (RuntimePlacementData& entry : state._sRuntimePlacementDataList)
            if (entry._placementDef._prepareOnInit) PreparePlacement(entry._placementDef._placementID);
        if (onComplete) onComplete();
    };
    auto counter = std::make_shared<JobCounter>(std::move(finished));
    // An extra job held open during the loop. Adapters that answer inside `Initialise` would
    // otherwise bring the count to zero too early: with two of them it goes 1, 2, 1, 2, 1 and
    // reaches 0 at the closing `EndJob` below.
    counter->BeginJob();
    // Iterates over a copy, since an adapter's start-up may register another adapter and change
    // the list.
    for (IAdSystem* system : std::vector<IAdSystem*>(state._sActiveSystems)) {
        counter->BeginJob();
        // False means no answer is awaited from this adapter, so its job ends here; otherwise the
        // counter would never finish.
        if (!system->Initialise([counter] { counter->EndJob(); })) counter->EndJob();
    }
    CreateDebugMenus();
    counter->EndJob();
}

void AdFacade::InitExtras() {
    Log::Info("{}Init_Extras", LOG_TAG);
    State& state = Statics();
    // A false setting leaves the flag as it is and does not switch interstitials off again.
    if (_pSettings()._interstitialSettings._activatedFromStart) state._haveInterstitialsBeenActivated._pValue(true);
    // A session that began before this point has already raised its event, so it is handled by
    // hand; subscribing afterwards keeps it from being handled twice.
    if (AppSessionEvents::_pHasAlreadyBegunNewSession()) OnBeginSession();
    AppSessionEvents::_pOnBeginSession().Subscribe(*this, [this] { OnBeginSession(); });
}

void AdFacade::OnUpdate() {
    if (!_isInitialized) return;
    // The time-out of a running full-screen show advances here, frame by frame, so it needs the
    // facade to be updated.
    UpdateFullScreenAd(Time::Delta());
    CheckShowHideBannerAd();
}

// Adapters that are null, do not want to be active or are already listed are left out. One
// registered before `Init` is merely listed, and `Init` sets it up with the rest.
void AdFacade::RegisterExternalAdSystem(IAdSystem* adSystem, bool isMainSystem) {
    Log::Info("{}RegisterExternalAdSystem: {}", LOG_TAG, adSystem ? adSystem->_pAdSystemId() : "null");
    State& state = Statics();
    if (!adSystem || !adSystem->_pWantActive()) return;
    if (std::find(state._sActiveSystems.begin(), state._sActiveSystems.end(), adSystem) != state._sActiveSystems.end())
        return;
    state._sActiveSystems.push_back(adSystem);
    if (isMainSystem) state._sMainSystems.push_back(adSystem);
    // `Init` has passed, so its steps are repeated here in the same order: age, consent, start. No
    // callback is given because nothing waits for this adapter.
    if (AdFacade* facade = _pInstance(); facade && facade->_isInitialized) {
        if (state._userAge) adSystem->SetUserAge(*state._userAge);
        adSystem->SetUserConsent(EnumInt(UserTrackingFacade::_pUserConsent()));
        adSystem->Initialise(nullptr);
    }
}

// --- choosing an adapter

IAdSystem* AdFacade::ChooseAdSystem(AdPlacementDefinition& definition, bool clearCache) {
    // A placement's own preference wins over the cache and the main adapters, and is returned
    // without asking whether it supports the ad type.
    if (definition._pPreferredAdSystem) return definition._pPreferredAdSystem;
    // Remembers just the last placement looked up. A null result does not count as cached, so a
    // failed search is repeated and can find an adapter registered in the meantime.
    if (!clearCache && _cachedPlacementID == definition._placementID && _cachedAdSystem) return _cachedAdSystem;
    IAdSystem* chosen = nullptr;
    // The first main adapter in list order that supports the type wins, so the order in
    // `_sMainSystems` matters.
    for (IAdSystem* system : Statics()._sMainSystems)
        if (system && system->SupportsAdType(definition._adType)) {
            chosen = system;
            break;
        }
    _cachedPlacementID = definition._placementID;
    _cachedAdSystem = chosen;
    return chosen;
}

// Binds the chosen adapter to the entry, so later calls for this placement reach the one that
// prepared it. A preference set after the binding takes effect when the binding is cleared or
// `clearCache` is passed.
IAdSystem* AdFacade::ChooseAdSystem(RuntimePlacementData& entry, bool clearCache) {
    if (clearCache || !entry._adSystem) entry._adSystem = ChooseAdSystem(entry._placementDef, clearCache);
    return entry._adSystem;
}

bool AdFacade::IsPlacementSupported(const std::string& placementID) {
    AdFacade* facade = _pInstance();
    RuntimePlacementData* entry = Statics().Find(placementID);
    if (!facade || !entry) return false;
    // Asks with the definition instead of the entry, so a mere question does not bind an adapter
    // to the placement.
    return entry->_adSystem || facade->ChooseAdSystem(entry->_placementDef, false);
}

bool AdFacade::IsPlacementReady(const std::string& placementID) {
    AdFacade* facade = _pInstance();
    RuntimePlacementData* entry = Statics().Find(placementID);
    if (!facade || !entry) return false;
    // Uses the bound adapter, since that one may hold the loaded ad; without one it looks up a
    // candidate and leaves the entry unbound.
    IAdSystem* system = entry->_adSystem ? entry->_adSystem : facade->ChooseAdSystem(entry->_placementDef, false);
    return system && AdSystemExtensions::IsAdReady(*system, entry->_placementDef);
}

bool AdFacade::IsPlacementShowing(const std::string& placementID) {
    RuntimePlacementData* entry = Statics().Find(placementID);
    // A placement without a bound adapter counts as not showing, so none is chosen here.
    if (!_pInstance() || !entry || !entry->_adSystem) return false;
    return AdSystemExtensions::IsAdShowing(*entry->_adSystem, entry->_placementDef);
}

void AdFacade::PreparePlacement(const std::string& placementID) {
    AdFacade* facade = _pInstance();
    if (!facade) return;
    Log::Info("{}PreparePlacement: {}", LOG_TAG, placementID);
    RuntimePlacementData* entry = Statics().Find(placementID);
    if (!entry) {
        Log::Error("{}PreparePlacement: Placement data not found: {}", LOG_TAG, placementID);
        return;
    }
    // Passing the entry binds the adapter, unlike the readiness and support questions above.
    if (IAdSystem* system = facade->ChooseAdSystem(*entry, false))
        system->PreparePlacement(entry->_placementDef);
    else
        Log::Error("{}PrepareAd: Placement '{}' is not supported", LOG_TAG, entry->ToString());
}

void AdFacade::NotifyPlacementError(const std::string& placementID, EAdResult errorCode) {
    if (!_pInstance()) return;
    Log::Info("{}NotifyPlacementError: {}, {}", LOG_TAG, placementID, errorCode);
    RuntimePlacementData* entry = Statics().Find(placementID);
    if (!entry)
        Log::Error("{}NotifyPlacementError: Placement data not found: {}", LOG_TAG, placementID);
    else if (!entry->_adSystem)
        Log::Error("{}Placement '{}' has no ad system assigned", LOG_TAG, entry->ToString());
    else
        entry->_adSystem->OnPlacementError(entry->_placementDef, errorCode);
}

void AdFacade::HideBanner(const std::string& placementID) {
    if (!_pInstance()) return;
    Log::Info("{}HideBanner: {}", LOG_TAG, placementID);
    RuntimePlacementData* entry = Statics().Find(placementID);
    // Ids that are unknown, not banners or not bound to an adapter are ignored without an error.
    if (!entry || entry->_placementDef._adType != EAdType::BANNER || !entry->_adSystem) return;
    entry->_adSystem->HideBanner(entry->_placementDef);
    // Unbinds the adapter, so the next preparation chooses again and can pick up a changed
    // preference.
    entry->_adSystem = nullptr;
}

bool AdFacade::_pHasPersonalizedAdConsentAnswer() {
    return UserTrackingFacade::_pIsUserConsentDetermined();
}

bool AdFacade::_pHasPersonalizedAdConsent() {
    return UserTrackingFacade::_pIsUserConsentGiven();
}

bool AdFacade::_pIsShowingFullScreenAd() {
    AdFacade* facade = _pInstance();
    return facade && facade->_isShowingFullScreenAd;
}

void AdFacade::SetAge(int age) {
    Log::Info("{}SetAge: {}", LOG_TAG, age);
    Statics()._userAge = age;
    DeviceStore::Get().SetInt(USER_AGE_KEY, age);
    // Written out at once, so the age does not depend on a later flush. Adapters that register
    // afterwards take it from `_userAge`.
    DeviceStore::Flush();
    for (IAdSystem* system : Statics()._sActiveSystems) system->SetUserAge(age);
}
