/*
 * Stores scores in groups of limited size and reads them back ranked. An upload either names its
 * board or is placed by type, duration and end: into the group the player is already in, else one
 * with a free place, else a new one filled up with computer rows. The choice of the board, the
 * claim of a place and the score itself share one transaction. Both reading methods rank the whole
 * board first and pick their rows from that, so a position always refers to the full board.
 * Profiles are kept apart from scores and joined in when reading.
 */
#include "backend/leaderboards/leaderboards.h"

#include "backend/accounts/names.h"
#include "backend/accounts/tokens.h"
#include "backend/database/database.h"
#include "platform/base/clock.h"

#include <soci/soci.h>

#include <algorithm>

namespace {

constexpr size_t kChunk = 128;

// Names for the computer-played rows. They read as players' names do.
constexpr const char* kComputerNames[] = {
    "ALEX", "BEA",  "CARLOS", "DANI", "ELIF",  "FINN", "GRACE", "HUGO", "IRIS", "JONAS", "KAI",   "LENA",
    "MILO", "NORA", "OSKAR",  "PIA",  "QUINN", "RAFA", "SOFIA", "TEO",  "UMA",  "VIC",   "WANDA", "YUKI",
};

// Ends are stored and compared as whole seconds, so a fraction is dropped before it can make two
// equal ends look like different groups.
long long Seconds(DateTime time) {
    return static_cast<long long>(time.ToUnixSeconds());
}
DateTime FromSeconds(long long seconds) {
    return DateTime::FromUnixSeconds(static_cast<double>(seconds)).WithKind(DateTimeKind::Utc);
}

}  // namespace

Leaderboards::Leaderboards(Database& database, const Clock& clock) : _database(database), _clock(clock) {}

long long Leaderboards::Now() const {
    return Seconds(_clock.UtcNow());
}

std::optional<DateTime> Leaderboards::EndOf(const std::string& duration, DateTime now) {
    const DateTime today = now.Date().WithKind(DateTimeKind::Utc);
    if (duration == "daily") return today.AddDays(1);
    if (duration == "weekly") {
        // Turns a week counted from Sunday as 0 into days since Monday: Monday 1 gives 0,
        // Wednesday 3 gives 2, Sunday 0 gives 6. The group ends 7 minus that many days later, so
        // on a Wednesday in 5 days and on a Monday in a full week.
        const int sinceMonday = (static_cast<int>(today.DayOfWeek()) + 6) % 7;
        return today.AddDays(7 - sinceMonday);
    }
    // Goes back to the 1st before adding the month, so the 31st of January leads to the 1st of
    // February and never to a day that a shorter month lacks.
    if (duration == "monthly") return today.AddDays(1 - today.Day()).AddMonths(1);
    return std::nullopt;
}

