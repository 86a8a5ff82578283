/*
 * Stores friendships, requests and blocks as rows of one table and publishes an event to the
 * players concerned when a row changes. A change looks up and writes inside one transaction, notes
 * the outcome in locals, and refuses, announces or answers only after that transaction succeeded,
 * so that no event tells of a change that was rolled back. A `Row` has a direction; `SeenBy` turns
 * it into what one of its two players sees, for replies and events alike. A request becomes a
 * friendship when the other side adds the sender back.
 */
#include "backend/friends/friends.h"

#include "backend/accounts/accounts.h"
#include "backend/accounts/tokens.h"
#include "backend/database/database.h"
#include "backend/realtime/realtime_hub.h"
#include "platform/base/clock.h"

#include <soci/soci.h>

namespace {

// These words are stored in the `kind` column and sent to clients as they stand. The SQL below
// spells 'friendship' and 'block' out again, so changing one here means changing the queries and
// the stored rows too.
constexpr const char* kFriendship = "friendship";
constexpr const char* kRequest = "friend_request";
constexpr const char* kBlock = "block";
// Rows fetched at a time. SOCI shrinks the vectors to the number of rows it got, so a loop sets
// them back to this size before the next fetch: 70 rows arrive as 64 and then 6.
constexpr size_t kChunk = 64;

template <typename T>
Outcome<T> Refuse(Refusal why, const char* reason) {
    return Outcome<T>::Refuse(why, reason);
}

}  // namespace

JsonPtr Relationship::ToJson() const {
    auto member = JsonNode::MakeObject();
    member->Set("id", JsonNode::Make(memberId));
    member->Set("name", JsonNode::Make(memberName));
    member->Set("role", JsonNode::Make(memberRole));
    auto node = JsonNode::MakeObject();
    node->Set("id", JsonNode::Make(id));
    node->Set("kind", JsonNode::Make(kind));
    node->Set("member", member);
    return node;
}

Friends::Friends(Database& database, Accounts& accounts, const Clock& clock, RealtimeHub& hub, RealtimeBus& bus,
                 std::string serverName)
    : _database(database),
      _accounts(accounts),
      _clock(clock),
      _hub(hub),
      _bus(bus),
      _serverName(std::move(serverName)) {}

long long Friends::Now() const {
    return static_cast<long long>(_clock.UtcNow().ToUnixSeconds());
}

bool Friends::IsAvailability(std::string_view availability) {
    for (std::string_view known : {"online", "busy", "away", "invisible", "offline"})
        if (availability == known) return true;
    return false;
}

// The member is the other end of the row, and the role is the member's, not the viewer's: for a
// request from A to B, A sees B as "target" and B sees A as "source". A viewer at neither end
// would be taken for the target, so callers pass one of the two.
Relationship Friends::SeenBy(const Row& row, const std::string& viewer) {
    Relationship seen;
    seen.id = row.id;
    seen.kind = row.kind;
    const bool viewerIsSource = row.source == viewer;
    seen.memberId = viewerIsSource ? row.target : row.source;
    seen.memberRole = viewerIsSource ? "target" : "source";
    // A failed lookup leaves the name unset and keeps the rest, so one missing player does not
    // spoil a whole list.
    if (auto member = _accounts.Player(seen.memberId)) seen.memberName = member.value.name;
    return seen;
}

// Builds a separate frame for each end, since member and role differ between them. The flags exist
// for blocks, which only the source may hear of.
void Friends::Announce(const char* type, const Row& row, bool toTarget, bool toSource) {
    auto send = [&](const std::string& viewer) {
        auto frame = JsonNode::MakeObject();
        frame->Set("type", JsonNode::Make(type));
        frame->Set("relationship", SeenBy(row, viewer).ToJson());
        _bus.Publish(viewer, Json::Write(*frame));
    };
    if (toSource) send(row.source);
    if (toTarget) send(row.target);
}

