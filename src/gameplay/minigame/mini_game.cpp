#include "gameplay/minigame/mini_game.h"

#include "gameplay/minigame/mini_game_memory_match.h"
#include "platform/base/log.h"

ControllerMiniGame::Statics& ControllerMiniGame::State() {
    static Statics statics;
    return statics;
}

void ControllerMiniGame::Initialise() {
    Log::Info("[ControllerMiniGame]  Initialise");
    State().pool.clear();
    State().current = nullptr;
    State().pool.push_back(std::make_unique<MiniGameMemoryMatch>());
}

void ControllerMiniGame::InitialiseMiniGame(eMiniGameType type, const std::vector<std::any>& parameters) {
    Statics& state = State();
    if (state.pool.empty()) Initialise();
    state.current = nullptr;
    for (auto& game : state.pool)
        if (game->_pMiniGameType() == type) {
            state.current = game.get();
            break;
        }
    if (!state.current) return;
    Log::Info("[ControllerMiniGame]  Initialise MiniGame, {}", type);
    state.current->OnInitialise(parameters);
}

void ControllerMiniGame::StartMiniGame() {
    MiniGameBase* current = State().current;
    if (!current) {
        Log::Info("[ControllerMiniGame]  Current mini game is null, call InitialiseMiniGame first");
        return;
    }
    Log::Info("[ControllerMiniGame]  Start MiniGame, {}", current->_pMiniGameType());
    current->OnStart();
}

void ControllerMiniGame::EndCurrentMiniGame() {
    MiniGameBase* current = State().current;
    if (!current) return;
    Log::Info("[ControllerMiniGame]  End Current MiniGame, {}", current->_pMiniGameType());
    current->OnFinish();
    State().current = nullptr;
}

bool ControllerMiniGame::_pIsInGame() {
    MiniGameBase* current = State().current;
    return current && current->_pIsInGame();
}

MiniGameBase* ControllerMiniGame::_pCurrentMiniGame() {
    return State().current;
}

void ControllerMiniGame::Update() {
    if (MiniGameBase* current = State().current) current->OnUpdate();
}

void ControllerMiniGame::Shutdown() {
    if (MiniGameBase* current = State().current) current->OnFinish();
    State().current = nullptr;
    State().pool.clear();
}
