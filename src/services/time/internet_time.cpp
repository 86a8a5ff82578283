/*
 * Keeps a pair of instants, a server time and the device time it belongs to, and answers with the
 * server time plus the device time passed since. Init, a resume, the periodic timer and
 * RequestServerTimeSync all lead to GetInternetTime, whose answer goes through OnResponse to
 * Complete. Complete also ends failed and timed-out requests and restarts the timer, so a failure
 * is retried a period later. OnUpdate drives the time-outs and the re-syncs, and finished requests
 * are dropped only there.
 */
#include "services/time/internet_time.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

std::string& InternetTime::TimeSourceUrl() {
    static std::string url = "local://backend/";
    return url;
}

Ref<InternetTime>& InternetTime::Instance() {
    static Ref<InternetTime> instance;
    return instance;
}

InternetTime* InternetTime::_instance() {
    return Instance().Get();
}

InternetTime& InternetTime::_pEnsureInstance() {
    if (InternetTime* instance = _instance()) return *instance;
    SceneObject& object = SceneObject::Create("InternetTime (on-demand)");
    // With the default _initType the new component sends its first request from OnCreate, so the
    // getter that caused it may be answered before any server time is known.
    return object.AddComponent<InternetTime>();
}

DateTime InternetTime::ToLocal(const DateTime& utc) {
    // Uses the offset in force now, whatever date is passed in.
    return utc.Add(Clock::Current().UtcOffset()).WithKind(DateTimeKind::Local);
}

bool InternetTime::_pHasInternetTime() {
    InternetTime& time = _pEnsureInstance();
    // Device time counts as valid when the setting asks for it, matching the first case of
    // GetNowUtc.
    return time._hasValidCachedTimeData || time._useDeviceTime;
}

DateTime InternetTime::_pInternetNowUtc() {
    return _pEnsureInstance().GetNowUtc(false);
}
DateTime InternetTime::_pInternetNowLocal() {
    return _pEnsureInstance().GetNowLocal(false);
}
DateTime InternetTime::_pDeviceNowUtc() {
    return Clock::Current().UtcNow().WithKind(DateTimeKind::Utc);
}
DateTime InternetTime::_pDeviceNowLocal() {
    return Clock::Current().LocalNow();
}
DateTime InternetTime::_pFallbackNowUtc() {
    return _pEnsureInstance().GetNowUtc(true);
}
DateTime InternetTime::_pFallbackNowLocal() {
    return _pEnsureInstance().GetNowLocal(true);
}

DateTime InternetTime::GetNowUtc(bool fallback) {
    if (_useDeviceTime) return _pDeviceNowUtc();
    // With 12:00:00 cached from the server against 12:05:00 on the device, a device clock at
    // 12:05:30 gives 12:00:30: a constant error of the device clock cancels out.
    if (_hasValidCachedTimeData) return _cachedServerTimeUtc + (_pDeviceNowUtc() - _cachedDeviceTimeUtc);
    if (fallback) return _pDeviceNowUtc();
    Log::Error("[InternetTime] GetNowUtc: No valid time data");
    return DateTime::MinValue().WithKind(DateTimeKind::Utc);
}

void InternetTime::OnCreate() {
    if (InternetTime* other = _instance(); other && other != this) {
        Log::Error("[InternetTime] Replacing existing singleton");
        other->Object().Destroy();
    }
    // Set after the old object is told to go. OnDestroy clears the reference only when it still
    // points at the component being destroyed, so the newcomer stays registered even if the old
    // one is torn down later.
    Instance() = Ref<InternetTime>(this);
    Scenes::KeepAcrossScenes(Object());
    Engine::Current()._OnPause.Subscribe(*this, [this](bool paused) { OnPause(paused); });
    if (_initType == EInitializeType::ON_CREATE) Init();
}

void InternetTime::OnStart() {
    if (_instance() == this && _initType == EInitializeType::ON_FIRST_FRAME) Init();
}

void InternetTime::OnDestroy() {
    if (_instance() == this) Instance() = Ref<InternetTime>();
}

void InternetTime::OnPause(bool paused) {
    if (_instance() != this) return;
    // A resume only raises the flag; the request itself goes out from the next update. Before the
    // clock is initialised no flag is raised.
    if (paused)
        _wasPaused = true;
    else if (_wasPaused && _isInitialised)
        _wantServerTimeSync = true;
}

void InternetTime::Init(OnComplete onComplete) {
    GetInternetTime([this, onComplete = std::move(onComplete)] {
        // Reached after a failed or timed-out request as well, so initialised means that the first
        // attempt has ended, not that a server time is known.
        _isInitialised = true;
        if (onComplete) onComplete();
    });
}

