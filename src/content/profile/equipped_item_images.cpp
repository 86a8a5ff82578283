/*
 * Turns an item's type and id into a sprite reference and has the asset loader load or unload it.
 * Both functions share one static map, so a release reaches the very reference its hold used. Each
 * successful hold asks for one load and each matching release for one unload, so callers must keep
 * them in pairs.
 */
#include "content/profile/equipped_item_images.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "ui/loading/asset_address_loader.h"

#include <map>
#include <memory>
#include <utility>

namespace {

// One reference per held item: the loader counts its loads by the reference's address.
std::map<std::pair<eCollectionType, std::string>, std::unique_ptr<AssetReference>>& Held() {
    static std::map<std::pair<eCollectionType, std::string>, std::unique_ptr<AssetReference>> held;
    return held;
}

}  // namespace

namespace EquippedItemImages {

void Hold(eCollectionType type, const std::string& id) {
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectionItem* item = collections && !id.empty() ? collections->GetItem(id, type, false) : nullptr;
    if (!item || item->_pSpriteAssetRef().empty()) return;
    // A first hold inserts an empty pointer here, which the next line fills; a repeated hold
    // reuses the same reference.
    auto& reference = Held()[{type, id}];
    if (!reference) reference = std::make_unique<AssetReference>(EAssetReferenceKind::SPRITE, item->_pSpriteAssetRef());
    AssetAddressLoader::LoadAddressedAsset(reference.get());
}

void Release(eCollectionType type, const std::string& id) {
    auto found = Held().find({type, id});
    // The entry stays in the map after unloading, so a later hold presents the same address to the
    // loader.
    if (found == Held().end() || !found->second) return;
    AssetAddressLoader::UnloadAddressedAsset(found->second.get());
}

}  // namespace EquippedItemImages
