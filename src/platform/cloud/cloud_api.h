#pragma once
// Requests to the game's backend: accounts, friends, presence and messages. Each is a JSON body to a path under the
// backend's root, signed in with the player's bearer token when one is given, and answered on the main thread on a
// later frame with the status and the parsed reply. The app sets the root ("local://backend/" for the backend in
// the game's own process, or the server the player named).
//
//     _calls.Send("POST", "api/friends/add", token, body, [this](const CloudReply& reply) {
//         if (reply.Ok()) Added(reply.body);
//     });
#include "platform/base/json.h"
#include "platform/http/http.h"

#include <functional>
#include <list>
#include <string>

// How a request failed, as the backend's statuses tell it.
QUIBBO_ENUM(CloudFailure, int, NONE = 0, BAD_ARGUMENT, NOT_SIGNED_IN, REFUSED, CONFLICT, UNREACHABLE, OTHER)

struct CloudReply {
    int status = 0;
    // The reply's JSON; none when it had none or it was not JSON.
    JsonPtr body;
    // The backend's reason ("already_linked") on a refusal, else empty.
    std::string reason;

    bool Ok() const { return status >= 200 && status < 300; }
    CloudFailure Failure() const;
    // A line for the log, never holding a token.
    std::string Describe() const;
};

namespace CloudApi {

void SetRoot(std::string root);
const std::string& Root();
// The realtime address of a named server ("ws://HOST:PORT/api/realtime"); empty in process.
std::string RealtimeUrl();

}  // namespace CloudApi

// The requests of one owner. Dropping it abandons those in flight: their callbacks never run.
class CloudCalls {
public:
    using Done = std::function<void(const CloudReply&)>;

    void Send(std::string method, std::string path, const std::string& token, JsonPtr body, Done done,
              double timeoutSeconds = 10);
    bool Busy() const { return !_transfers.empty(); }
    void Cancel() { _transfers.clear(); }

private:
    std::list<HttpTransfer> _transfers;
};
