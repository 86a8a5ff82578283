/*
 * Builds the backend's services and leads every request through the same steps: the size and rate
 * limits, then routing, then the headers common to all replies. Realtime connections and relay
 * sessions come in by their own doors, which count against the same rate limiter and then
 * authenticate the token. An open realtime connection keeps a reference to the backend and uses
 * its hub, friends, limiter and clock, so it must be destroyed before the backend is.
 */
#include "backend/backend.h"

#include "backend/accounts/accounts.h"
#include "backend/accounts/names.h"
#include "backend/config_files/config_files.h"
#include "backend/database/database.h"
#include "backend/friends/friends.h"
#include "backend/http/rate_limiter.h"
#include "backend/leaderboards/leaderboard_commands.h"
#include "backend/leaderboards/leaderboards.h"
#include "backend/realtime/postgres_bus.h"
#include "platform/base/clock.h"
#include "platform/base/json.h"
#include "platform/base/log.h"

std::unique_ptr<Backend> Backend::Open(const BackendSettings& settings, const Clock& clock) {
    if (!Names::Available()) return nullptr;
    std::unique_ptr<Backend> backend(new Backend(settings, clock));
    backend->_database = Database::Open(settings.database);
    if (!backend->_database) return nullptr;
    // The hub comes before the listener, the bus and the friends, which are all given a reference
    // to it. With PostgreSQL the bus sends through the database and the listener brings frames
    // back to the hub; with SQLite the bus is given the hub directly.
    backend->_hub = std::make_unique<RealtimeHub>();
    if (backend->_database->Kind() == DatabaseKind::PostgreSQL) {
        backend->_listener = PostgresListener::Open(settings.database, *backend->_hub);
        if (!backend->_listener) return nullptr;
        backend->_bus = std::make_unique<PostgresRealtimeBus>(*backend->_database);
    } else {
        backend->_bus = std::make_unique<LocalRealtimeBus>(*backend->_hub);
    }
    backend->_accounts = std::make_unique<Accounts>(*backend->_database, clock, settings.trustSocialTokens);
    backend->_friends = std::make_unique<Friends>(*backend->_database, *backend->_accounts, clock, *backend->_hub,
                                                  *backend->_bus, settings.serverName);
    backend->_leaderboards = std::make_unique<Leaderboards>(*backend->_database, clock);
    backend->_commands = std::make_unique<LeaderboardCommands>(*backend->_leaderboards, *backend->_accounts);
    backend->_configFiles = std::make_unique<ConfigFiles>(settings.configFolder);
    backend->_rateLimiter = std::make_unique<RateLimiter>(settings.requestsPerSecond, settings.requestBurst);
    backend->_relay = std::make_unique<Relay>(settings.relay, clock);
    // Done before the backend is handed out, so no connection or request of this run can have set
    // a presence yet.
    backend->_friends->ForgetStalePresence();
    return backend;
}

Backend::Backend(const BackendSettings& settings, const Clock& clock) : _settings(settings), _clock(clock) {}

// Defined here, where the service types are complete, because the header only declares them.
// Members are destroyed in reverse order of declaration: the relay first, the database last, after
// the services that refer to it.
Backend::~Backend() = default;

// Sizes are checked first, so an oversized request is refused without drawing on the client's rate
// allowance. A size equal to its limit still passes.
std::optional<BackendResponse> Backend::OverLimits(const BackendRequest& request) {
    if (request.target.size() > _settings.maxTargetBytes) return BackendResponse::Error(414, "too_large");
    if (request.body.size() > _settings.maxBodyBytes) return BackendResponse::Error(413, "too_large");
    if (!_rateLimiter->Allow(request.client, _clock.RealSeconds())) {
        BackendResponse response = BackendResponse::Error(429, "too_many_requests");
        response.SetHeader("Retry-After", "1");
        return response;
    }
    return std::nullopt;
}

void Backend::Finish(BackendResponse& response) const {
    // Every reply carries the time, which is how the game learns a time it can trust.
    response.SetHeader("Date", DateHeader());
    // A route's own value is kept, such as the max-age of a configuration file; other replies must
    // not be stored.
    if (response.Header("Cache-Control").empty()) response.SetHeader("Cache-Control", "no-store");
}

