#pragma once
// The game's side of the leaderboard web service: uploads a score, saves the player's public profile and reads a
// board, with one request state shared by the whole app. Requests report no callback: the caller starts one and
// watches `_pState()` (or `_pReadyToReadWrite()`) every frame until it reads ERROR or SUCCESS. Writers wait until
// no request is in flight and claim the service in the same step, so they go one after another:
//
//     ControllerLeaderboards::SaveUser(uid, name, avatar, frame, banner);   // sent first
//     ControllerLeaderboards::UploadScore(uid, "DUEL_CLASSIC_DAILY", 120, ""); // sent once the save has ended
//
// A read does not wait. The boards themselves (`Leaderboard`, `LeaderboardData`) are the game data's.
#include "platform/scene/routine.h"
#include "social/leaderboards/leaderboard_entry.h"

#include <string>
#include <vector>

class ControllerLeaderboards {
public:
    static constexpr int _numberOfEntriesToRead = 10;
    static constexpr const char* LOG_PREFIX = "ControllerLeaderboards - ";

    static eLeaderboardState _pState() { return S()._state; }
    static bool _pReadyToReadWrite() { return LeaderboardReady(S()._state); }
    static const std::vector<LeaderboardEntry>& _pLeaderboardEntries() { return S()._leaderboardEntries; }
    static int _pNumberOfEntries() { return S()._numberOfEntries; }
    static int _pTotalNumberOfEntries() { return S()._totalNumberOfEntries; }
    static int _pPlayerBestRank() { return S()._playerBestRank; }
    static int _pPlayerBestScore() { return S()._playerBestScore; }

    static void Initialise();
    static void ShutDown() {}

    static void UploadScore(std::string uid, std::string leaderboardID, int score, std::string endTime);
    static void SaveUser(std::string uid, std::string name, std::string avatar, std::string frame, std::string banner);
    static void GetLeaderboardScores(std::string leaderboardID, std::string localPlayerUid);
    // False, with nothing stored, when the reply cannot be read.
    static bool ProcessLeaderboardData(const std::string& text, const std::string& localPlayerUid);
    // False, with nothing stored, unless the reply holds a usable end and server id.
    static bool ProcessUploadScoreResponse(const std::string& text, const std::string& leaderboardID);
    static int GetPlayerPositionPercent();

    static void UploadScore_OLD(std::string leaderboard, std::string uid, int score, bool cumulativeScore);
    static void GetLeaderboardScoresWorldwide_OLD(std::string leaderboard, std::string localPlayerUid,
                                                  bool getTopScores);
    static void GetLeaderboardScoresFriends_OLD(std::string leaderboard, std::string localPlayerUid);

    // The top percentage of a rank among `total` places, 1 to 100 (-1, no rank, gives 100).
    static int PositionPercent(int rank, int total);

private:
    struct State {
        eLeaderboardState _state = eLeaderboardState::IDLE;
        std::vector<LeaderboardEntry> _leaderboardEntries;
        int _numberOfEntries = 0;
        int _totalNumberOfEntries = 0;
        int _playerBestRank = -1;
        int _playerBestScore = 0;
    };
    static State& S();
    static Routine UploadScoreRoutine(std::string uid, std::string leaderboardID, int score, std::string endTime);
    static Routine SaveUserRoutine(std::string uid, std::string name, std::string avatar, std::string frame,
                                   std::string banner);
    static Routine UploadOldRoutine(std::string leaderboard, std::string uid, int score, bool cumulative);
    static Routine ReadRoutine(std::string query, std::string localPlayerUid);
};
