/*
 * Records an element's layout values once, then on each enable writes either the landscape value
 * or the recorded one for the switches that are on. Init fills the `_init` fields and must have
 * run before OnEnable reads them, which is why both OnCreate and OnEnable call it. The four
 * getters look the sibling components up afresh, and a missing one just leaves its settings out.
 * Both orientations are written explicitly, so an element enabled in landscape and later enabled
 * again upright gets its recorded values back.
 */
#include "ui/layout/alternate_layout_for_landscape.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/layout/landscape_manager.h"

RectTransform* AlternateLayoutForLandscape::Rect() const {
    return GetComponent<RectTransform>();
}

LayoutElement* AlternateLayoutForLandscape::Element() const {
    return GetComponent<LayoutElement>();
}

LayoutGroup* AlternateLayoutForLandscape::Group() const {
    return GetComponent<LayoutGroup>();
}

LinearLayoutGroup* AlternateLayoutForLandscape::LinearGroup() const {
    return GetComponent<LinearLayoutGroup>();
}

// Compares the anchors as they stand now: y anchors of 0 and 1 give true, 0.5 and 0.5 give false,
// and so does an element without a RectTransform.
bool AlternateLayoutForLandscape::_pShowSetTop() const {
    RectTransform* rect = Rect();
    return rect && rect->AnchorMin().y != rect->AnchorMax().y;
}

void AlternateLayoutForLandscape::OnCreate() {
    Init();
}

void AlternateLayoutForLandscape::Init() {
    // Without this guard a second enable would record landscape values already applied as if they
    // were the starting ones, and the upright layout would be lost.
    if (_hasInited) return;
    _hasInited = true;
    // These are taken whatever the switches say, so a rect switch turned on later still has a
    // value to return to.
    if (RectTransform* rect = Rect()) {
        _initAnchoredPos = rect->AnchoredPosition();
        _initAnchorMin = rect->AnchorMin();
        _initAnchorMax = rect->AnchorMax();
        _initOffsetMax = rect->OffsetMax();
        _initSizeDelta = rect->SizeDelta();
        _initPivot = rect->Pivot();
    }
    if (LayoutElement* element = Element(); element && (_setPreferredHeight || _setIgnoreLayout)) {
        _initPreferredHeight = element->PreferredSize(1);
        _initIgnoreLayout = element->IgnoreLayout();
    }
    if (LayoutGroup* group = Group(); group && _setLayoutGroupChildAlignment)
        _initLayoutGroupChildAlignment = group->ChildAlignment();
    if (LinearLayoutGroup* group = LinearGroup(); group && _setLayoutGroupSpacing)
        _initLayoutGroupSpacing = group->Spacing();
    _initScale = Object().LocalScale();
}

void AlternateLayoutForLandscape::OnEnable() {
    Init();
    const bool landscape = LandscapeManager::_pIsLandscape();
    RectTransform* rect = Rect();
    if (rect) {
        if (_setAnchoredPosX) {
            // The position is read again for each axis, so that writing one keeps whatever the
            // other holds at that moment.
            Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({landscape ? _anchoredPosX : _initAnchoredPos.x, at.y});
        }
        if (_setAnchoredPosY) {
            Vector2 at = rect->AnchoredPosition();
            rect->SetAnchoredPosition({at.x, landscape ? _anchoredPosY : _initAnchoredPos.y});
        }
        // In landscape both x anchors get the same number, which ends any horizontal stretch;
        // otherwise the two recorded anchors return separately.
        if (_setAnchorsX) {
            Vector2 min = rect->AnchorMin(), max = rect->AnchorMax();
            min.x = landscape ? _anchorsX : _initAnchorMin.x;
            max.x = landscape ? _anchorsX : _initAnchorMax.x;
            rect->SetAnchors(min, max);
        }
        if (_setAnchorsY) {
            Vector2 min = rect->AnchorMin(), max = rect->AnchorMax();
            min.y = landscape ? _anchorsY : _initAnchorMin.y;
            max.y = landscape ? _anchorsY : _initAnchorMax.y;
            rect->SetAnchors(min, max);
        }
        // Tested after the y anchors are written: if `_setAnchorsY` has just made them equal, the
        // top is skipped. The offset counts upwards from the upper anchor, so a top of 100 is
        // stored as -100.
        if (_setTop && _pShowSetTop()) {
            Vector2 offset = rect->OffsetMax();
            rect->SetOffsetMax({offset.x, landscape ? -_top : _initOffsetMax.y});
        }
        if (_setWidth) {
            Vector2 size = rect->SizeDelta();
            rect->SetSizeDelta({landscape ? _width : _initSizeDelta.x, size.y});
        }
        if (_setHeight) {
            Vector2 size = rect->SizeDelta();
            rect->SetSizeDelta({size.x, landscape ? _height : _initSizeDelta.y});
        }
    }
    // Only the height changes; the preferred width is read and passed back as it is.
    LayoutElement* element = Element();
    if (_setPreferredHeight && element)
        element->SetPreferredSize(element->PreferredSize(0), landscape ? _preferredHeight : _initPreferredHeight);
    if (_setScale) Object().SetLocalScale(landscape ? Vector3(_scale) : _initScale);
    if (_setIgnoreLayout && element) element->SetIgnoreLayout(landscape ? _ignoreLayout : _initIgnoreLayout);
    if (_setPivotX && rect) rect->SetPivot({landscape ? _pivotX : _initPivot.x, rect->Pivot().y});
    if (LayoutGroup* group = Group(); _setLayoutGroupChildAlignment && group)
        group->SetChildAlignment(landscape ? _layoutGroupChildAlignment : _initLayoutGroupChildAlignment);
    if (LinearLayoutGroup* group = LinearGroup(); _setLayoutGroupSpacing && group)
        group->SetSpacing(landscape ? _layoutGroupSpacing : _initLayoutGroupSpacing);
}