// The friendship or request between two players, whichever its direction. Blocks are looked up on their own.
std::optional<Friends::Row> Friends::SelectBetween(soci::session& sql, const std::string& a, const std::string& b) {
    Row row;
    // Stays null when the query finds no row, which is how "none" is told from a match.
    soci::indicator found = soci::i_null;
    // The values bind in the order of the placeholders, hence a, b, b, a: the second pair asks for
    // the opposite direction. Running on the caller's session keeps this lookup in the same
    // transaction as the write that depends on it.
    sql << "SELECT id, source, target, kind FROM relationships WHERE kind <> 'block' AND"
           " ((source = :a AND target = :b) OR (source = :c AND target = :d))",
        soci::use(a), soci::use(b), soci::use(b), soci::use(a), soci::into(row.id, found), soci::into(row.source),
        soci::into(row.target), soci::into(row.kind);
    if (found != soci::i_ok) return std::nullopt;
    return row;
}

// None means either no row or a failed database; `failed` tells them apart and must not be null.
std::optional<Friends::Row> Friends::Between(const std::string& a, const std::string& b, bool* failed) {
    std::optional<Row> row;
    *failed = !_database.Read("Friends.Between", [&](soci::session& sql) { row = SelectBetween(sql, a, b); });
    return *failed ? std::nullopt : row;
}

// A friendship is one row in either direction, so the two halves gather the targets of the
// player's own rows and the sources of the others. A failure midway can leave part of the list, so
// look at `failed` before using it.
std::vector<std::string> Friends::FriendIds(const std::string& playerId, bool* failed) {
    std::vector<std::string> friends;
    *failed = !_database.Read("Friends.FriendIds", [&](soci::session& sql) {
        std::vector<std::string> ids(kChunk);
        soci::statement query =
            (sql.prepare << "SELECT target FROM relationships WHERE kind = 'friendship' AND source = :a"
                            " UNION SELECT source FROM relationships WHERE kind = 'friendship' AND target = :b",
             soci::use(playerId), soci::use(playerId), soci::into(ids));
        query.execute();
        while (query.fetch()) {
            friends.insert(friends.end(), ids.begin(), ids.end());
            ids.resize(kChunk);
        }
    });
    return friends;
}

Outcome<std::vector<Relationship>> Friends::List(const std::string& playerId) {
    std::vector<Row> rows;
    struct Online {
        std::string id, availability, activity;
    };
    std::vector<Online> online;
    if (!_database.Read("Friends.List", [&](soci::session& sql) {
            std::vector<std::string> ids(kChunk), sources(kChunk), targets(kChunk), kinds(kChunk);
            // A player sees the blocks they made but not those made against them. Times are whole
            // seconds, so the id settles the order of rows created in the same second.
            soci::statement query = (sql.prepare << "SELECT id, source, target, kind FROM relationships"
                                                    " WHERE source = :a OR (target = :b AND kind <> 'block')"
                                                    " ORDER BY created, id",
                                     soci::use(playerId), soci::use(playerId), soci::into(ids), soci::into(sources),
                                     soci::into(targets), soci::into(kinds));
            query.execute();
            while (query.fetch()) {
                for (size_t i = 0; i < ids.size(); ++i) rows.push_back({ids[i], sources[i], targets[i], kinds[i]});
                for (auto* column : {&ids, &sources, &targets, &kinds}) column->resize(kChunk);
            }

            std::vector<std::string> players(kChunk), availabilities(kChunk), activities(kChunk);
            // Friends who are offline or have no presence row are left out. COALESCE is needed
            // because SOCI throws on a NULL read without an indicator.
            soci::statement presence =
                (sql.prepare << "SELECT p.player, p.availability, COALESCE(p.activity, '') FROM presence p"
                                " JOIN relationships r ON r.kind = 'friendship' AND"
                                " ((r.source = :a AND r.target = p.player) OR (r.target = :b AND r.source = p.player))"
                                " WHERE p.availability <> 'offline'",
                 soci::use(playerId), soci::use(playerId), soci::into(players), soci::into(availabilities),
                 soci::into(activities));
            presence.execute();
            while (presence.fetch()) {
                for (size_t i = 0; i < players.size(); ++i)
                    online.push_back({players[i], availabilities[i], activities[i]});
                for (auto* column : {&players, &availabilities, &activities}) column->resize(kChunk);
            }
        }))
        return DatabaseDown<std::vector<Relationship>>();

    std::vector<Relationship> seen;
    seen.reserve(rows.size());
    // Names are looked up and presence is published after the read has ended, so neither happens
    // inside its transaction.
    for (const Row& row : rows) seen.push_back(SeenBy(row, playerId));
    for (const Online& member : online) PublishPresence(member.id, member.availability, member.activity, {playerId});
    return seen;
}

