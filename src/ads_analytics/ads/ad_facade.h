#pragma once
// The one way the game shows ads. The facade is a start-up step that finds the ad-network adapters (`IAdSystem`)
// on its own object and its children, initialises them, and routes each named placement to one of them. On top of
// the routing it paces interstitials: an activation switch, holds while a tutorial runs or while other code asks,
// caps per day and per session, and delays after a session start, a tutorial, an interstitial and a rewarded
// video, some in wall-clock time and some in time spent in the app. A full-screen show that never reports back is
// ended after a time-out, so that nobody waits on it for ever.
//
//     AdFacade::ShowPlacement("daily_spin", [](EAdResult result) { ... });     // one result, always
//     AdFacade::CheckShowInterstitial("post_game_pre_rewards", [](EAdResult) { GoOn(); });
//     AdFacade::BlockInterstitials(*this);  ...  AdFacade::UnblockInterstitials(*this);
//
// Nearly everything is static and works on the one instance; what needs the instance does nothing without it.
#include "ads_analytics/ads/ad_types.h"
#include "core/events/boolean_state_requests.h"
#include "core/singletons/resources.h"
#include "core/startup/initialisation.h"
#include "platform/base/date_time.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SafeTimer;

class AdFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view LOG_TAG = "[AdFacade] ";
    static constexpr int CHILD_AGE_MAX_ROW = 15;
    static constexpr std::string_view USER_AGE_KEY = "AF_UA";
    // The longest a full-screen show may stay unresolved when the settings give no positive time-out of their own.
    static constexpr float DEFAULT_FULL_SCREEN_AD_TIME_OUT_SECS = 120;

    QUIBBO_NESTED_ENUM(EInterstitialBlockedReason, int, NULL_ = 0, NOT_ACTIVATED = 1, FTUE_ACTIVE = 2,
                       FULL_SCREEN_AD = 4, PER_DAY_COUNT = 6, PER_SESSION_COUNT = 7, DELAY = 8, EXTERNAL = 9)

    struct InterstitialSettings {
        bool _activatedFromStart = false;
        float _delayAfterSessionStart = 0;
        double _minTimeBetweenSessionStartDelays = 0;
        float _delayAfterFTUE = 0;
        float _delayAfterPreviousInterstitial = 0;
        bool _delayAfterPreviousInterstitialPausesBetweenSessions = false;
        float _delayAfterRewardVideo = 0;
        bool _delayAfterRewardVideoPausesBetweenSessions = false;
        int _perSessionMax = -1;  // negative: no cap
        int _perDayMax = -1;

        void Copy(const InterstitialSettings& src) { *this = src; }
        static void Describe(TypeBuilder<InterstitialSettings>& type);
    };

    struct Settings {
        std::vector<AdPlacementDefinition> _adPlacements;
        InterstitialSettings _interstitialSettings;
        float _fullScreenAdTimeOutSecs = -1;
        bool _prepareOnShowIfNotReady = false;
        float _bannerHeightRelative = 0.05f;
        float _maxPrepareTimeAfterReconnectSecs = 8;
        static void Describe(TypeBuilder<Settings>& type);
    };

    // The data asset "AdFacadeSettings".
    struct SettingsAsset : CopyableAsset<SettingsAsset> {
        Settings _data;
        static void Describe(TypeBuilder<SettingsAsset>& type) { type.Field("_data", &SettingsAsset::_data); }
    };

    struct RuntimePlacementData {
        AdPlacementDefinition _placementDef;
        IAdSystem* _adSystem = nullptr;
        std::string ToString() const;
    };

    // --- the instance and its adapters
    static AdFacade* _pInstance() { return Instance().Get(); }
    static bool _pExists() { return _pInstance() != nullptr; }
    static const Settings& _pSettings();
    static bool _pHasAnyMainAdSystem();
    static bool _pHasAnyActiveAdSystem() { return !_pActiveSystems().empty(); }
    static const std::vector<IAdSystem*>& _pActiveSystems();
    static void RegisterExternalAdSystem(IAdSystem* adSystem, bool isMainSystem);
    template <typename T>
    static void SetPreferredAdSystem(const std::string& placementID);

    // --- placements
    static bool IsPlacementSupported(const std::string& placementID);
    static bool IsPlacementReady(const std::string& placementID);
    static bool IsPlacementShowing(const std::string& placementID);
    static void PreparePlacement(const std::string& placementID);
    static void ShowPlacement(const std::string& placementID, DAdResultCallback onResult = {});
    static void HideBanner(const std::string& placementID);
    static void NotifyPlacementError(const std::string& placementID, EAdResult errorCode);
    // The definition of a placement id, or none.
    static AdPlacementDefinition* FindDefinition(const std::string& placementID);

    // --- interstitial pacing
    static void CheckShowInterstitial(const std::string& placementID, DAdResultCallback onContinue = {});
    static void ActivateInterstitials();
    static void DelayNextInterstitial(float seconds, bool pauseBetweenSessions, const std::string& reason);
    static void ResetInterstitialDelays(bool resetRealtime, bool resetTimeInApp);
    static void SetInterstitialParams(const InterstitialSettings& newParams);
    static void OnBeginFtue(const Tracked& source, const std::string& sourceText);
    static void OnEndFtue(const Tracked& source, const std::string& sourceText);
    static void BlockInterstitials(const Tracked& blocker, const std::string& blockerText = "");
    static void UnblockInterstitials(const Tracked& blocker, const std::string& blockerText = "");
    static bool _pIsInterstitialAdBlocked() {
        return _pInterstitialBlockedReasonStatic() != EInterstitialBlockedReason::NULL_;
    }
    static EInterstitialBlockedReason _pInterstitialBlockedReasonStatic();
    static bool _pHaveInterstitialsBeenActivated();
    static double _pSecondsUntilNextInterstitial();
    static double _pRealtimeTimerUntilInterstitial();
    static float _pInAppTimerUntilInterstitial();
    static int _pInterstitialPerSessionCount();
    static int _pInterstitialPerDayCount();
    static TimeSpan _pTimeSinceLastSessionStartDelay();
    static float _pLastInterstitialsDelay();
    static const std::string& _pLastInterstitialsDelayReason();

    // --- banner
    static void ShowBanner();
    static void HideBanner();
    static void BlockBanner(const Tracked& blocker, const std::string& blockerText = "");
    static void UnblockBanner(const Tracked& blocker, const std::string& blockerText = "");
    static bool _pShouldBeShowingBanner();
    static float _pBannerHeightRelative();
    // The banner's height in the window's pixels.
    static float _pBannerHeightScreenSpace();

    // --- the player
    static void SetAge(int age);
    static bool _pHasUserAge();
    static int _pUserAge();
    static bool _pIsPlayerAdultAge() { return _pHasUserAge() && _pUserAge() > CHILD_AGE_MAX_ROW; }
    static bool _pShouldAskAdPermission() { return _pIsPlayerAdultAge(); }
    static bool _pHasPersonalizedAdConsentAnswer();
    static bool _pHasPersonalizedAdConsent();
    static bool _pIsShowingFullScreenAd();

    // --- events
    static Event<EAdType>& _OnAdTypeShown();
    static Event<>& _OnBeginFullScreenAd();
    static Event<>& _OnEndFullScreenAd();
    static Event<std::string, EAdType, IAdSystem*, EAdResult>& _OnAdResult();
    static AdRevenueEvent& _OnAdRevenue();

    // --- remote configuration: applies the section "AdFacade"; true when any value changed.
    static bool ProcessConfigData(const class JsonNode& configData);
    // Once when the app loads: applies the remote section after the first scene, now or once the data is ready.
    static void StaticInit();

    // Forgets everything static; for tests, which run each in a fresh process but may build several facades.
    static void ResetStatics();

    // Set by the scene: the child objects whose adapters may serve any placement, in order of preference.
    std::vector<Ref<SceneObject>> _mainAdSystems;

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }
    bool _pIsInitialized() const { return _isInitialized; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct State;
    static State& Statics();
    static Ref<AdFacade>& Instance();

    void Init(std::function<void()> onComplete);
    // "AdFacade" with its pages "Placements" and "Interstitials", as a core page of the developer menu.
    static void CreateDebugMenus();
    void InitExtras();
    void OnBeginSession();
    void CheckDay();
    IAdSystem* ChooseAdSystem(AdPlacementDefinition& definition, bool clearCache);
    IAdSystem* ChooseAdSystem(RuntimePlacementData& entry, bool clearCache);
    void ShowEntry(RuntimePlacementData& entry, DAdResultCallback onResult);
    void OnShowResult(const std::string& placementID, EAdType type, IAdSystem* adSystem, EAdResult result,
                      const DAdResultCallback& onResult);
    void PassOnNoAdResult(const std::string& placementID, EAdResult result, DAdResultCallback onResult);
    void BeginFullScreenAd(const std::string& placementID);
    void EndFullScreenAd(RuntimePlacementData* entry);
    void UpdateFullScreenAd(float dt);
    void CheckShowHideBannerAd();
    EInterstitialBlockedReason _pInterstitialBlockedReason();
    DateTime _pInterstitialsDelayedRealtimeTimestamp();

    std::string _cachedPlacementID;
    IAdSystem* _cachedAdSystem = nullptr;
    bool _isShowingFullScreenAd = false;
    std::string _fullScreenAdPlacementID;
    float _fullScreenAdTimer = 0;
    // The running full-screen show: when the time-out has to end it, the adapter's late answer is ignored.
    std::shared_ptr<bool> _fullScreenShowDone;
    DAdResultCallback _fullScreenShowEnd;
    bool _isInitialized = false;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    EInterstitialBlockedReason _lastInterstitialBlockedReason = EInterstitialBlockedReason::NULL_;
    BooleanStateRequests::Context _sessionSubscriber{"AdFacade"};
};

template <typename T>
void AdFacade::SetPreferredAdSystem(const std::string& placementID) {
    Log::Info("{}SetPreferredAdSystem: {} --> {}", LOG_TAG, placementID, TypeShortName<T>());
    T* found = nullptr;
    for (IAdSystem* system : _pActiveSystems())
        if ((found = dynamic_cast<T*>(system))) break;
    if (AdPlacementDefinition* definition = FindDefinition(placementID); definition && found)
        definition->_pPreferredAdSystem = found;
}
