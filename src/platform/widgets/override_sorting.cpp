/*
 * Puts the object on a canvas that sorts on its own and catches the pointer, reusing one already
 * on the object or adding one, and undoes exactly that on disable.
 */
#include "platform/widgets/override_sorting.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

void OverrideSorting::OnEnable() {
    Canvas* canvas = Object().GetComponent<Canvas>();
    // A canvas removed earlier in the same frame counts as absent, so a quick re-enable gets a
    // fresh one.
    if (canvas && canvas == _removedCanvas.Get()) canvas = nullptr;
    _addedCanvas = !canvas;
    if (_addedCanvas) {
        canvas = &Object().AddComponent<Canvas>();
        // A new canvas takes the pointer, as a raycaster added with it would.
        _addedRaycaster = true;
    } else {
        _addedRaycaster = !canvas->Raycasts();
        _wasOverriding = canvas->OverrideSorting();
        _oldLayer = canvas->SortingLayer();
        _oldOrder = canvas->SortingOrder();
    }
    canvas->SetRaycasts(true);
    canvas->SetSortingLayer(kSortingLayer);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetOverrideSorting(true);
    _canvas = canvas;
}

void OverrideSorting::OnDisable() {
    Canvas* canvas = _canvas.Get();
    _canvas = nullptr;
    if (!canvas || canvas->IsDestroyed()) return;
    if (_addedCanvas) {
        // The canvas outlives this call until the frame ends, so its own sorting stops here.
        canvas->SetOverrideSorting(false);
        canvas->Destroy();
        _removedCanvas = canvas;
        return;
    }
    canvas->SetOverrideSorting(_wasOverriding);
    canvas->SetSortingLayer(_oldLayer);
    canvas->SetSortingOrder(_oldOrder);
    if (_addedRaycaster) canvas->SetRaycasts(false);
}
