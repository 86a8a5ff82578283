/*
 * Lays out the canvases and flattens them into one draw list, back to front, which drawing and hit
 * testing then share. Layout sorts the canvases when marked dirty, resolves rectangles from each
 * root down, and has Collect append graphics with their inherited alpha, clip and raycast state.
 * Draw walks the list forwards and Raycast backwards, so both reflect the last Layout and it must
 * run before them. One instance at a time is reachable through Current.
 */
#include "platform/widgets/ui_system.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

namespace {

// Returns a reference to the pointer itself, so that the constructor and destructor can set and
// clear it.
UiSystem*& Installed() {
    static UiSystem* current = nullptr;
    return current;
}

// No outer clip means unlimited, so the inner one stands alone. Where both exist, the softer edge
// wins.
std::optional<SoftClip> Intersect(const std::optional<SoftClip>& outer, const SoftClip& inner) {
    if (!outer) return inner;
    SoftClip both;
    both.rect = outer->rect.Intersect(inner.rect);
    both.softness = glm::max(outer->softness, inner.softness);
    return both;
}

}  // namespace

UiSystem::UiSystem(Pictures& pictures, Fonts* fonts) : _pictures(pictures), _fonts(fonts) {
    Require(Installed() == nullptr, "only one UiSystem may exist at a time");
    Installed() = this;
}

UiSystem::~UiSystem() {
    Installed() = nullptr;
}

UiSystem& UiSystem::Current() {
    Require(Installed() != nullptr, "there is no UiSystem");
    return *Installed();
}

bool UiSystem::Exists() {
    return Installed() != nullptr;
}

Fonts& UiSystem::FontSet() {
    Require(_fonts != nullptr, "this UiSystem was made without fonts");
    return *_fonts;
}

void UiSystem::SortCanvases() {
    std::vector<Canvas*> found;
    for (const Ref<Canvas>& canvas : Canvas::Enabled()) found.push_back(canvas.Get());
    // Only the canvases that sort on their own draw apart.
    std::erase_if(found,
                  [](Canvas* canvas) { return &canvas->SortingCanvas() != canvas || !canvas->IsActiveAndEnabled(); });
    // The keys end in the order of creation, so no two are equal.
    std::sort(found.begin(), found.end(), [](Canvas* a, Canvas* b) { return a->SortKey() < b->SortKey(); });
    _canvases.assign(found.begin(), found.end());
    _canvasesDirty = false;
}

void UiSystem::Layout() {
    if (_canvasesDirty) SortCanvases();
    _drawList.clear();
    for (const Ref<Canvas>& ref : _canvases) {
        Canvas* canvas = ref.Get();
        if (!canvas || !canvas->IsActiveAndEnabled()) {
            // The list is being walked, so it is only marked here and sorted again at the next
            // Layout.
            _canvasesDirty = true;
            continue;
        }
        SceneObject& object = canvas->Object();
        if (canvas->IsRoot()) {
            if (auto* rect = object.GetComponent<RectTransform>()) rect->ResolveAsRoot(_frame.layout);
            for (size_t i = 0; i < object.ChildCount(); ++i) {
                auto* rect = object.GetComponent<RectTransform>();
                LayoutTree(object.Child(i), rect ? rect->LocalRect() : _frame.layout);
            }
        }
        // Alpha and clips of what lies above a nested canvas still apply to it.
        float alpha = 1, hitAlpha = 1;
        std::optional<SoftClip> clip;
        for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
            if (auto* group = above->GetComponent<CanvasGroup>()) {
                alpha *= group->Alpha();
                if (!group->BlocksRaycastsWhenClear()) hitAlpha *= group->Alpha();
            }
            if (auto* mask = above->GetComponent<RectClip>(); mask && mask->IsActiveAndEnabled()) {
                auto* rect = above->GetComponent<RectTransform>();
                if (rect) clip = Intersect(clip, {mask->WorldArea(*rect), mask->Softness()});
            }
        }
        Collect(object, *canvas, alpha, hitAlpha, clip, canvas->Raycasts());
    }
    // What shows is brought up to date once everything is placed, so that the frame draws the finished layout.
    for (const Entry& entry : _drawList) {
        Graphic* graphic = entry.graphic.Get();
        if (graphic && entry.alpha > 0 && graphic->IsActiveAndEnabled()) graphic->PreRender();
    }
}

