// How the content reaches the profile: the collection items' records and the rewards that the pipeline grants.
#include "content/collections/collection_item.h"
#include "content/collections/reward_manager.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/profile_values.h"
#include "services/lifecycle/app_session_events.h"

namespace {

class ProfileCollectionItemRecords : public ICollectionItemRecords {
public:
    bool IsOwned(const CollectionItem& item) const override { return CollectionItemSaveData_Extensions::IsOwned(item); }
    void SetOwned(const CollectionItem& item, bool owned, bool notify) override {
        CollectionItemSaveData_Extensions::SetOwned(item, owned, notify);
    }
    bool IsNotifying(const CollectionItem& item) const override {
        return CollectionItemSaveData_Extensions::IsNotifying(item);
    }
    void ResetProgress(const CollectionItem& item) override { CollectionItemSaveData_Extensions::ResetProgress(item); }
    bool IsSelected(const CollectionItem& item) const override {
        return ControllerPlayerProfile::GetCollectionItemSelected(item);
    }
    void SetSelected(const CollectionItem& item, bool selected) override {
        ControllerPlayerProfile::SetCollectionItemSelected(item, selected);
    }
};

}  // namespace

void ControllerPlayerProfile::StaticInit() {
    static ProfileCollectionItemRecords records;
    CollectionItem::SetRecords(&records);
    // Rewards go to this profile through the pipeline's own receiver of it.
    RewardManager::SetProfile(&RewardManager::PlayerProfile());
    AppSessionEvents::_pOnEndSession().Subscribe([] { OnEndSession(); });
}
