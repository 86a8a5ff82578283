#pragma once
// Lifts its object above the main interface: while enabled, the object draws from a canvas of its own that sorts
// on its own, at order 999 of the "MainUI" layer, and takes the pointer there. Disabling it gives the object back
// to the canvas above it: a canvas it added is removed, one that was already there gets its own sorting back.
//
//     EnsureComponent<OverrideSorting>(badge).SetEnabled(true);   // the badge draws over the screen's other parts
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <string>

class Canvas;

class OverrideSorting : public Component {
public:
    static constexpr int kSortingOrder = 999;
    static constexpr const char* kSortingLayer = "MainUI";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Canvas> _canvas;
    // A canvas this component added and removed again goes at the end of the frame; until then it is not reused.
    Ref<Canvas> _removedCanvas;
    // What was there before the lift, to give back.
    bool _addedCanvas = false;
    bool _addedRaycaster = false;
    bool _wasOverriding = false;
    std::string _oldLayer;
    int _oldOrder = 0;
};
