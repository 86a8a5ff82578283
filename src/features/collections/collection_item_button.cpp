/*
 * Shows one collection item as a button: its name, cost, and its selected, owned, new and
 * reward-video marks. SetCollectionItem binds the item, and OnEnable then reads its state and sets
 * the marks without animation, so the item should be bound before the button is enabled. The main
 * picture is loaded and dropped separately, so that a list can choose the order.
 */
#include "features/collections/collection_item_button.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/profile/collection_item_extensions.h"
#include "features/collections/collection_item_visual.h"
#include "features/deals/controller_featured_shop.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/cost/coin_cost.h"

void CollectionItemButton::OnCreate() {
    ProjectButton::OnCreate();
    // Passes the click on with the button itself, so one listener can serve many buttons.
    _OnClick.Subscribe(*this, [this] { _OnItemClicked.Raise(this); });
}

// A null item is stored but leaves the name, cost and index as they were.
void CollectionItemButton::SetCollectionItem(const CollectionItem* item) {
    _collectionItem = item;
    if (!item) return;
    if (_txtName) _txtName->SetText(item->_pName());
    if (_coinCost) _coinCost->SetCost(item->_pCoinCost());
    // Stays 0 when the item isn't found in its collection. UpdateSortOrder builds on this index.
    _collectionItemIndexInData = 0;
    if (const CollectionDatas* collections = GameData::_pCollections())
        if (const CollectionData* collection = collections->GetCollection(item->_pCollectionType())) {
            const auto items = collection->_pCollectionItems();
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i] == item) _collectionItemIndexInData = static_cast<int>(i);
        }
}

void CollectionItemButton::OnEnable() {
    ProjectButton::OnEnable();
    UpdateSelected(false);
    UpdateOwned(false);
    if (_showNotifications && _collectionItem) {
        // Set before the item's flag is cleared below, so the pip still shows for this first
        // viewing.
        _pNotificationCount(_collectionItem->_pIsNotifying() ? 1 : 0);
        // An item is new only until its button has been seen once.
        if (_pStopItemNotifyingOnShow() && _collectionItem->_pIsNotifying())
            CollectionItemSaveData_Extensions::SetNotifying(*_collectionItem, false);
    } else {
        _pNotificationCount(0);
    }
    _isRVDailyDeal = _allowRVDailyDeal && _collectionItem &&
                     ControllerFeaturedShop::GetRVDailyDealCollectionItem() == _collectionItem;
    _isRVBasic = _collectionItem && _collectionItem->IsInPlacement(eRewardPlacement::REWARD_VIDEO);
    // An owned item has no video offer, whichever way it would have qualified.
    const bool rv = (_isRVDailyDeal || _isRVBasic) && _collectionItem && !_collectionItem->_pIsOwned();
    if (_goRV) _goRV->SetActive(rv);
    if (_goPadlock) _goPadlock->SetActive(!rv);
}

// Loads the anchor's picture first and then its neighbours by distance; an anchor that isn't in
// the list means starting from the first button.
void CollectionItemButton::LoadAssetsOutwardFrom(const std::vector<CollectionItemButton*>& buttons,
                                                 const ProjectButton* anchor) {
    int from = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (static_cast<const ProjectButton*>(buttons[i]) == anchor) from = static_cast<int>(i);
    const int count = static_cast<int>(buttons.size());
    // Twice the count is enough steps to reach the far end even when the anchor stands at one
    // edge; steps that fall outside the list are skipped.
    for (int step = 0; step < 2 * count; ++step) {
        // Even steps go right and odd ones left: from 2 among 5 buttons the order is 2, 1, 3, 0,
        // 4.
        const int index = from + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
        if (index >= 0 && index < count) buttons[static_cast<size_t>(index)]->LoadAssets();
    }
}

void CollectionItemButton::LoadAssets() {
    // Repeated calls do nothing until UnloadAssets clears the flag, so unload before loading
    // another item's picture.
    if (_assetsLoaded || !_collectionItem) return;
    _assetsLoaded = true;
    CollectionItemVisual::Assign(_imgContent, CollectionItemVisual::PictureOf(*_collectionItem));
}

void CollectionItemButton::UnloadAssets() {
    if (!_assetsLoaded) return;
    _assetsLoaded = false;
    CollectionItemVisual::Assign(_imgContent, "");
}

void CollectionItemButton::UpdateSelected(bool doAnimate) {
    const bool equipped = _collectionItem && _collectionItem->_pIsSelected();
    if (SceneObject* marker = _transSelected) {
        // Stops a tween still running on the marker, which would otherwise fight the new scale.
        Tweens::Kill(*marker);
        if (!doAnimate) {
            marker->SetActive(equipped);
            // An unselected marker rests at scale 0, so a later animated selection has somewhere
            // to grow from.
            marker->SetLocalScale(equipped ? 1.0f : 0.0f);
        } else if (equipped) {
            marker->SetActive(true);
            // A marker already at full size is left alone, so refreshing a selected item doesn't
            // replay the pop.
            if (marker->LocalScale().x < 1) Tweens::Scale(*marker, 1.0f, 0.2).SetEase(Ease::OutBack).SetUnscaled(true);
        } else if (marker->LocalScale().x > 0) {
            // Shrinks to nothing but stays active; the scale alone hides it.
            Tweens::Scale(*marker, 0.0f, 0.1).SetUnscaled(true);
        }
    }
    // The equipped item can't be tapped unless _interactableIfSelected allows it; all others can.
    _pInteractable(!(equipped && !_interactableIfSelected));
}

void CollectionItemButton::UpdateOwned(bool doAnimate) {
    const bool owned = _collectionItem && _collectionItem->_pIsOwned();
    SceneObject* show = owned ? _transOwned : _transNotOwned;
    SceneObject* hide = owned ? _transNotOwned : _transOwned;
    // Hides the other state before the early return, so it goes even when this state has no object
    // to show.
    if (hide) hide->SetActive(false);
    if (_transNotOwnedMarks) _transNotOwnedMarks->SetActive(!owned);
    if (!show) return;
    show->SetActive(true);
    if (doAnimate) {
        // Starts from nothing so that the tween has the whole growth to play.
        show->SetLocalScale(0.0f);
        Tweens::Scale(*show, 1.0f, 0.2).SetEase(Ease::OutBack).SetUnscaled(true);
    }
}

void CollectionItemButton::UpdateSortOrder() {
    // In rising order, unowned reward-video items come first, then owned ones, then the rest:
    // index 5 becomes -995, 5 or 1005. The groups stay apart while indices are below 1000, and
    // each keeps its data order.
    _sortOrder = _collectionItemIndexInData;
    if (_collectionItem && !_collectionItem->_pIsOwned())
        _sortOrder += _collectionItem->IsInPlacement(eRewardPlacement::REWARD_VIDEO) ? -1000 : 1000;
}
