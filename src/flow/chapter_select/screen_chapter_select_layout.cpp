// The chapter select's look: the centred chapter's blurred landscape behind, its name in a teal ribbon above, the
// row of portals across the middle with the centred one large and its neighbours smaller at the sides, then the
// info buttons, the stars bar and the Go button below.
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/chapter_select_screen_element.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/carousels/snappable_scroll_rect.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// The row's step from one portal to the next: the neighbours show their inner halves at the screen's sides.
constexpr float kPortalStep = 780;
constexpr float kRowHeight = 1400;
constexpr float kRowY = 330;

SceneObject& BackgroundLayer(theme::Node& root, std::string_view name) {
    // A holder that drifts, and in it the landscape that covers the window a little beyond, for the drift.
    auto holder = root.Child(name).Fill();
    auto picture = holder.Child("Landscape");
    picture.Object().AddComponent<Picture>().SetRaycastTarget(false);
    picture.Object().AddComponent<CoverWindow>()._overscan = 1.6f;
    return holder.Object();
}

}  // namespace

void ScreenChapterSelect::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    _imgBackground = &BackgroundLayer(root, "Background");
    _imgBackgroundLeaving = &BackgroundLayer(root, "BackgroundLeaving");

    // The row of portals: the whole width, snapping to one portal in the middle.
    SceneObject& rowObject = root.Child("Portals").Object();
    auto& row = *rowObject.GetComponent<RectTransform>();
    row.SetAnchors({0, 0.5f}, {1, 0.5f});
    row.SetPivot({0.5f, 0.5f});
    row.SetOffsetMin({0, kRowY - kRowHeight / 2});
    row.SetOffsetMax({0, kRowY + kRowHeight / 2});
    // The row takes the presses between and around the portals, for its swipes and taps.
    rowObject.AddComponent<Picture>().SetColor(Color::Clear());
    _scrollRectMask = &rowObject.AddComponent<RectClip>();
    SceneObject& contentObject = rowObject.AddChild("Content");
    auto& content = contentObject.AddComponent<RectTransform>();
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5f});
    content.SetOffsetMin({0, 0});
    content.SetOffsetMax({0, 0});
    auto& line = contentObject.AddComponent<HorizontalLayoutGroup>();
    line.SetSpacing(0);
    line.SetChildAlignment(Alignment::MiddleLeft);
    contentObject.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                           ContentSizeFitter::Fit::Unconstrained);
    auto& scroll = rowObject.AddComponent<SnappableScrollRect>();
    scroll.SetContent(&content);
    scroll.SetDirections(true, false);
    // A swipe carries the row on a little and settles on the portal nearest: one swipe, one chapter or two.
    scroll.SetInertia(true, 0.02f);
    scroll._velocityThresholdForSnap = 1500;
    scroll._layoutGroup = &line;
    scroll._OnIndexChanged.Subscribe(*this, [this](int index) { OnScrollRectIndexChanged(index); });
    _portalsScrollRect = &scroll;
    _portalTemplate = ChapterSelectScreenPortal::Make(contentObject, ChapterSelectScreenPortal::kSize);
    if (_portalTemplate) {
        if (auto* rect = _portalTemplate->Object().GetComponent<RectTransform>())
            rect->SetSizeDelta({kPortalStep, ChapterSelectScreenPortal::kSize});
        _portalTemplate->_scaleWhenUnfocused = 0.55f;
        _portalTemplate->_yOffsetWhenUnfocused = 40;
        _portalTemplate->Object().SetActive(false);
    }

    // Going in: the row grows towards the player as the clouds close.
    auto& animation = Object().AddComponent<ClipPlayer>();
    animation.SetUnscaled(true);
    Clip enter{.name = "EnterPortal", .length = 0.6f};
    enter.tracks.push_back({"Portals", ClipProperty::Scale, Curve({{0, 1}, {0.15f, 0.95f}, {0.6f, 1.45f}})});
    animation.AddClip(std::move(enter));
    _animation = &animation;
    _animClip_EnterPortal = "EnterPortal";

    // Narrow enough to stand clear of the back button on the narrowest windows; a long name shrinks to fit.
    auto ribbon = root.Child("Title").Pin({0.5f, 1}, {0, -380}).Size(920, 200);
    _rectTitle = &ribbon.Rect();
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 16});
    _txtChapterName = &ribbon.Label("Name", "", theme::Title(96), {860, 170});
    auto& titleHit = ribbon.Object().AddComponent<Picture>();
    titleHit.SetColor(Color::Clear());
    auto& title = ribbon.Object().AddComponent<ProjectButton>();
    title.SetTargetGraphic(&titleHit);
    title._id = "CHAPTER_TITLE";
    title._OnClick.Subscribe(this, &ScreenChapterSelect::OnBtnTitle);

    // What stands below the portals, in one holder that the screen lowers in an upright window.
    auto lower = root.Child("Lower").Fill();
    _rectLower = &lower.Rect();
    auto info = lower.Child("Info").At(0, -300).Size(1200, 280);
    _chapterInfoButtons = &ChapterInfoButtons::Build(info, "CHAPTER", 0.85f);

    auto stars = lower.Child("Stars").At(0, -560).Size(900, 120);
    _starsProgressBar.emplace(stars, "Bar", 760, 80, theme::kSun);
    theme::Node(_starsProgressBar->GetNode().Object()).Pin({0.5f, 0.5f}, {40, 0});
    stars.Picture("Star", "art/stars/gold", 150).Rect().SetAnchoredPosition({-400, 0});
    _txtStars = &stars.Label("Count", "", theme::Title(60), {400, 90});
    theme::Node(_txtStars->Object()).At(40, 0);

    auto& go = theme::Button(lower, "Go", theme::kLeaf,
                             {.text = ProjectLocalisationFacade::GetLocalisedText("ScreenChapterSelect.Go"),
                              .id = "CHAPTER_GO",
                              .width = 700,
                              .height = 240,
                              .textSize = 110});
    theme::Node(go.Object()).At(0, -840);
    go._OnClick.Subscribe(this, &ScreenChapterSelect::OnBtnGo);
    _btnGo = &ChapterSelectScreenElement::Add(go.Object());

    auto locked = lower.Child("Locked").At(0, -840).Size(1100, 260);
    theme::Slab(locked, theme::kCream, {.radius = 50, .lip = 14});
    _txtProgressionLockedMessage = &locked.Label("Message", "", theme::Body(58, TextAlign::Center), {1020, 220});
    _progressionLockedOverlay = &ChapterSelectScreenElement::Add(locked.Object());
    locked.Object().SetActive(false);
}
