#pragma once
// Leaderboards. A player's first upload to a leaderboard joins a group of players of the same type, duration and
// end, which holds at most `max_users` rows and is seeded with computer-played rows when it is made; the reply names
// the group (its server id) and its end, and later uploads name the group. A board without an end text ends with
// its duration: a daily board at the next midnight UTC, a weekly one on Monday, a monthly one on the first. Once
// ended a board is frozen: it takes no more scores and stays readable, so players can still claim its prizes.
//
// Rows rank by score, highest first; equal scores by who reached them first. Positions start at 1.
#include "backend/outcome.h"
#include "platform/base/date_time.h"

#include <optional>
#include <string>
#include <vector>

class Clock;
class Database;

struct ScoreUpload {
    std::string uid;
    std::string board;  // the server id; empty on the first upload
    std::string type = "classic";
    std::string duration = "daily";
    std::optional<DateTime> ends;  // the end text, when the upload names one (universal time)
    long long score = 0;
    bool add = false;  // add to the stored score instead of replacing it
    int maxUsers = 50;
    int computerCount = 5;
    int computerScoreMin = 1;
    int computerScoreMax = 300;
    int computerScoreMultiplier = 10;
};

struct UploadResult {
    std::string board;
    DateTime ends;
};

struct BoardRow {
    std::string uid, name, avatar, frame, banner;
    int position = 0;
    long long score = 0;
};

struct BoardRead {
    int total = 0;  // rows on the board
    std::vector<BoardRow> rows;
    std::optional<BoardRow> player;  // the asking player's row, when asked and present
};

struct PlayerProfile {
    std::string uid, name, avatar, frame, banner;
};

class Leaderboards {
public:
    static constexpr int kMaxUsers = 500;

    Leaderboards(Database& database, const Clock& clock);

    Outcome<UploadResult> SaveScore(const ScoreUpload& upload);
    // Stores the profile. Its name is cleaned by the rules of `Names`; one they refuse is BadRequest "invalid_name",
    // unless it is the name already stored for the player, which keeps working.
    Outcome<bool> SaveUser(PlayerProfile profile);

    // Rows of a board. With `start`, `count` rows from that position (all when no count). Without it, `count` rows
    // around the asking player (all rows when neither is given). `uid` may be empty.
    Outcome<BoardRead> Read(const std::string& board, const std::string& uid, std::optional<int> start,
                            std::optional<int> count);
    // The rows of the given players only, each with its position on the whole board.
    Outcome<BoardRead> ReadPlayers(const std::string& board, const std::string& uid,
                                   const std::vector<std::string>& uids);

    // When a board that ends by its duration ends, counted from `now`; none for an unknown duration.
    static std::optional<DateTime> EndOf(const std::string& duration, DateTime now);

private:
    struct Board {
        std::string id;
        DateTime ends;
    };
    Outcome<std::vector<BoardRow>> Ranked(const std::string& board, bool* boardExists);
    long long Now() const;

    Database& _database;
    const Clock& _clock;
};
