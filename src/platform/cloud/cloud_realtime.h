#pragma once
// The one realtime connection of a signed-in player to the game's backend, through which relationships, presence
// and messages arrive as JSON text frames. The app chooses how it is made (a WebSocket to a named server, or a
// callback into the backend of the game's own process) with `SetOpener`; the rest of the game only opens one:
//
//     _link = CloudRealtime::Open(token, {.frame = [this](const std::string& f) { Handle(f); },
//                                         .closed = [this] { Reconnect(); }});
//
// Frames and the closing notice arrive on the main thread, from `CloudRealtime::Poll()` (once a frame), never during
// `Open` or `Send`. Dropping the link closes it, and its callbacks never run again.
#include <functional>
#include <memory>
#include <string>

struct RealtimeCallbacks {
    std::function<void(const std::string& frame)> frame;
    // The connection could not be made, or ended; it will not come back by itself.
    std::function<void()> closed;
};

class RealtimeLink {
public:
    virtual ~RealtimeLink() = default;
    // True from the moment the connection is up until it ends.
    virtual bool IsOpen() const = 0;
    virtual void Send(const std::string& frame) = 0;
};

namespace CloudRealtime {

using Opener = std::function<std::unique_ptr<RealtimeLink>(const std::string& token, RealtimeCallbacks callbacks)>;

// None refuses every connection (each reports closed on the next poll).
void SetOpener(Opener opener);
std::unique_ptr<RealtimeLink> Open(const std::string& token, RealtimeCallbacks callbacks);
// Delivers what has arrived. The app calls it once a frame.
void Poll();

// Runs `work` on the next poll: how a link hands over what arrived outside the main loop's turn.
void Post(std::function<void()> work);
// Called by every poll until the returned handle is dropped: a link that must pump its own socket.
std::shared_ptr<void> AddPoller(std::function<void()> poller);

// A WebSocket to `url` ("ws://HOST:PORT/PATH", or "wss://..." over TLS with the certificate verified as for
// HTTP), signed in with the bearer token. Runs on the frame loop.
std::unique_ptr<RealtimeLink> OpenWebSocket(const std::string& url, const std::string& token,
                                            RealtimeCallbacks callbacks);

}  // namespace CloudRealtime
