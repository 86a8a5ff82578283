#pragma once
// The session link to a relay inside this process: what the game uses when no server was named, so that one
// machine alone plays online matches (against computer players, or several copies of the game in tests). Frames
// from the relay wait in a queue until the runner reads them on its next update, as frames from a socket would.
#include "platform/session/session_transport.h"

#include <deque>
#include <memory>
#include <mutex>

class Relay;

class RelayLink : public SessionTransport {
public:
    explicit RelayLink(Relay& relay);
    ~RelayLink() override;

    void Send(std::string frame) override;
    void Receive(std::vector<std::string>& frames) override;
    bool IsOpen() const override;
    std::string Error() const override;

    // What the relay's peer writes to, shared so that it outlives this end if the relay calls late.
    struct Inbox {
        std::mutex mutex;
        std::deque<std::string> frames;
        bool open = true;
    };

private:
    Relay& _relay;
    std::uint64_t _peer = 0;
    std::shared_ptr<Inbox> _inbox;
};
