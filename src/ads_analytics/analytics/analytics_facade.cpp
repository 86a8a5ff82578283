/*
 * Routes game events to the analytics adapters and holds them back until start-up is over.
 * OnStartInitialising collects the adapters, starts them and counts their answers with a job
 * counter; when the count runs out, OnInitialised opens sending. OnUpdateInitialising must be
 * called repeatedly after that: it lets go of adapters that take too long and releases the queued
 * events one at a time. The queue and the global data are static, so events and values can arrive
 * before a facade exists.
 */
#include "ads_analytics/analytics/analytics_facade.h"

#include "core/events/job_counter.h"
#include "platform/base/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "services/identity/user_tracking_facade.h"
#include "services/lifecycle/app_open_close_events.h"

#include <algorithm>

Ref<AnalyticsFacade>& AnalyticsFacade::Instance() {
    static Ref<AnalyticsFacade> instance;
    return instance;
}

void AnalyticsFacade::ResetStatics() {
    // The hooked flag is left as it is, so a later StaticInit does not subscribe to the app events
    // a second time.
    Statics()._sCustomEventQueue = CustomEventQueue(std::string(QUEUE_ID));
    Statics()._sGlobalData = {};
}

void AnalyticsFacade::StaticInit() {
    State& state = Statics();
    if (state.hooked) return;
    state.hooked = true;
    // When the app open was handled before this point, the queue is loaded here, as the
    // subscription below is for opens still to come.
    if (AppOpenCloseEvents::_pHasHandledAppOpen()) state._sCustomEventQueue.LoadQueue();
    AppOpenCloseEvents::_pOnAppOpen().Subscribe([] { Statics()._sCustomEventQueue.LoadQueue(); });
    AppOpenCloseEvents::_pOnAppClose().Subscribe([] { Statics()._sCustomEventQueue.SaveQueue(); });
}

void AnalyticsFacade::OnCreate() {
    if (_pInstance() && _pInstance() != this) {
        Log::Error("{}Instance already exists", LOG_TAG);
        Object().Destroy();
        return;
    }
    Instance() = this;
}

void AnalyticsFacade::OnDestroy() {
    // A rejected duplicate also ends here and must not clear the slot of the real instance.
    if (_pInstance() == this) Instance().Reset();
}

bool AnalyticsFacade::_pIsDisabled() {
    // Without an instance this is false, so SendOrQueueCustomEvent queues early events and does
    // not drop them.
    return _pInstance() && _pInstance()->_disableAnalytics;
}

bool AnalyticsFacade::_pIsInitialized() {
    return _pInstance() && _pInstance()->_isInitialized && !_pInstance()->_disableAnalytics;
}

IAnalyticsSystem* AnalyticsFacade::FindActiveSystem(const std::string& systemId) {
    if (!_pInstance()) return nullptr;
    // The list is filled in OnStartInitialising, so nothing is found before then.
    for (IAnalyticsSystem* system : _pInstance()->_activeSystems)
        if (system && system->_pSystemID() == systemId) return system;
    return nullptr;
}

// --- sending

void AnalyticsFacade::SendOrQueueCustomEvent(const std::string& eventId, const AnalyticsEventData& eventData,
                                             IAnalyticsSystem* specificSystem) {
    if (_pIsDisabled()) return;
    if (_pIsInitialized())
        CustomEvent(eventId, &eventData, specificSystem);
    else
        Statics()._sCustomEventQueue.Enqueue(eventId, &eventData, specificSystem);
}

void AnalyticsFacade::CustomEvent(const std::string& eventId, const AnalyticsEventData* eventData,
                                  IAnalyticsSystem* specificSystem) {
    // Unlike SendOrQueueCustomEvent, this never queues: without an initialised facade the event is
    // logged as an error and lost.
    if (AnalyticsFacade* facade = _pInstance())
        facade->SendEvent(eventId, eventData, specificSystem);
    else
        Log::Error("{}CustomEvent: No AnalyticsFacade instance", LOG_TAG);
}

