// The events hub's look: the season running now as a wide banner at the top, then the daily features as big
// tiles, two a row, each with its icon, its name and a countdown plate, and the daily duel boards at the foot. The
// banner and the first row make one column and the other rows a second, which stands under the first or, in a
// landscape game, beside it.
#include "features/events_screen/screen_events.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/background_props.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

struct TileParts {
    ProjectButton* button = nullptr;
    SceneObject* plate = nullptr;
    Label* timer = nullptr;
    theme::Node face;
};

// A big tile: its icon, its name, and an ink plate along its foot for the countdown.
TileParts Tile(const theme::Node& parent, std::string_view name, theme::Tone tone, std::string_view icon,
               std::string_view caption, std::string id, float width = 620, float height = 420) {
    auto& button = theme::Button(parent, name, tone, {.id = std::move(id), .width = width, .height = height});
    theme::Node face(button.Object());
    auto picture = face.Child("Icon").Pin({0.5f, 1}, {0, -40}).Size(190, 190);
    auto& image = picture.Object().AddComponent<Picture>(std::string(icon));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& title = face.Label("Caption", std::string(caption), theme::Title(70), {width - 60, 90});
    theme::Node(title.Object()).Pin({0.5f, 0}, {0, 140});
    title.SetRaycastTarget(false);
    auto plate = face.Child("Plate").Pin({0.5f, 0}, {0, 40}).Size(width - 100, 90);
    theme::Slab(plate, theme::kInkTone, {.radius = 45, .lip = 0, .gloss = false, .shadow = false});
    auto& timer = plate.Label("Timer", "", theme::Title(54), {width - 140, 80});
    timer.SetRaycastTarget(false);
    AddPip(button, {1, 1}, {-24, -24});
    return {&button, &plate.Object(), &timer, face};
}

}  // namespace

