// The chapter select's look: the chapter's blurred landscape behind, its portal large in the middle between two
// arrows, the name in a teal ribbon above, the stars bar and the Go button below.
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/menu_layers/cover_window.h"
#include "flow/menu_layers/screen_canvas.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

void ScreenChapterSelect::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    auto background = root.Child("Background");
    background.Object().AddComponent<Picture>().SetRaycastTarget(false);
    background.Object().AddComponent<CoverWindow>();
    _imgBackground = &background.Object();

    auto ribbon = root.Child("Title").Pin({0.5f, 1}, {0, -380}).Size(1160, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 16});
    _txtChapterName = &ribbon.Label("Name", "", theme::Title(96), {1100, 170});
    auto& titleHit = ribbon.Object().AddComponent<Picture>();
    titleHit.SetColor(Color::Clear());
    auto& title = ribbon.Object().AddComponent<ProjectButton>();
    title.SetTargetGraphic(&titleHit);
    title._id = "CHAPTER_TITLE";
    title._OnClick.Subscribe(this, &ScreenChapterSelect::OnBtnTitle);

    auto portal = root.Child("Portal").At(0, 330).Size(980, 980);
    auto& portalPicture = portal.Object().AddComponent<Picture>("art/ui/circle");
    portalPicture.SetColor(Color::Clear());
    auto& portalButton = portal.Object().AddComponent<ProjectButton>();
    portalButton.SetTargetGraphic(&portalPicture);
    _chapterPortal = ChapterSelectScreenPortal::Make(portal.Object(), 980);
    portalButton._id = "CHAPTER_PORTAL";
    portalButton._OnClick.Subscribe(this, &ScreenChapterSelect::OnBtnGo);
    _portal = &portal.Object();

    _btnPrevious = &theme::RoundButton(root, "Previous", theme::kSky, "mingcute/left-fill", 180);
    theme::Node(_btnPrevious->Object()).At(-600, 330);
    _btnPrevious->_id = "CHAPTER_PREVIOUS";
    _btnPrevious->_OnClick.Subscribe(*this, [this] { OnScrollRectIndexChanged(_index - 1); });
    _btnNext = &theme::RoundButton(root, "Next", theme::kSky, "mingcute/right-fill", 180);
    theme::Node(_btnNext->Object()).At(600, 330);
    _btnNext->_id = "CHAPTER_NEXT";
    _btnNext->_OnClick.Subscribe(*this, [this] { OnScrollRectIndexChanged(_index + 1); });

    auto info = root.Child("Info").At(0, -300).Size(1200, 280);
    _chapterInfoButtons = &ChapterInfoButtons::Build(info, "CHAPTER");
    _chapterInfoButtons->Object().SetLocalScale(0.85f);

    auto stars = root.Child("Stars").At(0, -560).Size(900, 120);
    _starsBar.emplace(stars, "Bar", 760, 80, theme::kSun);
    theme::Node(_starsBar->GetNode().Object()).Pin({0.5f, 0.5f}, {40, 0});
    stars.Picture("Star", "art/stars/gold", 150).Rect().SetAnchoredPosition({-400, 0});
    _txtStars = &stars.Label("Count", "", theme::Title(60), {400, 90});
    theme::Node(_txtStars->Object()).At(40, 0);

    _btnGo = &theme::Button(root, "Go", theme::kLeaf,
                            {.text = ProjectLocalisationFacade::GetLocalisedText("ScreenChapterSelect.Go"),
                             .id = "CHAPTER_GO",
                             .width = 700,
                             .height = 240,
                             .textSize = 110});
    theme::Node(_btnGo->Object()).At(0, -840);
    _btnGo->_OnClick.Subscribe(this, &ScreenChapterSelect::OnBtnGo);

    auto locked = root.Child("Locked").At(0, -840).Size(1100, 260);
    theme::Slab(locked, theme::kCream, {.radius = 50, .lip = 14});
    _txtProgressionLockedMessage = &locked.Label("Message", "", theme::Body(58, TextAlign::Center), {1020, 220});
    _progressionLockedOverlay = &locked.Object();
    locked.Object().SetActive(false);
}