Outcome<Relationship> Friends::AddByName(const std::string& playerId, std::string_view name) {
    auto member = _accounts.FindByName(name);
    if (!member) return Outcome<Relationship>::From(member);
    return AddById(playerId, member.value.id);
}

// Sends a request, or accepts the one that waits the other way. If A asked B, then B adding A
// turns that same row into a friendship, which keeps its id and its direction.
Outcome<Relationship> Friends::AddById(const std::string& playerId, const std::string& memberId) {
    if (memberId == playerId) return Refuse<Relationship>(Refusal::BadRequest, "yourself");
    // Looked up first, so that an unknown id gets the refusal from the accounts and never reaches
    // the insert.
    auto member = _accounts.Player(memberId);
    if (!member) return Outcome<Relationship>::From(member);

    std::optional<Row> existing;
    bool blockedByMember = false, blockedByPlayer = false, accepted = false;
    Row created{Tokens::NewId(), playerId, memberId, kRequest};
    const long long now = Now();
    // The work cannot return a refusal itself: it leaves early with nothing written, and the flags
    // pick the answer afterwards.
    if (!_database.Transact("Friends.Add", [&](soci::session& sql) {
            int blocks = 0;
            sql << "SELECT COUNT(*) FROM relationships WHERE kind = 'block' AND source = :a AND target = :b",
                soci::use(memberId), soci::use(playerId), soci::into(blocks);
            blockedByMember = blocks > 0;
            sql << "SELECT COUNT(*) FROM relationships WHERE kind = 'block' AND source = :a AND target = :b",
                soci::use(playerId), soci::use(memberId), soci::into(blocks);
            blockedByPlayer = blocks > 0;
            if (blockedByMember || blockedByPlayer) return;

            existing = SelectBetween(sql, playerId, memberId);
            if (existing) {
                // Only a request from the member can be accepted. The player's own earlier request
                // or an existing friendship stays untouched and becomes a conflict below.
                if (existing->kind == kRequest && existing->source == memberId) {
                    sql << "UPDATE relationships SET kind = 'friendship' WHERE id = :id", soci::use(existing->id);
                    // The copy must follow the update, because it is what gets announced and
                    // returned.
                    existing->kind = kFriendship;
                    accepted = true;
                }
                return;
            }
            sql << "INSERT INTO relationships (id, source, target, kind, created) VALUES (:id, :s, :t, :k, :c)",
                soci::use(created.id), soci::use(created.source), soci::use(created.target), soci::use(created.kind),
                soci::use(now);
        }))
        return DatabaseDown<Relationship>();

    // A block by the member is not revealed: the member simply cannot be found.
    if (blockedByMember) return Refuse<Relationship>(Refusal::NotFound, "no_such_player");
    if (blockedByPlayer) return Refuse<Relationship>(Refusal::Conflict, "blocked");
    // An accepted row also reads as a friendship by now, so without the test of `accepted` a fresh
    // acceptance would be refused as "already_friends".
    if (existing && !accepted)
        return Refuse<Relationship>(Refusal::Conflict,
                                    existing->kind == kFriendship ? "already_friends" : "already_requested");
    const Row& row = accepted ? *existing : created;
    // Acceptance is announced as an addition too, so clients get a second event with the request's
    // id, now of kind "friendship".
    Announce("relationship_added", row, true, true);
    return SeenBy(row, playerId);
}

Outcome<Relationship> Friends::Delete(const std::string& playerId, const std::string& relationshipId) {
    Row row;
    soci::indicator found = soci::i_null;
    bool mine = false;
    if (!_database.Transact("Friends.Delete", [&](soci::session& sql) {
            // The whole row is read before it is deleted, since the event and the reply still need
            // its ends and kind.
            sql << "SELECT id, source, target, kind FROM relationships WHERE id = :id", soci::use(relationshipId),
                soci::into(row.id, found), soci::into(row.source), soci::into(row.target), soci::into(row.kind);
            if (found != soci::i_ok) return;
            // Either end may remove a friendship or a request, but only its maker a block. Anyone
            // else gets the same answer as for an unknown id, which does not reveal that the row
            // exists.
            mine = row.source == playerId || (row.target == playerId && row.kind != kBlock);
            if (mine) sql << "DELETE FROM relationships WHERE id = :id", soci::use(row.id);
        }))
        return DatabaseDown<Relationship>();
    if (!mine) return Refuse<Relationship>(Refusal::NotFound, "no_such_relationship");
    const bool block = row.kind == kBlock;
    Announce("relationship_deleted", row, !block, true);
    return SeenBy(row, playerId);
}

