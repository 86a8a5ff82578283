/*
 * Drains the pointer and wheel input, turns window pixels into canvas points, hit-tests them and
 * calls handler interfaces on the object hit or on one above it. Each pointer that is down has an
 * entry in `_presses`, made by `Down`, updated by `Move` and removed by `Up`. The objects that may
 * take the click and the drag are chosen at the press and kept, so later moves do not choose them
 * again. Once a press becomes a drag it can no longer end in a click.
 */
#include "platform/widgets/event_system.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/ui_system.h"

namespace {

// The first object from `object` up that takes events of interface H, with its handler.
template <typename H>
std::pair<SceneObject*, H*> Taker(SceneObject* object) {
    // An object whose handlers are all disabled is passed over, and its parent gets the chance.
    // The handler interface is not itself a component, hence the cast across to `Component` to
    // read its state.
    for (SceneObject* at = object; at; at = at->Parent()) {
        std::vector<H*> handlers;
        at->GetComponents(handlers);
        for (H* handler : handlers)
            if (auto* component = dynamic_cast<Component*>(handler); component && component->IsActiveAndEnabled())
                return {at, handler};
    }
    return {nullptr, nullptr};
}

template <typename H, typename F>
void Send(SceneObject* object, F&& call) {
    if (!object) return;
    std::vector<H*> handlers;
    object->GetComponents(handlers);
    for (H* handler : handlers)
        if (auto* component = dynamic_cast<Component*>(handler); component && component->IsActiveAndEnabled())
            call(*handler);
}

}  // namespace

namespace {

EventSystem*& CurrentSystem() {
    static EventSystem* current = nullptr;
    return current;
}

}  // namespace

EventSystem::EventSystem(UiSystem& ui) : _ui(ui), _previous(CurrentSystem()) {
    CurrentSystem() = this;
}

EventSystem::~EventSystem() {
    // Systems stack: when the latest goes, the one it replaced is current again. Destroying one
    // that is not current leaves the current one in place.
    if (CurrentSystem() == this) CurrentSystem() = _previous;
}

EventSystem* EventSystem::Current() {
    return CurrentSystem();
}

SceneObject* EventSystem::HitObject(Vector2 world) const {
    Graphic* graphic = _ui.TopGraphic(world);
    return graphic ? &graphic->Object() : nullptr;
}

SceneObject* EventSystem::PressTargetAt(Vector2 world) const {
    SceneObject* hit = HitObject(world);
    // A click handler anywhere up the chain wins over a down handler, even one nearer to the
    // object hit.
    if (auto [taker, handler] = Taker<IPointerClickHandler>(hit); taker) return taker;
    return Taker<IPointerDownHandler>(hit).first;
}

void EventSystem::Process() {
    const CanvasFrame& frame = _ui.Frame();
    PointerInput input;
    while (Input::NextPointer(input)) {
        // Events are still read while switched off, so they are dropped rather than played back
        // later. The flag is tested for each event because a handler may change it during the
        // loop.
        if (!_enabled) continue;
        Vector2 world = frame.ToCanvas(input.pixels);
        switch (input.action) {
            case PointerAction::Down: Down(input.pointer, world); break;
            case PointerAction::Move: Move(input.pointer, world); break;
            case PointerAction::Up: Up(input.pointer, world, false); break;
            case PointerAction::Cancel: Up(input.pointer, world, true); break;
        }
    }
    // The wheel is taken before the flag is looked at, so steps turned while switched off are
    // discarded.
    if (float steps = Input::TakeWheel(); steps != 0 && _enabled) {
        Vector2 world = frame.ToCanvas(Input::LastPointerPixels());
        PointerEvent event;
        event.position = world;
        event.scroll = steps;
        if (auto [taker, handler] = Taker<IScrollHandler>(HitObject(world)); handler) handler->OnScroll(event);
    }
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    if (!enabled) {
        // `Up` erases from `_presses`, which would break a loop over the map itself, so the
        // pointers are copied first.
        std::vector<int> pointers;
        for (auto& [pointer, press] : _presses) pointers.push_back(pointer);
        for (int pointer : pointers) Up(pointer, _presses[pointer].event.position, true);
    }
    _enabled = enabled;
}

