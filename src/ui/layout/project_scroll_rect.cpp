/*
 * Adds a jump to the start after the base view's enabling, and a size test before its drag
 * handling.
 */
#include "ui/layout/project_scroll_rect.h"

#include "core/extensions/extension_methods_scene.h"

void ProjectScrollRect::OnEnable() {
    ScrollView::OnEnable();
    if (_resetScrollWhenEnabled && Content()) SetNormalizedPosition({0, 1});
}

void ProjectScrollRect::OnBeginDrag(PointerEvent& event) {
    // One enabled axis with enough overflow is sufficient; otherwise the base view never receives
    // the drag's beginning.
    const bool scrolls = (Vertical() && ExtensionMethods::IsContentTallerThanViewport(*this, kDragTolerance)) ||
                         (Horizontal() && ExtensionMethods::IsContentWiderThanViewport(*this, kDragTolerance));
    if (scrolls) ScrollView::OnBeginDrag(event);
}
