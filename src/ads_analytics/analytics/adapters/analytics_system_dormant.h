#pragma once
// The analytics adapters that never ask to be active. The scene may hold them and the facade can find them by id,
// but the game sends nothing through them. They differ only in the data of one row each (id, global-data
// handling, what starting and consent do, whether a custom handler answers events); the few operations some of
// them have beyond the interface are kept as their service's small bookkeeping, and nothing in the game calls
// them.
#include "ads_analytics/analytics/analytics_system.h"
#include "platform/base/event.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"
#include "storage/prefs/player_prefs_value.h"
#include "storage/savedata/save_data_dictionary.h"

#include <map>
#include <memory>
#include <string>

struct DormantAnalyticsRow {
    enum class Start { Fails, CompletesAtOnce, EnablesEngineService };
    enum class Consent { Ignored, NotImplemented };
    enum class Events { Refused, CustomHandler };
    std::string_view id;
    EGlobalDataHandling globalData = EGlobalDataHandling::NONE;
    Start start = Start::Fails;
    Consent consent = Consent::Ignored;
    Events events = Events::Refused;
};

class DormantAnalyticsSystem : public Component, public IAnalyticsSystem {
public:
    using DCustomEventHandler = std::function<bool(const std::string&, const AnalyticsEventData&)>;

    std::string _pSystemID() const override { return std::string(_row.id); }
    bool _pWantActive() const override { return false; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return _row.globalData; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    void SetUserConsent(std::optional<bool> hasConsent) override;
    void SetGlobalData(const std::string&, const AnalyticsValue&) override {}
    void SetAllGlobalData(const AnalyticsEventData&) override {}
    bool CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) override;

    // Whether the engine's own analytics service was switched on by the adapter that does so.
    static bool _pEngineAnalyticsEnabled();

protected:
    explicit DormantAnalyticsSystem(const DormantAnalyticsRow& row, DCustomEventHandler* handler = nullptr)
        : _row(row), _handler(handler) {}

private:
    const DormantAnalyticsRow& _row;
    DCustomEventHandler* _handler;
};

// Adapters of which one instance at a time may exist: a second logs "[Class] Instance already exists" and removes
// itself.
template <typename T>
class SingleInstanceDormant : public DormantAnalyticsSystem {
public:
    static T* _pInstance() { return Instance().Get(); }

protected:
    using DormantAnalyticsSystem::DormantAnalyticsSystem;
    void OnCreate() override;
    void OnDestroy() override {
        if (Instance().Get() == this) Instance() = nullptr;
    }

private:
    static Ref<T>& Instance() {
        static Ref<T> instance;
        return instance;
    }
};

namespace DormantAnalyticsRows {
extern const DormantAnalyticsRow Adjust, Amplitude, AppsFlyer, DeltaDNA, Firebase, Flurry, GameAnalytics, Internal,
    LionKit, LionSuite, Singular, EngineAnalytics;
}

class AnalyticsSystem_Adjust : public DormantAnalyticsSystem {
public:
    QUIBBO_NESTED_ENUM(EAdjustEnvironment, int, SANDBOX = 0, PRODUCTION = 1)
    AnalyticsSystem_Adjust() : DormantAnalyticsSystem(DormantAnalyticsRows::Adjust) {}
    void InitAdjust(const std::string&) {}
    std::string _appTokenAndroid, _appTokenIos;
    EAdjustEnvironment _environmentInternal = EAdjustEnvironment::SANDBOX;
    EAdjustEnvironment _environmentSubmission = EAdjustEnvironment::PRODUCTION;
};

class AnalyticsSystem_Amplitude : public DormantAnalyticsSystem {
public:
    AnalyticsSystem_Amplitude() : DormantAnalyticsSystem(DormantAnalyticsRows::Amplitude) {}
    std::string _apiKey;
    bool _trackSessionEvents = false;
};

class AnalyticsSystem_AppsFlyer : public SingleInstanceDormant<AnalyticsSystem_AppsFlyer> {
public:
    AnalyticsSystem_AppsFlyer() : SingleInstanceDormant(DormantAnalyticsRows::AppsFlyer) {}
    // The persisted conversion data; none without an instance, where writing does nothing.
    static std::optional<std::string> _pConversionData();
    static void _pConversionData(const std::optional<std::string>& data);
    static Event<std::string>& _OnConversionDataReceived();
    static std::string _pAndroidBundleId();
    void SendTutorialCompleteEvent() {}
    static std::map<std::string, std::string> CopyEventDataFrom(const AnalyticsEventData& eventData);
    // Stops waiting for conversion data and calls the pending start callback once: when the wait runs out, or the
    // answer is known. Nothing in the game starts the wait.
    void WaitForConversionData(float seconds, std::function<void()> onDone);

    std::string _serviceKey, _appleAppId;
    float _conversionDataWaitSecs = 0;
    bool _setCustomUserId = false;

protected:
    void OnUpdate() override;

private:
    PlayerPrefsValue<std::optional<std::string>> _conversionData{"AnFcAF_CD", StoreValues::GetNullableString,
                                                                 StoreValues::SetNullableString, std::nullopt, true};
    float _waitLeft = 0;
    std::function<void()> _pendingStart;
};

