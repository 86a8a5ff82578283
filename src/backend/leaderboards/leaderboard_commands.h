#pragma once
// The leaderboard web API: "GET /api/actions.php?x=" and a scrambled query, which the game's leaderboard service
// sends. The query unscrambles to "command=NAME&key=value&...", every value percent-encoded except the end text.
//
// | command          | parameters                                                       | reply                   |
// |------------------|------------------------------------------------------------------|-------------------------|
// | saveScore        | uid, leaderboard?, type, duration, end?, score, add, max_users,  | {"end", "leaderboard"}  |
// |                  | ai_count, min_ai_score, max_ai_score, ai_score_mul               |                         |
// | saveUser         | id, name, avatar, frame, banner                                  | {}                      |
// | getLeaderboard   | leaderboard, uid?, start?, count?                                | {"count", "scores",
// "player"?} | | getFriendsScores | leaderboard, uids (ids joined by "|")                            | {"count",
// "scores", "player"?} |
//
// Every number in a reply is a JSON string of decimal digits; a row is {"u","n","p","s","a","f","b"}. The two
// writing commands must carry the sign-in token of the very player they write for, in an
// "Authorization: Bearer" header; a missing, unknown or foreign token is refused and nothing is stored.
#include "backend/http/backend_message.h"

class Accounts;
class Leaderboards;

class LeaderboardCommands {
public:
    LeaderboardCommands(Leaderboards& leaderboards, Accounts& accounts);

    BackendResponse Handle(const BackendRequest& request);

private:
    Leaderboards& _leaderboards;
    Accounts& _accounts;
};