Outcome<UploadResult> Leaderboards::SaveScore(const ScoreUpload& upload) {
    const long long now = Now();
    std::optional<DateTime> groupEnds = upload.ends;
    // An end sent by the caller takes precedence over the one worked out from the duration. When a
    // board is named, neither is used: the end comes from its row.
    if (upload.board.empty() && !groupEnds) {
        groupEnds = EndOf(upload.duration, _clock.UtcNow());
        if (!groupEnds) return Outcome<UploadResult>::Refuse(Refusal::BadRequest, "unknown_duration");
    }
    if (upload.board.empty() && Seconds(*groupEnds) <= now)
        return Outcome<UploadResult>::Refuse(Refusal::Conflict, "ended");

    const int maxUsers = std::clamp(upload.maxUsers, 1, kMaxUsers);
    // Leaves at least one place for the uploading player: with 50 places, a request for 50
    // computers gets 49, and with one place it gets none.
    const int computers = std::clamp(upload.computerCount, 0, maxUsers - 1);
    // A return inside the lambda only ends the transaction's body, so a refusal is carried out
    // through these two. Each refusal is decided before a row has been changed.
    Refusal refusal = Refusal::None;
    const char* reason = "";
    UploadResult result;

    const bool done = _database.Transact("Leaderboards.SaveScore", [&](soci::session& sql) {
        long long ends = 0;
        int member = 0;
        if (!upload.board.empty()) {
            soci::indicator found = soci::i_null;
            sql << "SELECT ends FROM boards WHERE id = :id", soci::use(upload.board), soci::into(ends, found);
            if (found != soci::i_ok) {
                refusal = Refusal::NotFound, reason = "no_such_leaderboard";
                return;
            }
            result.board = upload.board;
        } else {
            // A player already in a group of this key stays in it, even when the device forgot the group's id.
            ends = Seconds(*groupEnds);
            soci::indicator found = soci::i_null;
            sql << "SELECT b.id FROM boards b JOIN board_rows r ON r.board = b.id AND r.uid = :uid"
                   " WHERE b.type = :type AND b.duration = :duration AND b.ends = :ends",
                soci::use(upload.uid), soci::use(upload.type), soci::use(upload.duration), soci::use(ends),
                soci::into(result.board, found);
            if (found != soci::i_ok) result.board.clear();
        }
        result.ends = FromSeconds(ends);
        // Matters for a named board above all, whose end is known only now; a group's end was
        // already checked before the transaction.
        if (ends <= now) {
            refusal = Refusal::Conflict, reason = "ended";
            return;
        }

        if (!result.board.empty())
            sql << "SELECT COUNT(*) FROM board_rows WHERE board = :b AND uid = :u", soci::use(result.board),
                soci::use(upload.uid), soci::into(member);

        // A player who already has a row skips both branches, since their place was counted when
        // they joined. They can therefore still upload to a full board.
        if (member == 0 && !result.board.empty()) {
            // Joining a named board takes a free place, claimed in the same statement that checks for one.
            soci::statement claim = (sql.prepare << "UPDATE boards SET members = members + 1 WHERE id = :id AND"
                                                    " members < max_users",
                                     soci::use(result.board));
            claim.execute(true);
            // No changed row means that the board was full. With check and increment in one
            // UPDATE, two players cannot both get the last place.
            if (claim.get_affected_rows() != 1) {
                refusal = Refusal::Conflict, reason = "full";
                return;
            }
        } else if (result.board.empty()) {
            // The first free group of this key, else a new one seeded with computer rows.
            std::vector<std::string> candidates(kChunk);
            soci::statement open =
                (sql.prepare << "SELECT id FROM boards WHERE type = :type AND duration = :d"
                                " AND ends = :ends AND members < max_users ORDER BY created, id",
                 soci::use(upload.type), soci::use(upload.duration), soci::use(ends), soci::into(candidates));
            // Fetches a single batch of at most 128 groups, oldest first, so that older groups
            // fill up before newer ones.
            open.execute(true);
            for (const std::string& candidate : candidates) {
                soci::statement claim = (sql.prepare << "UPDATE boards SET members = members + 1 WHERE id = :id AND"
                                                        " members < max_users",
                                         soci::use(candidate));
                claim.execute(true);
                // A group from the list may have been filled by another upload in the meantime;
                // then the next candidate is tried.
                if (claim.get_affected_rows() == 1) {
                    result.board = candidate;
                    break;
                }
            }
            if (result.board.empty()) {
                result.board = Tokens::NewId();
                // Counts the uploading player along with the computers, so a new group needs no
                // separate claim: 49 computers make 50 members.
                const int members = computers + 1;
                sql << "INSERT INTO boards (id, type, duration, ends, max_users, members, created)"
                       " VALUES (:id, :type, :d, :ends, :max, :members, :created)",
                    soci::use(result.board), soci::use(upload.type), soci::use(upload.duration), soci::use(ends),
                    soci::use(maxUsers), soci::use(members), soci::use(now);
                // The two limits may come in either order, and negative ones are raised to 0: 500
                // and 100 give 100 to 500, while -5 and -1 give 0 to 0.
                const int low = std::max(0, std::min(upload.computerScoreMin, upload.computerScoreMax));
                const int high = std::max(low, std::max(upload.computerScoreMin, upload.computerScoreMax));
                for (int i = 0; i < computers; ++i) {
                    // The board's id and the index keep these uids apart within a group and
                    // between groups. The name below picks from the array with Tokens::Uniform, so
                    // that must stay below its argument.
                    const std::string uid = fmt::format("ai-{}-{}", result.board, i);
                    const std::string name =
                        fmt::format("{}#{}", kComputerNames[Tokens::Uniform(std::size(kComputerNames))],
                                    1000 + Tokens::Uniform(9000));
                    // The "+ 1" makes the upper limit reachable. With limits 100 and 500 and a
                    // multiplier of 10, scores run from 1000 to 5000 in steps of 10.
                    const long long score = static_cast<long long>(low + Tokens::Uniform(high - low + 1)) *
                                            std::max(1, upload.computerScoreMultiplier);
                    sql << "INSERT INTO board_rows (board, uid, score, computer, name, updated)"
                           " VALUES (:b, :u, :s, 1, :n, :t)",
                        soci::use(result.board), soci::use(uid), soci::use(score), soci::use(name), soci::use(now);
                }
            }
        }

        const long long score = upload.score;
        const int add = upload.add ? 1 : 0;
        // The name stays NULL for a real player, which makes Ranked take it from the profile. With
        // `add` set, 15 on top of a stored 40 gives 55; without it the 15 replaces the 40, even
        // though it is lower. The time is renewed on every upload and decides ties.
        sql << "INSERT INTO board_rows (board, uid, score, computer, name, updated) VALUES (:b, :u, :s, 0, NULL, :t)"
               " ON CONFLICT (board, uid) DO UPDATE SET updated = excluded.updated,"
               " score = CASE WHEN :add = 1 THEN board_rows.score + excluded.score ELSE excluded.score END",
            soci::use(result.board), soci::use(upload.uid), soci::use(score), soci::use(now), soci::use(add);
    });
    if (!done) return DatabaseDown<UploadResult>();
    if (refusal != Refusal::None) return Outcome<UploadResult>::Refuse(refusal, reason);
    return result;
}

