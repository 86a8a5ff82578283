// The golden marker's look: over the veil a golden marker disc with rays rises and shines, Quibby hops beside it,
// and the words of praise pop up between them.
#include "flow/chapter_popups/screen_popup_golden_map_marker.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

Clip CelebrationClip() {
    // Played on the popup's root: the veil stands there, beside the content that springs in over it.
    Clip clip{.name = ScreenPopupGoldenMapMarker::kClip, .length = 2.6f};
    clip.tracks.push_back(
        {"Content/Marker", ClipProperty::Scale, Curve({{0, 0}, {0.35f, 1.2f}, {0.5f, 1}, {2.3f, 1}, {2.6f, 0}})});
    clip.tracks.push_back({"Content/Quibby", ClipProperty::ScaleY,
                           Curve({{0, 0},
                                  {0.4f, 0},
                                  {0.6f, 1.1f},
                                  {0.8f, 0.92f},
                                  {1.0f, 1.06f},
                                  {1.2f, 0.95f},
                                  {1.4f, 1},
                                  {2.3f, 1},
                                  {2.6f, 0}})});
    clip.tracks.push_back(
        {"Content/Quibby", ClipProperty::ScaleX,
         Curve({{0, 0}, {0.4f, 0}, {0.6f, 0.95f}, {0.8f, 1.06f}, {1.0f, 0.96f}, {1.4f, 1}, {2.3f, 1}, {2.6f, 0}})});
    clip.tracks.push_back({"Content/Words", ClipProperty::Scale,
                           Curve({{0, 0}, {0.7f, 0}, {0.95f, 1.15f}, {1.1f, 1}, {2.3f, 1}, {2.6f, 0}})});
    clip.tracks.push_back({"Veil", ClipProperty::Alpha, Curve({{0, 0}, {0.2f, 0.6f}, {2.4f, 0.6f}, {2.6f, 0}})});
    clip.events.push_back({0.5f, "MarkerShineAnim"});
    clip.events.push_back({0.8f, "SetQuibboSprite2"});
    clip.events.push_back({1.2f, "SetQuibboSprite1"});
    return clip;
}

Clip ShineClip() {
    Clip clip{.name = "Shine", .length = 1.6f, .loop = true};
    clip.tracks.push_back({"", ClipProperty::RotationZ, Curve({{0, 0}, {1.6f, -90}})});
    clip.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 0.5f}, {0.8f, 1}, {1.6f, 0.5f}})});
    return clip;
}

}  // namespace

void ScreenPopupGoldenMapMarker::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 30;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The veil covers the whole window from the first frame, taking every press, while the content springs in
    // from the middle over it; the clip fades it.
    theme::Veil(root, theme::kInk);
    auto content = root.Child("Content").Size(1300, 1800);
    _rectPopup = &content.Rect();
    _anim = &root.Object().AddComponent<ClipPlayer>();
    _anim->AddClip(CelebrationClip());
    _anim->On("MarkerShineAnim", [this] { MarkerShineAnim(); });
    _anim->On("SetQuibboSprite1", [this] { SetQuibboSprite1(); });
    _anim->On("SetQuibboSprite2", [this] { SetQuibboSprite2(); });

    auto marker = content.Child("Marker").At(260, 200).Size(560, 560);
    auto shine = marker.Child("Shine").Size(1100, 1100);
    auto& rays = shine.Object().AddComponent<Picture>("art/ui/sunburst");
    rays.SetColor(theme::kSun.face);
    rays.SetRaycastTarget(false);
    _animMarkerShine = &shine.Object().AddComponent<ClipPlayer>();
    _animMarkerShine->AddClip(ShineClip());
    auto disc = marker.Child("Disc").Size(420, 420);
    theme::Slab(disc, theme::kSun, {.radius = 210, .lip = 30});
    disc.Picture("Star", "noto/glowing-star", 260).SetRaycastTarget(false);

    auto quibby = content.Child("Quibby").At(-300, -260).Size(620, 620);
    quibby.Rect().SetPivot({0.5f, 0});
    _imgQuibby = &quibby.Picture("Picture", "art/quibby/happy", 620);
    _imgQuibby->SetRaycastTarget(false);

    auto words = content.Child("Words").At(0, -560).Size(1200, 200);
    words.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupGoldenMapMarker.Message"),
                theme::Title(110), {1200, 190});
}
