#pragma once
// The start-up step that publishes the game configuration, before the profile, the permissions, the medal index
// and the deck controller are made, since they read it then. When the served configuration is ready it is applied
// once; its values last until the app ends and are never saved.
#include "content/config/game_data.h"
#include "core/startup/initialisation.h"

#include <memory>

class GameDataManager : public InitialisationObject {
public:
    static constexpr std::string_view LOG_TAG = "[GameDataManager] ";

    // The record the scene gives this step; loaded from the built-in files when the scene gives none.
    std::shared_ptr<GameData> _gameDataInspectorReference;

    // The published record, which everything reads through `_pGameData` and `GameData::_pInstance`; set by
    // `GameData::Publish`. Made on first use, so that it outlives whatever reads it as the app ends.
    static std::shared_ptr<GameData>& _gameData() {
        static std::shared_ptr<GameData> record;
        return record;
    }
    static GameData* _pGameData() { return _gameData().get(); }

protected:
    void OnCreate() override;
    void startInitialising() override;
};
