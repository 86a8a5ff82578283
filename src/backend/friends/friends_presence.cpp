// Presence and messages: what travels between friends as it happens.
#include "backend/accounts/accounts.h"
#include "backend/database/database.h"
#include "backend/friends/friends.h"
#include "backend/realtime/realtime_hub.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"

#include <soci/soci.h>

namespace {

// Counted in bytes of the record as Json::Write gives it back, not of the text that the client
// sent.
constexpr size_t kMaxActivity = 2000;
constexpr size_t kChunk = 64;

}  // namespace

// Builds the frame once and publishes the same text to everyone in `to`. A player whose account
// lookup fails is still announced, with an empty name. The results of the single publishes are not
// looked at, so one that fails does not stop the rest.
void Friends::PublishPresence(const std::string& playerId, const std::string& availability, const std::string& activity,
                              const std::vector<std::string>& to) {
    std::string name;
    if (auto player = _accounts.Player(playerId)) name = player.value.name;
    // The activity was written by this service from a parsed record, so it is whole JSON and goes in as it is.
    const std::string frame = fmt::format(
        R"({{"type":"presence","member":{},"name":{},"availability":{},"activity":{}}})", Json::Quote(playerId),
        Json::Quote(name), Json::Quote(availability), activity.empty() ? "null" : activity);
    for (const std::string& friendId : to) _bus.Publish(friendId, frame);
}

Outcome<bool> Friends::SetPresence(const std::string& playerId, std::string_view availability, JsonPtr activity) {
    if (!IsAvailability(availability)) return Outcome<bool>::Refuse(Refusal::BadRequest, "invalid_availability");
    if (activity && !activity->IsObject() && !activity->IsNone())
        return Outcome<bool>::Refuse(Refusal::BadRequest, "invalid_activity");
    // An absent activity and a None node both give an empty record here; only `keep` tells them
    // apart further down.
    std::string record = activity && activity->IsObject() ? Json::Write(*activity) : std::string();
    if (record.size() > kMaxActivity) return Outcome<bool>::Refuse(Refusal::BadRequest, "activity_too_large");

    // Without an activity member only the availability changes; the record published before stays.
    const int keep = activity ? 0 : 1;
    const std::string state(availability);
    const long long now = static_cast<long long>(_clock.UtcNow().ToUnixSeconds());
    // No record is stored as NULL rather than as empty text, and the reads below turn NULL back
    // into an empty string, which PublishPresence writes as null.
    soci::indicator recordIndicator = record.empty() ? soci::i_null : soci::i_ok;
    if (!_database.Transact("Friends.SetPresence", [&](soci::session& sql) {
            // One statement covers the first publish and every later one. With `keep` set, an
            // existing row holds on to its activity; a player without a row gets a new one with
            // NULL, since the CASE applies only on conflict.
            sql << "INSERT INTO presence (player, availability, activity, server, updated)"
                   " VALUES (:p, :a, :r, :s, :u) ON CONFLICT (player) DO UPDATE SET"
                   " availability = excluded.availability, server = excluded.server, updated = excluded.updated,"
                   " activity = CASE WHEN :keep = 1 THEN presence.activity ELSE excluded.activity END",
                soci::use(playerId), soci::use(state), soci::use(record, recordIndicator), soci::use(_serverName),
                soci::use(now), soci::use(keep);
            // The record that was kept is known only to the table, so it is read back in the same
            // transaction. Without this the friends would be sent a null activity although the row
            // still has one.
            if (keep) {
                soci::indicator stored = soci::i_null;
                sql << "SELECT activity FROM presence WHERE player = :p", soci::use(playerId),
                    soci::into(record, stored);
                if (stored != soci::i_ok) record.clear();
            }
        }))
        return DatabaseDown<bool>();

    // Friends are looked up after the presence has been stored. If that lookup fails, the caller
    // gets an error while the new state stays in the table, unannounced.
    bool failed = false;
    const auto friends = FriendIds(playerId, &failed);
    if (failed) return DatabaseDown<bool>();
    PublishPresence(playerId, state, record, friends);
    return true;
}

Outcome<bool> Friends::SendMessage(const std::string& senderId, const std::string& targetId, JsonPtr message) {
    if (!message || !message->IsObject()) return Outcome<bool>::Refuse(Refusal::BadRequest, "invalid_message");
    bool failed = false;
    auto row = Between(senderId, targetId, &failed);
    if (failed) return DatabaseDown<bool>();
    // Strangers, an open request and a block all get the same refusal, so a sender cannot tell
    // from it that the other player blocked them.
    if (!row || row->kind != "friendship") return Outcome<bool>::Refuse(Refusal::Forbidden, "not_friends");

    const std::string frame =
        fmt::format(R"({{"type":"message","sender":{},"message":{}}})", Json::Quote(senderId), Json::Write(*message));
    // The limit applies to the whole frame, with the sender and the wrapping around it, so the
    // message itself has to be somewhat shorter than MaxFrame.
    if (frame.size() > _bus.MaxFrame()) return Outcome<bool>::Refuse(Refusal::BadRequest, "message_too_large");
    if (!_bus.Publish(targetId, frame)) return DatabaseDown<bool>();
    return true;
}

void Friends::ConnectionLost(const std::string& playerId) {
    std::string activity;
    soci::indicator found = soci::i_null, activityIndicator = soci::i_null;
    std::string server;
    const long long now = static_cast<long long>(_clock.UtcNow().ToUnixSeconds());
    if (!_database.Transact("Friends.ConnectionLost", [&](soci::session& sql) {
            sql << "SELECT server, activity FROM presence WHERE player = :p", soci::use(playerId),
                soci::into(server, found), soci::into(activity, activityIndicator);
            // Another server holds the player's newer connection: its presence is not this server's to end.
            if (found != soci::i_ok || server != _serverName) return;
            // Only the availability and the time change. The activity stays in the row, and the
            // offline frame below carries it as the last known record.
            sql << "UPDATE presence SET availability = 'offline', updated = :u WHERE player = :p", soci::use(now),
                soci::use(playerId);
        }))
        return;
    // The return inside the transaction leaves only the lambda, so the same test is needed again
    // here to keep a player held by another server from being announced offline.
    if (found != soci::i_ok || server != _serverName) return;
    if (activityIndicator != soci::i_ok) activity.clear();
    bool failed = false;
    const auto friends = FriendIds(playerId, &failed);
    if (!failed) PublishPresence(playerId, "offline", activity, friends);
}

void Friends::ForgetStalePresence() {
    std::vector<std::string> stale;
    _database.Read("Friends.ForgetStalePresence", [&](soci::session& sql) {
        std::vector<std::string> players(kChunk);
        soci::statement query = (sql.prepare << "SELECT player FROM presence WHERE server = :s AND"
                                                " availability <> 'offline'",
                                 soci::use(_serverName), soci::into(players));
        query.execute();
        while (query.fetch()) {
            // A fetch shrinks the vector to the rows it got, and SOCI takes the next batch size
            // from the vector, so it is grown back each time. With 74 stale players the fetches
            // bring 64 and then 10.
            stale.insert(stale.end(), players.begin(), players.end());
            players.resize(kChunk);
        }
    });
    // Runs after the read has ended, because ConnectionLost opens a transaction of its own. A
    // player who is already connected again is skipped and keeps the current presence.
    for (const std::string& player : stale)
        if (!_hub.IsConnected(player)) ConnectionLost(player);
    if (!stale.empty()) Log::Info("[Friends] {} players of an earlier run announced offline", stale.size());
}
