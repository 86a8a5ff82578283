#pragma once
// An event with two kinds of subscriber: those of `_pOnEvent` hear every raise, those of `_pOnNextEvent` only the
// next one. One form serves every argument list:
//
//     AutoEvent<int> _OnScoreChanged;
//     _OnScoreChanged._pOnEvent.Subscribe(*this, [this](int score) { Show(score); });
//     _OnScoreChanged._pOnNextEvent.Subscribe(*this, [this](int) { PlayFirstPointSound(); });
//     _OnScoreChanged.OnEvent(10);
//
// The every-raise subscribers run first. A one-shot subscriber added while they run still hears this raise; one
// added while the one-shot subscribers run waits for the next.
#include "platform/base/event.h"

#include <algorithm>
#include <vector>

// Subscribers that are dropped once they have been called.
template <typename... Args>
class OneShotEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    SubscriptionId Subscribe(const Tracked& owner, Handler handler) {
        return Keep(_event.Subscribe(owner, std::move(handler)));
    }
    template <typename Owner, typename... Params>
        requires std::derived_from<Owner, Tracked>
    SubscriptionId Subscribe(Owner* owner, void (Owner::*method)(Params...)) {
        return Keep(_event.Subscribe(owner, method));
    }
    SubscriptionId Subscribe(Handler handler) { return Keep(_event.Subscribe(std::move(handler))); }
    void Unsubscribe(SubscriptionId id) {
        std::erase(_ids, id);
        _event.Unsubscribe(id);
    }
    size_t Count() const { return _event.Count(); }
    bool Empty() const { return _event.Empty(); }

    // Calls everyone subscribed now, then drops them. Those who subscribe meanwhile stay for the next raise.
    void RaiseAndClear(Args... args) {
        if (_event.Empty()) return;
        std::vector<SubscriptionId> taken;
        taken.swap(_ids);
        _event.Raise(args...);
        for (SubscriptionId id : taken) _event.Unsubscribe(id);
    }

private:
    SubscriptionId Keep(SubscriptionId id) {
        _ids.push_back(id);
        return id;
    }

    Event<Args...> _event;
    std::vector<SubscriptionId> _ids;
};

template <typename... Args>
class AutoEvent {
public:
    Event<Args...> _pOnEvent;
    OneShotEvent<Args...> _pOnNextEvent;

    void OnEvent(Args... args) {
        if (!_pOnEvent.Empty()) _pOnEvent.Raise(args...);
        _pOnNextEvent.RaiseAndClear(args...);
    }
};
