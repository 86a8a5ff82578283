#pragma once
// One player's whole game in a process of its own, playing online by taps through a real server: it lands on home,
// starts an automatic match from the online hub, and plays it as a quick player would: it taps the symbol its card
// shares with the other, pops chaos bubbles and casts what they give, clears what is cast on it, and sends an
// emoji once. What it saw is written to a file for the test to compare across the players.
#include "app/drive/driver.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class OnlinePlayer {
public:
    OnlinePlayer(const TempFolder& folder, const std::string& who, const std::string& server, unsigned seed);

    Driver& Drive() { return _driver; }
    // Steps the game in about real time (the session's clock is real time) until `done`; false on a timeout.
    bool Until(const std::function<bool()>& done, double seconds = 30);
    bool Tap(const std::string& id);
    // Until that screen shows and everything stands still.
    bool UntilShowing(const std::string& screen, double seconds);
    // Presses and lets go at the middle of an object on screen, as a finger would.
    void Touch(const SceneObject& target);
    void Mark(const std::string& name, const std::string& text = "");
    std::string WaitFor(const std::string& name, double seconds = 90);

    // A new player named `name` sets up and lands on home.
    void LandOnHome(const std::string& name);
    // From home: the online hub, the chaos or classic tile and the stake; then Play.
    void OpenGameInfo(bool chaos, int stake);
    void Play();
    // Until an online match is being played on the in-game screen.
    bool UntilMatch(double seconds = 120);

    struct Report {
        int localNumber = -1;
        int winner = -1;
        int matchesToWin = 0;
        std::vector<int> scores;       // by player number
        std::vector<int> pairWinners;  // by hand, as this peer saw them confirmed
        std::set<int> emojiSenders;    // the numbers of the players whose emoji reached this peer
        std::set<int> phraseSenders;
        int spellsCast = 0, spellsHit = 0;
    };
    // Lets every `every`th hand go by untapped, for the others to take: computer players' reactions are drawn by
    // chance, and a match where they happen to be slow would otherwise go to this player alone.
    void LeaveHands(int every) { _leaveEvery = every; }
    // Plays the match to its results; `sendPhrase` sends a phrase as well as the emoji.
    Report PlayMatch(bool sendPhrase, double seconds = 600);
    static std::string Write(const Report& report);
    static Report Read(const std::string& text);

private:
    // What the match on this peer stands at, for a failure's message.
    std::string Describe(int tappedHand) const;
    void ChatOnce(bool sendPhrase);
    void HandleChaos();
    bool ClearEffects();

    std::filesystem::path _folder;
    Driver _driver;
    std::map<int, float> _reaction;
    int _leaveEvery = 0;
    bool _chatted = false;
};
