#pragma once
// The plain records of the realtime session layer: a session as the lobby lists it, its custom properties, the
// arguments of a session start and the results of the requests, and the reasons a runner shuts down.
#include "platform/base/enum.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A session member, numbered by the relay; 0 is nobody.
using PlayerRef = int;

// A custom session property: an integer or a text. The order of the properties is kept.
using SessionProperty = std::variant<int, std::string>;
using SessionPropertyList = std::vector<std::pair<std::string, SessionProperty>>;

// The value of a property, or none when it is missing or of the other kind.
const int* FindIntProperty(const SessionPropertyList& properties, std::string_view key);
const std::string* FindTextProperty(const SessionPropertyList& properties, std::string_view key);

struct SessionInfo {
    std::string name;
    std::string region;
    bool isOpen = true;
    bool isVisible = true;
    int playerCount = 0;
    int maxPlayers = 0;
    SessionPropertyList properties;
};

struct LobbyInfo {
    std::string name;
    std::string region;
};

QUIBBO_ENUM(SessionGameMode, int, Shared = 0, Single = 1)

QUIBBO_ENUM(ShutdownReason, int, Ok = 0, GameIsFull = 1, GameClosed = 2, CloudTimeout = 3, ConnectionTimeout = 4,
            ConnectionRefused = 5, Error = 6)

// How a shared start treats a session of that name that exists already.
QUIBBO_ENUM(SessionStartHow, int, JoinOrCreate = 0, CreateOnly = 1, JoinOnly = 2)

struct StartGameArgs {
    SessionGameMode gameMode = SessionGameMode::Shared;
    SessionStartHow how = SessionStartHow::JoinOrCreate;
    std::string sessionName;
    int playerCount = 2;
    SessionPropertyList properties;
    // Empty: the relay's own region.
    std::string fixedRegion;
    bool isOpen = true;
    bool isVisible = true;
};

struct SessionResult {
    bool ok = false;
    std::string errorMessage;
};