void InternetTime::GetInternetTime(OnComplete onComplete) {
    auto request = std::make_unique<Request>();
    request->requestTime = _pDeviceNowUtc();
    request->startedAt = Time::Realtime();
    request->onComplete = std::move(onComplete);
    // The callback keeps this raw pointer. It stays good while _requests grows, because the vector
    // moves the unique_ptrs and not the requests they own.
    Request* pending = request.get();
    _requests.push_back(std::move(request));
    // The client's own time-out is a little longer than ours, which ends a hung request on any transport.
    pending->transfer = Http::Send({.url = TimeSourceUrl(), .timeoutSeconds = _requestTimeoutSecs + 1},
                                   [this, pending](const HttpResponse& response) { OnResponse(*pending, response); });
}

void InternetTime::OnResponse(Request& request, const HttpResponse& response) {
    // A request that has already been completed, for instance by the time-out, must not run its
    // completion twice.
    if (request.done) return;
    if (!response.Ok()) {
        Log::Error("[InternetTime] GetInternetTime: Error: {}", response.error);
    } else {
        std::optional<std::string> header = response.Header("date");
        std::optional<DateTime> serverTime = header ? DateTime::ParseHttpDate(*header) : std::nullopt;
        if (!serverTime) {
            Log::Error("[InternetTime] GetInternetTime: Error: {}",
                       header ? "the date header is not a date: " + *header : std::string("no date header"));
        } else {
            const DateTime now = _pDeviceNowUtc();
            _cachedServerTimeUtc = serverTime->WithKind(DateTimeKind::Utc);
            // The server's time is paired with the midpoint of the round trip, taking both ways as
            // equally long. Sent at 10:00:00 and answered at 10:00:02, it is matched with 10:00:01
            // on the device.
            _cachedDeviceTimeUtc = request.requestTime + TimeSpan((now - request.requestTime).Ticks() / 2);
            _hasValidCachedTimeData = true;
        }
    }
    // On an error the cached pair is left alone, so an earlier sync goes on serving the getters.
    Complete(request);
}

void InternetTime::Complete(Request& request) {
    request.done = true;
    OnServerTimeSyncComplete();
    if (OnComplete onComplete = std::move(request.onComplete)) onComplete();
}

void InternetTime::TimeOutRequests() {
    const double now = Time::Realtime();
    for (auto& request : _requests)
        if (!request->done && now - request->startedAt >= _requestTimeoutSecs) {
            request->transfer.Abort();
            Log::Error("[InternetTime] GetInternetTime: Error: no answer within {} seconds",
                       NumberText::Format(_requestTimeoutSecs));
            Complete(*request);
        }
    // Erasing waits until here so that OnResponse never destroys the request, and the transfer in
    // it, that it is being called for.
    std::erase_if(_requests, [](const std::unique_ptr<Request>& request) { return request->done; });
}

void InternetTime::UpdateServerTimeSync(float dt) {
    // Zero means that no sync is scheduled. The timer is set when a request completes, so the
    // period runs from one answer to the next request; a period of zero or less turns periodic
    // syncs off.
    if (_serverTimeSyncTimer > 0) {
        _serverTimeSyncTimer -= dt;
        if (_serverTimeSyncTimer <= 0) {
            _serverTimeSyncTimer = 0;
            _wantServerTimeSync = true;
        }
    }
    if (_wantServerTimeSync) {
        _wantServerTimeSync = false;
        GetInternetTime({});
    }
}

void InternetTime::OnUpdate() {
    TimeOutRequests();
    if (_instance() == this && _isInitialised) UpdateServerTimeSync(Time::UnscaledDelta());
}

void InternetTime::OnStartInitialising() {
    _initStartTime = Time::Realtime();
    _initState = InitialisationState::INITIALISING;
    if (_initType == EInitializeType::INIT_FACADE)
        Init([this] { _initState = InitialisationState::FINISHED; });
    else
        _initState = InitialisationState::FINISHED;
}

InitialisationState InternetTime::OnUpdateInitialising() {
    // Start-up stops waiting after _initWaitTimeout, 4 seconds by default, while the request may
    // run on to its own limit of 10 and still set the clock. A value of zero or less waits for the
    // request however long it takes.
    if (_initState == InitialisationState::INITIALISING && _initWaitTimeout > 0 &&
        Time::Realtime() - _initStartTime > _initWaitTimeout) {
        Log::Warning("[InternetTime] Initialization timed out after {} seconds", NumberText::Format(_initWaitTimeout));
        _initState = InitialisationState::FINISHED;
    }
    return _initState;
}
