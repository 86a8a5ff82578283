/*
 * Runs the leaderboard requests as routines and keeps their outcome in one static State. A public
 * call passes a routine to Begin(); the routine waits in Request() until the web answer is in,
 * then sets SUCCESS or ERROR. Writers first wait for _pReadyToReadWrite(), while reads start at
 * once. An upload reply stores the board's server id in the player profile, and
 * GetLeaderboardScores() needs that id to read the board.
 */
#include "social/leaderboards/controller_leaderboards.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/routines/routine_helper.h"
#include "platform/base/log.h"
#include "social/leaderboards/leaderboard_web_api.h"

#include <algorithm>
#include <cmath>
#include "social/friends/vorn_friends_manager.h"

namespace {

// Starts a routine on the shared runner, which outlives every screen.
void Begin(Routine routine) {
    if (RoutineHelper* helper = RoutineHelper::_pInstance()) helper->BeginRoutine(std::move(routine));
}

// Sends the query and waits for its answer, which is left in `response`.
Routine Request(std::string query, bool write, HttpResponse* response) {
    // `done` and `transfer` live in the coroutine's frame, so they stay valid while the routine is
    // suspended. The callback fills `response` before it raises `done`. The caller's HttpResponse
    // must outlive the wait, which holds because each caller is itself suspended on this routine.
    bool done = false;
    HttpTransfer transfer = LeaderboardWebApi::Send(query, write, [response, &done](const HttpResponse& answer) {
        *response = answer;
        done = true;
    });
    co_await Until([&done] { return done; });
}

const Leaderboard* Find(const std::string& id) {
    const LeaderboardData* data = GameData::_pLeaderboardData();
    return data ? data->GetLeaderboard(id) : nullptr;
}

}  // namespace

ControllerLeaderboards::State& ControllerLeaderboards::S() {
    static State state;
    return state;
}

void ControllerLeaderboards::Initialise() {
    State& state = S();
    state._state = eLeaderboardState::IDLE;
    state._leaderboardEntries = {};
    state._leaderboardEntries.reserve(100);
}

// The strings are taken by value and moved into the routine, because it can outlive this call and
// references to the caller's strings would dangle.
void ControllerLeaderboards::UploadScore(std::string uid, std::string leaderboardID, int score, std::string endTime) {
    Begin(UploadScoreRoutine(std::move(uid), std::move(leaderboardID), score, std::move(endTime)));
}

Routine ControllerLeaderboards::UploadScoreRoutine(std::string uid, std::string leaderboardID, int score,
                                                   std::string endTime) {
    co_await Until([] { return _pReadyToReadWrite(); });
    // Looked up after the wait and last used before the next one, so the pointer is not held
    // across a suspension. An unknown board returns before the state becomes WRITING and so does
    // not hold up the next writer.
    const Leaderboard* board = Find(leaderboardID);
    if (!board) {
        Log::Info("{}UploadScore(): COULD NOT FIND LEADERBOARD DATA: {}", LOG_PREFIX, leaderboardID);
        co_return;
    }
    S()._state = eLeaderboardState::WRITING;
    const std::string serverId = ControllerPlayerProfile::LeaderboardGetServerUID(leaderboardID);
    HttpResponse response;
    co_await Request(LeaderboardWebApi::SaveScoreQuery(uid, serverId, *board, score, endTime), true, &response);
    // A reply without a usable end records nothing, but the score was taken all the same.
    if (response.Ok()) {
        ProcessUploadScoreResponse(response.body, leaderboardID);
        S()._state = eLeaderboardState::SUCCESS;
        Log::Info("{}UploadScore(): SUCCESSFUL: {} {}", LOG_PREFIX, uid, score);
    } else {
        S()._state = eLeaderboardState::ERROR;
        Log::Info("{}UploadScore(): FAILED: {} {}", LOG_PREFIX, uid, score);
    }
}

bool ControllerLeaderboards::ProcessUploadScoreResponse(const std::string& text, const std::string& leaderboardID) {
    std::optional<LeaderboardWebApi::UploadReply> reply = LeaderboardWebApi::ParseUpload(text);
    if (!reply) return false;
    // Ties the game's board id to the server's id and end; GetLeaderboardScores() later looks the
    // server id up by the same key.
    ControllerPlayerProfile::LeaderboardAdd(leaderboardID, reply->serverId, reply->end);
    return true;
}

void ControllerLeaderboards::SaveUser(std::string uid, std::string name, std::string avatar, std::string frame,
                                      std::string banner) {
    Begin(SaveUserRoutine(std::move(uid), std::move(name), std::move(avatar), std::move(frame), std::move(banner)));
}

Routine ControllerLeaderboards::SaveUserRoutine(std::string uid, std::string name, std::string avatar,
                                                std::string frame, std::string banner) {
    co_await Until([] { return _pReadyToReadWrite(); });
    // Nothing suspends between the wait and this line, so two waiting writers cannot both find the
    // service free.
    S()._state = eLeaderboardState::SAVING_USER;
    HttpResponse response;
    co_await Request(LeaderboardWebApi::SaveUserQuery(uid, name, avatar, frame, banner), true, &response);
    const bool ok = response.Ok();
    S()._state = ok ? eLeaderboardState::SUCCESS : eLeaderboardState::ERROR;
    Log::Info("{}{}{} {} {}/{}/{}", LOG_PREFIX, ok ? "Save User SUCCESSFUL: " : "Save User FAILED: ", uid, name, avatar,
              frame, banner);
}

