/*
 * Fills one category's header and chest, has its item buttons made and sorted, and derives the
 * claim state from how many of them are owned. SetCategory and AddItems bring in the data; the
 * count and claim state follow when UpdateNumUnlockedAndClaimState runs, on enabling or some time
 * after a claim. A chest press counts the buttons afresh, then shows the chest's contents or
 * grants the reward and records the claim in the player's profile. Separately, the late update
 * measures the grid once it has a height, then shifts the header bar and the grid's clip as the
 * page scrolls.
 */
#include "features/collections/collection_panel_category.h"

#include "content/collections/clickable_chest.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/collections/reward.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/collection_panels.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <string>

// Only the address of `category` is kept, so it must outlive its use here. An empty completion
// reward hides the chest and skips the rest of its setup.
void CollectionPanelCategory::SetCategory(const CollectionItemCategory& category) {
    _category = &category;
    Object().SetName("Category: " + category._pName());
    if (_txtName) _txtName->SetText(category._pName());
    if (!_clickableChest) return;
    const std::string& rewardID = category._pCompletionReward();
    _clickableChest->Object().SetActive(!rewardID.empty());
    if (rewardID.empty()) return;
    if (const Reward* reward = GameData::GetReward(rewardID, true))
        _clickableChest->SetChestVisual(reward->_pChestID());
    // SetClaimState opens the chest for a claimed reward but does not close it for the other
    // states, so a panel given a new category has it closed here.
    _clickableChest->SetChestClosed();
    _clickableChest->_pRewardID(rewardID);
    _clickableChest->_pSprTin("");
    _clickableChest->_pSprCard1("");
    _clickableChest->_pSprCard2("");
}

// Adds to the buttons already present rather than replacing them, then sorts the whole list again.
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
            // Equal sort orders are left alone: this keeps their existing order and lets the loop
            // end, since swapping equals would set `swapped` forever.
            if (_buttons[i]->_pSortOrder() <= _buttons[i + 1]->_pSortOrder()) continue;
            SceneObject& a = _buttons[i]->Object();
            SceneObject& b = _buttons[i + 1]->Object();
            // Both indexes are read before either button moves, because moving the first can shift
            // the other.
            const int indexA = a.SiblingIndex();
            const int indexB = b.SiblingIndex();
            b.SetSiblingIndex(indexA);
            a.SetSiblingIndex(indexB);
            std::swap(_buttons[i], _buttons[i + 1]);
            swapped = true;
        }
    }
}

// An inactive header also makes OnLateUpdate return early, so nothing would update the clip's top
// padding; the clip is therefore switched off too.
void CollectionPanelCategory::HideHeader() {
    if (_header) _header->SetActive(false);
    if (_buttonsMask) _buttonsMask->SetEnabled(false);
}

void CollectionPanelCategory::SetExpanded(bool expanded) {
    _isExpanded = expanded;
    if (_transExpandCollapseIcon) {
        SceneObject& icon = _transExpandCollapseIcon->Object();
        // A turn still running from an earlier tap is stopped first, so two tweens do not pull the
        // icon towards different angles.
        Tweens::Kill(icon);
        Tweens::RotateZ(icon, expanded ? -90.0f : 0.0f, 0.15);
    }
    if (_buttonsLayoutGroup) _buttonsLayoutGroup->Object().SetActive(expanded);
}

void CollectionPanelCategory::OnEnable() {
    UpdateNumUnlockedAndClaimState();
}

// --- The header kept in sight ---

void CollectionPanelCategory::MeasureOnce() {
    if (_measured || !_buttonsLayoutGroup) return;
    auto* mask = _buttonsLayoutGroup->Object().GetComponent<RectTransform>();
    // A grid not yet laid out has no height; `_measured` stays false and the next late update
    // tries again.
    if (!mask || mask->LocalRect().height <= 0) return;
    _measured = true;
    const Padding& grid = _buttonsLayoutGroup->GetPadding();
    const float cell = _buttonsLayoutGroup->CellSize().y;
    // The clip may cover all but the last row. Three rows of 400 with gaps of 30 and paddings of
    // 30 make a height of 1320, so the limit is 1320 - 460 = 860.
    _buttonsMaskPaddingTopMax = mask->LocalRect().height - (cell + grid.top + grid.bottom);
    float header = 0;
    if (_header)
        if (auto* rect = _header->GetComponent<RectTransform>()) header = rect->LocalRect().height;
    float layout = 0;
    if (_verticalLayoutGroup) {
        const Padding& own = _verticalLayoutGroup->GetPadding();
        layout = _verticalLayoutGroup->Spacing() + own.top + own.bottom;
    }
    // The room the header needs above the category's end: itself, one row and the paddings. With
    // that 400 cell, a 230 header and the column's spacing and paddings of 40, it is 40 + 60 + 400
    // + 230 = 730.
    _headerMinDistFromBottom = layout + grid.top + grid.bottom + cell + header;
}

