// The splash's look: the title springs in, Quibby hops up beneath it, all in one second. The second is two clips:
// the intro, until the title has landed, and the exit, in which Quibby lands and everything holds still, so that
// what follows the splash may begin to come in over its last part.
#include "flow/splash/screen_splash.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_animations.h"
#include "ui/theme/parts.h"

namespace {

// The splash's motion over its whole second, read from `from` on: the intro reads it from 0 and the exit from the
// intro's end, so that the two join without a step.
void AddTracks(Clip& clip, float from) {
    auto curve = [from](std::initializer_list<std::pair<float, float>> keys) {
        std::vector<CurveKey> made;
        for (auto [time, value] : keys) made.push_back({time - from, value, 0, 0});
        // The same slopes as a curve of these points: each inner key's from its neighbours.
        for (size_t i = 1; i + 1 < made.size(); ++i) {
            const float span = made[i + 1].time - made[i - 1].time;
            made[i].inSlope = made[i].outSlope = span > 0 ? (made[i + 1].value - made[i - 1].value) / span : 0;
        }
        return Curve(std::move(made));
    };
    clip.tracks.push_back({"Logo", ClipProperty::Scale, curve({{0, 0}, {0.3f, 1.12f}, {0.45f, 0.96f}, {0.55f, 1}})});
    clip.tracks.push_back({"Quibby", ClipProperty::Scale, curve({{0, 0}, {0.25f, 0}, {0.55f, 1.08f}, {0.7f, 1}})});
    clip.tracks.push_back(
        {"Quibby", ClipProperty::PositionY, curve({{0, -900}, {0.25f, -900}, {0.55f, -360}, {0.7f, -420}, {1, -420}})});
}

}  // namespace

void ScreenSplash::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto logo = root.Child("Logo").At(0, 420).Size(1240, 430);
    logo.Object().AddComponent<Picture>("art/logo").SetPreserveAspect(true);
    auto quibby = root.Child("Quibby").At(0, -420).Size(900, 900);
    auto& picture = quibby.Object().AddComponent<Picture>("art/quibby/happy");
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);

    Clip intro{.name = kClip, .length = kIntroSeconds};
    AddTracks(intro, 0);
    intro.events.push_back({kIntroSeconds, "OnAnimComplete"});
    Clip exit{.name = kExitClip, .length = kSeconds - kIntroSeconds};
    AddTracks(exit, kIntroSeconds);
    _anim = &Object().AddComponent<ClipPlayer>();
    _anim->AddClip(intro);
    _anim->AddClip(exit);
    _anim->Sample(kClip, 0);
    _anim->On("OnAnimComplete", [this] { OnAnimComplete(); });
    // The exit holds the splash on screen until its second is over: the loading screen shows after it.
    Object().AddComponent<ScreenAnimations>()._exitScreenAnimID = kExitClip;
}
