// The in-game screen's survival tree: loaded behind the cards for a survival level and kept over rounds until an
// exit that unloads it.
#include "gameplay/screen/screen_game.h"
#include "gameplay/survival/survival_tree.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "ui/loading/asset_address_loader.h"

void ScreenGame::LoadSurvivalTree() {
    if (_gameMode != eGameMode::SINGLE_PLAYER_STORY || !_level || _level->_levelType != eLevelType::SURVIVAL) {
        if (SurvivalTree* tree = _survivalTree.Get()) tree->Object().SetActive(false);
        return;
    }
    if (SurvivalTree* tree = _survivalTree.Get()) {
        tree->Object().SetActive(true);
        tree->Init(&*_level, _cardYSpacing);
        return;
    }
    SurvivalTree::RegisterTemplates();
    // The transition into the round holds its second half until the tree stands behind the cards.
    _pIsLoadingAddressedAsset(true);
    AssetAddressLoader::LoadAddressedAsset(
        &_survivalTreeAssetRef, [self = Ref<ScreenGame>(this)](const std::string* name) {
            ScreenGame* screen = self.Get();
            if (screen) screen->_pIsLoadingAddressedAsset(false);
            SceneObject* container = screen ? screen->_survivalTreeContainer.Get() : nullptr;
            if (!name || !container || screen->_survivalTree) return;
            SceneObject* copy = Templates::Instantiate(*name, container);
            SurvivalTree* tree = copy ? copy->GetComponent<SurvivalTree>() : nullptr;
            if (!tree) return;
            copy->SetActive(true);
            screen->_survivalTree = tree;
            if (screen->_level) tree->Init(&*screen->_level, screen->_cardYSpacing);
        });
}

void ScreenGame::UnloadSurvivalTree() {
    // A load still on its way when its asset is let go never answers.
    _pIsLoadingAddressedAsset(false);
    if (SurvivalTree* tree = _survivalTree.Get()) tree->Object().Destroy();
    _survivalTree = {};
    AssetAddressLoader::UnloadAddressedAsset(&_survivalTreeAssetRef);
}

void ScreenGame::OpenSurvivalChest() {
    if (SurvivalTree* tree = _survivalTree.Get()) tree->OpenChest();
}
