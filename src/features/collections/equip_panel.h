#pragma once
// The row of slots under the emojis and phrases pages that holds what the player has equipped, each with a button
// to take it off. It slides up with its page. Taking an item off through a slot is announced, so the page can
// refresh its equipped marks.
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include <vector>

class CollectionItem;
class Label;
class ProjectButton;
class RectTransform;

class EquipSlot : public Component {
public:
    static constexpr float CURVE_RADIUS = 5000;
    static constexpr float CURVE_CIRCUMFERENCE = 31415.928f;

    SceneObject* _curveOffsetter = nullptr;
    SceneObject* _imgSprite = nullptr;
    Label* _txtName = nullptr;
    SceneObject* _content_Equipped = nullptr;
    SceneObject* _content_Unequipped = nullptr;
    ProjectButton* _btnRemove = nullptr;
    Event<EquipSlot*> _OnRemoveClicked;

    int _pIndex() const { return _index; }
    void _pIndex(int index) { _index = index; }
    const CollectionItem* _pEquippedItem() const { return _item; }
    void SetItem(const CollectionItem* item, bool doAnimate);
    // Whether the slot's item is still springing in after a change.
    bool _pSettling() const;
    void OnRemoveClicked() { _OnRemoveClicked.Raise(this); }

protected:
    void OnEnable() override;

private:
    int _index = 0;
    const CollectionItem* _item = nullptr;
    bool _shown = false;
};

class EquipPanel : public Component, public IOnRegisterScreen, public IOnShowScreen {
public:
    static constexpr float Y_HIDDEN = 950;
    QUIBBO_NESTED_ENUM(eCollection, int, EMOJIS = 0, PHRASES = 1)

    eCollection _collection = eCollection::EMOJIS;
    RectTransform* _animRoot = nullptr;
    Event<EquipSlot*> _OnSlotUnequipped;

    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void PopulateSlotsFromPlayerProfile(bool doAnimate);
    void SetShowing(bool showing, bool doAnimate);
    const std::vector<EquipSlot*>& _pSlots() const { return _slots; }

private:
    void OnSlotRemoveClicked(EquipSlot* slot);

    std::vector<EquipSlot*> _slots;
};
