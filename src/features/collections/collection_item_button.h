#pragma once
// One collection item in a grid of the shop or the collections: its picture and name, whether the player owns it
// and has it equipped, whether it is new, whether a video unlocks it, and its coin price. The page that holds the
// button decides what a press does (`_OnItemClicked`). Everything shown is read afresh from the profile each time
// the button is enabled.
#include "content/collections/collection_enums.h"
#include "platform/base/event.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/node.h"

#include <vector>

class CoinCost;
class CollectionItem;
class Label;

class CollectionItemButton : public ProjectButton {
public:
    // Set by the layout.
    SceneObject* _visual = nullptr;
    Label* _txtName = nullptr;
    SceneObject* _transSelected = nullptr;
    SceneObject* _transOwned = nullptr;
    SceneObject* _transNotOwned = nullptr;
    SceneObject* _transNotOwnedMarks = nullptr;
    SceneObject* _goPadlock = nullptr;
    SceneObject* _goRV = nullptr;
    CoinCost* _coinCost = nullptr;
    bool _interactableIfSelected = true;
    bool _showNotifications = true;
    bool _allowRVDailyDeal = true;
    float _visualSize = 300;

    Event<CollectionItemButton*> _OnItemClicked;

    // Done once, when the page builds its buttons.
    virtual void SetCollectionItem(const CollectionItem* item);
    const CollectionItem* _pCollectionItem() const { return _collectionItem; }
    int _pCollectionItemIndexInData() const { return _collectionItemIndexInData; }
    bool _pIsRVDailyDeal() const { return _isRVDailyDeal; }
    bool _pIsRVBasic() const { return _isRVBasic; }
    int _pSortOrder() const { return _sortOrder; }
    virtual bool _pStopItemNotifyingOnShow() const;

    virtual void LoadAssets();
    void UnloadAssets();
    // Loads the pictures of a page's buttons outward from `anchor` (the one the page scrolls to, or the first), so
    // that those in sight come first.
    static void LoadAssetsOutwardFrom(const std::vector<CollectionItemButton*>& buttons, const ProjectButton* anchor);
    void UpdateSelected(bool doAnimate);
    virtual void UpdateOwned(bool doAnimate);
    // Videos first among the items not owned, then owned items, then the rest, each in collection order.
    void UpdateSortOrder();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    const CollectionItem* _collectionItem = nullptr;
    int _collectionItemIndexInData = 0;
    bool _isRVDailyDeal = false;
    bool _isRVBasic = false;
    bool _assetsLoaded = false;
    int _sortOrder = 0;
};

// A card for one item in a grid, 400 by 520 units: the picture on sand, the name, and beneath either the price
// (`withPrice`) or a padlock while not owned, and a tick once owned; a teal badge marks the equipped item.
CollectionItemButton& MakeCollectionItemButton(const theme::Node& grid, std::string id, bool withPrice,
                                               eCollectionType type = eCollectionType::AVATAR);
