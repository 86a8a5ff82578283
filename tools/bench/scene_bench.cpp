// The scene's figures: a frame of 2000 updating objects, and a routine pass.
#include "bench.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

#include <memory>

namespace {

// Turns its object a little every frame and reads a neighbour's world position, as a card or a widget would.
class Spinner : public Component {
public:
    void OnUpdate() override {
        _angle += 90 * Time::Delta();
        Object().SetLocalRotation(EulerDegrees(0, 0, _angle));
    }
    void OnLateUpdate() override { _seen = Object().Position().x; }

private:
    float _angle = 0;
    float _seen = 0;
};

class Waiter : public Component {
public:
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            co_await Until([] { return Time::FrameCount() % 2 == 0; });
        }
    }
    void OnStart() override { StartRoutine(Loop()); }
};

}  // namespace

void BenchScene() {
    auto clock = std::make_shared<ManualClock>(DateTime::FromUnixSeconds(1'800'000'000));
    Clock::Install(clock);
    Engine engine;
    auto frame = [&] {
        clock->Advance(1.0 / 60);
        engine.RunFrame();
    };

    // 2000 objects in 40 panels of 50, each with one updating component.
    for (int panel = 0; panel < 40; ++panel) {
        auto& parent = SceneObject::Create("Panel");
        for (int i = 0; i < 50; ++i) parent.AddChild("Item").AddComponent<Spinner>();
    }
    Bench::Print("scene: frame of 2000 updating objects", Bench::Measure(500, frame), 1000);

    for (int i = 0; i < 200; ++i) SceneObject::Create("Waiter").AddComponent<Waiter>();
    Bench::Print("scene: the same with 200 routines waiting", Bench::Measure(500, frame), 1000);

    // Closing and opening a screen: 500 objects leave the update list and come back, each with its hooks.
    auto& screen = SceneObject::Create("Screen");
    for (int i = 0; i < 500; ++i) screen.AddChild("Item").AddComponent<Spinner>();
    frame();
    Bench::Print("scene: hiding and showing a screen of 500 objects",
                 Bench::Measure(200,
                                [&] {
                                    screen.SetActive(false);
                                    screen.SetActive(true);
                                    frame();
                                }),
                 1000);
}