BackendResponse Backend::Handle(const BackendRequest& request) {
    std::optional<BackendResponse> refused = OverLimits(request);
    BackendResponse response = refused ? std::move(*refused) : Route(request);
    Finish(response);
    return response;
}

void Backend::Handle(const BackendRequest& request, Answer answer) {
    std::optional<BackendResponse> refused = OverLimits(request);
    // `RouteLater` moves `answer` away only when it returns true, and then finishes the reply
    // itself; otherwise `answer` is still whole for the call below.
    if (!refused && RouteLater(request, answer)) return;
    BackendResponse response = refused ? std::move(*refused) : Route(request);
    Finish(response);
    answer(std::move(response));
}

Outcome<std::unique_ptr<RealtimeConnection>> Backend::OpenRealtime(std::string_view token, RealtimeSink sink,
                                                                   std::string client) {
    // Counted before the token is looked up, so failed sign-ins use up the allowance too.
    if (!_rateLimiter->Allow(client, _clock.RealSeconds()))
        return Outcome<std::unique_ptr<RealtimeConnection>>::Refuse(Refusal::TooMany, "too_many_requests");
    auto player = _accounts->Authenticate(token);
    if (!player) return Outcome<std::unique_ptr<RealtimeConnection>>::From(player);
    // The hub is passed the sink for events, and the connection then keeps it for answers to its
    // own frames, so both reach the same client. That is why it is moved only afterwards.
    const auto id = _hub->Attach(player.value.id, sink);
    return std::unique_ptr<RealtimeConnection>(
        new RealtimeConnection(*this, player.value.id, id, std::move(sink), std::move(client)));
}

Outcome<Relay::PeerId> Backend::OpenSession(std::string_view token, Relay::Sink sink, Relay::Closer close,
                                            std::string client) {
    if (!_rateLimiter->Allow(client, _clock.RealSeconds()))
        return Outcome<Relay::PeerId>::Refuse(Refusal::TooMany, "too_many_requests");
    auto player = _accounts->Authenticate(token);
    if (!player) return Outcome<Relay::PeerId>::From(player);
    return _relay->Connect(std::move(sink), std::move(close), {player.value.id, std::move(client)});
}

std::string Backend::DateHeader() const {
    return _clock.UtcNow().ToHttpDate();
}

// There is a listener only with PostgreSQL; without one this gives -1 and `DeliverRealtime` does
// nothing.
int Backend::RealtimeSocket() const {
    return _listener ? _listener->Socket() : -1;
}

void Backend::DeliverRealtime() {
    if (_listener) _listener->Drain();
}

RealtimeConnection::RealtimeConnection(Backend& backend, std::string playerId, RealtimeHub::ConnectionId id,
                                       RealtimeSink sink, std::string client)
    : _backend(backend), _playerId(std::move(playerId)), _client(std::move(client)), _id(id), _sink(std::move(sink)) {}

RealtimeConnection::~RealtimeConnection() {
    // The connection leaves the hub first; what `Detach` returns decides whether friends hear of
    // it, so a player with a second connection here stays online.
    if (_backend._hub->Detach(_id)) _backend._friends->ConnectionLost(_playerId);
}

void RealtimeConnection::Receive(std::string_view frame) {
    // Counted before parsing, so pings and malformed frames use up the allowance as well. The
    // connection stays open after a refusal.
    if (!_backend._rateLimiter->Allow(_client, _backend._clock.RealSeconds())) {
        _sink(R"({"type":"error","error":"too_many_requests"})");
        return;
    }
    JsonPtr message;
    try {
        message = Json::ParseOrThrow(frame);
    } catch (const JsonError&) {
    }
    // A frame that does not parse leaves `message` null and ends in the same "unknown_type" answer
    // as [] or {"type":5}.
    const JsonPtr type = message && message->IsObject() ? message->Get("type") : nullptr;
    if (type && type->IsString() && type->String() == "ping") {
        _sink(R"({"type":"pong"})");
        return;
    }
    // The online-match relay will answer its own frame types here.
    _sink(R"({"type":"error","error":"unknown_type"})");
}
