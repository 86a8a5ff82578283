#pragma once
// The leaderboard web service's requests and replies. A request is a GET of "api/actions.php?x=" and the command
// query scrambled whole; every value in the query is percent-encoded but the end text, so that no value can add or
// change a parameter. The two writing commands carry the player's own sign-in token in a header. Replies hold
// every number as a JSON string of decimal digits; a reply that cannot be read gives none.
//
//     _transfer = LeaderboardWebApi::Send(LeaderboardWebApi::TopRowsQuery(serverId, uid, 50), false, done);
#include "platform/base/date_time.h"
#include "platform/http/http.h"
#include "social/leaderboards/leaderboard_entry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Leaderboard;

namespace LeaderboardWebApi {

std::string SaveScoreQuery(const std::string& uid, const std::string& serverId, const Leaderboard& board, int score,
                           const std::string& endText);
std::string SaveUserQuery(const std::string& uid, const std::string& name, const std::string& avatar,
                          const std::string& frame, const std::string& banner);
std::string ReadQuery(const std::string& serverId);
std::string PlayerRowQuery(const std::string& serverId, const std::string& uid);
std::string TopRowsQuery(const std::string& serverId, const std::string& uid, int count);
std::string OldUploadQuery(const std::string& leaderboard, const std::string& uid, int score, bool cumulative);
std::string OldWorldwideQuery(const std::string& leaderboard, const std::string& uid, bool topScores, int count);
std::string OldFriendsQuery(const std::string& leaderboard, const std::string& uid,
                            const std::vector<std::string>& friendIds);

// Sends the query; a write is signed in with the player's token. The time-out is the game data's.
HttpTransfer Send(const std::string& query, bool write, Http::Done done);

// The end of a board as the service writes it: "2025-03-09 00:00:00", universal time.
std::string EndText(const DateTime& end);

struct ScoresReply {
    int count = 0;
    bool hasScores = false;  // the reply held a "scores" array, however short
    std::vector<LeaderboardEntry> rows;
};
std::optional<ScoresReply> ParseScores(std::string_view text);

struct PlayerRow {
    std::string uid;
    int position = -1;
    int score = 0;
};
struct PlayerReply {
    std::optional<PlayerRow> player;  // none when the reply names no player
};
std::optional<PlayerReply> ParsePlayer(std::string_view text);

struct UploadReply {
    DateTime end;
    std::string serverId;
};
// None unless the reply holds a usable end and a server id.
std::optional<UploadReply> ParseUpload(std::string_view text);

}  // namespace LeaderboardWebApi