void AnalyticsFacade::SendEvent(const std::string& eventId, const AnalyticsEventData* eventData,
                                IAnalyticsSystem* specificSystem) {
    if (_disableAnalytics) return;
    if (!_pIsInitialized()) {
        Log::Error("{}CustomEvent: AnalyticsFacade is not initialized: {}", LOG_TAG, eventId);
        return;
    }
    const AnalyticsEventData own = eventData ? *eventData : AnalyticsEventData();
    // Global values win over the event's own under the same key.
    AnalyticsEventData merged = own;
    // An event with Level=12 and Mode=A, under a global Mode=B and Group=1, goes out as Level=12,
    // Mode=B, Group=1.
    for (const auto& [key, value] : Statics()._sGlobalData.Entries()) merged.SetDictData(key, value);

    // A specific system replaces the main list entirely, so the main systems do not see that
    // event.
    std::vector<IAnalyticsSystem*> targets =
        specificSystem ? std::vector<IAnalyticsSystem*>{specificSystem} : _mainEventSystemsInt;
    int failures = 0;
    for (IAnalyticsSystem* system : targets) {
        if (!system) continue;
        EGlobalDataHandling handling = system->_pGlobalDataHandling();
        // SetGlobalData notifies just the SET_ONE systems, so a SET_ALL system gets its current
        // copy here, before the event that needs it.
        if (handling == EGlobalDataHandling::SET_ALL) system->SetAllGlobalData(Statics()._sGlobalData);
        // Adapters that keep global data themselves get the event's own pairs; the merged set is
        // for those that do not.
        if (!system->CustomEvent(eventId, handling == EGlobalDataHandling::NONE ? merged : own)) ++failures;
    }
    if (failures > 0) Log::Warning("{}{} analytics systems did not process the event: {}", LOG_TAG, failures, eventId);
}

void AnalyticsFacade::SetGlobalData(const std::string& key, const AnalyticsValue& value) {
    // An unchanged value stops here, so adapters are not told again. A none that removed a key
    // counts as a change and is passed on.
    if (!Statics()._sGlobalData.SetDictData(key, value)) return;
    if (AnalyticsFacade* facade = _pInstance())
        for (IAnalyticsSystem* system : facade->_activeSystems)
            if (system && system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ONE)
                system->SetGlobalData(key, value);
}

std::string AnalyticsFacade::EventToPrettyString(const std::string& eventId, const AnalyticsEventData& eventData,
                                                 const std::string& systemId) {
    std::string text = eventId;
    if (!systemId.empty()) text += " (" + systemId + ")";
    // An event Start for system Kit with Level=12 gives "Start (Kit)", then a new line with a tab,
    // "Level:", a tab and "12".
    for (const auto& [key, value] : eventData.Entries()) text += "\n\t" + key + ":\t" + AnalyticsValues::ToText(value);
    return text;
}

// --- start-up

void AnalyticsFacade::OnStartInitialising() {
    _initQueueState = InitialisationState::INITIALISING;
    _isSendingQueuedEvents = false;
    if (_disableAnalytics) {
        // No adapter is collected or started when analytics is disabled, but queued events still
        // have to be drained.
        OnInitialised();
        return;
    }
    std::vector<IAnalyticsSystem*> found;
    Object().GetComponentsInChildren(found);
    for (IAnalyticsSystem* system : found)
        if (system->_pWantActive()) _activeSystems.push_back(system);
    // The two lists have different uses: active systems receive initialisation, consent and global
    // data, while main systems receive the events sent without a specific target.
    for (const Ref<SceneObject>& object : _mainEventSystems) {
        SceneObject* main = object.Get();
        if (!main) continue;
        IAnalyticsSystem* system = main->GetComponent<IAnalyticsSystem>();
        if (!system) {
            Log::Error("{}FindMainEventSystems: Failed to find IAnalyticsSystem script on SceneObject: {}", LOG_TAG,
                       main->Name());
            continue;
        }
        if (system->_pWantActive()) _mainEventSystemsInt.push_back(system);
    }

    std::optional<bool> consent = UserConsentStateExtensions::ToBool(UserTrackingFacade::_pUserConsent());
    UserTrackingFacade::_OnUserConsentStateChanged().Subscribe(*this, [this] { SetUserConsent(); });

    Ref<AnalyticsFacade> self = this;
    _initCounter = std::make_shared<JobCounter>([self] {
        if (AnalyticsFacade* facade = self.Get()) facade->OnInitialised();
    });
    // This extra job belongs to the method itself. With adapters A and B and A answering at once,
    // the count goes 1, 2, 1, 2 and drops to 1 at the last EndJob, leaving B to finish it. Without
    // the extra job, A's answer would bring it to 0 before B had started.
    _initCounter->BeginJob();
    for (IAnalyticsSystem* system : std::vector<IAnalyticsSystem*>(_activeSystems)) {
        if (!system) continue;
        // Shared by the callback, the false return below and the time-out in OnUpdateInitialising;
        // whichever comes first sets it, so a job is ended once.
        auto done = std::make_shared<bool>(false);
        _initCounter->BeginJob();
        _pendingInits.push_back({done, Clock::Current().RealSeconds(), system->_pSystemID()});
        // Weak, so that an adapter holding on to its callback does not keep the counter alive.
        std::weak_ptr<JobCounter> counter = _initCounter;
        bool willCall = system->Initialise(consent, [done, counter] {
            if (*done) return;
            *done = true;
            if (auto live = counter.lock()) live->EndJob();
        });
        // False means no callback will come, as when an adapter declines to start on denied
        // consent, so its job is ended here.
        if (!willCall && !*done) {
            *done = true;
            _initCounter->EndJob();
        }
    }
    // Done before the method's own job ends, so adapters have the global data before the counter
    // can open sending.
    for (IAnalyticsSystem* system : _activeSystems) {
        if (!system) continue;
        if (system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ALL)
            system->SetAllGlobalData(Statics()._sGlobalData);
        else if (system->_pGlobalDataHandling() == EGlobalDataHandling::SET_ONE)
            for (const auto& [key, value] : Statics()._sGlobalData.Entries()) system->SetGlobalData(key, value);
    }
    _initCounter->EndJob();
}