void ControllerLeaderboards::GetLeaderboardScores(std::string leaderboardID, std::string localPlayerUid) {
    // Set before the checks and before the routine starts, so that a caller polling straight after
    // this call does not take the SUCCESS of an earlier request for this one.
    S()._state = eLeaderboardState::READING;
    const std::string serverId = ControllerPlayerProfile::LeaderboardGetServerUID(leaderboardID);
    if (serverId.empty()) {
        Log::Info("{}GetLeaderboardScores(): NOT ON EXISTING LEADERBOARD: {}", LOG_PREFIX, leaderboardID);
        S()._state = eLeaderboardState::ERROR;
        return;
    }
    if (!Find(leaderboardID)) {
        Log::Info("{}GetLeaderboardScores(): COULD NOT FIND LEADERBOARD DATA: {}", LOG_PREFIX, leaderboardID);
        S()._state = eLeaderboardState::ERROR;
        return;
    }
    Begin(ReadRoutine(LeaderboardWebApi::ReadQuery(serverId), std::move(localPlayerUid)));
}

Routine ControllerLeaderboards::ReadRoutine(std::string query, std::string localPlayerUid) {
    S()._state = eLeaderboardState::READING;
    HttpResponse response;
    co_await Request(query, false, &response);
    // The body is parsed only after an Ok() response. If either step fails, the rows and the rank
    // of the last good read stay in place under ERROR.
    const bool ok = response.Ok() && ProcessLeaderboardData(response.body, localPlayerUid);
    S()._state = ok ? eLeaderboardState::SUCCESS : eLeaderboardState::ERROR;
}

bool ControllerLeaderboards::ProcessLeaderboardData(const std::string& text, const std::string& localPlayerUid) {
    std::optional<LeaderboardWebApi::ScoresReply> reply = LeaderboardWebApi::ParseScores(text);
    if (!reply) return false;
    State& state = S();
    state._leaderboardEntries.clear();
    state._playerBestRank = -1;
    state._playerBestScore = 0;
    state._totalNumberOfEntries = reply->count;
    state._numberOfEntries = reply->hasScores ? static_cast<int>(reply->rows.size()) : 0;
    for (LeaderboardEntry& row : reply->rows) {
        // Compared before the move below, which takes the row's strings away. If the player is not
        // among the rows, the rank stays -1 and the score 0; if listed twice, the later row
        // counts.
        if (row._uid == localPlayerUid) {
            state._playerBestRank = row._position;
            state._playerBestScore = row._score;
        }
        state._leaderboardEntries.push_back(std::move(row));
    }
    return true;
}

// Spreads the ranks evenly from 0 for the first to 100 for the last, then lifts 0 to 1. Of 9
// places, rank 1 gives 0 and so 1, rank 2 gives 12.5 and so 12, rank 4 gives 37.5 and so 38, and
// rank 9 gives 100.
int ControllerLeaderboards::PositionPercent(int rank, int total) {
    if (rank == -1) return 100;
    float t = total == 1 ? 0.0f : static_cast<float>(rank - 1) / static_cast<float>(total - 1);
    if (std::isnan(t)) t = 0;
    // A rank beyond the total, such as 12 of 10, gives 11/9 and is cut to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    const float p = std::nearbyint(t * 100.0f);  // the default rounding sends halves to the even neighbour
    return std::max(1, std::clamp(static_cast<int>(p), 0, 100));
}

int ControllerLeaderboards::GetPlayerPositionPercent() {
    return PositionPercent(S()._playerBestRank, S()._totalNumberOfEntries);
}

void ControllerLeaderboards::UploadScore_OLD(std::string leaderboard, std::string uid, int score,
                                             bool cumulativeScore) {
    Begin(UploadOldRoutine(std::move(leaderboard), std::move(uid), score, cumulativeScore));
}

Routine ControllerLeaderboards::UploadOldRoutine(std::string leaderboard, std::string uid, int score, bool cumulative) {
    co_await Until([] { return _pReadyToReadWrite(); });
    S()._state = eLeaderboardState::WRITING;
    HttpResponse response;
    co_await Request(LeaderboardWebApi::OldUploadQuery(leaderboard, uid, score, cumulative), true, &response);
    const bool ok = response.Ok();
    S()._state = ok ? eLeaderboardState::SUCCESS : eLeaderboardState::ERROR;
    Log::Info("{}{}{} {}", LOG_PREFIX, ok ? "Upload Score SUCCESSFUL: " : "Upload Score FAILED: ", uid, score);
}

void ControllerLeaderboards::GetLeaderboardScoresWorldwide_OLD(std::string leaderboard, std::string localPlayerUid,
                                                               bool getTopScores) {
    S()._state = eLeaderboardState::READING;
    // The uid is copied, not moved, into ReadRoutine(): the query reads it too, and the order in
    // which the arguments are evaluated is not fixed.
    Begin(ReadRoutine(
        LeaderboardWebApi::OldWorldwideQuery(leaderboard, localPlayerUid, getTopScores, _numberOfEntriesToRead),
        localPlayerUid));
}

void ControllerLeaderboards::GetLeaderboardScoresFriends_OLD(std::string leaderboard, std::string localPlayerUid) {
    S()._state = eLeaderboardState::READING;
    std::vector<std::string> friends;
    // Without a friends manager the list stays empty and the query is still sent.
    if (VornFriendsManager* manager = VornFriendsManager::_pInstance())
        for (const VornFriend* record : manager->GetFriends()) friends.push_back(record->_pId());
    Begin(ReadRoutine(LeaderboardWebApi::OldFriendsQuery(leaderboard, localPlayerUid, friends), localPlayerUid));
}
