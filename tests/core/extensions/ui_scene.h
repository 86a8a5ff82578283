#pragma once
// A user interface with no window: a portrait canvas of 1440 x 3040 units at one pixel a unit, with tweens and
// layout run in their frame phases.
#include "platform/animation/tweens.h"
#include "platform/graphics/atlas.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/frames.h"
#include "support/temp_folder.h"

class UiScene : public FramesTest {
protected:
    UiScene() {
        ui.SetFrame(CanvasFrame::Fit(1440, 3040, CanvasOrientation::Portrait));
        engine.AddHook(FramePhase::Tweens, "tweens", [] { TweenRunner::Update(Time::Delta(), Time::UnscaledDelta()); });
        engine.AddHook(FramePhase::Layout, "layout", [this] { ui.Layout(); });
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }

    TempFolder folder;
    Atlas atlas;
    Pictures pictures{folder.Path(), atlas};
    UiSystem ui{pictures};
    SceneObject& canvas = SceneObject::Create("Canvas");
};
