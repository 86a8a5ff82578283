/*
 * Builds a sunken slab with a vertical scroll view on the tray's own object. Below it sit a
 * clipped viewport and, inside that, the column that the caller fills with rows.
 */
#include "ui/theme/scrolling_tray.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "ui/theme/parts.h"

namespace theme {

ScrollingTrayParts ScrollingTray(const Node& tray, float spacing, Vector2 rowSize) {
    Slab(tray, {kCream.lip, kCream.lip}, {.radius = 48, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    // The picture is fully transparent, so the slab stays visible while the tray still has a
    // graphic of its own.
    tray.Object().AddComponent<Picture>().SetColor(Color::Clear());
    auto& scroll = tray.Object().AddComponent<ScrollView>();
    scroll.SetDirections(false, true);
    Node viewport = tray.Child("Viewport");
    viewport.Fill(0, 18, 0, 18);
    viewport.Object().AddComponent<RectClip>().SetSoftness({0, 30});
    scroll.SetViewport(&viewport.Rect());
    Node rows =
        viewport.Column("Rows", {.spacing = spacing, .padding = {0, 0, 10, 10}, .align = Alignment::UpperCenter});
    // Anchors and pivot share the top centre, so the column grows downwards and its first row
    // stays at the top.
    rows.Rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    rows.Rect().SetPivot({0.5f, 1});
    rows.Rect().SetSizeDelta(rowSize);
    scroll.SetContent(&rows.Rect());
    return {&scroll, rows};
}

}  // namespace theme
