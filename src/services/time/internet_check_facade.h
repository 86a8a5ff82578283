#pragma once
// Whether the network is reachable (for this game: whether its backend answers), since when, and an event when
// that changes. The state is read afresh at each question; no probe is sent.
//
//     if (!InternetCheckFacade::_pIsOnline()) ShowOffline();
//     InternetCheckFacade::_OnOnlineStatusChanged().Subscribe(*this, [this] { Refresh(); });
#include "core/startup/initialisation.h"
#include "platform/base/date_time.h"
#include "platform/base/event.h"

#include <functional>
#include <optional>

class InternetCheckFacade : public InitialisationObject {
public:
    static bool _pIsOnline();
    static float _pOnlineDurationSecs();
    static float _pOfflineDurationSecs();
    static Event<>& _OnOnlineStatusChanged();
    // Refreshes the state and calls back at once.
    static void RequestInternetCheck(const std::function<void()>& onComplete = {});
    // Once, after the first scene has loaded: the state is read and the event raised.
    static void Init();

protected:
    void startInitialising() override { _currentState = InitialisationState::FINISHED; }

private:
    struct State {
        bool _isOnline = false;
        std::optional<DateTime> _onlineStatusChangedTime;
    };
    static State& Statics();
    static void RefreshOnlineStatus(bool forceChange);
    static bool _pCurrentOnlineStatus();
    static float _pCurrentOnlineStatusDuration();
    static DateTime _pNow();
};
