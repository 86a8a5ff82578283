/*
 * Fetches a board's rows or the player's own row in a coroutine and leaves the outcome in fields
 * that screens poll. GetData starts Fetch, which waits until reader and service are free, looks up
 * the board's server id and record, sends the query and passes the reply on for parsing. The base
 * class owns this sequence and the state; the two readers supply the query, the parsing and the
 * outcome for a board the player isn't on. Results readers share one static row list, so the
 * latest reply read replaces the rows for all of them.
 */
#include "social/leaderboards/leaderboard_readers.h"

#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/routines/routine_helper.h"
#include "platform/base/log.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/leaderboards/leaderboard_web_api.h"

void LeaderboardReaderBase::GetData(const std::string& leaderboardID, const std::string& localPlayerUid) {
    RoutineHelper* helper = RoutineHelper::_pInstance();
    if (!helper) return;
    // Finished handles are dropped here, so the list holds just the fetches that OnDisable may
    // still have to stop.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = helper->BeginRoutine(Fetch(Ref<LeaderboardReaderBase>(this), leaderboardID, localPlayerUid));
    if (handle.IsRunning()) _routines.push_back(handle);
}

void LeaderboardReaderBase::OnDisable() {
    // Every fetch of this reader stops, not only the latest: an earlier one must not land after a reset.
    if (RoutineHelper* helper = RoutineHelper::_pInstance())
        for (RoutineHandle& handle : _routines) helper->EndRoutine(handle);
    _routines.clear();
    _state = eLeaderboardState::IDLE;
}

// The old position must be read before the new one is stored. With 8 in the profile and 5 in the
// reply, the last rank becomes 8 and the rank 5; a second reply of 5 gives 5 and 5, meaning no
// movement.
void LeaderboardReaderBase::NotePosition(const std::string& leaderboardID, int position, int score) {
    _playerLastRank = ControllerPlayerProfile::LeaderboardGetPosition(leaderboardID);
    _playerRank = position;
    _playerScore = score;
    ControllerPlayerProfile::LeaderboardSetPosition(leaderboardID, position);
}

// The strings are taken by value because the coroutine outlives the call that started it. The
// reader is held as a Ref and tested after each wait, as it may be gone by then.
Routine LeaderboardReaderBase::Fetch(Ref<LeaderboardReaderBase> reader, std::string leaderboardID,
                                     std::string localPlayerUid) {
    co_await Until(
        [reader] { return !reader || (reader->_pReadyToReadWrite() && ControllerLeaderboards::_pReadyToReadWrite()); });
    if (!reader) co_return;
    reader->_state = eLeaderboardState::READING;
    reader->BeginRead();
    const std::string serverId = ControllerPlayerProfile::LeaderboardGetServerUID(leaderboardID);
    const LeaderboardData* data = GameData::_pLeaderboardData();
    const Leaderboard* board = serverId.empty() || !data ? nullptr : data->GetLeaderboard(leaderboardID);
    if (serverId.empty() || !board) {
        const char* prefix = dynamic_cast<LeaderboardPlayerReader*>(reader.Get())
                                 ? LeaderboardPlayerReader::LOG_PREFIX
                                 : LeaderboardResultsReader::LOG_PREFIX;
        if (serverId.empty())
            Log::Info("{}GetData(): NOT ON EXISTING LEADERBOARD: {}", prefix, leaderboardID);
        else
            Log::Info("{}GetData(): COULD NOT FIND LEADERBOARD DATA: {}", prefix, leaderboardID);
        // The player reader ends in ERROR here, the results reader in SUCCESS with an empty list.
        reader->_state = reader->NotOnBoard();
        co_return;
    }
    // The callback writes into these two locals, which live in the coroutine's frame across the
    // wait. The transfer is declared after them and so is destroyed before them.
    bool done = false;
    HttpResponse response;
    HttpTransfer transfer = LeaderboardWebApi::Send(reader->Query(serverId, localPlayerUid, board->_capacity), false,
                                                    [&done, &response](const HttpResponse& answer) {
                                                        response = answer;
                                                        done = true;
                                                    });
    co_await Until([&done] { return done; });
    if (!reader) co_return;
    // A failed request skips the parsing, so rows from an earlier reply stay in place and only the
    // state tells of the failure.
    const bool ok = response.Ok() && reader->ProcessReply(response.body, leaderboardID, localPlayerUid);
    reader->_state = ok ? eLeaderboardState::SUCCESS : eLeaderboardState::ERROR;
}

