#include "features/collections/collection_panel_category.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/collections/reward_manager.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_panels.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/screens/screen_facade.h"

#include <string>

void CollectionPanelCategory::SetCategory(const CollectionItemCategory& category) {
    _category = &category;
    if (_txtName) _txtName->SetText(category._pName());
    if (_chest) _chest->SetActive(!category._pCompletionReward().empty());
}

void CollectionPanelCategory::AddItems(const std::vector<const CollectionItem*>& items) {
    if (!_makeButton) return;
    for (const CollectionItem* item : items) {
        CollectionItemButton& button = _makeButton(*item);
        button.SetCollectionItem(item);
        _buttons.push_back(&button);
    }
    SortButtons();
}

void CollectionPanelCategory::SortButtons() {
    for (CollectionItemButton* button : _buttons) button->UpdateSortOrder();
    // A bubble sort that moves the buttons among their siblings as it swaps, so the grid shows the sorted order.
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (size_t i = 0; i + 1 < _buttons.size(); ++i) {
            if (_buttons[i]->_pSortOrder() <= _buttons[i + 1]->_pSortOrder()) continue;
            SceneObject& a = _buttons[i]->Object();
            SceneObject& b = _buttons[i + 1]->Object();
            const int indexA = a.SiblingIndex();
            const int indexB = b.SiblingIndex();
            b.SetSiblingIndex(indexA);
            a.SetSiblingIndex(indexB);
            std::swap(_buttons[i], _buttons[i + 1]);
            swapped = true;
        }
    }
}

void CollectionPanelCategory::HideHeader() {
    if (_header) _header->SetActive(false);
}

void CollectionPanelCategory::SetExpanded(bool expanded) {
    _isExpanded = expanded;
    if (_buttonsGrid) _buttonsGrid->SetActive(expanded);
}

void CollectionPanelCategory::OnEnable() {
    UpdateNumUnlockedAndClaimState();
}

void CollectionPanelCategory::GetNumItemsOwned(int& owned, int& total) const {
    owned = 0;
    total = 0;
    for (const CollectionItemButton* button : _buttons) {
        if (!button->Object().IsActiveSelf()) continue;
        ++total;
        if (button->_pCollectionItem() && button->_pCollectionItem()->_pIsOwned()) ++owned;
    }
}

void CollectionPanelCategory::UpdateNumUnlockedAndClaimState() {
    int owned = 0, total = 0;
    GetNumItemsOwned(owned, total);
    if (_txtItemsUnlocked) _txtItemsUnlocked->SetText(std::to_string(owned) + "/" + std::to_string(total));
    if (owned < total || !_category || !_parentCollectionPanel) {
        SetClaimState(eClaimState::INCOMPLETE);
        return;
    }
    SetClaimState(ControllerPlayerProfile::GetHasClaimedCollectionCategoryReward(
                      _parentCollectionPanel->_pCollectionType(), _category->_pID())
                      ? eClaimState::CLAIMED
                      : eClaimState::READY_TO_CLAIM);
}

void CollectionPanelCategory::SetClaimState(eClaimState state) {
    _claimState = state;
    if (_goClaimReward) _goClaimReward->SetActive(state == eClaimState::READY_TO_CLAIM);
    if (_goRewardClaimed) _goRewardClaimed->SetActive(state == eClaimState::CLAIMED);
    // PENDING: ClickableChest (not interactable, grey and open once claimed; its idle clip otherwise)
}

void CollectionPanelCategory::OnBtnChest() {
    if (!_category || !_parentCollectionPanel || _category->_pCompletionReward().empty()) return;
    int owned = 0, total = 0;
    GetNumItemsOwned(owned, total);
    if (owned != total) {
        // PENDING: ClickableChest (shows the chest's contents)
        return;
    }
    if (_claimState == eClaimState::CLAIMED) return;
    RewardManager::InitRewards();
    RewardManager::ParseRewards(_category->_pCompletionReward(), eRewardSource::COLLECTION_COMPLETE);
    ControllerPlayerProfile::SetHasClaimedCollectionCategoryReward(_parentCollectionPanel->_pCollectionType(),
                                                                   _category->_pID(), true);
    if (auto* rewards = ScreenPopupRewards::_pInstance()) {
        rewards->Configure(eRewardSource::COLLECTION_COMPLETE, "", eBoxType::NONE);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
    }
    Ref<CollectionPanelCategory> self(this);
    Tweens::DelayedCall(1, [self] {
        if (self) self->UpdateNumUnlockedAndClaimState();
    });
}
