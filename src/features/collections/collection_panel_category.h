#pragma once
// One category of a collection page: its header (name, how many of its items are owned, and the chest of its
// completion reward, claimed once all are owned) and the grid of its item buttons, sorted with the items the player
// may want first. A page with one category and no reward shows the grid alone. While the category scrolls past the
// top of its page the header stays in sight there, until the category's end pushes it up; a tap on the header folds
// the grid away.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/widgets/layout_group.h"

#include <functional>
#include <string>
#include <vector>

class ClickableChest;
class CollectionItem;
class CollectionItemButton;
class CollectionPanelCategory;
class CollectionPanel;
class GridLayoutGroup;
class Label;
class Picture;
class RectClip;
class RectTransform;
struct CollectionItemCategory;
namespace theme {
class Node;
}

// The category's column: the header over the grid, both as wide as the columns of cards that the page's width
// holds, never fewer than the phone's.
class CollectionCategoryColumn : public VerticalLayoutGroup {
public:
    CollectionPanelCategory* _category = nullptr;
    GridLayoutGroup* _grid = nullptr;
    RectTransform* _header = nullptr;
    int _leastColumns = 3;

    void Arrange() override;
};

class CollectionPanelCategory : public Component {
public:
    QUIBBO_NESTED_ENUM(eClaimState, int, INCOMPLETE = 0, READY_TO_CLAIM = 1, CLAIMED = 2)

    // A category in the content of `scrollView`: the header, then a grid of `columns` cells of `cell` units (more
    // where the page is wider) into which the holder's `_makeButton` puts the buttons. The header's and chest's button
    // ids start with `idPrefix`.
    static CollectionPanelCategory& Build(const theme::Node& content, RectTransform& scrollView, Vector2 cell,
                                          int columns, std::string idPrefix);

    // Set by the layout.
    VerticalLayoutGroup* _verticalLayoutGroup = nullptr;
    SceneObject* _header = nullptr;
    RectTransform* _headerYOfsetter = nullptr;
    Label* _txtName = nullptr;
    Label* _txtItemsUnlocked = nullptr;
    GridLayoutGroup* _buttonsLayoutGroup = nullptr;
    ClickableChest* _clickableChest = nullptr;
    Picture* _imgChestOpen = nullptr;
    RectClip* _buttonsMask = nullptr;
    SceneObject* _goClaimReward = nullptr;
    SceneObject* _goRewardClaimed = nullptr;
    RectTransform* _transExpandCollapseIcon = nullptr;
    RectTransform* _scrollView = nullptr;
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
    bool _pIsExpanded() const { return _isExpanded; }

    // The grid's columns changed: the header's reach is measured anew.
    void Remeasure() { _measured = false; }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void MeasureOnce();
    void KeepHeaderInView();

    const CollectionItemCategory* _category = nullptr;
    RectTransform* _rectTransform = nullptr;
    float _headerMinDistFromBottom = 0;
    float _buttonsMaskPaddingTopMax = 0;
    bool _measured = false;
    std::vector<CollectionItemButton*> _buttons;
    bool _isExpanded = true;
    eClaimState _claimState = eClaimState::INCOMPLETE;
};
