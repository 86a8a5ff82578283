#pragma once
// The menu background's flowers keep clear of the tiles that a screen lays over the background's foot. A screen
// marks the node whose children are its tiles (a grid of items, a column of rows) with `BackgroundClearArea`; while
// it shows, each flower that would stand behind those tiles moves out towards its own side of the window, beside
// them, and one with no room there stands aside unseen until the tiles go. A moved flower keeps clear of the other
// flowers as well, or stands aside unseen. A page that slides in counts where it comes to rest, so that the flowers
// do not follow it across.
//
//     theme::Node(grid.Object()).Object().AddComponent<BackgroundClearArea>();
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <optional>
#include <vector>

class RectTransform;

class BackgroundClearArea : public Component {
public:
    // Where the showing tiles under this node stand, in world units, as they stand once their page rests; none when
    // no tile shows. A column that scrolls counts down to its view's foot.
    std::optional<Rect> Occupied() const;
    // The areas that are showing now.
    static std::vector<const BackgroundClearArea*> Showing();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BackgroundProps : public Component {
public:
    struct Prop {
        Ref<RectTransform> rect;
        Vector2 corner;  // the window's lower corner it is pinned by: {0, 0} or {1, 0}
        Vector2 offset;  // its corner's offset from that corner, where no tile is in its way
        float size = 0;
    };
    void Add(const Prop& prop) { _props.push_back(prop); }

    // How far a flower keeps from the tiles, from another flower once either has moved, and how near to the window's
    // edge it may stand.
    static constexpr float kClearance = 20;
    static constexpr float kApart = 20;
    static constexpr float kNearestEdge = 10;

protected:
    void OnLateUpdate() override;

private:
    void Place(const std::vector<Rect>& areas);

    std::vector<Prop> _props;
    std::vector<Rect> _placedFor;
    Rect _windowPlacedFor;
    bool _placed = false;
};
