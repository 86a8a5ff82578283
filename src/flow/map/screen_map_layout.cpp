// The map screen's look: the chapter's blurred background behind everything, the scrolling landscape in the middle
// at its own width, Quibby on the path, and the find-Quibby button that waits at the top or bottom edge.
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/game_flow/feature_hooks.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

constexpr float kNavigationBarHeight = 270;
constexpr float kMapWidth = 1440;
// The chapter's info strip: how far below the window's top it stands, and its scale.
constexpr float kInfoTop = 330;
constexpr float kInfoScale = 0.62f;

}  // namespace

void ScreenMap::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    const Vector2 strip = ChapterInfoButtons::DrawnSize(kInfoScale);
    // The map's top level can scroll down below the top bar and the info strip, where a tap reaches it.
    _mapTopRoom = kInfoTop + strip.y + 60;

    auto background = root.Child("Background");
    background.Object().AddComponent<Picture>().SetRaycastTarget(false);
    background.Object().AddComponent<CoverWindow>();
    _background = &background.Object();

    // On a wide screen, clouds drift up and down either side of the map; the layout leaves their holder's place to
    // the screen, which moves it with the map.
    auto border = root.Child("Border");
    border.Rect().SetFillsWindow(true);
    _border = &border.Object();
    _borderClouds = &border.Object().AddChild("Clouds");
    _borderCloudsMapHalfWidth = kMapWidth / 2;
    for (int k = -4; k <= 4; ++k)
        for (float side : {-1.0f, 1.0f}) {
            SceneObject& cloud = _borderClouds->AddChild("Cloud");
            const float x = side * (kMapWidth / 2 + 260 + ((k + 4) % 2) * 220);
            cloud.AddComponent<RectTransform>().Centre({520, 360}, {x, k * 1000.0f + (side > 0 ? 500 : 0)});
            auto& picture = cloud.AddComponent<Picture>("noto/cloud");
            picture.SetPreserveAspect(true);
            picture.SetRaycastTarget(false);
            picture.SetColor(theme::kWhite.WithAlpha(0.9f));
        }
    _border->SetActive(false);

    // The scroll view covers the whole screen, so the landscape scrolls under the top bar and the navigation bar.
    auto view = root.Child("Scroll");
    view.Rect().SetFillsWindow(true);
    auto& catcher = view.Object().AddComponent<Picture>();
    catcher.SetColor(Color::Clear());
    _scrollRect = &view.Object().AddComponent<ScrollView>();
    _scrollRect->SetDirections(false, true);
    // The map ends at the navigation bar's top edge, so the first level stands clear of it.
    auto viewport = view.Child("Viewport").Fill(0, kNavigationBarHeight, 0, 0);
    _scrollRect->SetViewport(&viewport.Rect());
    auto content = viewport.Child("Content");
    content.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    content.Rect().SetPivot({0.5f, 0});
    content.Rect().SetSizeDelta({1440, 3040});
    _contentContainer = &content.Rect();
    _scrollRect->SetContent(_contentContainer);
    // The landscape is drawn at its own width; in a portrait window wider than that it is scaled up to the window's
    // width, so that it meets both edges. The scroll content is as large as the scaled landscape.
    auto holder = content.Child("Map");
    holder.Rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    holder.Rect().SetPivot({0.5f, 0});
    holder.Rect().SetSizeDelta({kMapWidth, 3040});
    _mapHolder = &holder.Rect();

    auto quibby = root.Child("Quibby").Size(300, 300);
    quibby.Rect().SetPivot({0.5f, 0});
    auto& quibbyPicture = quibby.Object().AddComponent<Picture>("art/quibby/idle");
    quibbyPicture.SetPreserveAspect(true);
    quibbyPicture.SetRaycastTarget(false);
    _quibbyMarker = &quibby.Object().AddComponent<MapQuibbyMarker>();
    _quibbyMarker->_imgQuibby = &quibbyPicture;
    auto crown = quibby.Child("Crown").Pin({0.5f, 1}, {10, 60}).Size(130, 130);
    crown.Object().AddComponent<Picture>("noto/crown").SetPreserveAspect(true);
    crown.Object().SetActive(false);
    _quibbyMarker->_crown = &crown.Object();
    _quibbyMarker->_group = &quibby.Object().AddComponent<CanvasGroup>();
    // Quibby breathes while he stands, and crouches, stretches and lands on a hop between markers.
    auto& quibbyClips = quibby.Object().AddComponent<ClipPlayer>();
    Clip idle{.name = _quibbyMarker->_animClipIdle, .length = 1.6f, .loop = true};
    idle.tracks.push_back({"", ClipProperty::ScaleY, Curve({{0, 1}, {0.8f, 0.95f}, {1.6f, 1}})});
    idle.tracks.push_back({"", ClipProperty::ScaleX, Curve({{0, 1}, {0.8f, 1.03f}, {1.6f, 1}})});
    quibbyClips.AddClip(idle);
    Clip jump{.name = _quibbyMarker->_animClipJump, .length = 0.62f};
    jump.tracks.push_back(
        {"", ClipProperty::ScaleY, Curve({{0, 0.85f}, {0.12f, 1.12f}, {0.45f, 1}, {0.52f, 0.86f}, {0.62f, 1}})});
    jump.tracks.push_back(
        {"", ClipProperty::ScaleX, Curve({{0, 1.1f}, {0.12f, 0.92f}, {0.45f, 1}, {0.52f, 1.1f}, {0.62f, 1}})});
    jump.events.push_back({0, "SetSprite_Jump"});
    jump.events.push_back({0.5f, "SetSprite_Default"});
    quibbyClips.AddClip(jump);
    _quibbyMarker->_animation = &quibbyClips;

    // The season's and the daily features' buttons down the left side.
    _sideButtons = FeatureHooks::Call(&FeatureHooks::buildMapSideButtons, Object());

    // Where the find-Quibby button waits: below the chapter's info strip, or above the navigation bar.
    _findQuibbyPosTop =
        &root.Child("FindQuibbyPosTop").Pin({1, 1}, {-60, -(kInfoTop + strip.y + 150)}).Size(220, 220).Object();
    _findQuibbyPosBottom = &root.Child("FindQuibbyPosBottom").Pin({1, 0}, {-60, 420}).Size(220, 220).Object();
    // The lines past which the current marker counts as out of view: a little above the view's top edge, or
    // further below its bottom one, where the navigation bar already hides it.
    _findQuibbyMapMarkerThresholdTop = &viewport.Child("FindQuibbyThresholdTop").Pin({0.5f, 1}, {0, 120}).Object();
    _findQuibbyMapMarkerThresholdBottom =
        &viewport.Child("FindQuibbyThresholdBottom").Pin({0.5f, 0}, {0, -360}).Object();
    _btnFindQuibby =
        &theme::RoundButton(theme::Node(*_findQuibbyPosBottom), "FindQuibby", theme::kTeal, "mingcute/star-fill", 220);
    _btnFindQuibby->_id = "MAP_FIND_QUIBBY";
    theme::Node find(_btnFindQuibby->Object());
    if (SceneObject* glyph = _btnFindQuibby->Object().Find("Icon")) glyph->SetActive(false);
    auto up = find.Child("ArrowUp").Pin({0.5f, 1}, {0, 70}).Size(110, 110);
    up.Object().AddComponent<Picture>("mingcute/up-fill").SetColor(theme::kWhite);
    _findQuibbyArrowUp = &up.Object();
    auto down = find.Child("ArrowDown").Pin({0.5f, 0}, {0, -70}).Size(110, 110);
    down.Object().AddComponent<Picture>("mingcute/down-fill").SetColor(theme::kWhite);
    _findQuibbyArrowDown = &down.Object();
    _btnFindQuibby->_OnClick.Subscribe(this, &ScreenMap::OnBtnFindQuibby);
    // The button pops up where it waits, and shrinks away once Quibby is in view again.
    _findQuibbyAnimation = &_btnFindQuibby->Object().AddComponent<ClipPlayer>();
    Clip show{.name = _findQuibbyAnimationClip_Show, .length = 0.3f};
    show.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.2f, 1.12f}, {0.3f, 1}})});
    _findQuibbyAnimation->AddClip(show);
    Clip hide{.name = _findQuibbyAnimationClip_Hide, .length = 0.2f};
    hide.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 0}})});
    _findQuibbyAnimation->AddClip(hide);
    _btnFindQuibby->Object().SetActive(false);

    // The chapter's info strip, small, under the top bar's right end.
    auto info = root.Child("Info").Pin({1, 1}, {-40, -kInfoTop}).Size(strip.x, strip.y);
    info.Rect().SetPivot({1, 1});
    _chapterInfoButtons = &ChapterInfoButtons::Build(info, "MAP", kInfoScale);
}
