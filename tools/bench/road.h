#pragma once
// A player's road through the game by the driver's commands, for the figures that need a played game: a new
// player's first lesson and set-up, and a story level replayed from the map.
#include "app/drive/driver.h"
#include "platform/base/json.h"

#include <string>

class Road {
public:
    explicit Road(Driver& driver) : _driver(driver) {}

    // The answer to a command; a failed one is counted and its answer kept in `LastFailure`.
    JsonPtr Do(const std::string& command);
    JsonPtr State() { return Do("state"); }
    void Tap(const std::string& id);
    bool Shows(const std::string& screen);
    bool ShowsPopup();
    bool Reachable(const std::string& id);
    // Steps a quarter of a second at a time until the button can be tapped; false after `seconds`.
    bool WaitFor(const std::string& id, double seconds);

    // From a first launch to the home screen: the first lesson's round won by taps, its results, the player's
    // name typed, and Quibby's welcome closed. False when the road went elsewhere.
    bool SetUpNewPlayer();
    // Home, then the first chapter's map.
    bool OpenMap();
    // Plays the map's first level and wins it, through its results back to the map. False when it went elsewhere.
    bool WinFirstLevel();
    // Taps the shared symbol of every pair until the round ends; the state the round ended in.
    std::string PlayRound();
    // Takes whatever a returning player is greeted with (the login bonus, a rating prompt) until home is clear.
    void ClearLanding();

    int Failures() const { return _failures; }
    const std::string& LastFailure() const { return _lastFailure; }

private:
    Driver& _driver;
    int _failures = 0;
    std::string _lastFailure;
};
