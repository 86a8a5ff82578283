#pragma once
// Friends: friend requests, friendships, blocks, presence and messages between players.
//
// A relationship joins two players and is one of "friendship", "friend_request" (from source to target) or
// "block" (source blocks target; the blocked player never sees it). Each side sees it with the other player as its
// member, and the member's role: "source" when the member made it, else "target". Every change is announced to both
// sides' realtime connections as a "relationship_added" or "relationship_deleted" frame, so a player's other devices
// and the other player follow at once.
//
// Presence is an availability ("online", "busy", "away", "invisible", "offline") and an opaque activity record that
// the game fills. Every publish is forwarded to the player's friends as a "presence" frame; a refresh of the list
// replays the friends' current presence to the asker; a player whose last connection closes is announced offline.
// A message goes only from friend to friend, and the service, not the sender, names the sender.
#include "backend/outcome.h"
#include "platform/base/json.h"

#include <string>
#include <string_view>
#include <vector>

class Accounts;
class Clock;
class Database;
class RealtimeBus;
class RealtimeHub;

namespace soci {
class session;
}

struct Relationship {
    std::string id;
    std::string kind;      // "friendship", "friend_request" or "block"
    std::string memberId;  // the other player
    std::string memberName;
    std::string memberRole;  // "source" or "target"

    JsonPtr ToJson() const;
};

class Friends {
public:
    // `serverName` tells this server's presence rows from those of servers that share the database.
    Friends(Database& database, Accounts& accounts, const Clock& clock, RealtimeHub& hub, RealtimeBus& bus,
            std::string serverName);

    // Every relationship the player sees; replays the presence of online friends to the player's connections.
    Outcome<std::vector<Relationship>> List(const std::string& playerId);

    // Sends a friend request, or accepts the one the member sent (which makes them friends).
    Outcome<Relationship> AddById(const std::string& playerId, const std::string& memberId);
    Outcome<Relationship> AddByName(const std::string& playerId, std::string_view name);

    // Removes a friendship or a request either way, or the player's own block, by the relationship's id.
    Outcome<Relationship> Delete(const std::string& playerId, const std::string& relationshipId);
    Outcome<Relationship> DeclineRequest(const std::string& playerId, const std::string& memberId);
    Outcome<Relationship> CancelRequest(const std::string& playerId, const std::string& memberId);
    // A block replaces any friendship or request between the two.
    Outcome<Relationship> Block(const std::string& playerId, const std::string& memberId);
    Outcome<Relationship> Unblock(const std::string& playerId, const std::string& memberId);

    // `activity` is a JSON object, a None node (a presence without a record), or absent (null), which keeps the
    // record published before and changes the availability alone.
    Outcome<bool> SetPresence(const std::string& playerId, std::string_view availability, JsonPtr activity);
    Outcome<bool> SendMessage(const std::string& senderId, const std::string& targetId, JsonPtr message);

    // The player's last connection to this server closed.
    void ConnectionLost(const std::string& playerId);
    // At start: players whose presence this server held when it last stopped are announced offline.
    void ForgetStalePresence();

    static bool IsAvailability(std::string_view availability);

private:
    struct Row {
        std::string id, source, target, kind;
    };
    static std::optional<Row> SelectBetween(soci::session& sql, const std::string& a, const std::string& b);
    std::optional<Row> Between(const std::string& a, const std::string& b, bool* failed);
    // Removes the request between the two that `sender` made.
    Outcome<Relationship> DeleteRequest(const std::string& playerId, const std::string& memberId,
                                        const std::string& sender);
    Relationship SeenBy(const Row& row, const std::string& viewer);
    void Announce(const char* type, const Row& row, bool toTarget, bool toSource);
    std::vector<std::string> FriendIds(const std::string& playerId, bool* failed);
    void PublishPresence(const std::string& playerId, const std::string& availability, const std::string& activity,
                         const std::vector<std::string>& to);
    long long Now() const;

    Database& _database;
    Accounts& _accounts;
    const Clock& _clock;
    RealtimeHub& _hub;
    RealtimeBus& _bus;
    std::string _serverName;
};
