/*
 * Lays out the frame the chapter-info popups share and fills it for a chapter. BuildInfoLayout
 * creates the widgets and remembers the stage height; SetChapter then asks the derived class for
 * message, progress and destination, writes them into those widgets and fits the panel's height.
 * The call-to-action button closes the popup first, travels once that is done, and hands over a
 * callback that shows the popup again. Widgets not yet built are skipped, so a chapter set before
 * the layout leaves no text behind.
 */
#include "flow/chapter_info/chapter_info_popup.h"

#include "content/config/game_enums.h"
#include "content/config/game_text_lookups.h"
#include "flow/router/screen_helper.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"

void ChapterInfoPopup::SetChapter(const Chapter* chapter) {
    // Stored first because the getters called below take no chapter argument. Null is not turned
    // away here, so overrides are called with it too.
    _chapter = chapter;
    if (_txtMessage) _txtMessage->SetText(GetMessage());
    // An override that writes neither value gives an empty bar and "0 / 0".
    int current = 0;
    int total = 0;
    GetProgress(current, total);
    if (_progressBar) {
        _progressBar->GetNode().Object().SetActive(true);
        // A total of 0 empties the bar but, unlike on the strip's buttons, does not hide it.
        // Values are not clamped here, so their range is up to GetProgress.
        _progressBar->Set(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0);
    }
    if (_txtProgress) _txtProgress->SetText(std::to_string(current) + " / " + std::to_string(total));
    // Asked once, so that the button, its text and the panel's height agree.
    const eCallToActionArea area = GetCtaArea();
    if (_btnCTA) {
        _btnCTA->Object().SetActive(area != eCallToActionArea::NONE);
        if (_txtCTA && area != eCallToActionArea::NONE) _txtCTA->SetText(ProjectLocalisationFacade::Localised(area));
    }
    // The panel ends the same way below its last piece, the button or, where there is nowhere to go, the progress,
    // whatever the height of the popup's own stage.
    if (RectTransform* panel = _pRectPopup())
        panel->SetSizeDelta({panel->SizeDelta().x, PanelHeight(_stageHeight, area != eCallToActionArea::NONE)});
}

float ChapterInfoPopup::PanelHeight(float stageHeight, bool withButton) {
    // The title and the padding above the stage, the message and the progress below it, and the foot.
    constexpr float kFrame = 830;
    // The button and the spacing above it.
    constexpr float kButtonRow = 220;
    // The button row is the button's 190 plus the column's spacing of 30, both set in
    // BuildInfoLayout. A stage of 600 gives 1430 without the button and 1650 with it.
    return kFrame + stageHeight + (withButton ? kButtonRow : 0);
}

void ChapterInfoPopup::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

void ChapterInfoPopup::OnBtnCallToAction() {
    if (!IsPopupInteractable()) return;
    // The callbacks below may run after the popup is gone, so they hold a Ref and check it each
    // time instead of capturing this.
    Ref<ChapterInfoPopup> self(this);
    ClosePopup([self] {
        ChapterInfoPopup* popup = self.Get();
        if (!popup) return;
        // Read again after closing instead of being carried over from SetChapter, so the trip
        // follows the popup's state at this moment.
        const eCallToActionArea area = popup->GetCtaArea();
        if (area == eCallToActionArea::NONE) return;
        ScreenHelper::GoToCallToActionArea(area,
                                           [self] {
                                               if (ChapterInfoPopup* again = self.Get()) again->ShowAgain();
                                           },
                                           {});
    });
}

// Does nothing if the popup is already up. It does not call SetChapter itself; the chapter set
// earlier stays in place.
void ChapterInfoPopup::ShowAgain() {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && !_pIsShowing()) facade->ShowPopupOverlay(this);
}

// Reads back the label itself, so it gives what is on display, or an empty string before the
// layout is built.
std::string ChapterInfoPopup::MessageText() const {
    return _txtMessage ? _txtMessage->Text() : std::string();
}

std::string ChapterInfoPopup::ProgressText() const {
    return _txtProgress ? _txtProgress->Text() : std::string();
}

bool ChapterInfoPopup::_pShowsCallToAction() const {
    return _btnCTA && _btnCTA->Object().IsActiveSelf();
}

theme::Node ChapterInfoPopup::BuildInfoLayout(const std::string& titleKey, const std::string& idPrefix,
                                              float stageHeight) {
    _isPopup = true;
    // Kept because SetChapter works out the panel's height again each time, long after this call.
    _stageHeight = stageHeight;
    // Has to be set before AddCanvas, which takes the depth as its argument.
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // Built at the height that includes the button; SetChapter lowers it when there is nowhere to
    // go.
    auto popup = theme::Popup(root, {.title = ProjectLocalisationFacade::GetLocalisedText(titleKey),
                                     .width = 1300,
                                     .height = PanelHeight(stageHeight, true)});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = idPrefix + "_CLOSE";
    popup.close->_OnClick.Subscribe(*this, [this] { OnBtnClose(); });

    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 30);
    // As wide as three reward cards side by side at their own size, whose words are then large enough to read.
    auto stage = column.Child("Stage").Size(1140, stageHeight);
    theme::Slab(stage, {theme::kSand, theme::kCream.lip},
                {.radius = 60, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    _txtMessage = &column.Label("Message", "", theme::Body(56, TextAlign::Center), {1020, 330});

    auto progress = column.Child("Progress").Size(1000, 110);
    // In the row of 1000 the bar runs from 20 to 700 and the count from 710 to 990, leaving 10
    // between them. Widening either one needs the other narrowed.
    _progressBar.emplace(progress, "Bar", 680, 80, theme::kSun);
    theme::Node(_progressBar->GetNode().Object()).Pin({0, 0.5f}, {20, 0});
    _txtProgress = &progress.Label("Count", "", theme::Title(64, TextAlign::Right), {280, 100});
    theme::Node(_txtProgress->Object()).Pin({1, 0.5f}, {-10, 0});

    _btnCTA = &theme::Button(column, "CallToAction", theme::kSky,
                             {.text = " ", .id = idPrefix + "_GO", .width = 760, .height = 190, .textSize = 72});
    // The button makes its own label; it is looked up here so that SetChapter can write the
    // destination's text over the blank one.
    _txtCTA = _btnCTA->Object().GetComponentInChildren<Label>(true);
    _btnCTA->_OnClick.Subscribe(*this, [this] { OnBtnCallToAction(); });
    // The stage goes back empty, for the derived popup to put its own picture in.
    return stage;
}