// The last rank is left alone, since it comes from the profile with each noted position.
void LeaderboardPlayerReader::Initialise() {
    _state = eLeaderboardState::IDLE;
    _playerRank = -1;
    _playerScore = -1;
}

std::string LeaderboardPlayerReader::Query(const std::string& serverId, const std::string& uid, int) const {
    return LeaderboardWebApi::PlayerRowQuery(serverId, uid);
}

bool LeaderboardPlayerReader::ProcessDownloadData(const std::string& textStream, const std::string& leaderboardID,
                                                  const std::string& localPlayerUid) {
    std::optional<LeaderboardWebApi::PlayerReply> reply = LeaderboardWebApi::ParsePlayer(textStream);
    if (!reply) return false;
    _playerRank = -1;
    _playerScore = 0;
    // A readable reply without this player's row still counts as success, with rank -1 and score
    // 0; the profile's position is then not touched.
    if (reply->player && reply->player->uid == localPlayerUid)
        NotePosition(leaderboardID, reply->player->position, reply->player->score);
    return true;
}

std::vector<LeaderboardEntry>& LeaderboardResultsReader::Shared() {
    static std::vector<LeaderboardEntry> entries;
    return entries;
}

// Also runs when a results reader is created, which empties the shared rows for every other
// results reader as well.
void LeaderboardResultsReader::Initialise() {
    _state = eLeaderboardState::IDLE;
    _playerRank = -1;
    _playerScore = -1;
    _numberOfEntries = 0;
    Shared() = {};
    Shared().reserve(100);
}

void LeaderboardResultsReader::BeginRead() {
    _playerRank = -1;
    _playerScore = 0;
}

eLeaderboardState LeaderboardResultsReader::NotOnBoard() {
    // Rows of another board must not show as this one's.
    Shared().clear();
    _numberOfEntries = 0;
    return eLeaderboardState::SUCCESS;
}

std::string LeaderboardResultsReader::Query(const std::string& serverId, const std::string& uid, int capacity) const {
    return LeaderboardWebApi::TopRowsQuery(serverId, uid, capacity);
}

bool LeaderboardResultsReader::ProcessDownloadData(const std::string& textStream, const std::string& leaderboardID,
                                                   const std::string& localPlayerUid) {
    std::optional<LeaderboardWebApi::ScoresReply> reply = LeaderboardWebApi::ParseScores(textStream);
    if (!reply) return false;
    std::vector<LeaderboardEntry>& rows = Shared();
    // Cleared only after the reply has parsed, so an unreadable one keeps the former rows.
    rows.clear();
    _playerRank = -1;
    _playerScore = 0;
    // Rows that came along are counted themselves, even if there are none: a count of 100 with 20
    // rows gives 20. The reply's count serves only when it has no score list.
    _numberOfEntries = reply->hasScores ? static_cast<int>(reply->rows.size()) : reply->count;
    for (LeaderboardEntry& row : reply->rows) {
        // The position is noted before the row is moved into the list, as the move may empty its
        // strings.
        if (row._uid == localPlayerUid) NotePosition(leaderboardID, row._position, row._score);
        rows.push_back(std::move(row));
    }
    return true;
}

int LeaderboardResultsReader::GetPlayerPositionPercent() const {
    return ControllerLeaderboards::PositionPercent(_playerRank, _numberOfEntries);
}