void ScreenEvents::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    const theme::StackOptions kColumn{.spacing = 34, .align = Alignment::UpperCenter};
    theme::StackOptions halves = kColumn;
    halves.besideWhenWide = true;
    auto entries = root.Column("Entries", halves);
    // Below the back button, whose corner the season's banner would cover on a narrow window.
    entries.Pin({0.5f, 1}, {0, -kEntriesTop}).Size(1300, 2420);
    entries.Object().AddComponent<CanvasGroup>();
    entries.Object().AddComponent<BackgroundClearArea>();
    _animatableElementManager = &entries.Object();
    auto group = entries.Column("First", kColumn);
    group.Rect().SetSizeDelta({1280, 0});

    // The season running now: its picture over its colour, and the time it has left.
    auto& season =
        theme::Button(group, "ActiveEventSeason", theme::kCoral, {.id = "EVENTS_SEASON", .width = 1280, .height = 460});
    _btnActiveEventSeason = &season;
    theme::Node seasonFace(season.Object());
    auto background = seasonFace.Child("Background").Fill(16, 30, 16, 16);
    _imgActiveEventSeasonBg = &background.Object().AddComponent<Picture>("art/ui/rounded");
    _imgActiveEventSeasonBg->SetSliced({110, 110, 110, 110}, 0.4f);
    _imgActiveEventSeasonBg->SetRaycastTarget(false);
    auto content = seasonFace.Child("Content").Fill(26, 40, 26, 26);
    _imgActiveEventSeasonContent = &content.Object().AddComponent<Picture>("art/seasons/christmas/background");
    _imgActiveEventSeasonContent->SetRaycastTarget(false);
    auto boss = seasonFace.Child("Boss").Pin({0, 0.5f}, {50, 20}).Size(340, 340);
    _imgActiveEventSeasonBoss = &boss.Object().AddComponent<Picture>("art/season-bosses/christmas");
    _imgActiveEventSeasonBoss->SetPreserveAspect(true);
    _imgActiveEventSeasonBoss->SetRaycastTarget(false);
    auto& name = seasonFace.Label("Caption", Text("ScreenEvents.Season"), theme::Title(96), {760, 130});
    theme::Node(name.Object()).Pin({1, 1}, {-60, -80});
    auto seasonPlate = seasonFace.Child("Plate").Pin({1, 0}, {-110, 90}).Size(660, 110);
    theme::Slab(seasonPlate, theme::kInkTone, {.radius = 55, .lip = 0, .gloss = false, .shadow = false});
    _txtActiveEventSeasonEndsIn = &seasonPlate.Label("Timer", "", theme::Title(62), {580, 100});
    AddPip(season, {1, 1}, {-30, -30});
    Clip jiggle{.name = "Jiggle", .length = 0.6f};
    jiggle.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.15f, 1.06f}, {0.3f, 0.97f}, {0.6f, 1}})});
    _activeEventSeasonButtonAnim = &season.Object().AddComponent<ClipPlayer>();
    _activeEventSeasonButtonAnim->AddClip(jiggle);
    season._OnClick.Subscribe(this, &ScreenEvents::OnBtnActiveEventSeason);

    auto row1 = group.Row("Row1", {.spacing = 40});
    _rows.push_back(&row1.Object());
    row1.Size(1280, 420);
    auto spin = Tile(row1, "DailySpin", theme::kSky, "noto/ferris-wheel", Text("DailySpin"), "EVENTS_DAILYSPIN");
    _btnDailySpin = spin.button;
    _goDailySpinResetsIn = spin.plate;
    _txtDailySpinResetsIn = spin.timer;
    _btnDailySpin->_OnClick.Subscribe(this, &ScreenEvents::OnBtnDailySpin);
    auto quests = Tile(row1, "DailyQuests", theme::kTeal, "noto/scroll", Text("DailyQuests"), "EVENTS_DAILYQUESTS");
    _btnDailyQuests = quests.button;
    _txtDailyQuestsResetsIn = quests.timer;
    _btnDailyQuests->_OnClick.Subscribe(this, &ScreenEvents::OnBtnDailyQuests);

    group = entries.Column("Second", kColumn);
    group.Rect().SetSizeDelta({1280, 0});
    auto row2 = group.Row("Row2", {.spacing = 40});
    _rows.push_back(&row2.Object());
    row2.Size(1280, 420);
    auto bonus =
        Tile(row2, "DailyBonus", theme::kSun, "noto/spiral-calendar", Text("DailyBonus.Title"), "EVENTS_DAILYBONUS");
    _btnDailyBonus = bonus.button;
    _goDailyBonusResetsIn = bonus.plate;
    _txtDailyBonusResetsIn = bonus.timer;
    _btnDailyBonus->_OnClick.Subscribe(this, &ScreenEvents::OnBtnDailyBonus);
    auto vault = Tile(row2, "TreasureVault", theme::kCoral, "noto/key", Text("Vault"), "EVENTS_VAULT");
    _btnTreasureVault = vault.button;
    _txtKeys = vault.timer;
    // The count's "x" is drawn at 60 % of the label's size: a fixed size at which it reads at the smallest text's
    // size (fitted to the plate, the short count shrank with it).
    TextStyle keys = theme::Title(theme::kSmallestText / 0.6f);
    keys.autoSize = false;
    _txtKeys->SetStyle(keys);
    // A box as tall as the line, which stands about the plate's middle as the plate's own would.
    _txtKeys->Rect().SetSizeDelta({_txtKeys->Rect().SizeDelta().x, 140});
    _btnTreasureVault->_OnClick.Subscribe(this, &ScreenEvents::OnBtnTreasureVault);

    auto row3 = group.Row("Row3", {.spacing = 40});
    _rows.push_back(&row3.Object());
    row3.Size(1280, 420);
    auto classic = Tile(row3, "DailyClassicLeaderboard", theme::kSky, "noto/trophy", Text("ScreenEvents.DailyClassic"),
                        "EVENTS_DAILY_CLASSIC");
    _btnDailyClassicLeaderboard = classic.button;
    _goDailyClassicLeaderboardEndsIn = classic.plate;
    _txtDailyClassicLeaderboardEndsIn = classic.timer;
    _btnDailyClassicLeaderboard->_OnClick.Subscribe(*this, [this] { OnBtnDailyLeaderboard("DUEL_CLASSIC_DAILY"); });
    auto chaos = Tile(row3, "DailyChaosLeaderboard", theme::kTeal, "noto/high-voltage", Text("ScreenEvents.DailyChaos"),
                      "EVENTS_DAILY_CHAOS");
    _btnDailyChaosLeaderboard = chaos.button;
    _goDailyChaosLeaderboardEndsIn = chaos.plate;
    _txtDailyChaosLeaderboardEndsIn = chaos.timer;
    _btnDailyChaosLeaderboard->_OnClick.Subscribe(*this, [this] { OnBtnDailyLeaderboard("DUEL_CHAOS_DAILY"); });
    // A board's prize waits once it has ended.
    auto claimMarker = [](const TileParts& tile) {
        auto marker = tile.face.Child("Claim").Pin({0, 1}, {80, -70}).Size(130, 130);
        marker.Object().AddComponent<Picture>("noto/wrapped-gift").SetPreserveAspect(true);
        marker.Object().SetActive(false);
        return &marker.Object();
    };
    _goDailyClassicLeaderboardClaim = claimMarker(classic);
    _goDailyChaosLeaderboardClaim = claimMarker(chaos);

    auto row4 = group.Row("Row4", {.spacing = 40});
    _rows.push_back(&row4.Object());
    row4.Size(1280, 300);
    auto& ended = theme::Button(row4, "EndedEventSeason", theme::kInkTone,
                                {.id = "EVENTS_ENDED_SEASON", .width = 620, .height = 300});
    _btnEndedEventSeason = &ended;
    theme::Node endedFace(ended.Object());
    auto endedBackground = endedFace.Child("Background").Fill(16, 30, 16, 16);
    _imgEndedEventSeasonBg = &endedBackground.Object().AddComponent<Picture>("art/ui/rounded");
    _imgEndedEventSeasonBg->SetSliced({110, 110, 110, 110}, 0.4f);
    auto endedContent = endedFace.Child("Content").Fill(26, 40, 26, 26);
    _imgEndedEventSeasonContent = &endedContent.Object().AddComponent<Picture>("art/seasons/christmas/background");
    _imgEndedEventSeasonContent->SetGrey(0.6f);
    endedFace.Label("Caption", Text("ScreenEvents.SeasonEnded"), theme::Title(64), {560, 100});
    ended._OnClick.Subscribe(this, &ScreenEvents::OnBtnEndedEventSeason);
    auto sunday = Tile(row4, "MarvikSunday", theme::kSun, "noto/party-popper", Text("ScreenEvents.Sunday"),
                       "EVENTS_SUNDAY", 620, 300);
    _btnMarvikSunday = sunday.button;
    _txtMarvikSundayEndsIn = sunday.timer;
}
