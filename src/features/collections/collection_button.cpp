/*
 * Sums item counts over the button's collection kinds and writes them as owned/total, with the new
 * items as its notification count. It recounts on each enabling, or when Refresh is called.
 */
#include "features/collections/collection_button.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/widgets/label.h"

#include <string>

eCollectionType CollectionButton::_pCollectionType() const {
    // With several kinds the first stands for the button; with none it falls back to AVATAR.
    return _collectionTypes.empty() ? eCollectionType::AVATAR : _collectionTypes.front();
}

void CollectionButton::OnEnable() {
    ProjectButton::OnEnable();
    Refresh();
}

void CollectionButton::Refresh() {
    int total = 0, owned = 0, notifying = 0;
    if (const CollectionDatas* collections = GameData::_pCollections())
        for (eCollectionType type : _collectionTypes)
            if (const CollectionData* collection = collections->GetCollection(type)) {
                // All three counts take the same shop setting, so they cover the same set of
                // items.
                const bool shop = _countCollectionItemsShowingInStarShop;
                total += collection->CountItems(false, true, shop, false);
                owned += collection->CountItems(true, true, shop, false);
                notifying += collection->CountItems(false, true, shop, true);
            }
    // Reads like 3/12, or 0/0 when no collection is found.
    if (_txtNumOwned) _txtNumOwned->SetText(std::to_string(owned) + "/" + std::to_string(total));
    _pNotificationCount(_showNotifications ? notifying : 0);
}
