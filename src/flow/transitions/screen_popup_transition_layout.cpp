// The two covers' looks and clips. Each clip calls "SetNextState" once the screen is hidden and "EndTransition" at
// its end.
#include "flow/transitions/screen_popup_transition.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

theme::Node CoverRoot(SceneObject& object) {
    theme::Node root(object);
    root.Fill();
    return root;
}

Picture& FillWith(const theme::Node& node, Color color) {
    node.Rect().SetFillsWindow(true);
    auto& picture = node.Object().AddComponent<Picture>();
    picture.SetColor(color);
    return picture;
}

// The spinner that shows while the next screen is slow to load its content.
SceneObject& Spinner(const theme::Node& root) {
    auto spinner = root.Child("Spinner").Pin({0.5f, 0}, {0, 420}).Size(220, 220);
    spinner.Object().AddComponent<Picture>("noto/hourglass-not-done").SetPreserveAspect(true);
    spinner.Object().SetActive(false);
    return spinner.Object();
}

void AddEvents(Clip& clip, float covered, float end) {
    clip.events.push_back({covered, "SetNextState"});
    clip.events.push_back({end, "EndTransition"});
}

}  // namespace

void ScreenPopupTransition::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kCover;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root = CoverRoot(Object());
    auto blackout = root.Child("Blackout");
    FillWith(blackout, theme::kInk);
    _blackout = &blackout.Object();

    // A disc grows from nothing to cover the window's diagonal; its show sizes it to the window.
    auto disc = root.Child("Disc").Size(kDiscSide, kDiscSide);
    disc.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kTeal.face);
    _disc = &disc.Object();
    auto card = root.Child("Card").Size(1060, 1060);
    card.Object().AddComponent<Picture>("art/card-backs/classic").SetPreserveAspect(true);
    _spinner = &Spinner(root);

    // The disc has covered the window by 0.4 s and the card has settled; the game changes underneath at once, and
    // the cover opens after the pause's two frames and a short beat, so the new screen is hidden no longer than it
    // must be. Past 0.4 s the disc's curve only swells above its full size until it starts to shrink at 0.45 s.
    Clip clip{.name = kClip, .length = 0.9f};
    clip.tracks.push_back({"Blackout", ClipProperty::Alpha, Curve({{0, 0}, {0.3f, 1}, {0.45f, 1}, {0.75f, 0}})});
    clip.tracks.push_back(
        {"Disc", ClipProperty::Scale, Curve({{0, 0}, {0.4f, kDiscGrowth}, {0.45f, kDiscGrowth}, {0.85f, 0}})});
    clip.tracks.push_back(
        {"Card", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.15f}, {0.4f, 1}, {0.45f, 1}, {0.75f, 0}})});
    clip.tracks.push_back({"Card", ClipProperty::RotationZ, Curve({{0, -200}, {0.4f, 0}, {0.45f, 0}, {0.75f, 200}})});
    AddEvents(clip, kCoveredAt, 0.9f);
    _anim = &Object().AddComponent<ClipPlayer>();
    _anim->AddClip(clip);
    _anim->Sample(kClip, 0);
    _anim->On("SetNextState", [this] { SetNextState(); });
    _anim->On("EndTransition", [this] { EndTransition(); });
}

void ScreenPopupTransitionClouds::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kCover;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root = CoverRoot(Object());
    FillWith(root.Child("Sky"), theme::kSky.face);

    // Two banks of clouds, each wide enough to cover the window alone once they meet. The two inner columns cover
    // a phone; the outer ones, which stand beyond a phone's edges, carry the banks across a wide or landscape window.
    struct Puff {
        const char* name;
        float x, y, size;
    };
    static constexpr Puff kPuffs[] = {
        {"Left0", -520, 1100, 1500},
        {"Left1", -380, 250, 1700},
        {"Left2", -560, -650, 1500},
        {"Left3", -420, -1450, 1700},
        {"Right0", 520, 700, 1600},
        {"Right1", 420, -150, 1500},
        {"Right2", 560, -1050, 1700},
        {"Right3", 380, 1500, 1500},
        {"Left4", -1750, 1250, 1600},
        {"Left5", -1800, 450, 1500},
        {"Left6", -1760, -350, 1700},
        {"Left7", -1800, -1200, 1600},
        {"Left8", -2650, 850, 1700},
        {"Left9", -2600, 0, 1600},
        {"Left10", -2700, -850, 1500},
        {"Left11", -2600, -1600, 1700},
        {"Right4", 1750, 1050, 1700},
        {"Right5", 1800, 200, 1500},
        {"Right6", 1700, -600, 1600},
        {"Right7", 1800, -1450, 1700},
        {"Right8", 2650, 1450, 1500},
        {"Right9", 2600, 600, 1700},
        {"Right10", 2700, -250, 1600},
        {"Right11", 2600, -1100, 1500},
        // Along the seam between a bank's inner and outer columns, where a nearly square landscape window, taller
        // than a wide one, showed bands of bare sky between their edges.
        {"Left12", -1050, 700, 1300},
        {"Left13", -1050, -200, 1300},
        {"Left14", -1050, -1100, 1300},
        {"Right12", 1050, 1200, 1300},
        {"Right13", 1050, 300, 1300},
        {"Right14", 1050, -600, 1300},
    };
    Clip clip{.name = kClip, .length = 1.6f};
    clip.tracks.push_back({"Sky", ClipProperty::Alpha, Curve({{0, 0}, {0.55f, 0}, {0.7f, 1}, {0.9f, 1}, {1.05f, 0}})});
    for (const Puff& puff : kPuffs) {
        auto node = root.Child(puff.name).At(puff.x, puff.y).Size(puff.size, puff.size);
        node.Object().AddComponent<Picture>("noto/cloud").SetPreserveAspect(true);
        // Each bank starts beyond its own edge of the widest window and rolls back there.
        const float away = puff.x < 0 ? -3400 : 3400;
        clip.tracks.push_back({puff.name, ClipProperty::PositionX,
                               Curve({{0, puff.x + away}, {0.7f, puff.x}, {0.9f, puff.x}, {1.6f, puff.x + away}})});
    }
    _spinner = &Spinner(root);
    AddEvents(clip, 0.75f, 1.6f);
    _anim = &Object().AddComponent<ClipPlayer>();
    _anim->AddClip(clip);
    _anim->Sample(kClip, 0);
    _anim->On("SetNextState", [this] { SetNextState(); });
    _anim->On("EndTransition", [this] { EndTransition(); });
}