// The sender tells the two callers apart: declining expects the member's request, cancelling the
// player's own. A friendship or a request in the other direction counts as not found.
Outcome<Relationship> Friends::DeleteRequest(const std::string& playerId, const std::string& memberId,
                                             const std::string& sender) {
    bool failed = false;
    auto row = Between(playerId, memberId, &failed);
    if (failed) return DatabaseDown<Relationship>();
    if (!row || row->kind != kRequest || row->source != sender)
        return Refuse<Relationship>(Refusal::NotFound, "no_such_relationship");
    return Delete(playerId, row->id);
}

Outcome<Relationship> Friends::DeclineRequest(const std::string& playerId, const std::string& memberId) {
    return DeleteRequest(playerId, memberId, memberId);
}

Outcome<Relationship> Friends::CancelRequest(const std::string& playerId, const std::string& memberId) {
    return DeleteRequest(playerId, memberId, playerId);
}

// Blocking twice succeeds: the second call returns the block already stored and announces nothing.
Outcome<Relationship> Friends::Block(const std::string& playerId, const std::string& memberId) {
    if (memberId == playerId) return Refuse<Relationship>(Refusal::BadRequest, "yourself");
    auto member = _accounts.Player(memberId);
    if (!member) return Outcome<Relationship>::From(member);

    std::optional<Row> replaced;
    Row block{Tokens::NewId(), playerId, memberId, kBlock};
    bool existed = false;
    const long long now = Now();
    if (!_database.Transact("Friends.Block", [&](soci::session& sql) {
            soci::indicator found = soci::i_null;
            // A stored block's id replaces the new one, so the reply names the real row.
            sql << "SELECT id FROM relationships WHERE kind = 'block' AND source = :a AND target = :b",
                soci::use(playerId), soci::use(memberId), soci::into(block.id, found);
            existed = found == soci::i_ok;
            if (existed) return;
            // The old row must go before the insert: if the player had asked the member, both rows
            // would have the same source and target, which the table's UNIQUE rule refuses. A
            // block by the member is not found here and stays, so two players can block each
            // other.
            replaced = SelectBetween(sql, playerId, memberId);
            if (replaced) sql << "DELETE FROM relationships WHERE id = :id", soci::use(replaced->id);
            sql << "INSERT INTO relationships (id, source, target, kind, created) VALUES (:id, :s, :t, :k, :c)",
                soci::use(block.id), soci::use(block.source), soci::use(block.target), soci::use(block.kind),
                soci::use(now);
        }))
        return DatabaseDown<Relationship>();
    // The member hears that the relationship ended, but only the player hears of the block.
    if (replaced) Announce("relationship_deleted", *replaced, true, true);
    if (!existed) Announce("relationship_added", block, false, true);
    return SeenBy(block, playerId);
}

// Removes only the player's own block; one by the member stays, and a friendship that the block
// replaced does not come back.
Outcome<Relationship> Friends::Unblock(const std::string& playerId, const std::string& memberId) {
    // The id is filled in by the query; the other fields are known already and serve the event and
    // the reply.
    Row block{{}, playerId, memberId, kBlock};
    soci::indicator found = soci::i_null;
    if (!_database.Transact("Friends.Unblock", [&](soci::session& sql) {
            sql << "SELECT id FROM relationships WHERE kind = 'block' AND source = :a AND target = :b",
                soci::use(playerId), soci::use(memberId), soci::into(block.id, found);
            if (found == soci::i_ok) sql << "DELETE FROM relationships WHERE id = :id", soci::use(block.id);
        }))
        return DatabaseDown<Relationship>();
    if (found != soci::i_ok) return Refuse<Relationship>(Refusal::NotFound, "no_such_relationship");
    Announce("relationship_deleted", block, false, true);
    return SeenBy(block, playerId);
}