void EventSystem::Down(int pointer, Vector2 world) {
    // A second down without an up between them cancels the first press, so its handlers still get
    // their closing events.
    if (_presses.contains(pointer)) Up(pointer, world, true);
    Press& press = _presses[pointer];
    press.event = {};
    press.event.pointer = pointer;
    press.event.position = press.event.pressPosition = world;
    SceneObject* hit = HitObject(world);
    press.hit = hit;
    auto [downTaker, downHandler] = Taker<IPointerDownHandler>(hit);
    auto [clickTaker, clickHandler] = Taker<IPointerClickHandler>(hit);
    press.clickTaker = clickTaker;
    press.dragTaker = Taker<IDragHandler>(hit).first;
    // The object shown as pressed may differ from the click taker: a child with a down handler is
    // pressed while the button around it gets the click.
    press.event.pressed = downTaker ? downTaker : clickTaker;
    Send<IPointerEnterHandler>(press.event.pressed.Get(),
                               [&](IPointerEnterHandler& h) { h.OnPointerEnter(press.event); });
    if (downHandler) downHandler->OnPointerDown(press.event);
}

void EventSystem::Move(int pointer, Vector2 world) {
    auto found = _presses.find(pointer);
    // A pointer that is not down has no entry, so plain hovering sends no enter or exit.
    if (found == _presses.end()) return;
    Press& press = found->second;
    PointerEvent& event = press.event;
    event.delta = world - event.position;
    event.position = world;
    // The distance is measured from where the press began, so slow movement adds up: with a
    // threshold of 30, three moves of 10 in one direction start the drag on the third.
    if (!event.dragging && press.dragTaker && glm::length(world - event.pressPosition) >= _dragThreshold) {
        event.dragging = true;
        // The press is now a drag: whatever was pressed lets go of it.
        Send<IPointerExitHandler>(event.pressed.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
        Send<IPointerUpHandler>(event.pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
        event.pressed = nullptr;
        press.clickTaker = nullptr;
        Send<IBeginDragHandler>(press.dragTaker.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    }
    // The move that starts a drag also falls through to here, so `OnBeginDrag` is followed by an
    // `OnDrag` at once.
    if (event.dragging) {
        Send<IDragHandler>(press.dragTaker.Get(), [&](IDragHandler& h) { h.OnDrag(event); });
        return;
    }
    // Leaving and re-entering the pressed object.
    SceneObject* hit = HitObject(world);
    // Being over a child, such as the text on a button, counts as being over the pressed object.
    bool over = hit && event.pressed && (hit == event.pressed.Get() || hit->IsChildOf(*event.pressed));
    bool wasOver =
        press.hit && event.pressed && (press.hit.Get() == event.pressed.Get() || press.hit->IsChildOf(*event.pressed));
    if (wasOver && !over)
        Send<IPointerExitHandler>(event.pressed.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    if (!wasOver && over)
        Send<IPointerEnterHandler>(event.pressed.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
    press.hit = hit;
}

void EventSystem::Up(int pointer, Vector2 world, bool cancelled) {
    auto found = _presses.find(pointer);
    if (found == _presses.end()) return;
    // The entry leaves the map before any handler runs, so a handler that ends or starts presses
    // does not meet this one again.
    Press press = std::move(found->second);
    _presses.erase(found);
    PointerEvent& event = press.event;
    event.delta = world - event.position;
    event.position = world;
    // Up and exit were already sent when the drag began, so a drag ends with `OnEndDrag` alone,
    // cancelled or not.
    if (event.dragging) {
        Send<IEndDragHandler>(press.dragTaker.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(event); });
        return;
    }
    SceneObject* hit = cancelled ? nullptr : HitObject(world);
    Send<IPointerUpHandler>(event.pressed.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    Send<IPointerExitHandler>(event.pressed.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    if (cancelled || !press.clickTaker) return;
    auto [clickTaker, clickHandler] = Taker<IPointerClickHandler>(hit);
    // The release must find the same taker as the press did; which of its children lies under the
    // pointer does not matter.
    if (clickTaker && clickTaker == press.clickTaker.Get()) clickHandler->OnPointerClick(event);
}
