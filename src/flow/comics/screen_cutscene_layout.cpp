// The cutscene's look: the finished chapter's landscape, Quibby and Tamsi cheering on it, and the speech balloon
// that grows above them, holds while it is read and shrinks away.
#include "flow/comics/screen_cutscene.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

Clip BalloonClip() {
    Clip clip{.name = ScreenCutscene::kClip, .length = 4.6f};
    clip.tracks.push_back(
        {"Cast/Quibby", ClipProperty::ScaleY,
         Curve(
             {{0, 1}, {0.3f, 0.9f}, {0.55f, 1.08f}, {0.8f, 1}, {2.2f, 1}, {2.45f, 0.92f}, {2.7f, 1.06f}, {2.95f, 1}})});
    clip.tracks.push_back(
        {"Balloon", ClipProperty::Scale, Curve({{0, 0}, {0.5f, 0}, {0.8f, 1.12f}, {1.0f, 1}, {4.1f, 1}, {4.4f, 0}})});
    clip.events.push_back({4.6f, "OnAnimExit"});
    return clip;
}

}  // namespace

void ScreenCutscene::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen + 50;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto background = root.Child("Background");
    _imgBackground = &background.Object().AddComponent<Picture>("art/chapters/quibbysvillage/background");
    _imgBackground->SetRaycastTarget(false);
    background.Object().AddComponent<CoverWindow>();

    auto cast = root.Child("Cast").Pin({0.5f, 0}, {0, 520}).Size(1400, 900);
    auto quibby = cast.Child("Quibby").At(-220, 0).Size(760, 760);
    quibby.Rect().SetPivot({0.5f, 0});
    quibby.Picture("Picture", "art/quibby/happy", 760).SetRaycastTarget(false);
    auto tamsi = cast.Child("Tamsi").At(360, 180).Size(420, 420);
    tamsi.Picture("Picture", "art/characters/tamsi", 420).SetRaycastTarget(false);

    // The balloon stands a fixed height above the cast, who stand on the window's foot, so that in a low window
    // it does not come down over Quibby's head.
    auto balloon = root.Child("Balloon").Pin({0.5f, 0}, {0, 2040}).Size(1200, 620);
    balloon.Rect().SetPivot({0.5f, 0.5f});
    auto tail = balloon.Child("Tail").At(-200, -300).Size(140, 140);
    tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
    theme::Slab(tail, theme::kCream, {.radius = 16, .lip = 0, .gloss = false, .shadow = false});
    auto face = balloon.Child("Face").Fill();
    theme::Slab(face, theme::kCream, {.radius = 140, .lip = 0, .gloss = false});
    TextStyle speech = theme::Strong(76, TextAlign::Center);
    speech.wrap = true;
    _txtSpeechBubble = &face.Label("Text", "", speech, {1060, 520});
    balloon.Object().SetLocalScale(0.0f);

    _animBalloon = &root.Object().AddComponent<ClipPlayer>();
    _animBalloon->AddClip(BalloonClip());
    _animBalloon->On("OnAnimExit", [this] { OnAnimExit(); });
}