Outcome<bool> Leaderboards::SaveUser(PlayerProfile profile) {
    // A name that does not pass the cleaning is still accepted when it equals the one already
    // stored, so such a player can go on changing pictures. A new player with such a name is
    // refused.
    const std::optional<std::string> cleaned = Names::Clean(profile.name);
    bool refused = false;
    if (!_database.Transact("Leaderboards.SaveUser", [&](soci::session& sql) {
            if (cleaned) {
                profile.name = *cleaned;
            } else {
                std::string stored;
                soci::indicator found = soci::i_null;
                sql << "SELECT name FROM board_users WHERE uid = :u", soci::use(profile.uid), soci::into(stored, found);
                refused = found != soci::i_ok || stored != profile.name;
                if (refused) return;
            }
            sql << "INSERT INTO board_users (uid, name, avatar, frame, banner) VALUES (:u, :n, :a, :f, :b)"
                   " ON CONFLICT (uid) DO UPDATE SET name = excluded.name, avatar = excluded.avatar,"
                   " frame = excluded.frame, banner = excluded.banner",
                soci::use(profile.uid), soci::use(profile.name), soci::use(profile.avatar), soci::use(profile.frame),
                soci::use(profile.banner);
        }))
        return DatabaseDown<bool>();
    if (refused) return Outcome<bool>::Refuse(Refusal::BadRequest, "invalid_name");
    return true;
}

