#pragma once
// The frames of the session relay as the runner reads them, and the requests it writes. A frame from the relay
// is checked whole before the runner acts on it: every number within range, every text clean and short, every
// list capped. A frame that fails is refused with a reason and the runner ends the link, since only something
// other than the relay sends such frames.
#include "platform/base/json.h"
#include "platform/session/session_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SessionWire {

inline constexpr size_t kMaxWords = 256;
inline constexpr size_t kMaxObjects = 64;
inline constexpr size_t kMaxSessions = 500;
inline constexpr int kMaxPlayers = 16;
// An object's id holds its spawner's number above these bits.
inline constexpr int kObjectIdBits = 16;

struct ObjectState {
    std::int64_t id = 0;
    PlayerRef owner = 0;
    std::string templateName;
    bool shared = false;
    std::vector<std::int32_t> words;
};

struct Message {
    enum class Kind {
        Hello,
        Lobby,
        LobbyFailed,
        Sessions,
        Joined,
        StartFailed,
        Left,
        Member,
        Master,
        Spawn,
        Despawn,
        Owner,
        State,
        Rpc,
        Session,
        Pong,
        Closed
    };
    Kind kind = Kind::Hello;
    std::string text;  // the lobby's name, an error, a reason, an rpc's method
    std::string region;
    std::vector<SessionInfo> sessions;                  // sessions; joined and session: one
    PlayerRef player = 0;                               // hello, member, master: the member; joined: the receiver
    PlayerRef master = 0;                               // joined
    bool joined = false;                                // member
    double time = 0;                                    // joined, pong: the session clock in seconds
    std::vector<PlayerRef> members;                     // joined: those there before
    std::vector<ObjectState> objects;                   // joined: those there before; spawn: one
    std::int64_t id = 0;                                // despawn, owner, state, rpc; pong: the probe number
    PlayerRef from = 0;                                 // state, rpc
    std::vector<std::pair<int, std::int32_t>> changes;  // state
    JsonPtr args;                                       // rpc: an array
};

// The message in the frame, or none with `why` set.
std::optional<Message> Decode(std::string_view frame, std::string& why);

// The requests.
std::string Lobby(const std::string& region);
std::string Start(const StartGameArgs& args);
std::string Leave();
std::string SessionFlags(std::optional<bool> open, std::optional<bool> visible);
std::string Spawn(const ObjectState& object);
std::string Despawn(std::int64_t id);
std::string State(std::int64_t id, const std::vector<std::pair<int, std::int32_t>>& changes);
std::string Rpc(std::int64_t id, std::string_view method, bool toOwner, const JsonNode& args);
std::string Ping(std::int64_t probe);

}  // namespace SessionWire