// The order matters: the fitter applies before the rectangle is resolved, the group arranges its
// children once that rectangle is known, and the children resolve last, against it. An object
// without a rectangle passes its parent's on unchanged.
void UiSystem::LayoutTree(SceneObject& object, const Rect& parentRect) {
    if (!object.IsActiveInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    ContentSizeFitter* fitter = rect ? rect->Parts().fitter : object.GetComponent<ContentSizeFitter>();
    if (fitter && fitter->IsActiveAndEnabled()) fitter->Apply();
    if (rect) rect->Resolve(parentRect);
    const Rect own = rect ? rect->LocalRect() : parentRect;
    LayoutGroup* group = rect ? rect->Parts().layout : object.GetComponent<LayoutGroup>();
    if (group && group->IsActiveAndEnabled()) group->Arrange();
    for (size_t i = 0; i < object.ChildCount(); ++i) LayoutTree(object.Child(i), own);
}

// Goes depth first and adds an object's own graphics before its children's, so children draw over
// their parent and later siblings over earlier ones. Alpha, clip and raycast are passed by value,
// so what one branch changes does not reach its siblings.
void UiSystem::Collect(SceneObject& object, const Canvas& sorting, float alpha, float hitAlpha,
                       std::optional<SoftClip> clip, bool raycast) {
    if (!object.IsActiveInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    UiParts looked;
    if (!rect) {
        // An object without a rectangle is rare: its parts are looked up each time.
        looked.canvas = object.GetComponent<Canvas>();
        looked.group = object.GetComponent<CanvasGroup>();
        looked.clip = object.GetComponent<RectClip>();
        object.GetComponents(looked.graphics);
    }
    const UiParts& parts = rect ? rect->Parts() : looked;
    // A nested canvas that passes both tests does not sort on its own, so its graphics join the
    // current canvas's run in the list.
    if (Canvas* canvas = parts.canvas; canvas && canvas != &sorting) {
        if (!canvas->IsEnabled()) return;                // a disabled canvas hides what it holds
        if (&canvas->SortingCanvas() == canvas) return;  // drawn in its own turn
    }
    if (CanvasGroup* group = parts.group) {
        const float own = group->Alpha();
        const float ownHit = group->BlocksRaycastsWhenClear() ? 1.0f : own;
        // With 0.5 from above and 0.5 here the result is 0.25, or 0.5 when the group ignores its
        // parents. Raycasts have no such escape: once blocked above, they stay off below.
        alpha = group->IgnoreParentGroups() ? own : alpha * own;
        hitAlpha = group->IgnoreParentGroups() ? ownHit : hitAlpha * ownHit;
        raycast = raycast && group->BlocksRaycasts();
    }
    if (hitAlpha <= 0) raycast = false;
    for (Graphic* graphic : parts.graphics)
        if (graphic->IsActiveAndEnabled())
            _drawList.push_back({graphic, alpha, clip, raycast && graphic->RaycastTarget()});
    // Taken after the object's own graphics were added, so the mask limits its children but not
    // the graphics beside it.
    if (RectClip* mask = parts.clip; mask && mask->IsActiveAndEnabled() && rect)
        clip = Intersect(clip, {mask->WorldArea(*rect), mask->Softness()});
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), sorting, alpha, hitAlpha, clip, raycast);
}

void UiSystem::Draw(SpriteBatch& batch) {
    for (const Entry& entry : _drawList) {
        Graphic* graphic = entry.graphic.Get();
        // Clear entries stay in the list because they may still take the pointer; they are only
        // skipped here.
        if (!graphic || entry.alpha <= 0) continue;
        DrawContext context{batch, entry.alpha, entry.clip};
        graphic->Draw(context);
    }
}

std::vector<UiSystem::Hit> UiSystem::Raycast(Vector2 world) const {
    std::vector<Hit> hits;
    Raycast(world, hits);
    return hits;
}

// Fills hits with the topmost graphic first, replacing what the vector held, so a caller can reuse
// one buffer.
void UiSystem::Raycast(Vector2 world, std::vector<Hit>& hits) const {
    hits.clear();
    for (auto entry = _drawList.rbegin(); entry != _drawList.rend(); ++entry) {
        if (!entry->raycast) continue;
        Graphic* graphic = entry->graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        // The clip is tested in world space and the rectangle in the graphic's own space. A point
        // within a clip's soft edge still counts as inside.
        if (entry->clip && !entry->clip->rect.Contains(world)) continue;
        RectTransform& rect = graphic->Rect();
        Vector2 local = rect.WorldToLocal(world);
        if (!rect.LocalRect().Contains(local) || !graphic->HitsLocalPoint(local)) continue;
        hits.push_back({graphic, local});
    }
}

Graphic* UiSystem::TopGraphic(Vector2 world) const {
    auto hits = Raycast(world);
    return hits.empty() ? nullptr : hits.front().graphic.Get();
}

// Finds a world point where the target, or something beneath it in the hierarchy, is the topmost
// hit. The centre is tried first, then a grid, nearest to the centre first. If other graphics
// cover every point tried, the centre is returned all the same, so the result does not prove that
// a press would reach the target.
Vector2 UiSystem::PressPoint(const SceneObject& target) const {
    auto reaches = [&](Vector2 world) {
        const Graphic* top = TopGraphic(world);
        return top && (&top->Object() == &target || top->Object().IsChildOf(target));
    };
    auto* rect = target.GetComponent<RectTransform>();
    if (!rect) return {};
    const ::Rect bounds = rect->WorldBounds();
    const Vector2 centre = bounds.Center();
    if (reaches(centre)) return centre;
    constexpr int kSteps = 24;
    std::vector<Vector2> points;
    points.reserve((kSteps - 1) * (kSteps - 1));
    // Starting at 1 and stopping before kSteps leaves out the borders: 23 by 23 points, 10 apart
    // along a side of 240.
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j)
            points.push_back(
                {bounds.x + bounds.width * float(i) / kSteps, bounds.y + bounds.height * float(j) / kSteps});
    auto away = [centre](Vector2 point) {
        const Vector2 offset = point - centre;
        return offset.x * offset.x + offset.y * offset.y;
    };
    std::ranges::stable_sort(points, {}, away);
    for (const Vector2& point : points)
        if (reaches(point)) return point;
    return centre;
}

// Walks from the object upwards. A group that ignores its parents ends the walk, but only after
// its own Interactable has been checked; with no group at all, interaction is allowed.
bool UiSystem::GroupsAllowInteraction(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (auto* group = at->GetComponent<CanvasGroup>()) {
            if (!group->Interactable()) return false;
            if (group->IgnoreParentGroups()) return true;
        }
    return true;
}
