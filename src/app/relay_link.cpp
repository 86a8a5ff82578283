/*
 * Frames sent go straight into the relay by a direct call, while frames from it arrive through
 * callbacks into a mutex-guarded inbox that Receive empties; once closed, a link stays closed.
 */
#include "app/relay_link.h"

#include "backend/relay/relay.h"

RelayLink::RelayLink(Relay& relay) : _relay(relay), _inbox(std::make_shared<Inbox>()) {
    // Held weakly by the callbacks, so a call after this link is gone finds no inbox and does
    // nothing.
    std::weak_ptr<Inbox> inbox = _inbox;
    _peer = _relay.Connect(
        [inbox](const std::string& frame) {
            if (auto box = inbox.lock()) {
                std::lock_guard lock(box->mutex);
                box->frames.push_back(frame);
            }
        },
        [inbox] {
            if (auto box = inbox.lock()) {
                std::lock_guard lock(box->mutex);
                box->open = false;
            }
        });
    if (!_peer) _inbox->open = false;
}

RelayLink::~RelayLink() {
    if (_peer) _relay.Disconnect(_peer);
}

void RelayLink::Send(std::string frame) {
    // IsOpen has released the mutex before the relay runs, so a callback made during the call can
    // lock it.
    if (!IsOpen()) return;
    _relay.Receive(_peer, frame);
}

void RelayLink::Receive(std::vector<std::string>& frames) {
    // The relay in this process has no timer of its own; its peers' reads keep its sweep going.
    _relay.Sweep();
    std::lock_guard lock(_inbox->mutex);
    // Frames queued before a close are still handed over, oldest first, after whatever the
    // caller's vector holds.
    while (!_inbox->frames.empty()) {
        frames.push_back(std::move(_inbox->frames.front()));
        _inbox->frames.pop_front();
    }
}

bool RelayLink::IsOpen() const {
    std::lock_guard lock(_inbox->mutex);
    return _inbox->open;
}

std::string RelayLink::Error() const {
    return IsOpen() ? std::string() : std::string("the relay closed the link");
}
