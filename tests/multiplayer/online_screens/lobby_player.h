#pragma once
// One player's whole game, driven in a process of its own against a real server, for the tests in which several
// games meet online. The game's virtual clock is held to real time, as the session's clock and the server are;
// the players meet through marks in a shared folder. Every step counts the times the player's coins fell, so that
// a test can tell a charge from a second one.
#include "app/drive/driver.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

class LobbyPlayer {
public:
    LobbyPlayer(const TempFolder& folder, const std::string& who, const std::string& server, unsigned seed = 7);

    Driver& Drive() { return _driver; }
    // Steps the game in about real time until `done`; false when it never held within `seconds`.
    bool Until(const std::function<bool()>& done, double seconds = 30);
    // Until a button with that id can be pressed, then presses it; false (and a failure) when it never could.
    bool Tap(const std::string& id, double seconds = 30);
    bool CanTap(const std::string& id);
    bool Showing(const std::string& screen);
    // Presses the text field of that screen as a finger would and types, until the text shows.
    bool TypeInto(const std::string& screen, const std::string& text);
    // Until that screen is on top and stands still.
    bool UntilShowing(const std::string& screen, double seconds = 60);

    // A mark is written whole or not at all: its reader never sees half of it.
    void Mark(const std::string& name, const std::string& text = "");
    bool Marked(const std::string& name) const;
    std::string WaitFor(const std::string& name, double seconds = 120);

    // A new player named `name` sets up by taps and lands on home, signed in, with its friends service up.
    void SetUp(const std::string& name);
    // From home, by taps: the online hub, the classic duel's game-info popup and its Play.
    void PlayClassicDuel();
    // Two players who search at the very same moment may each open a session of their own and wait in it, so Ann
    // searches first (`start`) and Bob once Ann waits in her session; `round` tells one search from the next.
    void SearchInTurn(const std::string& who, const std::string& round, const std::function<void()>& start);
    // Hosts a friends lobby of that many seats for a duel to that many pairs, as the party popup's host does, until
    // it is reached; gives the room's name, or none (and a failure) when it never was.
    std::string HostFriendsLobby(int numPlayersMax, int matchesToWin);
    // The friends lobby shows, reached, with its room named.
    static bool InLobby();
    // Until an online match is being played here.
    bool UntilMatch(double seconds = 120);
    // Taps the shared symbol of each pair after a short reaction, until the match has a winner; gives the match's
    // last state ("WINNER", "DESYNCED", or what it was when the time ran out).
    std::string PlayByTaps(double seconds = 240);
    // The local player's score, the opponent's, whether the local player won, and the hands played, as text.
    static std::string DuelSeen();

    // The seats of the friends lobby in use.
    static int Seated();
    // How many times the coins fell while this game was stepped.
    int CoinDrops() const { return _coinDrops; }

private:
    void Step();
    // The path of the button with that id (or path) that can be pressed now; empty when none can.
    std::string PathOf(const std::string& id);

    std::filesystem::path _folder;
    Driver _driver;
    unsigned _seed;
    int _coins = -1;
    int _coinDrops = 0;
};

// What a player's mark says, read by the test after the players are done.
inline std::string ReadMark(const TempFolder& folder, const std::string& name) {
    std::ifstream in(folder / name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A duel as one side saw it (`LobbyPlayer::DuelSeen`, left as a mark).
struct DuelResult {
    int mine = -1, theirs = -1, won = -1, hands = -1;
    static DuelResult Read(const TempFolder& folder, const std::string& mark);
};

// Each side's own score is the other's view of its opponent's, one of them won, and they played as many hands.
void ExpectSameDuel(const DuelResult& one, const DuelResult& other, const std::string& context = "");

// The folder and the real server that the games of one test meet on.
class GamesOnServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(server.Start(folder));
        ASSERT_GT(server.port, 0);
        url = server.Url();
    }

    TempFolder folder;
    ServerProcess server;
    std::string url;
};