void AnalyticsFacade::OnInitialised() {
    // Repeated calls, once sending is open or the queue is being drained, change nothing.
    if (_isInitialized || _isSendingQueuedEvents || _initQueueState == InitialisationState::FINISHED) return;
    _pendingInits.clear();
    // Set before the queue is drained, because SendEvent refuses events until then. New events go
    // straight out from here on.
    if (!_disableAnalytics) _isInitialized = true;
    if (Statics()._sCustomEventQueue._pCount() > 0)
        _isSendingQueuedEvents = true;
    else
        _initQueueState = InitialisationState::FINISHED;
}

InitialisationState AnalyticsFacade::OnUpdateInitialising() {
    // An adapter that never answers is let go after its time, so that start-up goes on.
    double now = Clock::Current().RealSeconds();
    // Works on a copy, because ending the last job can run OnInitialised, which clears
    // _pendingInits during the loop.
    for (PendingInit& pending : std::vector<PendingInit>(_pendingInits)) {
        if (*pending.done || now - pending.startedAt < MAX_ADAPTER_INIT_SECS) continue;
        Log::Warning("{}Initialise: {} did not finish within {} s; going on without waiting", LOG_TAG, pending.systemId,
                     MAX_ADAPTER_INIT_SECS);
        *pending.done = true;
        if (_initCounter) _initCounter->EndJob();
    }
    if (!_isSendingQueuedEvents) return _initQueueState;
    if (_queuedEventTimer > 0) _queuedEventTimer -= Time::Delta();
    CustomEventQueue& queue = Statics()._sCustomEventQueue;
    // At most one event leaves per update. With a spacing of 0.5 seconds and updates of 0.25
    // seconds, the next one goes out on the second update after the last.
    if (_queuedEventTimer <= 0 && queue._pCount() > 0) {
        std::string eventId;
        AnalyticsEventData data;
        IAnalyticsSystem* system = nullptr;
        queue.TryDequeue(eventId, data, system);
        // A disabled facade takes the held events and drops them.
        if (!_disableAnalytics) CustomEvent(eventId, &data, system);
        _queuedEventTimer = _queuedEventSpacingSecs;
    }
    // Tested after the dequeue, so start-up finishes in the same update that takes the last event.
    if (queue._pCount() == 0) {
        _isSendingQueuedEvents = false;
        _initQueueState = InitialisationState::FINISHED;
    }
    return _initQueueState;
}

void AnalyticsFacade::SetUserConsent() {
    // Reads the current state afresh; an undecided consent can reach the adapters as an empty
    // optional, which they must tell apart from a denial.
    std::optional<bool> consent = UserConsentStateExtensions::ToBool(UserTrackingFacade::_pUserConsent());
    for (IAnalyticsSystem* system : _activeSystems)
        if (system) system->SetUserConsent(consent);
}
