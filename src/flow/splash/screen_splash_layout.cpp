// The splash's look: the title springs in, Quibby hops up beneath it, all in one second.
#include "flow/splash/screen_splash.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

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

    Clip clip{.name = kClip, .length = 1.0f};
    clip.tracks.push_back({"Logo", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.12f}, {0.45f, 0.96f}, {0.55f, 1}})});
    clip.tracks.push_back({"Quibby", ClipProperty::Scale, Curve({{0, 0}, {0.25f, 0}, {0.55f, 1.08f}, {0.7f, 1}})});
    clip.tracks.push_back(
        {"Quibby", ClipProperty::PositionY, Curve({{0, -900}, {0.25f, -900}, {0.55f, -360}, {0.7f, -420}, {1, -420}})});
    clip.events.push_back({1.0f, "OnAnimComplete"});
    _anim = &Object().AddComponent<ClipPlayer>();
    _anim->AddClip(clip);
    _anim->Sample(kClip, 0);
    _anim->On("OnAnimComplete", [this] { OnAnimComplete(); });
}
