/*
 * Keeps one object per kind of mini-game in a pool and passes the start, frame and end calls on to
 * the one that is current. The pool owns the games and the current pointer only borrows from it,
 * so both are cleared together. A game has to be chosen with InitialiseMiniGame before
 * StartMiniGame has anything to start.
 */
#include "gameplay/minigame/mini_game.h"

#include "gameplay/minigame/mini_game_memory_match.h"
#include "platform/base/log.h"

ControllerMiniGame::Statics& ControllerMiniGame::State() {
    static Statics statics;
    return statics;
}

void ControllerMiniGame::Initialise() {
    Log::Info("[ControllerMiniGame]  Initialise");
    State()._miniGamePool.clear();
    State()._currentMiniGame = nullptr;
    State()._miniGamePool.push_back(std::make_unique<MiniGameMemoryMatch>());
}

void ControllerMiniGame::InitialiseMiniGame(eMiniGameType miniGameType, const std::vector<std::any>& parameters) {
    Statics& state = State();
    // Fills the pool on first use, so a call ahead of the start-up step still finds its game.
    if (state._miniGamePool.empty()) Initialise();
    state._currentMiniGame = nullptr;
    for (auto& game : state._miniGamePool)
        if (game->_pMiniGameType() == miniGameType) {
            state._currentMiniGame = game.get();
            break;
        }
    // A kind the pool lacks leaves nothing current, and a later start then only logs.
    if (!state._currentMiniGame) return;
    Log::Info("[ControllerMiniGame]  Initialise MiniGame, {}", miniGameType);
    state._currentMiniGame->OnInitialise(parameters);
}

void ControllerMiniGame::StartMiniGame() {
    MiniGameBase* current = State()._currentMiniGame;
    if (!current) {
        Log::Info("[ControllerMiniGame]  Current mini game is null, call InitialiseMiniGame first");
        return;
    }
    Log::Info("[ControllerMiniGame]  Start MiniGame, {}", current->_pMiniGameType());
    current->OnStart();
}

void ControllerMiniGame::EndCurrentMiniGame() {
    MiniGameBase* current = State()._currentMiniGame;
    if (!current) return;
    Log::Info("[ControllerMiniGame]  End Current MiniGame, {}", current->_pMiniGameType());
    // The game stays in the pool afterwards and can be chosen again.
    current->OnFinish();
    State()._currentMiniGame = nullptr;
}

bool ControllerMiniGame::_pIsInGame() {
    MiniGameBase* current = State()._currentMiniGame;
    return current && current->_pIsInGame();
}

MiniGameBase* ControllerMiniGame::_pCurrentMiniGame() {
    return State()._currentMiniGame;
}

void ControllerMiniGame::Update() {
    if (MiniGameBase* current = State()._currentMiniGame) current->OnUpdate();
}

void ControllerMiniGame::Shutdown() {
    if (MiniGameBase* current = State()._currentMiniGame) current->OnFinish();
    State()._currentMiniGame = nullptr;
    State()._miniGamePool.clear();
}
