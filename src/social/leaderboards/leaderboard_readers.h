#pragma once
// Readers that fetch one board for a screen, each with its own request state, so that several screens can read
// while the leaderboard service's state belongs to the writers. Both wait until the service has no request in
// flight, so a read follows the upload before it. Callers start a fetch once the reader is ready and the player
// is signed in, then check the state every frame until it reads ERROR or SUCCESS:
//
//     if (!_asked && _reader->_pReadyToReadWrite() && UsAuthenticationController::_pActiveAndValid()) {
//         _reader->GetData(id, UsAuthenticationController::_pPlayerID());
//         _asked = true;
//     }
//
// Disabling a reader stops its fetches and sets it idle.
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "social/leaderboards/leaderboard_entry.h"

#include <string>
#include <vector>

class LeaderboardReaderBase : public Component {
public:
    eLeaderboardState _pState() const { return _state; }
    bool _pReadyToReadWrite() const { return LeaderboardReady(_state); }
    int _pPlayerRank() const { return _playerRank; }
    int _pPlayerLastRank() const { return _playerLastRank; }
    int _pPlayerScore() const { return _playerScore; }

    void GetData(const std::string& leaderboardID, const std::string& localPlayerUid);

protected:
    void OnDisable() override;
    // Reads the reply into the reader; false when it cannot be read.
    virtual bool ProcessReply(const std::string& text, const std::string& leaderboardID,
                              const std::string& localPlayerUid) = 0;
    // No server id or no record: the state the fetch ends in.
    virtual eLeaderboardState NotOnBoard() = 0;
    virtual std::string Query(const std::string& serverId, const std::string& uid, int capacity) const = 0;
    virtual void BeginRead() {}
    // Notes the player's new position, remembering the one the profile held.
    void NotePosition(const std::string& leaderboardID, int position, int score);

    eLeaderboardState _state = eLeaderboardState::IDLE;
    int _playerRank = -1;
    int _playerLastRank = -1;
    int _playerScore = -1;

private:
    static Routine Fetch(Ref<LeaderboardReaderBase> reader, std::string leaderboardID, std::string localPlayerUid);
    std::vector<RoutineHandle> _routines;
};

class LeaderboardPlayerReader : public LeaderboardReaderBase {
public:
    static constexpr const char* LOG_PREFIX = "LeaderboardPlayerReader - ";
    void Initialise();
    bool ProcessDownloadData(const std::string& textStream, const std::string& leaderboardID,
                             const std::string& localPlayerUid);

protected:
    bool ProcessReply(const std::string& text, const std::string& leaderboardID,
                      const std::string& localPlayerUid) override {
        return ProcessDownloadData(text, leaderboardID, localPlayerUid);
    }
    eLeaderboardState NotOnBoard() override { return eLeaderboardState::ERROR; }
    std::string Query(const std::string& serverId, const std::string& uid, int capacity) const override;
};

class LeaderboardResultsReader : public LeaderboardReaderBase {
public:
    static constexpr const char* LOG_PREFIX = "LeaderboardResultsReader - ";
    int _pNumberOfEntries() const { return _numberOfEntries; }
    // One list for every results reader: the last reply any of them read.
    static const std::vector<LeaderboardEntry>& _pLeaderboardEntries() { return Shared(); }

    void Initialise();
    bool ProcessDownloadData(const std::string& textStream, const std::string& leaderboardID,
                             const std::string& localPlayerUid);
    int GetPlayerPositionPercent() const;

protected:
    void OnCreate() override { Initialise(); }
    bool ProcessReply(const std::string& text, const std::string& leaderboardID,
                      const std::string& localPlayerUid) override {
        return ProcessDownloadData(text, leaderboardID, localPlayerUid);
    }
    eLeaderboardState NotOnBoard() override;
    std::string Query(const std::string& serverId, const std::string& uid, int capacity) const override;
    void BeginRead() override;

private:
    static std::vector<LeaderboardEntry>& Shared();
    int _numberOfEntries = 0;
};
