#pragma once
// One collection item in a grid of the shop or the collections: its picture and name, whether the player owns it
// and has it equipped, whether it is new, whether a video unlocks it, and its coin price. The page that holds the
// button decides what a press does (`_OnItemClicked`). Everything shown is read afresh from the profile each time
// the button is enabled. Each collection kind has a button of its own (see the kinds' header).
#include "content/collections/collection_enums.h"
#include "platform/base/event.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/node.h"

#include <vector>

class CoinCost;
class CollectionItem;
class Label;
class Picture;

class CollectionItemButton : public ProjectButton {
public:
    // Set by the layout.
    Label* _txtName = nullptr;
    Picture* _imgContent = nullptr;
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

    Event<CollectionItemButton*> _OnItemClicked;

    virtual eCollectionType _pCollectionType() const = 0;
    // Done once, when the page builds its buttons.
    virtual void SetCollectionItem(const CollectionItem* item);
    const CollectionItem* _pCollectionItem() const { return _collectionItem; }
    int _pCollectionItemIndexInData() const { return _collectionItemIndexInData; }
    bool _pIsRVDailyDeal() const { return _isRVDailyDeal; }
    bool _pIsRVBasic() const { return _isRVBasic; }
    int _pSortOrder() const { return _sortOrder; }
    // An item is new only until its button has been shown once.
    virtual bool _pStopItemNotifyingOnShow() const { return true; }

    // The item's picture, loaded as the page shows and let go once it has hidden.
    virtual void LoadAssets();
    virtual void UnloadAssets();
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
    bool _pAssetsLoaded() const { return _assetsLoaded; }

private:
    const CollectionItem* _collectionItem = nullptr;
    int _collectionItemIndexInData = 0;
    bool _isRVDailyDeal = false;
    bool _isRVBasic = false;
    bool _assetsLoaded = false;
    int _sortOrder = 0;
};

// A card for one item of a kind in a grid, 400 by 520 units: the picture on sand, the name, and beneath either the
// price (`withPrice`) or a padlock while not owned, and a tick once owned; a teal badge marks the equipped item.
CollectionItemButton& MakeCollectionItemButton(const theme::Node& grid, std::string id, bool withPrice,
                                               eCollectionType type);
