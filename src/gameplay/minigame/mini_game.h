#pragma once
// The mini-games that some story levels are instead of rounds, and the holder that keeps one of each kind and
// runs the current one. The round configures a mini-game level and calls `InitialiseMiniGame`; the game flow
// starts it; the round's time bonus (or the mini-game screen's back button) ends it.
#include "content/config/game_enums.h"

#include <any>
#include <memory>
#include <vector>

class MiniGameBase {
public:
    virtual ~MiniGameBase() = default;
    virtual eMiniGameType _pMiniGameType() const = 0;
    virtual bool _pIsInGame() const { return false; }
    virtual void OnInitialise(const std::vector<std::any>& /*parameters*/) {}
    virtual void OnStart() { _isRunning = true; }
    virtual void OnUpdate() {}
    virtual void OnFinish() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }

protected:
    bool _isRunning = false;
};

class ControllerMiniGame {
public:
    // The start-up step: one mini-game of each kind into the pool.
    static void Initialise();
    static void InitialiseMiniGame(eMiniGameType miniGameType, const std::vector<std::any>& parameters);
    static void StartMiniGame();
    static void EndCurrentMiniGame();
    static bool _pIsInGame();
    static MiniGameBase* _pCurrentMiniGame();
    // Every frame, from the round's frame.
    static void Update();
    // Ends the current game and drops the pool.
    static void Shutdown();

private:
    struct Statics {
        std::vector<std::unique_ptr<MiniGameBase>> _miniGamePool;
        MiniGameBase* _currentMiniGame = nullptr;
    };
    static Statics& State();
};
