/*
 * Keeps one state for the whole process: the opener, the work waiting for a poll, and the pollers.
 * Opening goes through the opener, or ends in a link that posts its own closing notice. Each poll
 * runs the live pollers first and the posted work after them, so a frame that a poller reads and
 * posts is handed over in that same poll.
 */
#include "platform/cloud/cloud_realtime.h"

#include <deque>
#include <utility>
#include <vector>

namespace {

struct State {
    CloudRealtime::Opener opener;
    std::deque<std::function<void()>> posted;
    std::vector<std::weak_ptr<std::function<void()>>> pollers;
};

State& S() {
    static State state;
    return state;
}

// What a refused connection hands back: closed, and saying so once.
class RefusedLink : public RealtimeLink {
public:
    explicit RefusedLink(std::function<void()> closed) : _alive(std::make_shared<bool>(true)) {
        // The notice holds only a weak reference to `_alive`, so a link dropped before the next
        // poll never reports closed.
        CloudRealtime::Post([alive = std::weak_ptr<bool>(_alive), closed = std::move(closed)] {
            if (alive.lock() && closed) closed();
        });
    }
    bool IsOpen() const override { return false; }
    void Send(const std::string&) override {}

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace

void CloudRealtime::SetOpener(Opener opener) {
    S().opener = std::move(opener);
}

std::unique_ptr<RealtimeLink> CloudRealtime::Open(const std::string& token, RealtimeCallbacks callbacks) {
    if (!S().opener) return std::make_unique<RefusedLink>(std::move(callbacks.closed));
    // The opener gets a copy of the callbacks, because `closed` is still needed here if it returns
    // null.
    std::unique_ptr<RealtimeLink> link = S().opener(token, callbacks);
    if (!link) return std::make_unique<RefusedLink>(std::move(callbacks.closed));
    return link;
}

void CloudRealtime::Post(std::function<void()> work) {
    S().posted.push_back(std::move(work));
}

std::shared_ptr<void> CloudRealtime::AddPoller(std::function<void()> poller) {
    auto held = std::make_shared<std::function<void()>>(std::move(poller));
    S().pollers.push_back(held);
    return held;
}

void CloudRealtime::Poll() {
    State& state = S();
    // A poller may add or drop pollers; walk a copy.
    std::vector<std::weak_ptr<std::function<void()>>> pollers = state.pollers;
    for (const auto& weak : pollers)
        if (auto poller = weak.lock()) (*poller)();
    std::erase_if(state.pollers, [](const auto& weak) { return weak.expired(); });
    // Only what was posted before this poll: work that posts more runs on the next one.
    std::deque<std::function<void()>> due;
    due.swap(state.posted);
    for (auto& work : due) work();
}
