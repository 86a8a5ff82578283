/*
 * Builds the bubble and the button on a canvas of their own and wires each child into the
 * component that drives it. Presses reach the components through subscriptions made here. Both
 * roots are left inactive, and the caller's references are filled so that it can start them later.
 * Child names matter, because the clips find what they animate by name.
 */
#include "multiplayer/chaos/chaos_controls.h"

#include "gameplay/layers/layer_canvas.h"
#include "multiplayer/chaos/chaos_bubble.h"
#include "multiplayer/chaos/chaos_button.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/node.h"
#include "ui/theme/parts.h"

namespace {

// For pictures that must not take touches: they would otherwise sit over the film or the face and
// swallow the press meant for it.
Picture& Image(const theme::Node& node, const char* picture) {
    auto& image = node.Object().AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A hand that bobs towards what it points at, for the first-time hints.
SceneObject& Finger(const theme::Node& parent, Vector2 at, float turn) {
    theme::Node finger = parent.Child("Finger").At(at.x, at.y).Size(190, 190);
    Image(finger, "noto/backhand-index-pointing-down");
    finger.Object().SetLocalRotation(EulerDegrees(0, 0, turn));
    auto& bob = finger.Object().AddComponent<ClipPlayer>();
    Clip clip{.name = "Bob", .length = 0.8f, .loop = true};
    // The empty path aims the track at the finger itself, the object that holds the player. Scale
    // starts and ends at 1, so the loop has no jump.
    clip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.4f, 1.15f}, {0.8f, 1}})});
    bob.AddClip(clip);
    bob.Play("Bob");
    return finger.Object();
}

void BuildBubble(const theme::Node& layer, Ref<ChaosBubble>& field) {
    theme::Node node = layer.Child("ChaosBubble");
    // Matches the x of -800 at which the bubble starts a crossing.
    node.Size(300, 300).At(-800, 400);
    auto& bubble = node.Object().AddComponent<ChaosBubble>();
    bubble._canvasGroup = &node.Object().AddComponent<CanvasGroup>();
    theme::Node film = node.Child("Film");
    film.Fill();
    // Added without the helper because the film must stay touchable: it is the button's target
    // graphic, and the icon above it lets touches through.
    auto& hit = film.Object().AddComponent<Picture>("art/chaos/bubble");
    hit.SetPreserveAspect(true);
    auto& press = film.Object().AddComponent<ProjectButton>();
    press.SetTargetGraphic(&hit);
    press._id = "CHAOS_BUBBLE";
    // The lambda keeps a plain reference to the bubble; the subscription is also given the bubble
    // as its owner.
    press._OnClick.Subscribe(bubble, [&bubble] { bubble.OnBtnTapped(); });
    bubble._imgIcon = &Image(node.Child("Icon").Size(170, 170), "art/chaos/darkclouds");
    bubble._sceneObjectFinger = &Finger(node, {0, 230}, 0);
    // The pop: the film swells and bursts.
    auto& anim = node.Object().AddComponent<ClipPlayer>();
    Clip pop{.name = ChaosBubble::ANIM_POP, .length = 0.3f};
    // Both tracks act on the film alone. The icon is not part of the pop, so the bubble hides it
    // separately when tapped.
    pop.tracks.push_back({"Film", ClipProperty::Scale, Curve({{0, 1}, {0.12f, 1.35f}, {0.3f, 1.6f}})});
    pop.tracks.push_back({"Film", ClipProperty::Alpha, Curve({{0, 1}, {0.12f, 0.9f}, {0.3f, 0}})});
    anim.AddClip(pop);
    bubble._animBubble = &anim;
    // Stays hidden until the bubble is initialised, which activates it.
    node.Object().SetActive(false);
    field = &bubble;
}

void BuildButton(const theme::Node& root, Ref<ChaosButton>& field) {
    theme::Node corner = root.Child("ChaosCorner");
    corner.Pin({1, 0}, {-150, 150}).Size(240, 240);
    auto& button = corner.Object().AddComponent<ChaosButton>();
    theme::Node face = corner.Child("Face");
    face.Fill();
    // The group sits on the face and not on the corner, so fading the face leaves the icon beside
    // it untouched; the button sets the icon's alpha separately.
    button._imgButton = &face.Object().AddComponent<CanvasGroup>();
    ProjectButton& press = theme::RoundButton(face, "Chaos", theme::kTeal, "", 230);
    press._id = "CHAOS_BUTTON_GAME";
    // The face holds no glyph of its own: the ability's icon sits over it.
    for (Picture* glyph : press.Object().GetComponentsInChildren<Picture>(true))
        if (glyph->Object().Name() == "Icon") glyph->Object().SetActive(false);
    press._OnClick.Subscribe(button, [&button] { button.OnBtnPress(); });
    button._btn = &press;
    // The held ability's icon flies in from where the bubble popped, over the face.
    theme::Node icon = corner.Child("Icon");
    icon.Size(190, 190);
    // The picture given here is only a start; activating the button replaces it with the ability's
    // own.
    button._imgIcon = &Image(icon, "art/chaos/darkclouds");
    // While a party match waits for a target: a ring round the button and a word above it.
    theme::Node pending = corner.Child("PendingChoice");
    // Negative insets push the ring 26 units past each edge, so round a corner of 240 it measures
    // 292.
    pending.Fill(-26, -26, -26, -26);
    auto& ring = Image(pending, "art/chaos/glow");
    ring.SetColor(theme::kGlow.WithAlpha(0.9f));
    theme::Node tag = pending.Child("Tag").Pin({0, 0.5f}, {-300, 0}).Size(520, 110);
    theme::Slab(tag, theme::kInkTone, {.radius = 55, .lip = 0, .gloss = false});
    tag.Label("Text", ProjectLocalisationFacade::GetLocalisedText("Chaos.ChooseTarget"), theme::Title(56), {480, 100});
    // Starts hidden, in step with the button's pending choice, which is false at first.
    pending.Object().SetActive(false);
    button._goPendingChoice = &pending.Object();
    theme::Node hint = corner.Child("Hint");
    hint.Fill();
    // The hint has its own group so that the button can fade the finger along with the face, while
    // the finger's own active flag decides whether it is shown at all.
    button._canvasGroupFinger = &hint.Object().AddComponent<CanvasGroup>();
    button._sceneObjectFinger = &Finger(hint, {0, 230}, 0);
    button._sceneObjectFinger->SetActive(false);
    corner.Object().SetActive(false);
    field = &button;
}

}  // namespace

namespace ChaosControls {

void Build(const theme::Node& root, Ref<ChaosBubble>& bubble, Ref<ChaosButton>& button) {
    // Over the cards and the chaos effects' own layer, so that a bubble can be tapped through clouds.
    theme::Node layer = root.Child("ChaosControls");
    layer.Fill();
    Canvas& canvas = layer.Object().AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    // The order counts because overriding is switched on just above; without that the layer would
    // sort with its parent canvas. Two above the finger layer's value keeps these controls over
    // it.
    canvas.SetSortingOrder(LayerCanvas::kFinger + 2);
    BuildBubble(layer, bubble);
    BuildButton(layer, button);
}

}  // namespace ChaosControls
