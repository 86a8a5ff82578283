// The board popup's look: the board's crown and time left under the title, the ranked rows in a sunken tray with
// the player's own place pinned below, and one button to play or claim.
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "social/shared/social_layout.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"
#include "ui/theme/scrolling_tray.h"

namespace {

using SocialLayout::Band;

constexpr float kWidth = 1240;
constexpr float kHeight = 2280;
constexpr float kBodyWidth = kWidth - 140;
// The board's strip, and under it the caption, the player's rank or what it takes to join, with room between the
// two, above the rows.
constexpr float kHeaderTop = 20, kHeaderHeight = 220;
constexpr float kCaptionTop = kHeaderTop + kHeaderHeight + 50, kCaptionHeight = 90;
constexpr float kTrayTop = kCaptionTop + kCaptionHeight + 10;
constexpr float kTrayHeight = 1240;
// The player's row and the button below the tray, each below the top of the band above it.
constexpr float kPlayerGap = 30, kPlayerHeight = 150, kButtonsGap = 30, kButtonsHeight = 200;
// The room a board the player is not on yet keeps above and below what it takes to join.
constexpr float kInactivePad = 30;

}  // namespace

void ScreenPopupOnlineLeaderboard::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    _leaderboardResultsReader = &Object().AddComponent<LeaderboardResultsReader>();
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = " ", .width = kWidth, .height = kHeight});
    _rectPopup = &popup.panel.Rect();
    _txtTitle = popup.title;
    _btnClose = popup.close;
    _btnClose->_id = "LEADERBOARD_CLOSE";
    _btnClose->_OnClick.Subscribe(this, &ScreenPopupOnlineLeaderboard::OnBtnClose);

    // The board's crown beside its subtitle and the time left, on the board's own panel strewn with symbols.
    auto header = Band(popup.body, "Header", kHeaderTop, kBodyWidth, kHeaderHeight);
    Slab(header, theme::kTeal, {.radius = 48, .lip = 12, .outline = true, .gloss = false, .shadow = false});
    _imgPanel = header.Object().FindChild("Face")->GetComponent<Picture>();
    auto symbols = header.Child("Symbols");
    symbols.Fill(28, 22, 28, 12);
    _imgPanelSymbols = &symbols.Object().AddComponent<Picture>("art/ui/symbol-scatter");
    _imgPanelSymbols->SetColor(theme::kWhite.WithAlpha(0.22f));
    _imgPanelSymbols->SetRaycastTarget(false);
    auto badge = header.Child("Badge");
    badge.Pin({0, 0.5f}, {20, 6}).Size(190, 190);
    _imgBadge = &badge.Object().AddComponent<Picture>("noto/crown");
    _imgBadge->SetPreserveAspect(true);
    _imgBadge->SetRaycastTarget(false);
    auto lines = header.Column("Lines", {.spacing = 12, .align = Alignment::MiddleLeft});
    lines.Fill(240, 12, 0, 0);
    // The subtitle, white on the strip, stands on a copy of itself in the board's colour, a little lower.
    const TextStyle subtitleStyle = theme::Title(62, TextAlign::Left);
    _txtSubtitleCopy = &lines.Label("Subtitle", "", subtitleStyle, {820, 80});
    _txtSubtitleCopy->SetColor(theme::kTeal.lip);
    _txtSubtitleCopy->SetRaycastTarget(false);
    theme::Node subtitle = theme::Node(_txtSubtitleCopy->Object()).Child("Face");
    subtitle.Fill(-3, 5, 3, -5);
    _txtSubtitle = &subtitle.Object().AddComponent<Label>("", subtitleStyle);
    _txtSubtitle->SetColor(theme::kWhite);
    _txtSubtitle->SetRaycastTarget(false);
    auto endsIn = lines.Child("EndsIn");
    endsIn.Size(640, 110);
    _sceneObjectEndsIn = &endsIn.Object();
    Slab(endsIn, theme::kInkTone, {.radius = 44, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    auto clock = endsIn.Child("Clock");
    clock.Pin({0, 0.5f}, {30, 0}).Size(72, 72);
    clock.Object().AddComponent<Picture>("noto/stopwatch").SetRaycastTarget(false);
    auto endsText = endsIn.Child("Text");
    endsText.Fill(124, 0, 24, 0);
    _txtEndsIn = &endsText.Object().AddComponent<Label>("", theme::Title(54, TextAlign::Left));
    _txtEndsIn->SetAlignment(TextAlign::Left, TextVerticalAlign::Middle);
    _txtEndsIn->SetRaycastTarget(false);

    _txtMyRank = &Band(popup.body, "Caption", kCaptionTop, kBodyWidth, kCaptionHeight)
                      .Object()
                      .AddComponent<Label>("", theme::Strong(62, TextAlign::Center));

    // The ranked rows, in a sunken tray that scrolls.
    auto tray = Band(popup.body, "Tray", kTrayTop, kBodyWidth, kTrayHeight);
    _sceneObjectLeaderboardActive = &tray.Object();
    const theme::ScrollingTrayParts list = theme::ScrollingTray(tray, 14, {1060, 164});
    _scrollRect = list.scroll;
    theme::Node content = list.rows;
    _transLeaderboardEntries = &content.Rect();
    LeaderboardEntryDisplayOnline::RegisterTemplates();
    _sceneObjectEntryOdd =
        Templates::Instantiate(LeaderboardEntryDisplayOnline::kTemplateOdd, &content.Object(), "EntryOdd");
    _sceneObjectEntryEven =
        Templates::Instantiate(LeaderboardEntryDisplayOnline::kTemplateEven, &content.Object(), "EntryEven");
    auto spinner = tray.Child("Spinner");
    spinner.Size(220, 220);
    spinner.Object().AddComponent<Picture>("noto/hourglass-not-done").SetRaycastTarget(false);
    _sceneObjectSpinner = &spinner.Object();

    // A board the player is not on yet: what it takes to join.
    auto inactive = Band(popup.body, "Inactive", kTrayTop, kBodyWidth, kTrayHeight);
    _sceneObjectLeaderboardInactive = &inactive.Object();
    auto column = inactive.Column("Lines", {.spacing = 50});
    column.Fill();
    _sceneObjectInactiveLines = &column.Object();
    column.Picture("Trophy", "noto/trophy", 460).SetRaycastTarget(false);
    _txtPlayMoreGames = &column.Label("PlayMore", "", theme::Body(64, TextAlign::Center), {980, 200});
    auto basket = column.Row("Basket", {.spacing = 24});
    basket.Size(400, 150);
    _sceneObjectEventBasket = &basket.Object();
    basket.Picture("Icon", "noto/glowing-star", 130).SetRaycastTarget(false);
    _txtBasketCount = &basket.Label("Count", "0", theme::Strong(84), {200, 130});

    // The player's own place, pinned below the rows.
    auto pinned = Band(popup.body, "Player", kTrayTop + kTrayHeight + kPlayerGap, 1040, kPlayerHeight);
    _sceneObjectEntryPlayer = &pinned.Object();
    _leaderboardEntryPlayer = &LeaderboardEntryDisplayOnline::BuildOnline(pinned, "Row");
    theme::Node(_leaderboardEntryPlayer->Object()).Fill();

    auto buttons = Band(popup.body, "Buttons", kTrayTop + kTrayHeight + kPlayerGap + kPlayerHeight + kButtonsGap,
                        kBodyWidth, kButtonsHeight);
    _sceneObjectBtn = &buttons.Object();
    _btnMain = &theme::Button(buttons, "Main", theme::kLeaf, {.text = " ", .id = "LEADERBOARD_MAIN", .width = 720});
    _btnMain->_OnClick.Subscribe(this, &ScreenPopupOnlineLeaderboard::OnBtnMain);
    _txtBtn = _btnMain->Object().GetComponentInChildren<Label>(true);
}

void ScreenPopupOnlineLeaderboard::FitPanel() {
    RectTransform* panel = _rectPopup.Get();
    if (!panel || !_sceneObjectLeaderboardInactive || !_sceneObjectInactiveLines || !_sceneObjectEntryPlayer ||
        !_sceneObjectBtn)
        return;
    const bool joining = !_leaderboardActive;
    const float body =
        joining ? theme::Node(*_sceneObjectInactiveLines).ColumnHeight() + 2 * kInactivePad : kTrayHeight;
    auto* inactive = _sceneObjectLeaderboardInactive->GetComponent<RectTransform>();
    inactive->SetSizeDelta({inactive->SizeDelta().x, body});
    const float playerTop = kTrayTop + body + kPlayerGap;
    _sceneObjectEntryPlayer->GetComponent<RectTransform>()->SetAnchoredPosition({0, -playerTop});
    const float buttonsTop = playerTop + kPlayerHeight + kButtonsGap;
    _sceneObjectBtn->GetComponent<RectTransform>()->SetAnchoredPosition({0, -buttonsTop});
    // A board being joined without its button (a season's, played from the events) ends below the player's row.
    const float fullFoot = kTrayTop + kTrayHeight + kPlayerGap + kPlayerHeight + kButtonsGap + kButtonsHeight;
    const float foot =
        joining && !_sceneObjectBtn->IsActiveSelf() ? playerTop + kPlayerHeight : buttonsTop + kButtonsHeight;
    panel->SetSizeDelta({panel->SizeDelta().x, kHeight - (fullFoot - foot)});
}
