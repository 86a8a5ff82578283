#pragma once
// Anything that a web request queue can send: it starts when sent and reports once that it has its result,
// whether the request worked or not. Retries, caching and error reports are the request's own business.
//
//     class PingRequest : public IWebRequest {
//         void Send() override { ... later: _onResult.Raise(); }
//         SubscriptionId _pOnResult(std::function<void()> handler) override { return _onResult.Subscribe(handler); }
//         void RemoveOnResult(SubscriptionId id) override { _onResult.Unsubscribe(id); }
//     };
#include "platform/base/event.h"
#include "platform/base/type_name.h"

#include <functional>
#include <string>

class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual void Send() = 0;
    // Adds a handler for the one report of a result.
    virtual SubscriptionId _pOnResult(std::function<void()> handler) = 0;
    virtual void RemoveOnResult(SubscriptionId id) = 0;
    // How the queue names the request's entry: its class, unless the request says more.
    virtual std::string ToString() const { return TypeNameOf(*this); }
};
