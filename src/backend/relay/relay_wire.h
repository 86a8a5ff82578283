#pragma once
// What a session peer may send the relay, read and checked before the relay looks at it. A frame is one JSON
// object whose "t" names the request; docs/server.md lists them. Anything malformed, of the wrong kind or out of
// range is refused with a short reason, and the relay drops the peer that sent it: a well-behaved client never
// sends such a frame. Requests that are well formed but not allowed (a write to another peer's object, a start by
// a guest) are the relay's to refuse, since they may come from a peer that has not yet heard of a change.
#include "platform/base/json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct RelayLimits {
    size_t maxFrameBytes = 16 * 1024;
    size_t maxNameBytes = 64;
    size_t maxTemplateBytes = 64;
    size_t maxProperties = 16;
    size_t maxPropertyText = 256;
    size_t maxWords = 256;
    size_t maxArgsBytes = 2048;
    int maxPlayers = 8;
};

struct RelayRequest {
    enum class Kind { Lobby, Start, Leave, Session, Spawn, Despawn, State, Rpc, Ping };
    // How a start treats a session of that name: make a new one only, enter one only, or either.
    enum class How { Create, Join, Either };

    Kind kind = Kind::Ping;
    How how = How::Either;
    std::string region;  // lobby and start; empty for the relay's own
    std::string name;    // start: the session's name
    int maxPlayers = 0;  // start
    bool open = true, visible = true;
    bool hasOpen = false, hasVisible = false;  // session
    JsonPtr properties;                        // start: an object of integers and texts
    std::int64_t id = 0;                       // spawn, despawn, state, rpc: the object; ping: the probe number
    std::string templateName;                  // spawn
    bool shared = false;                       // spawn: the object passes to the next master rather than despawn
    std::vector<std::int32_t> words;           // spawn: the whole state
    std::vector<std::pair<int, std::int32_t>> changes;  // state: word index and value
    std::string method;                                 // rpc
    bool toOwner = false;                               // rpc: to the object's owner only, else to all others
    std::string args;                                   // rpc: the arguments, a JSON array as text
};

// The request in the frame, or none with `why` set.
std::optional<RelayRequest> DecodeRelayRequest(std::string_view frame, const RelayLimits& limits, std::string& why);
// The same, always through the whole JSON reader: `DecodeRelayRequest` reads the commonest frames more quickly, and
// must agree with this on every frame.
std::optional<RelayRequest> DecodeRelayRequestInFull(std::string_view frame, const RelayLimits& limits,
                                                     std::string& why);
