// The whole frame's budget: 2000 user-interface objects that update, lay out and list themselves for drawing,
// with 200 tweens running, hooked into the frame as the app hooks them.
#include "bench.h"
#include "platform/animation/tweens.h"
#include "platform/base/clock.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/graphics/pictures.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <filesystem>
#include <memory>

namespace {

// A widget's own per-frame work: a pulse that reads the time and moves its alpha.
class Pulse : public Component {
public:
    void OnUpdate() override {
        _phase += Time::Delta();
        if (auto* picture = GetComponent<Picture>()) picture->SetAlpha(0.75f + 0.25f * std::sin(_phase));
    }

private:
    float _phase = 0;
};

}  // namespace

void BenchFrame() {
    auto clock = std::make_shared<ManualClock>(DateTime::FromUnixSeconds(1'800'000'000));
    Clock::Install(clock);
    const auto folder = std::filesystem::temp_directory_path() / "quibbo-bench-pictures";
    std::filesystem::create_directories(folder);
    Atlas atlas;
    Pictures pictures(folder, atlas);
    UiSystem ui(pictures);
    ui.SetFrame(CanvasFrame::Fit(1080, 1920, CanvasOrientation::Portrait));
    Engine engine;
    engine.AddHook(FramePhase::Tweens, "tweens", [] { TweenRunner::Update(Time::Delta(), Time::UnscaledDelta()); });
    engine.AddHook(FramePhase::Layout, "layout", [&ui] { ui.Layout(); });

    // A canvas of 40 columns of 50 boxes, each box a picture with its own behaviour.
    auto& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    std::vector<SceneObject*> boxes;
    for (int column = 0; column < 40; ++column) {
        auto& panel = canvas.AddChild("Column");
        panel.AddComponent<RectTransform>().Centre({30, 3000}, {column * 34.0f - 680, 0});
        panel.AddComponent<VerticalLayoutGroup>();
        for (int i = 0; i < 49; ++i) {
            auto& box = panel.AddChild("Box");
            box.AddComponent<RectTransform>().Centre({30, 50});
            box.AddComponent<Picture>();
            box.AddComponent<Pulse>();
            boxes.push_back(&box);
        }
    }
    for (int i = 0; i < 200; ++i) Tweens::Scale(*boxes[i * 7], 1.2f, 2.0).SetLoops(-1, LoopType::Yoyo);

    auto frame = [&] {
        clock->Advance(1.0 / 60);
        engine.RunFrame();
    };
    Bench::Print("frame: update and layout of 2000 objects, 200 tweens", Bench::Measure(300, frame), 1000);
    Bench::Print("  of which layout", Bench::Measure(300, [&] { ui.Layout(); }), 1000);
    Bench::Print("  of which tweens", Bench::Measure(300, [&] { TweenRunner::Update(1.0 / 60, 1.0 / 60); }), 1000);
    std::filesystem::remove_all(folder);
}
