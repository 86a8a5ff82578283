#pragma once
// The monkey: one life of the game fed seeded random input, as a careless player would give it. It taps what can be
// tapped, presses and drags anywhere, goes back, types, presses enter, lets time run, turns the clock, minimises,
// and now and then plays the round properly so that rounds end and their rewards and results show. After every
// input it checks what the game reported:
//
// - a callback that raised (the frame loop logs "[Engine] ... failed: ..." and carries on) is a failure, and so is
//   a command that raised;
// - every so often it tries to get back to the home screen by back presses and taps on what shows, and a game from
//   which that is not possible within a bound is stuck.
//
// A crash ends the process; the program that runs the lives (`quibbo-monkey`) sees it. The same seed on the same
// profile makes the same inputs.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/base/json.h"

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Makes one input and checks the game after it. The failure, or empty.
    std::string Step();
    // Tries to reach the home screen within `steps` escape moves. The failure (stuck), or empty.
    std::string Escape(int steps);
    // The commands given, the last few, oldest first: how to see what led to a failure.
    const std::deque<std::string>& Recent() const { return _recent; }
    std::int64_t Inputs() const { return _inputs; }
    // Every screen and popup that has shown on top during the life.
    const std::set<std::string>& Seen() const { return _seen; }
    // The game's latest state answer (refreshed by every input).
    const JsonPtr& LastState() const { return _state; }
    // Writes every command given to that file, one a line, as `quibbo-drive` reads them.
    void TraceTo(const std::string& file);
    // Whether the monkey turns the device's clock (on by default).
    void SetClockTurns(bool on) { _clockTurns = on; }
    // Runs one command through the checks; the failure, or empty.
    std::string Do(const std::string& command);

private:
    std::string RefreshState();
    bool AtHome() const;
    std::vector<JsonPtr> Buttons() const;
    std::string RandomText();
    std::string MatchInRound();
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(_random); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(_random); }

    Driver& _driver;
    std::mt19937_64 _random;
    JsonPtr _state;
    std::deque<std::string> _recent;
    std::vector<std::string> _failures;
    int _listener = 0;
    std::int64_t _inputs = 0;
    std::set<std::string> _seen;
    bool _clockTurns = true;
    std::FILE* _trace = nullptr;
};
