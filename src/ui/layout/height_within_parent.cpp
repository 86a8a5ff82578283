/*
 * Fit works from the heights recorded on its first successful pass, not from the current ones, so
 * running it every frame neither shrinks the element step by step nor stops it growing back.
 */
#include "ui/layout/height_within_parent.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

void HeightWithinParent::OnEnable() {
    Fit();
}

void HeightWithinParent::OnLateUpdate() {
    Fit();
}

void HeightWithinParent::Fit() {
    RectTransform* own = GetComponent<RectTransform>();
    const SceneObject* parent = Object().Parent();
    const RectTransform* room = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!own || !room || room->Size().y <= 0) return;
    // A negative `_built` means not yet recorded; this waits until the parent has a height.
    if (_built < 0) {
        _built = own->SizeDelta().y;
        if (_giving) _givingBuilt = _giving->SizeDelta().y;
    }
    // Built at 2000 with a clearance of 300 and a least of 1600, a parent of 2400 gives 1800 and
    // one of 2000 gives 1600. The inner min keeps the lower bound from passing the upper one, as
    // clamp requires, when the element was built shorter than `_least`.
    const float height = std::clamp(room->Size().y - 2 * _clear, std::min(_least, _built), _built);
    if (std::abs(own->SizeDelta().y - height) <= 0.5f) return;
    own->SetSizeDelta({own->SizeDelta().x, height});
    if (!_giving) return;
    // The part loses exactly what the element lost: built at 1200 beside a loss of 200, it becomes
    // 1000.
    const float giving = _givingBuilt - (_built - height);
    _giving->SetSizeDelta({_giving->SizeDelta().x, giving});
    // A column lays the part out at the height it prefers.
    if (auto* element = _giving->Object().GetComponent<LayoutElement>())
        element->SetPreferredSize(element->PreferredSize(0), giving);
}
