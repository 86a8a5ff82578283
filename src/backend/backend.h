#pragma once
// The whole backend: accounts, friends, leaderboards, the session relay of online matches, the time header and the
// configuration files, over one database and one clock, behind one request handler. The game's own process runs one and
// hands it "local://" requests; `quibbo-server` runs one behind its socket. Neither knows any game code.
//
//     auto backend = Backend::Open({.database = dataFolder / "backend.sqlite", .trustSocialTokens = true}, clock);
//     BackendResponse response = backend->Handle({.method = "POST", .target = "/api/auth/anonymous"});
//
// Requests and replies are JSON; a client signs in with "POST /api/auth/anonymous" and then sends its token as
// "Authorization: Bearer TOKEN". Realtime events (relationships, presence, messages) reach a client through a
// connection opened with `OpenRealtime`: the server's WebSocket at "/api/realtime", or a callback in process.
// docs/server.md lists every route. Thread-safe: the server calls it from several threads.
#include "backend/http/backend_message.h"
#include "backend/realtime/realtime_hub.h"
#include "backend/relay/relay.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Accounts;
class Clock;
class ConfigFiles;
class Database;
class Friends;
class LeaderboardCommands;
class Leaderboards;
class PostgresListener;
class RateLimiter;

struct BackendSettings {
    // An SQLite file, or a "postgresql://" address that several servers may share.
    std::string database;
    // The folder of the configuration files; empty serves none.
    std::filesystem::path configFolder;
    // How long a client may use its copy of a configuration file without asking again (when offline, say).
    int configMaxAgeSeconds = 86400;
    // The stand-in social network proves nobody's identity; only a backend told so accepts its tokens.
    bool trustSocialTokens = false;
    // Tells this server's presence from that of others on the same database.
    std::string serverName = "local";
    size_t maxBodyBytes = 64 * 1024;
    size_t maxTargetBytes = 16 * 1024;
    // Requests a second for each client, and how many may come at once; 0 sets no limit.
    double requestsPerSecond = 0;
    double requestBurst = 0;
    // The session relay of online matches; its region is this server's.
    RelaySettings relay;
};

class Backend;

// One open realtime connection of a signed-in player. Closing it (destroying it) when it was the player's last
// connection to this server announces the player offline to friends.
class RealtimeConnection {
public:
    ~RealtimeConnection();
    RealtimeConnection(const RealtimeConnection&) = delete;
    RealtimeConnection& operator=(const RealtimeConnection&) = delete;

    const std::string& PlayerId() const { return _playerId; }
    // A frame from the client: {"type":"ping"} is answered {"type":"pong"} through the sink; other types are
    // refused with {"type":"error","error":"unknown_type"}, and a flood with "too_many_requests".
    void Receive(std::string_view frame);

private:
    friend class Backend;
    RealtimeConnection(Backend& backend, std::string playerId, RealtimeHub::ConnectionId id, RealtimeSink sink,
                       std::string client);

    Backend& _backend;
    std::string _playerId;
    std::string _client;
    RealtimeHub::ConnectionId _id;
    RealtimeSink _sink;
};

class Backend {
public:
    // None, logged, when the database cannot be opened.
    static std::unique_ptr<Backend> Open(const BackendSettings& settings, const Clock& clock);
    ~Backend();

    BackendResponse Handle(const BackendRequest& request);
    // The same, answered through `answer`: at once for most requests, and for a new anonymous account from the
    // accounts' writer once the account is stored, so that the caller's thread goes on with other work meanwhile.
    using Answer = std::function<void(BackendResponse)>;
    void Handle(const BackendRequest& request, Answer answer);

    // Opens a realtime connection for the player that `token` signs in; its events go to `sink`. Opening it, and
    // every frame it sends, count against the client's rate limit as requests do.
    Outcome<std::unique_ptr<RealtimeConnection>> OpenRealtime(std::string_view token, RealtimeSink sink,
                                                              std::string client = "local");

    // Joins the session relay as the player that `token` signs in; opening it counts against the client's rate
    // limit as a request does. A sign-in that fails is refused; past that, the relay may still turn the peer away
    // (a peer of 0) when the player or its address already holds as many as it may.
    Outcome<Relay::PeerId> OpenSession(std::string_view token, Relay::Sink sink, Relay::Closer close,
                                       std::string client);

    // With PostgreSQL, frames for players on this server arrive on the listener's socket: when it is readable
    // `DeliverRealtime` hands them on. Without PostgreSQL the socket is -1 and frames are delivered at once.
    int RealtimeSocket() const;
    void DeliverRealtime();

    RealtimeHub& Hub() { return *_hub; }
    Friends& FriendsService() { return *_friends; }
    Accounts& AccountsService() { return *_accounts; }
    Leaderboards& LeaderboardsService() { return *_leaderboards; }
    Relay& SessionRelay() { return *_relay; }
    const BackendSettings& Settings() const { return _settings; }
    // The "Date" header of a reply made now; the server puts it on the refusals it makes itself.
    std::string DateHeader() const;

private:
    friend class RealtimeConnection;
    Backend(const BackendSettings& settings, const Clock& clock);
    // The refusal of a request over a size or rate limit, before it is routed.
    std::optional<BackendResponse> OverLimits(const BackendRequest& request);
    // Puts on the headers that every reply carries.
    void Finish(BackendResponse& response) const;
    BackendResponse Route(const BackendRequest& request);
    // Takes the request when it is answered later (a new anonymous account); false leaves it to `Route`.
    bool RouteLater(const BackendRequest& request, Answer& answer);
    BackendResponse RouteAccounts(const BackendRequest& request, std::string_view path);
    BackendResponse RouteFriends(const BackendRequest& request, std::string_view path);

    BackendSettings _settings;
    const Clock& _clock;
    std::unique_ptr<Database> _database;
    std::unique_ptr<RealtimeHub> _hub;
    std::unique_ptr<PostgresListener> _listener;
    std::unique_ptr<RealtimeBus> _bus;
    std::unique_ptr<Accounts> _accounts;
    std::unique_ptr<Friends> _friends;
    std::unique_ptr<Leaderboards> _leaderboards;
    std::unique_ptr<LeaderboardCommands> _commands;
    std::unique_ptr<ConfigFiles> _configFiles;
    std::unique_ptr<RateLimiter> _rateLimiter;
    std::unique_ptr<Relay> _relay;
};