// Reads the complete board in ranking order. A board that does not exist gives an empty list with
// `boardExists` false, which keeps it apart from a database failure. The flag means something only
// when the read succeeded.
Outcome<std::vector<BoardRow>> Leaderboards::Ranked(const std::string& board, bool* boardExists) {
    std::vector<BoardRow> rows;
    if (!_database.Read("Leaderboards.Read", [&](soci::session& sql) {
            int boards = 0;
            sql << "SELECT COUNT(*) FROM boards WHERE id = :id", soci::use(board), soci::into(boards);
            *boardExists = boards > 0;
            if (!*boardExists) return;
            std::vector<std::string> uids(kChunk), names(kChunk), avatars(kChunk), frames(kChunk), banners(kChunk);
            std::vector<long long> scores(kChunk);
            // Computer rows carry their own name, and the join condition keeps them from picking
            // up a profile. Players have NULL there and use the profile's name, or empty text
            // without one. Of equal scores the one updated earlier ranks higher, and the uid makes
            // the order fixed when the times are equal too.
            soci::statement query =
                (sql.prepare << "SELECT r.uid, COALESCE(r.name, u.name, ''), COALESCE(u.avatar, ''),"
                                " COALESCE(u.frame, ''), COALESCE(u.banner, ''), r.score"
                                " FROM board_rows r LEFT JOIN board_users u ON u.uid = r.uid AND r.computer = 0"
                                " WHERE r.board = :b ORDER BY r.score DESC, r.updated, r.uid",
                 soci::use(board), soci::into(uids), soci::into(names), soci::into(avatars), soci::into(frames),
                 soci::into(banners), soci::into(scores));
            query.execute();
            while (query.fetch()) {
                for (size_t i = 0; i < uids.size(); ++i) {
                    // The position is the number of rows before this one plus 1, counted across
                    // batches. Equal scores therefore get different positions, such as 3 and 4.
                    rows.push_back({uids[i], names[i], avatars[i], frames[i], banners[i],
                                    static_cast<int>(rows.size()) + 1, scores[i]});
                }
                // The last fetch may have shrunk the vectors, and SOCI needs them all at the same
                // size for the next batch.
                for (auto* column : {&uids, &names, &avatars, &frames, &banners}) column->resize(kChunk);
                scores.resize(kChunk);
            }
        }))
        return DatabaseDown<std::vector<BoardRow>>();
    return rows;
}

// Picks the rows in one of three ways: from `start` when it is given, else around the player when
// there is a count and the player has a row, else from the top. The player's own row is reported
// separately, even when it lies outside the rows picked.
Outcome<BoardRead> Leaderboards::Read(const std::string& board, const std::string& uid, std::optional<int> start,
                                      std::optional<int> count) {
    bool exists = false;
    auto ranked = Ranked(board, &exists);
    if (!ranked) return Outcome<BoardRead>::From(ranked);
    if (!exists) return Outcome<BoardRead>::Refuse(Refusal::NotFound, "no_such_leaderboard");
    const auto& rows = ranked.value;

    BoardRead read;
    read.total = static_cast<int>(rows.size());
    int playerIndex = -1;
    for (size_t i = 0; i < rows.size() && !uid.empty(); ++i)
        if (rows[i].uid == uid) playerIndex = static_cast<int>(i);
    if (playerIndex >= 0) read.player = rows[playerIndex];

    const int total = read.total;
    // Without a count the rest of the board is wanted, and the loop below stops at its end.
    const int wanted = count ? std::clamp(*count, 0, kMaxUsers) : total;
    int first = 0;
    if (start) {
        first = std::max(*start, 1) - 1;
    } else if (count && playerIndex >= 0) {
        // Puts the player near the middle and shifts the window at the edges so that it stays
        // full. With 100 rows and a count of 10, index 50 starts at 46 and gives 46 to 55; index
        // 98 would start at 94 but is held at 90. A count above the total starts at 0.
        first = std::clamp(playerIndex - (wanted - 1) / 2, 0, std::max(0, total - wanted));
    } else if (count && !uid.empty()) {
        // Asked for the rows around a player who has none: there is nothing to centre on.
        return read;
    }
    // A start beyond the last row gives no rows, but the total and the player are still filled in.
    for (int i = first; i < total && i < first + wanted; ++i) read.rows.push_back(rows[i]);
    return read;
}

// Returns the given players' rows in board order with their positions on the full board, whatever
// the order of `uids`. Ids without a row are left out, and a repeated id does not repeat its row.
Outcome<BoardRead> Leaderboards::ReadPlayers(const std::string& board, const std::string& uid,
                                             const std::vector<std::string>& uids) {
    bool exists = false;
    auto ranked = Ranked(board, &exists);
    if (!ranked) return Outcome<BoardRead>::From(ranked);
    if (!exists) return Outcome<BoardRead>::Refuse(Refusal::NotFound, "no_such_leaderboard");
    BoardRead read;
    read.total = static_cast<int>(ranked.value.size());
    for (const BoardRow& row : ranked.value) {
        if (std::find(uids.begin(), uids.end(), row.uid) != uids.end()) read.rows.push_back(row);
        // Independent of the list: the player is reported even when `uids` does not contain them.
        if (row.uid == uid) read.player = row;
    }
    return read;
}