void CollectionPanelCategory::OnLateUpdate() {
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
    if (!_header || !_header->IsActiveSelf() || !_headerYOfsetter || !_scrollView || !_rectTransform) return;
    MeasureOnce();
    if (_measured) KeepHeaderInView();
}

void CollectionPanelCategory::KeepHeaderInView() {
    // The category's top and bottom against the page's top edge, in the page's own units.
    const Corners corners = _rectTransform->WorldCorners();
    const float viewTop = _scrollView->LocalRect().y + _scrollView->LocalRect().height;
    const float top = _scrollView->WorldToLocal(corners[1]).y;
    const float bottom = _scrollView->WorldToLocal(corners[0]).y;
    const float a = top - viewTop;
    const float b = bottom - viewTop;
    float offset = 0;
    // `a` is how far the category's top has passed above the page's top, and `b` is negative while
    // its bottom is still below it. With a reach of 730, a = 500 and b = -1090 give -500, which
    // holds the bar at the page's top. At a = 990 and b = -600 the offset is 130 - 990 = -860, so
    // the bar stands 130 above that edge, pushed out by the category's end.
    if (a >= 0 && _isExpanded) offset = b < -_headerMinDistFromBottom ? -a : b + _headerMinDistFromBottom - a;
    if (_headerYOfsetter->AnchoredPosition().y != offset) _headerYOfsetter->SetAnchoredPosition({0, offset});
    if (_buttonsMask && _buttonsMask->IsEnabled())
        _buttonsMask->SetPaddingTop(std::min(a, _buttonsMaskPaddingTopMax) - 50);
}

void CollectionPanelCategory::GetNumItemsOwned(int& owned, int& total) const {
    owned = 0;
    total = 0;
    for (const CollectionItemButton* button : _buttons) {
        // This tests the button's own active flag, so folding the grid, which deactivates only the
        // parent, does not change the count.
        if (!button->Object().IsActiveSelf()) continue;
        ++total;
        if (button->_pCollectionItem() && button->_pCollectionItem()->_pIsOwned()) ++owned;
    }
}

void CollectionPanelCategory::UpdateNumUnlockedAndClaimState() {
    int owned = 0, total = 0;
    GetNumItemsOwned(owned, total);
    if (_txtItemsUnlocked) _txtItemsUnlocked->SetText(std::to_string(owned) + "/" + std::to_string(total));
    // Without a category or parent panel the profile cannot be asked about a claim, so the state
    // falls back to incomplete.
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
    if (ClickableChest* chest = _clickableChest) {
        const bool claimed = state == eClaimState::CLAIMED;
        if (ProjectButton* button = chest->_pButton()) button->_pInteractable(!claimed);
        if (_imgChestOpen) _imgChestOpen->SetColor(claimed ? Color(0.7f, 0.7f, 0.7f, 1) : Color::White());
        if (Picture* glow = chest->_pImgGlow()) glow->Object().SetActive(!claimed);
        if (claimed) chest->SetChestOpen();
        // The idle clip follows on the next frame, once the chest has settled into its state.
        Ref<ClickableChest> ref(chest);
        // The chest may be destroyed before the delayed call runs, so the call holds a Ref and
        // checks it.
        Tweens::DelayedCall(0, [ref, claimed] {
            if (ClickableChest* shown = ref.Get()) shown->SetAnimEnabled(!claimed);
        });
    }
}

void CollectionPanelCategory::OnBtnChest() {
    if (!_category || !_parentCollectionPanel || _category->_pCompletionReward().empty()) return;
    int owned = 0, total = 0;
    GetNumItemsOwned(owned, total);
    // Ownership is counted at the press instead of being read from `_claimState`, which may date
    // from an earlier refresh.
    if (owned != total) {
        if (_clickableChest) _clickableChest->ShowContents();
        return;
    }
    if (_claimState == eClaimState::CLAIMED) return;
    RewardManager::InitRewards();
    RewardManager::ParseRewards(_category->_pCompletionReward(), eRewardSource::COLLECTION_COMPLETE);
    // The claim is recorded before the popup is looked up, so it is stored even when there is no
    // popup to show.
    ControllerPlayerProfile::SetHasClaimedCollectionCategoryReward(_parentCollectionPanel->_pCollectionType(),
                                                                   _category->_pID(), true);
    if (auto* rewards = ScreenPopupRewards::_pInstance()) {
        rewards->Configure(eRewardSource::COLLECTION_COMPLETE, "", eBoxType::NONE);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
    }
    // The later refresh reads the claim recorded above and turns the header to claimed, unless the
    // panel has gone by then.
    Ref<CollectionPanelCategory> self(this);
    Tweens::DelayedCall(1, [self] {
        if (self) self->UpdateNumUnlockedAndClaimState();
    });
}
