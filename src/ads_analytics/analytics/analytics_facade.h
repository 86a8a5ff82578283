#pragma once
// The one place through which the game reports analytics events. A start-up step that initialises the analytics
// adapters (`IAnalyticsSystem`) on its own object and its children, then sends the events held so far, and only
// then reports itself finished. Each event goes to one given adapter or to the main adapters chosen in the scene,
// with the global data (pairs that go with every event) handed to each adapter as that adapter asks. Events sent
// before the facade is ready wait in a queue that is kept across runs.
//
//     AnalyticsFacade::SendOrQueueCustomEvent("Level_Complete", {{"Level", 12}, {"Stars", 3}});
//     AnalyticsFacade::SetGlobalData("REMOTE_CONFIG_ID", std::string("b"));
//
// The queue and the global data are static: they live from app load to app end, whether or not a facade exists.
#include "ads_analytics/analytics/analytics_system.h"
#include "ads_analytics/analytics/custom_event_queue.h"
#include "core/startup/initialisation.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnalyticsFacade : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view LOG_TAG = "[AnalyticsFacade] ";
    static constexpr std::string_view QUEUE_ID = "AnalyticsFacade";
    // No adapter holds start-up longer than this, in real seconds; one that answers later is counted ready anyway.
    static constexpr float MAX_ADAPTER_INIT_SECS = 4;

    static AnalyticsFacade* _pInstance() { return Instance().Get(); }

    // The game's entry point: dropped when disabled, sent when initialised, held otherwise.
    static void SendOrQueueCustomEvent(const std::string& eventId, const AnalyticsEventData& eventData = {},
                                       IAnalyticsSystem* specificSystem = nullptr);
    // Sends now, to the given adapter or to the main ones.
    static void CustomEvent(const std::string& eventId, const AnalyticsEventData* eventData,
                            IAnalyticsSystem* specificSystem);
    template <typename SystemT>
    static void CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData);
    // Sets, or with none removes, one global pair.
    static void SetGlobalData(const std::string& key, const AnalyticsValue& value);
    template <typename T>
    static T* GetAnalyticsSystem();
    static IAnalyticsSystem* FindActiveSystem(const std::string& systemId);

    // Reads one parameter of an expected type, for adapters: the value, none for a present none, else the fallback.
    template <typename ParamT>
    static std::optional<ParamT> GetEventParamValue(const AnalyticsEventData& eventParams, const std::string& paramName,
                                                    bool isErrorIfMissing, std::optional<ParamT> valueIfMissing);

    static bool _pIsDisabled();
    static bool _pIsInitialized();
    static const AnalyticsEventData& _pGlobalData() { return Statics()._sGlobalData; }
    static CustomEventQueue& _pCustomEventQueue() { return Statics()._sCustomEventQueue; }
    static std::string EventToPrettyString(const std::string& eventId, const AnalyticsEventData& eventData,
                                           const std::string& systemId = "");

    // Once when the app loads: the held events are loaded at every app open and saved at every close.
    static void StaticInit();
    // Forgets the queue and the global data; for tests.
    static void ResetStatics();

    // Set by the scene.
    std::vector<Ref<SceneObject>> _mainEventSystems;
    bool _disableAnalytics = false;
    float _queuedEventSpacingSecs = 0;

    const std::vector<IAnalyticsSystem*>& _pActiveSystems() const { return _activeSystems; }

    InitialisationState _pInitialisationState() const override { return _initQueueState; }
    void _pInitialisationState(InitialisationState state) override { _initQueueState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct State {
        CustomEventQueue _sCustomEventQueue{std::string(QUEUE_ID)};
        AnalyticsEventData _sGlobalData;
        bool hooked = false;
    };
    static State& Statics() {
        static State state;
        return state;
    }
    static Ref<AnalyticsFacade>& Instance();

    void SendEvent(const std::string& eventId, const AnalyticsEventData* eventData, IAnalyticsSystem* specificSystem);
    void SetUserConsent();
    void OnInitialised();

    std::vector<IAnalyticsSystem*> _mainEventSystemsInt;
    std::vector<IAnalyticsSystem*> _activeSystems;
    bool _isInitialized = false;
    InitialisationState _initQueueState = InitialisationState::WAITING_TO_START;
    bool _isSendingQueuedEvents = false;
    float _queuedEventTimer = 0;
    struct PendingInit {
        std::shared_ptr<bool> done;
        double startedAt = 0;
        std::string systemId;
    };
    std::vector<PendingInit> _pendingInits;
    std::shared_ptr<class JobCounter> _initCounter;
};

template <typename SystemT>
void AnalyticsFacade::CustomEvent(const std::string& eventId, const AnalyticsEventData& eventData) {
    if (!_pInstance()) {
        Log::Error("{}CustomEvent: No AnalyticsFacade instance", LOG_TAG);
        return;
    }
    if (SystemT* system = GetAnalyticsSystem<SystemT>()) _pInstance()->SendEvent(eventId, &eventData, system);
}

template <typename T>
T* AnalyticsFacade::GetAnalyticsSystem() {
    if (!_pInstance()) return nullptr;
    for (IAnalyticsSystem* system : _pInstance()->_activeSystems)
        if (T* found = dynamic_cast<T*>(system)) return found;
    return nullptr;
}

template <typename ParamT>
std::optional<ParamT> AnalyticsFacade::GetEventParamValue(const AnalyticsEventData& eventParams,
                                                          const std::string& paramName, bool isErrorIfMissing,
                                                          std::optional<ParamT> valueIfMissing) {
    const AnalyticsValue* value = eventParams.Find(paramName);
    if (!value) {
        if (isErrorIfMissing) Log::Error("{}GetEventParamValue: Missing param: {}", LOG_TAG, paramName);
        return valueIfMissing;
    }
    if (AnalyticsValues::IsNone(*value)) return std::nullopt;
    if (const ParamT* typed = std::get_if<ParamT>(value)) return *typed;
    if (isErrorIfMissing)
        Log::Error("{}GetEventParamValue: Unexpected param type: {} is {}, expected {}", LOG_TAG, paramName,
                   AnalyticsValues::TypeName(*value), AnalyticsValues::TypeName(AnalyticsValue(ParamT{})));
    return valueIfMissing;
}
