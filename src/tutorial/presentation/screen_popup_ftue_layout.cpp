// The character popup's look: a light veil, the tap area over the whole window, and a panel holding the speech
// bubble with the page's text, the character below it and the tap indicator at the bubble's corner.
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

namespace {

// The veil dims the game without hiding what the lesson talks about.
constexpr float kVeilAlpha = 0.45f;

}  // namespace

void ScreenPopupFtue::BuildLayout() {
    _isPopup = true;
    // Over every screen and layer; opening it as an overlay brings it to the front of the popups too.
    _canvasUiScreenDepth = ScreenDepth::kCover - 100;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    theme::Veil(root, theme::kInk);

    // The tap area covers the window, so a tap anywhere goes on.
    auto tap = root.Child("Tap");
    tap.Rect().SetFillsWindow(true);
    auto& hit = tap.Object().AddComponent<Picture>();
    hit.SetColor(Color::Clear());
    auto& button = tap.Object().AddComponent<ProjectButton>();
    button._id = "FTUE_CLOSE";
    button._sound = ProjectButton::eSound::NONE;
    button._doPressScale = false;
    button._doPunchScale = false;
    button.SetTargetGraphic(&hit);
    button._OnClick.Subscribe(*this, [this] { OnBtnTap(); });
    _btnTap = &button;

    auto panel = root.Child("Panel").Size(1300, 1500);
    _rectTrans = &panel.Rect();

    auto character =
        panel.Child("Character").At(kCharacterX, kCharacterY).Size(2 * kCharacterHalfWidth, 2 * kCharacterHalfHeight);
    _rectCharacter = &character.Rect();
    auto& characterPicture = character.Object().AddComponent<Picture>("art/quibby/idle");
    characterPicture.SetPreserveAspect(true);
    _imgCharacter = &characterPicture;
    _sprPoses = {"art/quibby/idle", "art/quibby/happy", "art/quibby/sad", "art/quibby/pointing",
                 "art/characters/tamsi"};

    // The tail sits behind the bubble, so that only its point shows below the bubble's edge.
    auto speech =
        panel.Child("Bubble").At(kBubbleX, kBubbleFoot + kBubbleLeastHeight / 2).Size(kBubbleWidth, kBubbleLeastHeight);
    _rectBubble = &speech.Rect();
    auto tail = speech.Child("Tail").Pin({0.5f, 0}, {0, -45}).Size(120, 120);
    _rectTail = &tail.Rect();
    tail.Object().SetLocalRotation(EulerDegrees(0, 0, 45));
    theme::Slab(tail, theme::kCream, {.radius = 16, .lip = 0, .gloss = false, .shadow = false});
    auto bubble = speech.Child("Face");
    bubble.Fill();
    theme::Slab(bubble, theme::kCream, {.radius = 70, .lip = 18});
    auto text = bubble.Child("Text");
    text.Fill(kTextInsetX, kTextInsetFoot, kTextInsetX, kTextInsetTop);
    auto& label = text.Object().AddComponent<Label>("", theme::Body(60, TextAlign::Center));
    _txtSpeech = &label;

    auto indicator = bubble.Child("TapIndicator").Pin({1, 0}, {-56, 30}).Size(80, 80);
    indicator.Object().AddComponent<Picture>("noto/backhand-index-pointing-down").SetPreserveAspect(true);
    _sceneObjectTap = &indicator.Object();
    indicator.Object().SetActive(false);
    // Quibby and the bubble take no taps: a tap on them goes through to the tap area and turns the page.
    for (Graphic* graphic : panel.Object().GetComponentsInChildren<Graphic>(true)) graphic->SetRaycastTarget(false);

    // The character drops in and lands, then the bubble springs up; a next page squeezes the bubble shut and
    // open again, changing the text while it is shut; the way out shrinks everything away.
    Clip in{.name = kClipIn, .length = 1.2f};
    in.tracks.push_back({"Panel/Character", ClipProperty::PositionY,
                         Curve({{0, 1400}, {0.55f, kCharacterY}, {0.7f, kCharacterY - 30}, {0.85f, kCharacterY}})});
    in.tracks.push_back({"Panel/Character", ClipProperty::Alpha, Curve({{0, 0}, {0.2f, 1}})});
    in.tracks.push_back({"Panel/Bubble", ClipProperty::Scale, Curve({{0, 0}, {0.9f, 0}, {1.08f, 1.06f}, {1.2f, 1}})});
    in.tracks.push_back({"Veil", ClipProperty::Alpha, Curve({{0, 0}, {0.3f, kVeilAlpha}})});
    // The way out shrinks the whole panel away: the way in brings it back whole, or every lesson after the first
    // would show only the veil.
    in.tracks.push_back({"Panel", ClipProperty::Scale, Curve({{0, 1}, {1.2f, 1}})});
    Clip next{.name = kClipNextText, .length = 0.5f};
    next.tracks.push_back(
        {"Panel/Bubble", ClipProperty::ScaleY, Curve({{0, 1}, {0.2f, 0}, {0.38f, 1.06f}, {0.5f, 1}})});
    next.events.push_back({0.2f, "SetNextText"});
    Clip out{.name = kClipOut, .length = 0.4f};
    out.tracks.push_back({"Panel", ClipProperty::Scale, Curve({{0, 1}, {0.1f, 1.04f}, {0.4f, 0}})});
    out.tracks.push_back({"Veil", ClipProperty::Alpha, Curve({{0, kVeilAlpha}, {0.4f, 0}})});
    auto& player = Object().AddComponent<ClipPlayer>();
    player.AddClip(in);
    player.AddClip(next);
    player.AddClip(out);
    player.On("SetNextText", [this] { SetNextText(); });
    _anim = &player;
}
