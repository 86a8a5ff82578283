// The feature-unlocked popup's look: over the veil and slow sun rays, a teal ribbon and the feature's picture on a
// glowing disc spring up with a line about it; then the picture shrinks away towards its button and all fades.
#include "features/progress/screen_popup_feature_unlocked.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

Clip UnlockClip() {
    // Played on the popup's root: the veil stands there, beside the content that springs in over it.
    Clip clip{.name = ScreenPopupFeatureUnlocked::kClip, .length = 3.2f};
    clip.tracks.push_back({"Veil", ClipProperty::Alpha, Curve({{0, 0}, {0.25f, 0.72f}, {2.8f, 0.72f}, {3.2f, 0}})});
    clip.tracks.push_back(
        {"Content/Rays", ClipProperty::Alpha, Curve({{0, 0}, {0.4f, 0.35f}, {2.4f, 0.35f}, {2.8f, 0}})});
    clip.tracks.push_back(
        {"Content/Ribbon", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.12f}, {0.45f, 1}, {2.5f, 1}, {2.8f, 0}})});
    clip.tracks.push_back({"Content/Stage/Feature", ClipProperty::Scale,
                           Curve({{0, 0}, {0.2f, 0}, {0.5f, 1.2f}, {0.7f, 1}, {1.8f, 1}, {2.3f, 0.35f}, {2.6f, 0}})});
    clip.tracks.push_back(
        {"Content/Description", ClipProperty::Alpha, Curve({{0, 0}, {0.6f, 0}, {0.9f, 1}, {2.4f, 1}, {2.7f, 0}})});
    clip.events.push_back({1.8f, "MoveFeatureToPosition"});
    return clip;
}

}  // namespace

void ScreenPopupFeatureUnlocked::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 30;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The veil covers the whole window from the first frame, taking every press, while the content springs in
    // from the middle over it.
    theme::Veil(root, theme::kInk);
    auto content = root.Child("Content").Fill();
    _rectPopup = &content.Rect();
    auto rays = content.Child("Rays").Size(2600, 2600).At(0, 150);
    auto& raysPicture = rays.Object().AddComponent<Picture>("art/ui/sunburst");
    raysPicture.SetColor(theme::kSun.face);
    raysPicture.SetRaycastTarget(false);
    Tweens::RotateZ(rays.Object(), 360, 70).SetLoops(-1).SetEase(Ease::Linear).SetUnscaled(true);

    auto ribbon = content.Child("Ribbon").At(0, 760).Size(960, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 54, .lip = 18});
    ribbon.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupFeatureUnlocked.Title"),
                 theme::Title(100), {900, 180});

    // The picture springs up on a stage over the rays' middle: each showing puts it back at the stage's origin, and
    // from there it flies off to its button.
    auto feature = content.Child("Stage").At(0, 150).Child("Feature").At(0, 0).Size(560, 560);
    _rectTransFeature = &feature.Rect();
    theme::Slab(feature.Child("Disc").Fill(), theme::kSun, {.radius = 280, .lip = 26});
    struct Look {
        eFeature feature;
        const char* picture;
    };
    static constexpr Look kLooks[] = {
        {eFeature::DUEL_LEADERBOARDS, "noto/trophy"},     {eFeature::DAILY_SPIN, "noto/ferris-wheel"},
        {eFeature::DAILY_QUESTS, "noto/spiral-notepad"},  {eFeature::GIFTBOX, "noto/wrapped-gift"},
        {eFeature::POWERUP_FREEZE, "noto/snowflake"},     {eFeature::POWERUP_HAMMER, "noto/hammer"},
        {eFeature::POWERUP_WAND, "noto/magic-wand"},      {eFeature::UNDO, "noto/right-arrow-curving-left"},
        {eFeature::TAMSIS_BONUS, "art/characters/tamsi"},
    };
    for (const Look& look : kLooks) {
        auto& picture = feature.Picture(std::string(EnumName(look.feature)), look.picture, 360);
        picture.SetRaycastTarget(false);
        picture.Object().SetActive(false);
        _pictures[look.feature] = &picture.Object();
    }

    auto description = content.Child("Description").At(0, -330).Size(1200, 260);
    // The plate and its line fade in and out together.
    description.Object().AddComponent<CanvasGroup>();
    auto plate = description.Child("Plate").Fill();
    theme::Slab(plate, theme::kCream, {.radius = 60, .lip = 16, .gloss = false});
    // A long description takes a second line, clear of the plate's sides, rather than shrinking to one.
    TextStyle descriptionStyle = theme::Strong(72, TextAlign::Center);
    descriptionStyle.wrap = true;
    _txtDescription = &description.Label("Text", "", descriptionStyle, {1060, 230});

    _anim = &root.Object().AddComponent<ClipPlayer>();
    _anim->AddClip(UnlockClip());
    _anim->On("MoveFeatureToPosition", [this] { MoveFeatureToPosition(); });
}
