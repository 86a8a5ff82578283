#pragma once
// The clock of every daily and timed feature. It learns the time from the Date header of the backend's answer and
// from then on answers that time plus the device time that has passed since, so moving the device clock moves the
// game's days only until the next re-sync (every 60 seconds, and at every resume).
//
//     DateTime today = InternetTime::_pFallbackTodayLocal();   // trusted time, else the device's
//     if (InternetTime::_pHasInternetTime()) ...
//
// Three families of getters: `_pInternet...` (trusted time only; the minimum date-time, logged, before the first
// sync), `_pDevice...` (the device clock) and `_pFallback...` (trusted time, else the device clock), which the game
// reads. The time source is a setting: the in-process backend unless a server was named. A request that does not
// answer within `_requestTimeoutSecs` ends as a failed attempt.
#include "core/startup/initialisation.h"
#include "platform/base/date_time.h"
#include "platform/http/http.h"
#include "platform/scene/component.h"

#include <functional>
#include <string>
#include <vector>

class InternetTime : public Component, public InitialisationProxy::ITarget {
public:
    QUIBBO_NESTED_ENUM(EInitializeType, int, ON_CREATE = 0, ON_FIRST_FRAME = 1, MANUAL = 2, INIT_FACADE = 3)
    using OnComplete = std::function<void()>;

    // Set on the scene object.
    EInitializeType _initType = EInitializeType::ON_CREATE;
    bool _useDeviceTime = false;
    float _serverTimeSyncPeriodSecs = 60;
    float _initWaitTimeout = 4;
    float _requestTimeoutSecs = 10;

    // Where the time comes from: any address whose answers carry a Date header.
    static std::string& TimeSourceUrl();

    // Whether the clock's component is there; the getters make one when it is not.
    static bool _pExists() { return _instance() != nullptr; }
    static bool _pHasInternetTime();
    static DateTime _pInternetNowUtc();
    static DateTime _pInternetTodayUtc() { return _pInternetNowUtc().Date(); }
    static DateTime _pInternetNowLocal();
    static DateTime _pInternetTodayLocal() { return _pInternetNowLocal().Date(); }
    static DateTime _pDeviceNowUtc();
    static DateTime _pDeviceTodayUtc() { return _pDeviceNowUtc().Date(); }
    static DateTime _pDeviceNowLocal();
    static DateTime _pDeviceTodayLocal() { return _pDeviceNowLocal().Date(); }
    static DateTime _pFallbackNowUtc();
    static DateTime _pFallbackTodayUtc() { return _pFallbackNowUtc().Date(); }
    static DateTime _pFallbackNowLocal();
    static DateTime _pFallbackTodayLocal() { return _pFallbackNowLocal().Date(); }
    static DateTime _pFallbackNow() { return _pFallbackNowLocal(); }
    static DateTime _pFallbackToday() { return _pFallbackNowLocal().Date(); }
    static DateTime ToLocal(const DateTime& utc);

    // Starts the first request; its completion marks the clock initialised.
    void Init(OnComplete onComplete = {});
    void RequestServerTimeSync() { _wantServerTimeSync = true; }
    bool _pIsInitialised() const { return _isInitialised; }

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct Request {
        HttpTransfer transfer;
        DateTime requestTime;
        double startedAt = 0;
        OnComplete onComplete;
        bool done = false;
    };

    static InternetTime* _instance();
    static Ref<InternetTime>& Instance();
    static InternetTime& _pEnsureInstance();

    DateTime GetNowUtc(bool fallback);
    DateTime GetNowLocal(bool fallback) { return ToLocal(GetNowUtc(fallback)); }
    void GetInternetTime(OnComplete onComplete);
    void OnResponse(Request& request, const HttpResponse& response);
    void Complete(Request& request);
    void ScheduleServerTimeSync() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }
    void OnServerTimeSyncComplete() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }
    void UpdateServerTimeSync(float dt);
    void TimeOutRequests();
    void OnPause(bool paused);

    bool _isInitialised = false;
    float _serverTimeSyncTimer = 0;
    bool _wantServerTimeSync = false;
    bool _hasValidCachedTimeData = false;
    DateTime _cachedServerTimeUtc;
    DateTime _cachedDeviceTimeUtc;
    bool _wasPaused = false;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    double _initStartTime = 0;
    std::vector<std::unique_ptr<Request>> _requests;
};
