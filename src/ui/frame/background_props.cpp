#include "ui/frame/background_props.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"
#include "ui/panels/panel.h"

#include <algorithm>

namespace {

std::vector<Ref<BackgroundClearArea>>& Registered() {
    static std::vector<Ref<BackgroundClearArea>> areas;
    return areas;
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Inflated(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool Near(const Rect& a, const Rect& b) {
    constexpr float kSlack = 0.5f;
    return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack && std::abs(a.width - b.width) < kSlack &&
           std::abs(a.height - b.height) < kSlack;
}

}  // namespace

void BackgroundClearArea::OnEnable() {
    Registered().emplace_back(this);
}

void BackgroundClearArea::OnDisable() {
    std::erase_if(Registered(), [this](const Ref<BackgroundClearArea>& area) { return !area || area.Get() == this; });
}

std::vector<const BackgroundClearArea*> BackgroundClearArea::Showing() {
    std::vector<const BackgroundClearArea*> showing;
    for (const Ref<BackgroundClearArea>& area : Registered())
        if (area && area->IsActiveAndEnabled()) showing.push_back(area.Get());
    return showing;
}

std::optional<Rect> BackgroundClearArea::Occupied() const {
    std::optional<Rect> tiles;
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const RectTransform* rect = child.IsActiveInHierarchy() ? child.GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const Rect bounds = rect->WorldBounds();
        if (bounds.width <= 0 || bounds.height <= 0) continue;
        tiles = tiles ? Union(*tiles, bounds) : bounds;
    }
    if (!tiles) return std::nullopt;
    // The tiles show only inside the views that clip them. A column taller than its view scrolls, and wherever it
    // is scrolled to its tiles reach down to the view's foot.
    for (const SceneObject* up = &Object(); up; up = up->Parent()) {
        const RectClip* clip = up->GetComponent<RectClip>();
        const RectTransform* rect = up->GetComponent<RectTransform>();
        if (!clip || !rect) continue;
        const Rect view = clip->WorldArea(*rect);
        if (tiles->height > view.height) tiles = Union(*tiles, {tiles->x, view.y, tiles->width, 1});
        tiles = tiles->Intersect(view);
        if (tiles->width <= 0 || tiles->height <= 0) return std::nullopt;
    }
    // A page sliding in or out stands off its place by its own offset.
    for (const SceneObject* up = &Object(); up; up = up->Parent())
        if (up->GetComponent<Panel>()) tiles->x -= up->LocalPosition().x;
    return tiles;
}

void BackgroundProps::OnLateUpdate() {
    const RectTransform* window = GetComponent<RectTransform>();
    if (!window) return;
    const Rect frame = window->WorldBounds();
    std::vector<Rect> areas;
    for (const BackgroundClearArea* area : BackgroundClearArea::Showing())
        if (std::optional<Rect> occupied = area->Occupied()) areas.push_back(*occupied);
    const bool same = _placed && Near(frame, _windowPlacedFor) && areas.size() == _placedFor.size() &&
                      std::equal(areas.begin(), areas.end(), _placedFor.begin(), Near);
    if (same) return;
    _placed = true;
    _windowPlacedFor = frame;
    _placedFor = areas;
    Place(areas);
}

void BackgroundProps::Place(const std::vector<Rect>& areas) {
    const Rect frame = GetComponent<RectTransform>()->WorldBounds();
    // The flowers placed so far that show, and whether each stands off its own place.
    struct Standing {
        Rect at;
        bool moved;
    };
    std::vector<Standing> standing;
    for (const Prop& prop : _props) {
        RectTransform* rect = prop.rect.Get();
        if (!rect) continue;
        const bool left = prop.corner.x < 0.5f;
        // Where the flower stands with its corner that far across from the window's corner.
        auto at = [&](float across) {
            const float x = left ? frame.x + across : frame.x + frame.width + across - prop.size;
            return Rect{x, frame.y + prop.offset.y, prop.size, prop.size};
        };
        // Out towards its side, past `area` kept `by` apart from it.
        auto past = [&](float across, const Rect& area, float by) {
            return left ? std::min(across, area.x - by - prop.size - frame.x)
                        : std::max(across, area.x + area.width + by + prop.size - frame.x - frame.width);
        };
        // A flower that has moved stands clear of the others too: at their own places they stand together as drawn,
        // but two moved out to one side would stand on each other.
        auto inTheWay = [&](const Standing& other, float across) {
            return (other.moved || across != prop.offset.x) && Inflated(other.at, kApart).Overlaps(at(across));
        };
        float across = prop.offset.x;
        // Out past each area and flower in its way; twice, for one that the first move brought it to.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Rect& area : areas)
                if (Inflated(area, kClearance).Overlaps(at(across))) across = past(across, area, kClearance);
            for (const Standing& other : standing)
                if (inTheWay(other, across)) across = past(across, other.at, kApart);
        }
        bool room = left ? across >= kNearestEdge : across <= -kNearestEdge;
        for (const Rect& area : areas) room = room && !Inflated(area, kClearance).Overlaps(at(across));
        for (const Standing& other : standing) room = room && !inTheWay(other, across);
        if (!room) across = prop.offset.x;
        rect->SetAnchoredPosition({across, prop.offset.y});
        rect->Object().SetActive(room);
        if (room) standing.push_back({at(across), across != prop.offset.x});
    }
}
