#pragma once
// A user interface with no window: a portrait canvas of 1440 x 3040 units at one pixel a unit, an empty picture
// catalogue, and helpers to build objects and press them as the pointer would.
#include "platform/files/folders.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/pictures.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/event_system.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/frames.h"
#include "support/temp_folder.h"

class UiTest : public FramesTest {
protected:
    UiTest() {
        ui.SetFrame(CanvasFrame::Fit(1440, 3040, CanvasOrientation::Portrait));
        engine.AddHook(FramePhase::Input, "input", [] { Input::BeginFrame(); });
    }

    // A root canvas filling the layout area.
    SceneObject& MakeCanvas(const char* name = "Canvas", int order = 0) {
        auto& object = SceneObject::Create(name);
        object.AddComponent<RectTransform>();
        object.AddComponent<Canvas>().SetSortingOrder(order);
        return object;
    }
    // A plain coloured box centred in its parent.
    SceneObject& MakeBox(SceneObject& parent, const char* name, Vector2 size, Vector2 at = {0, 0}) {
        auto& object = parent.AddChild(name);
        object.AddComponent<RectTransform>().Centre(size, at);
        object.AddComponent<Picture>();
        return object;
    }
    void Layout() { ui.Layout(); }
    // A press and release at a canvas point, each in a frame of its own as the driver does.
    void Tap(Vector2 at) { Drag(at, at); }
    void Drag(Vector2 from, Vector2 to) {
        Layout();
        Input::Pointer(PointerAction::Down, 0, ui.Frame().ToPixels(from));
        events.Process();
        Input::Pointer(PointerAction::Move, 0, ui.Frame().ToPixels(to));
        Input::Pointer(PointerAction::Up, 0, ui.Frame().ToPixels(to));
        events.Process();
    }

    static std::unique_ptr<Fonts> LoadFonts(Atlas& atlas) {
        std::string error;
        auto fonts = Fonts::Load(Folders::BuiltIn() / "fonts", atlas, error);
        if (!fonts) ADD_FAILURE() << error;
        return fonts;
    }

    TempFolder folder;
    Atlas atlas;
    Pictures pictures{folder.Path(), atlas};
    std::unique_ptr<Fonts> fonts = LoadFonts(atlas);
    UiSystem ui{pictures, fonts.get()};
    EventSystem events{ui};
};