class AnalyticsSystem_DeltaDNA : public DormantAnalyticsSystem {
public:
    AnalyticsSystem_DeltaDNA() : DormantAnalyticsSystem(DormantAnalyticsRows::DeltaDNA) {}
};

class AnalyticsSystem_Firebase : public SingleInstanceDormant<AnalyticsSystem_Firebase> {
public:
    AnalyticsSystem_Firebase() : SingleInstanceDormant(DormantAnalyticsRows::Firebase) {}
    static void SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                 const std::string& adUnitName, const std::string& adFormat,
                                 const std::string& currency, double value);
    bool _setUserId = false;
};

class AnalyticsSystem_Flurry : public DormantAnalyticsSystem {
public:
    AnalyticsSystem_Flurry() : DormantAnalyticsSystem(DormantAnalyticsRows::Flurry) {}
    static std::map<std::string, std::string> CopyEventDataFrom(const AnalyticsEventData& eventData) {
        return AnalyticsSystem_AppsFlyer::CopyEventDataFrom(eventData);
    }
    std::string _apiKeyAndroid, _apiKeyIos;
    bool _crashReporting = false, _logEnabled = false;
    int _logLevel = 0;
};

class AnalyticsSystem_GameAnalytics : public DormantAnalyticsSystem {
public:
    QUIBBO_NESTED_ENUM(EProgressionEvent, int, UNDEFINED = 0, START = 1, COMPLETE = 2, FAILED = 3)
    static constexpr size_t MAX_DESIGN_EVENT_NAME_SEG_LENGTH = 16;
    AnalyticsSystem_GameAnalytics() : DormantAnalyticsSystem(DormantAnalyticsRows::GameAnalytics, &Handler()) {}
    static void SetCustomEventHandler(DCustomEventHandler handler) { Handler() = std::move(handler); }
    static bool SendCustomEvent(const std::string& eventId, const AnalyticsEventData& eventData);
    // The non-empty segments, each cut to 16 characters, joined by ":".
    static std::string DesignEventName(std::initializer_list<std::string_view> segments);
    static bool SendDesignEvent(std::initializer_list<std::string_view> segments, std::optional<float> value = {});
    static bool SendProgressionEvent(EProgressionEvent, std::initializer_list<std::string_view>,
                                     std::optional<int> = {}) {
        return false;
    }
    static bool SendRewardAdWatchedEvent(const std::string&) { return false; }
    bool _setCustomId = false;

private:
    static DCustomEventHandler& Handler();
};

class AnalyticsSystem_Internal : public DormantAnalyticsSystem {
public:
    AnalyticsSystem_Internal() : DormantAnalyticsSystem(DormantAnalyticsRows::Internal) {}
};

class AnalyticsSystem_LionKit : public SingleInstanceDormant<AnalyticsSystem_LionKit> {
public:
    AnalyticsSystem_LionKit() : SingleInstanceDormant(DormantAnalyticsRows::LionKit) {}
    // Every global pair into the map; a key already there is replaced after a warning.
    static void AddGlobalDataToDict(std::map<std::string, AnalyticsValue>& dict);
    void LevelComplete(const AnalyticsEventData&) {}
};

class AnalyticsSystem_LionSuite : public SingleInstanceDormant<AnalyticsSystem_LionSuite> {
public:
    AnalyticsSystem_LionSuite() : SingleInstanceDormant(DormantAnalyticsRows::LionSuite, &Handler()) {}
    static void SetCustomEventHandler(DCustomEventHandler handler) { Handler() = std::move(handler); }
    void GameStart() {}
    // Each gives the attempt number: the level's losses + 1. A failed level counts one more loss.
    int LevelStart(int level, std::optional<int> score = {});
    int LevelRestart(int level, std::optional<int> score = {});
    int LevelComplete(int level, std::optional<int> score = {});
    int LevelFail(int level, std::optional<int> score = {});

private:
    static DCustomEventHandler& Handler();
    int Attempt(int level);
    std::unique_ptr<SaveDataDictionary<int, int>> _levelLosses;
};

class AnalyticsSystem_Singular : public DormantAnalyticsSystem {
public:
    AnalyticsSystem_Singular() : DormantAnalyticsSystem(DormantAnalyticsRows::Singular) {}
    void SetCustomUserID(const std::string&) {}
    void SetGlobalProperty(const std::string&, const std::string&) {}
    std::string _socialAppId;
    bool _adNetworkAttribution = false;
};

class AnalyticsSystem_EngineAnalytics : public DormantAnalyticsSystem {
public:
    AnalyticsSystem_EngineAnalytics() : DormantAnalyticsSystem(DormantAnalyticsRows::EngineAnalytics) {}
};

template <typename T>
void SingleInstanceDormant<T>::OnCreate() {
    if (Instance() && Instance().Get() != this) {
        Log::Info("[{}] Instance already exists", TypeShortName<T>());
        Destroy();
        return;
    }
    Instance() = static_cast<T*>(this);
}
