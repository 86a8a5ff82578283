#include "features/collections/collection_item_popup_header.h"

#include "content/collections/collection_item.h"
#include "features/collections/collection_item_visual.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"

void CollectionItemPopupHeader::SetCollectionItem(const CollectionItem* item) {
    _item = item;
    if (Object().IsActiveInHierarchy()) Fill();
}

void CollectionItemPopupHeader::OnEnable() {
    Fill();
}

void CollectionItemPopupHeader::Fill() {
    if (!_item) return;
    if (_visual) CollectionItemVisual::Show(theme::Node(*_visual), *_item, _size);
    // A phrase shows its words in the bubble; the name line would only repeat them.
    if (_txtName) _txtName->SetText(_item->_pCollectionType() == eCollectionType::SOCIAL_PHRASE ? "" : _item->_pName());
}
