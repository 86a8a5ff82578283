// The login bonus's look: the week as seven cream cards on the panel, three and three and a wide seventh, each
// with its day, its prize and a tick once collected; the collect button or the time until the next bonus beneath.
#include "features/login_bonus/screen_popup_daily_login_bonus.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// The prize pictures of the week, by day.
constexpr const char* kDayIcons[] = {"noto/coin", "noto/coin",      "noto/magic-wand",  "noto/money-bag",
                                     "noto/key",  "noto/money-bag", "noto/wrapped-gift"};

// The week's cards: three in a row with a gap between them, the seventh as wide as the row.
constexpr float kWeekWidth = 1140;
constexpr float kDayGap = 70;
constexpr float kDayWidth = (kWeekWidth - 2 * kDayGap) / 3;
constexpr float kDayHeight = 390;
// How far today's ring stands out around its card.
constexpr float kRing = 18;

}  // namespace

void ScreenPopupDailyLoginBonus::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("DailyBonus.Title"), .width = 1260, .height = 1900});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "DAILYBONUS_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupDailyLoginBonus::OnBtnClose);
    _sceneObjectCloseButton = &popup.close->Object();

    // The days stand far enough apart that today's ring keeps clear of the next day as it breathes.
    auto column = popup.body.Column("Week", {.spacing = kDayGap, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 30);
    theme::Node rows[] = {column.Row("Row1", {.spacing = kDayGap}), column.Row("Row2", {.spacing = kDayGap}),
                          column.Row("Row3", {.spacing = kDayGap})};
    for (const theme::Node& row : rows) row.Size(kWeekWidth, kDayHeight);
    for (int i = 0; i < kDays; ++i) {
        const size_t at = static_cast<size_t>(i);
        const bool last = i == kDays - 1;
        auto panel = rows[i / 3].Child("Day" + std::to_string(i + 1)).Size(last ? kWeekWidth : kDayWidth, kDayHeight);
        theme::Slab(panel, last ? theme::kSun : theme::kSky, {.radius = 44, .lip = 12});
        _sceneObjectPanels[at] = &panel.Object();
        // The day, its prize and the prize's count stand one over another with a gap between each; a collected
        // day's tick stands on the prize's lower corner, clear of both words.
        auto& day = panel.Label("Label", "", theme::Title(58), {last ? 600.0f : 300.0f, 80});
        theme::Node(day.Object()).Pin({0.5f, 1}, {0, -35});
        _txtDays[at] = &day;
        _txtDaysCopy[at] = &day;
        auto icon = panel.Child("Icon").Pin({0.5f, 0.5f}, {0, 2}).Size(150, 150);
        icon.Object().AddComponent<Picture>(kDayIcons[i]).SetPreserveAspect(true);
        auto& count = panel.Label("Count", "", theme::Title(64), {300, 90});
        theme::Node(count.Object()).Pin({0.5f, 0}, {0, 33});
        _txtRewardCounts[at] = &count;
        auto tick = icon.Child("Tick").Pin({1, 0}, {45, 15}).Size(100, 100);
        tick.Object().AddComponent<Picture>("noto/check-mark-button").SetPreserveAspect(true);
        _sceneObjectTicks[at] = &tick.Object();
        tick.Object().SetActive(false);
        // Today's day stands in a sun ring, behind the panel's own slab.
        auto today = panel.Child("Today");
        today.Fill(-kRing, -kRing, -kRing, -kRing);
        today.Object().SetSiblingIndex(0);
        theme::Slab(today, theme::kSun, {.radius = 68, .lip = 0, .gloss = false, .shadow = false});
        _sceneObjectToday[at] = &today.Object();
        today.Object().SetActive(false);
        // The day that is due breathes.
        Clip due{.name = "Due", .length = 1.2f, .loop = true};
        due.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.6f, 1.07f}, {1.2f, 1}})});
        auto& animation = panel.Object().AddComponent<ClipPlayer>();
        animation.AddClip(due);
        _panelAnimations[at] = &animation;
    }

    auto footer = popup.body.Child("Footer").Pin({0.5f, 0}, {0, 30}).Size(1100, 230);
    auto& collect = theme::Button(footer, "Collect", theme::kLeaf,
                                  {.text = Text("General.Collect"), .id = "DAILYBONUS_COLLECT", .width = 700});
    collect._sound = ProjectButton::eSound::CLAIM;
    collect._OnClick.Subscribe(this, &ScreenPopupDailyLoginBonus::OnBtnCollect);
    _sceneObjectCollectButton = &collect.Object();
    // The wait for the next bonus stands on a dark plate, as the gift box's and the quests' timers do, where the
    // time's white can be read.
    auto next = footer.Child("Next").Size(1000, 210);
    theme::Slab(next, theme::kInkTone, {.radius = 60, .lip = 10, .gloss = false});
    _sceneObjectNextReward = &next.Object();
    _txtNextReward = &next.Label("Text", "", theme::Title(64), {940, 190});
    _sceneObjectNextReward->SetActive(false);
}
