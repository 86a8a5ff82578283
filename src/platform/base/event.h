#pragma once
// A multicast callback. A subscription normally has an owner and ends when the owner dies, so no handler runs on
// a destroyed object:
//
//     _OnCoinsChanged.Subscribe(*this, [this](int coins) { Refresh(coins); });
//     _OnCoinsChanged.Subscribe(this, &ScreenHome::OnCoinsChanged);
//     _OnCoinsChanged.Raise(120);
//
// Subscribing, unsubscribing and dying while the event is being raised are safe: a handler added during a raise is
// first called by the next raise, and one removed during a raise is not called after its removal.
#include "platform/base/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

using SubscriptionId = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to its holder: copying the holder gives a new event with no subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    SubscriptionId Subscribe(const Tracked& owner, Handler handler) {
        return Add(owner.AliveToken(), std::move(handler));
    }

    template <typename Owner, typename... Params>
        requires std::derived_from<Owner, Tracked>
    SubscriptionId Subscribe(Owner* owner, void (Owner::*method)(Params...)) {
        return Add(owner->AliveToken(), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // A subscription with no owner lives until it is removed or the event dies. Keep its id.
    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    void Unsubscribe(SubscriptionId id) {
        for (auto& entry : _entries)
            if (entry.id == id) entry.removed = true;
        Compact();
    }

    void UnsubscribeAll(const Tracked& owner) {
        for (auto& entry : _entries)
            if (entry.owner == owner.AliveToken()) entry.removed = true;
        Compact();
    }

    void Clear() {
        for (auto& entry : _entries) entry.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        Depth guard(*this);
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            // The entry is copied: a handler may add subscribers, which can move the list.
            if (!Live(_entries[i])) continue;
            Handler handler = _entries[i].handler;
            handler(args...);
        }
    }

    size_t Count() const {
        size_t live = 0;
        for (const auto& entry : _entries) live += Live(entry);
        return live;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        SubscriptionId id;
        std::shared_ptr<bool> owner;
        Handler handler;
        bool removed = false;
    };

    struct Depth {
        explicit Depth(Event& event) : event(event) { ++event._raising; }
        ~Depth() {
            --event._raising;
            event.Compact();
        }
        Event& event;
    };

    static bool Live(const Entry& entry) { return !entry.removed && (!entry.owner || *entry.owner); }

    SubscriptionId Add(std::shared_ptr<bool> owner, Handler handler) {
        Require(static_cast<bool>(handler), "subscribed an empty handler");
        SubscriptionId id = NextId();
        _entries.push_back({id, std::move(owner), std::move(handler)});
        return id;
    }

    void Compact() {
        if (_raising == 0) std::erase_if(_entries, [](const Entry& entry) { return !Live(entry); });
    }

    static SubscriptionId NextId() {
        static SubscriptionId next = 0;
        return ++next;
    }

    std::vector<Entry> _entries;
    int _raising = 0;
};
