/*
 * Publishes the configuration record when the step is created, then applies the served
 * configuration to that same record when start-up reaches the step. Missing served data only
 * causes a warning: the step still finishes, and the record keeps the values it was loaded with.
 */
#include "content/config/game_data_manager.h"

#include "content/config/game_data_loader.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "services/remote_config/remote_config_facade.h"

// The record is published as soon as the step exists, so that everything made after it can read it.
void GameDataManager::OnCreate() {
    InitialisationObject::OnCreate();
    Scenes::KeepAcrossScenes(Object());
    if (!_gameDataInspectorReference) _gameDataInspectorReference = GameDataLoader::LoadBuiltIn();
    GameData::Publish(_gameDataInspectorReference);
}

void GameDataManager::startInitialising() {
    GameData::Publish(_gameDataInspectorReference);
    // Readiness is tested first, so the facade's instance is dereferenced only when its data is
    // there.
    const JsonPtr servedConfiguration =
        RemoteConfigFacade::_pIsConfigDataReady() ? RemoteConfigFacade::_pInstance()->_pConfigData() : nullptr;
    if (servedConfiguration)
        _gameDataInspectorReference->ApplyRemoteConfig(servedConfiguration);
    else
        Log::Warning(
            "{}Remote config data is not ready - GameData will not be configured. Consider adding RemoteConfigFacade "
            "as an init depend of GameDataManager",
            LOG_TAG);
    _gameDataInspectorReference->_rewardData.AddDebugMenu();
    _currentState = InitialisationState::FINISHED;
}
