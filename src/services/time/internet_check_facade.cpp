/*
 * Compares the reachability read at each question with the last one kept; on a difference it
 * stamps the time and raises the event, and both durations count from that stamp.
 */
#include "services/time/internet_check_facade.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/device/reachability.h"

InternetCheckFacade::State& InternetCheckFacade::Statics() {
    static State state;
    return state;
}

Event<>& InternetCheckFacade::_OnOnlineStatusChanged() {
    static Event<> event;
    return event;
}

bool InternetCheckFacade::_pCurrentOnlineStatus() {
    return Reachability::Reachable();
}

DateTime InternetCheckFacade::_pNow() {
    return Clock::Current().LocalNow();
}

float InternetCheckFacade::_pCurrentOnlineStatusDuration() {
    const auto& changed = Statics()._onlineStatusChangedTime;
    // Zero until a first change has been stamped.
    return changed ? static_cast<float>((_pNow() - *changed).TotalSeconds()) : 0;
}

void InternetCheckFacade::RefreshOnlineStatus(bool forceChange) {
    const bool reachable = _pCurrentOnlineStatus();
    State& state = Statics();
    // The kept state starts as offline, so an unforced first read of an unreachable network
    // changes nothing and leaves no stamp; the forced read in Init does leave one.
    if (!forceChange && reachable == state._isOnline) return;
    state._isOnline = reachable;
    state._onlineStatusChangedTime = _pNow();
    // Raised after the state is stored, so a subscriber that asks _pIsOnline is compared with the
    // new state, not the old one.
    _OnOnlineStatusChanged().Raise();
}

bool InternetCheckFacade::_pIsOnline() {
    RefreshOnlineStatus(false);
    return Statics()._isOnline;
}

float InternetCheckFacade::_pOnlineDurationSecs() {
    // _pIsOnline comes first because it may stamp a change, which restarts the duration.
    return _pIsOnline() ? _pCurrentOnlineStatusDuration() : 0;
}

float InternetCheckFacade::_pOfflineDurationSecs() {
    return _pIsOnline() ? 0 : _pCurrentOnlineStatusDuration();
}

void InternetCheckFacade::RequestInternetCheck(const std::function<void()>& onComplete) {
    RefreshOnlineStatus(false);
    if (onComplete) onComplete();
}

void InternetCheckFacade::Init() {
    Log::Warning(
        "[InternetCheckFacade] Init: No verification plugin! Can only determine network connectivity, not "
        "online status");
    RefreshOnlineStatus(true);
}
