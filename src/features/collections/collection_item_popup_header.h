#pragma once
// The top of a popup about one collection item (buying it, or how to unlock it): the item's picture, as its kind
// is shown, and its name. Given an item while hidden, it fills itself when it shows.
#include "platform/scene/component.h"

class CollectionItem;
class Label;
class SceneObject;

class CollectionItemPopupHeader : public Component {
public:
    SceneObject* _visual = nullptr;
    Label* _txtName = nullptr;
    float _size = 460;

    void SetCollectionItem(const CollectionItem* item);
    const CollectionItem* _pItem() const { return _item; }

protected:
    void OnEnable() override;

private:
    void Fill();

    const CollectionItem* _item = nullptr;
};
