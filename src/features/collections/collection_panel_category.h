#pragma once
// One category of a collection page: its header (name, how many of its items are owned, and the chest of its
// completion reward, claimed once all are owned) and the grid of its item buttons, sorted with the items the player
// may want first. A page with one category and no reward shows the grid alone.
#include "platform/base/enum.h"
#include "platform/scene/component.h"

#include <functional>
#include <vector>

class CollectionItem;
class CollectionItemButton;
class CollectionPanel;
class Label;
struct CollectionItemCategory;

class CollectionPanelCategory : public Component {
public:
    QUIBBO_NESTED_ENUM(eClaimState, int, INCOMPLETE = 0, READY_TO_CLAIM = 1, CLAIMED = 2)

    // Set by the layout.
    SceneObject* _header = nullptr;
    Label* _txtName = nullptr;
    Label* _txtItemsUnlocked = nullptr;
    SceneObject* _buttonsGrid = nullptr;
    SceneObject* _goClaimReward = nullptr;
    SceneObject* _goRewardClaimed = nullptr;
    SceneObject* _chest = nullptr;
    std::function<CollectionItemButton&(const CollectionItem&)> _makeButton;
    CollectionPanel* _parentCollectionPanel = nullptr;

    void SetCategory(const CollectionItemCategory& category);
    void AddItems(const std::vector<const CollectionItem*>& items);
    void SortButtons();
    void HideHeader();
    void SetExpanded(bool expanded);
    void UpdateNumUnlockedAndClaimState();
    void GetNumItemsOwned(int& owned, int& total) const;
    void SetClaimState(eClaimState state);
    void OnBtnChest();
    void OnBtnExpandCollapse() { SetExpanded(!_isExpanded); }

    const std::vector<CollectionItemButton*>& _pButtons() const { return _buttons; }
    const CollectionItemCategory* _pCategory() const { return _category; }
    eClaimState _pClaimState() const { return _claimState; }

protected:
    void OnEnable() override;

private:
    const CollectionItemCategory* _category = nullptr;
    std::vector<CollectionItemButton*> _buttons;
    bool _isExpanded = true;
    eClaimState _claimState = eClaimState::INCOMPLETE;
};
