#pragma once
// The connection of a session runner to the relay: text frames out, text frames in, in order, until it ends.
// The game's own process plugs in a connection to the relay inside it; with a named server it is a WebSocket to
// the server's "/api/session". Tests wrap either in one that adds delay and jitter.
//
//     SessionTransports::SetConnector([] { return SessionTransports::OpenWebSocket("ws://127.0.0.1:8080", token); });
//     std::unique_ptr<SessionTransport> link = SessionTransports::Connect();
//     link->Send(R"({"t":"lobby"})");
//     std::vector<std::string> frames;
//     link->Receive(frames);  // once a frame, from the frame loop
#include <functional>
#include <memory>
#include <string>
#include <vector>

class SessionTransport {
public:
    virtual ~SessionTransport() = default;
    // Queues a frame; frames sent before the connection is up go once it is. Nothing happens once it has ended.
    virtual void Send(std::string frame) = 0;
    // Appends the frames that have arrived since the last call, in the order they came.
    virtual void Receive(std::vector<std::string>& frames) = 0;
    // False once the connection has ended, either side having closed it or it having failed.
    virtual bool IsOpen() const = 0;
    // Why it ended, for the log.
    virtual std::string Error() const = 0;
};

namespace SessionTransports {

using Connector = std::function<std::unique_ptr<SessionTransport>()>;

// The way runners reach the relay; with none set, every connection fails at once.
void SetConnector(Connector connector);
std::unique_ptr<SessionTransport> Connect();

// A WebSocket to "/api/session" of the server at `serverUrl` ("http://host:port/" or "ws://host:port"; "https://"
// or "wss://" over TLS, the certificate verified as for HTTP), signed in with the player's bearer token. Its network
// work runs on a thread of its own, so a busy frame never delays a frame on the wire.
std::unique_ptr<SessionTransport> OpenWebSocket(const std::string& serverUrl, const std::string& token);

}  // namespace SessionTransports
