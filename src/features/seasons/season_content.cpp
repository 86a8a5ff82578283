// The look of each season's content, built from its season data: the home with its boss, counter, track and
// board; the new-season popup; and the season-ended popup. Every season shares one layout and takes its own art,
// name and collectable from the game data.
#include "features/seasons/season_content.h"

#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "features/events_screen/screen_event_season_home_content.h"
#include "features/seasons/event_season_boss_popups.h"
#include "features/seasons/event_season_rewards_popup.h"
#include "features/seasons/screen_popup_event_season_ended.h"
#include "features/seasons/screen_popup_new_event_season.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coins_on_button.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/layout/landscape_manager.h"
#include "ui/layout/scale_to_fit_in_parent.h"
#include "ui/theme/parts.h"

namespace {

// Shared by RegisterTemplates and BuildHomeRewardTrack, so that the name registered and the name
// instantiated can't drift apart.
constexpr const char* kRewardButtonTemplate = "EventSeasonRewardButton";

// Builds a template's key: "Home" gives "EventSeasonHome_" followed by the season's enum name.
// Registration and the three reference functions both go through here, so a change of format stays
// consistent between them.
std::string Name(eEventSeason season, std::string_view what) {
    return "EventSeason" + std::string(what) + "_" + EnumName(season);
}

// The art a season's content shows; each falls back to something that exists.
struct SeasonArt {
    // These defaults stay in place when the season has no data or leaves the matching field empty.
    std::string background = "art/seasons/christmas/background";
    std::string boss = "art/season-bosses/christmas";
    std::string collectable = "noto/wrapped-gift";
    std::string name;
};

// The name comes from the content text and is filled in even when the season has no data; the
// pictures are replaced one by one, each only by a non-empty value.
SeasonArt ArtOf(eEventSeason season) {
    SeasonArt art;
    art.name = ContentText::EventSeasonName(EnumInt(season));
    if (const EventSeason* data = GameData::GetEventSeason(season)) {
        if (!data->_pBackgroundAssetRef().empty()) art.background = data->_pBackgroundAssetRef();
        if (!data->_pMapScreenSideButtonSprite().empty()) art.boss = data->_pMapScreenSideButtonSprite();
        // The emptiness check is needed, as front() on an empty list is undefined. Of several
        // collectable pictures, the first stands for the season.
        if (!data->_pCollectablesSprites().empty()) art.collectable = data->_pCollectablesSprites().front();
    }
    return art;
}

// A panel's show and hide clips, the hide one ending in `onHidden`.
ClipPlayer& PanelClips(SceneObject& panel, std::function<void()> onShown, std::function<void()> onHidden) {
    // The panel grows from 0.6 to 1.06 at 0.21 seconds and settles at 1 at 0.3, already opaque at
    // 0.15. Hiding shrinks it to 0.7 while it fades out over 0.2 seconds.
    auto& player = panel.AddComponent<ClipPlayer>();
    Clip show{.name = "Show", .length = 0.3f};
    show.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0.6f}, {0.21f, 1.06f}, {0.3f, 1}})});
    show.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 0}, {0.15f, 1}})});
    // The event sits on the clip's last moment, so its callback runs when the panel has reached
    // full size; a change of length has to move the event too.
    show.events.push_back({0.3f, "Shown"});
    Clip hide{.name = "Hide", .length = 0.2f};
    hide.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.2f, 0.7f}})});
    hide.tracks.push_back({"", ClipProperty::Alpha, Curve({{0, 1}, {0.2f, 0}})});
    // The popups deactivate themselves from this event. If it didn't fire, a hidden panel's holder
    // would stay active, with its veil over the home.
    hide.events.push_back({0.2f, "Hidden"});
    player.AddClip(show);
    player.AddClip(hide);
    player.SetUnscaled(true);
    // A caller that needs no callback passes an empty function, which is not bound, as calling an
    // empty std::function would throw.
    if (onShown) player.On("Shown", std::move(onShown));
    if (onHidden) player.On("Hidden", std::move(onHidden));
    return player;
}

// A cream panel over a veil, filling the content, for the home's own popups.
theme::Node PanelOverVeil(const theme::Node& root, std::string_view name, float width, float height,
                          std::string_view title) {
    // Makes a holder with two children, the veil and the panel, and returns the panel. Callers
    // reach the holder through Parent() to attach the popup's component and to switch both off
    // together. The clips go on the panel, so the veil doesn't scale with it.
    auto holder = root.Child(name);
    holder.Fill();
    // BuildHomeInfo fetches this group from the holder for the home's info panel.
    holder.Object().AddComponent<CanvasGroup>();
    auto veil = holder.Child("Veil");
    // The negative insets carry the veil 400 units past the content on each side, so the margins
    // around the content are dimmed as well.
    veil.Fill(-400, -400, -400, -400);
    veil.Object().AddComponent<Picture>("art/ui/rounded").SetColor(theme::kVeil);
    auto panel = holder.Child("Panel").Size(width, height);
    theme::Slab(panel, theme::kCream, {.radius = 70, .lip = 18});
    // The ribbon stands 10 units above the panel's top edge. For a panel 1200 wide it is 1000
    // wide, and its text gets 940.
    auto ribbon = panel.Child("Title").Pin({0.5f, 1}, {0, 10}).Size(width - 200, 170);
    theme::Slab(ribbon, theme::kTeal, {.radius = 50, .lip = 12});
    ribbon.Label("Text", std::string(title), theme::Title(90), {width - 260, 150});
    return panel;
}

// One tier of a reward track: the track copies it once a tier when it is given its season.
void BuildRewardButton(SceneObject& root) {
    root.AddComponent<RectTransform>();
    theme::Node holder(root);
    holder.Size(1140, 300);
    auto& tier = root.AddComponent<EventSeasonRewardButton>();
    // Copies need ids of their own: SetSeason gives each one "SEASON_TIER_" and its tier number.
    auto& tierButton =
        theme::Button(holder, "Button", {theme::kSand, theme::kCream.lip}, {.id = "", .width = 1140, .height = 300});
    tier._button = &tierButton;
    theme::Node tierFace(tierButton.Object());
    // Added before the icon and the labels, so that they are drawn over the green face when
    // SetState turns it on.
    auto overlay = tierFace.Child("Claimable");
    overlay.Fill();
    theme::Slab(overlay, theme::kLeaf, {.radius = 44, .lip = 12, .gloss = false, .shadow = false});
    tier._claimableOverlay = &overlay.Object();
    auto icon = tierFace.Child("Icon").Pin({0, 0.5f}, {170, 0}).Size(230, 230);
    // The wooden chest remains for a tier whose data names no icon, since SetTier then leaves the
    // picture alone.
    tier._icon = &icon.Object().AddComponent<Picture>("art/chests/wooden-closed");
    tier._icon->SetPreserveAspect(true);
    tier._txtMilestone = &tierFace.Label("Milestone", "", theme::Strong(66, TextAlign::Left), {560, 110});
    theme::Node(tier._txtMilestone->Object()).Pin({0, 0.5f}, {600, 30});
    tier._label = &tierFace.Label("Label", Text("SeasonRewards.Tap"), theme::Body(52, TextAlign::Left), {560, 80});
    theme::Node(tier._label->Object()).Pin({0, 0.5f}, {600, -60});
    // Only two colours are set here. The third, for a tier not reached yet, is the label's own,
    // which SetState saves on its first call.
    tier._colourClaimable = theme::kWhite;
    tier._colourClaimed = theme::kInk.WithAlpha(0.5f);
    auto tick = tierFace.Child("Tick").Pin({1, 0.5f}, {-110, 0}).Size(140, 140);
    tick.Object().AddComponent<Picture>("noto/check-mark-button").SetPreserveAspect(true);
    tier._tick = &tick.Object();
    // Starts and ends at scale 1, so the loop has no jump, and SetState can sample its start as
    // the resting size.
    Clip claimable{.name = "Claimable", .length = 1, .loop = true};
    claimable.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.5f, 1.04f}, {1, 1}})});
    // The player sits on the button inside the root, so the pulse doesn't scale the root that the
    // track's column places.
    tier._animation = &tierButton.Object().AddComponent<ClipPlayer>();
    tier._animation->AddClip(claimable);
}

// --- The home ---

// Where the home's pieces end, in units from the window's top or foot: the time left under the season's name, the
// counter and the info under it, and the track's and the board's buttons along the foot.
constexpr float kEndsInFoot = 560 + 130;
// The second number of each sum is the piece's own height. Pinned by its top, the counter lies at
// 170 - 950 = -780 and its foot at 950 below the window's top.
constexpr float kCounterFoot = 780 + 170;
// Counted from the window's foot: the row of buttons starts at 720 - 300 = 420 and is 300 high.
constexpr float kButtonsTop = 420 + 300;

// The background, the season's name and the time it has left or that it has ended.
void BuildHomeHeader(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art) {
    // Added first, so that the home's other pieces are drawn over it.
    auto background = content.Child("Background");
    background.Object().AddComponent<Picture>(art.background).SetRaycastTarget(false);
    auto& cover = background.Object().AddComponent<CoverWindow>();
    cover._overscan = 1.02f;
    // A window wider than the picture cuts off its top and foot: it keeps the ground where the season's props stand,
    // above the navigation bar, and as much of the sky above the hills as that leaves.
    cover._focusY = 0.6f;

    // Narrow enough to stand clear of the back button on the narrowest windows.
    auto title = content.Child("Title").Pin({0.5f, 1}, {0, -330}).Size(920, 210);
    theme::Slab(title, theme::kCoral, {.radius = 60, .lip = 16});
    title.Label("Text", art.name, theme::Title(120), {860, 190});
    // Pinned at 130 - 690 = -560, so that with its height of 130 it ends at kEndsInFoot.
    auto endsIn = content.Child("EndsIn").Pin({0.5f, 1}, {0, 130 - kEndsInFoot}).Size(820, 130);
    theme::Slab(endsIn, theme::kInkTone, {.radius = 65, .lip = 0, .gloss = false});
    auto endsRow = endsIn.Row("Row", {.spacing = 16});
    endsRow.Size(780, 120);
    endsRow.Picture("Clock", "noto/alarm-clock", 90).SetRaycastTarget(false);
    home._txtEndsIn = &endsRow.Label("Time", "", theme::Title(68), {600, 110});
    home._goEndsIn = &endsIn.Object();
    // Has the same place and size as the time left, so the home must show only one of the two at a
    // time.
    auto ended = content.Child("Ended").Pin({0.5f, 1}, {0, 130 - kEndsInFoot}).Size(820, 130);
    theme::Slab(ended, theme::kInkTone, {.radius = 65, .lip = 0, .gloss = false});
    ended.Label("Text", Text("ScreenEventSeasonHome.Ended"), theme::Title(68), {780, 110});
    home._goEnded = &ended.Object();
}

// The collectables counter, and the info button beside it.
void BuildHomeCounter(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art) {
    // The counter is a button too, and the home keeps both the button and its label, so that it
    // can update the number and play the jiggle.
    auto& counter = theme::Button(content, "Collectables", theme::kInkTone,
                                  {.id = "SEASON_COLLECTABLES", .width = 420, .height = 170});
    theme::Node(counter.Object()).Pin({0, 1}, {260, 170 - kCounterFoot});
    theme::Node counterFace(counter.Object());
    counterFace.Child("Icon").Pin({0, 0.5f}, {90, 6}).Size(130, 130).Object().AddComponent<Picture>(art.collectable);
    home._txtCollectables = &counterFace.Label("Count", "0", theme::Title(80), {190, 130});
    theme::Node(home._txtCollectables->Object()).Pin({1, 0.5f}, {-30, 6});
    home._btnCollectablesCount = &counter;
    Clip jiggle{.name = "Jiggle", .length = 0.4f};
    // Swells to 1.15, dips to 0.95 and ends at 1. It doesn't loop, so the last key has to be 1 or
    // the counter would keep another size.
    jiggle.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.1f, 1.15f}, {0.25f, 0.95f}, {0.4f, 1}})});
    home._collectablesCounterJiggleAnim = &counter.Object().AddComponent<ClipPlayer>();
    home._collectablesCounterJiggleAnim->AddClip(jiggle);
    auto& info = theme::RoundButton(content, "Info", theme::kSky, "noto/red-question-mark", 150);
    info._id = "SEASON_INFO";
    // Shares the counter's top edge at -780 on the other side of the window; being 150 high rather
    // than 170, it ends 20 units above the counter's foot.
    theme::Node(info.Object()).Pin({1, 1}, {-140, 170 - kCounterFoot});
    info._OnClick.Subscribe(&home, &ScreenEventSeasonHome_Content::OnBtnInfo);
}

// The boss, who is the button that starts the round, with its Fight under its foot. In an upright window the boss
// stands a little above the window's middle, under the counter, and the Fight below it keeps clear of the buttons at
// any height. A low window has less room between the time left and the buttons, and the counter stands beside the
// boss: there the two hang from the time left, the boss drawn a little smaller so that the Fight keeps its room from
// the buttons. Its idle swell is the one the big buttons share.
Clip BuildHomeBoss(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art) {
    constexpr float kArt = 860, kFightHeight = 170, kGap = 40, kEdge = 10;
    // Adds up to 10 + 860 + 40 + 170 + 10 = 1090: an edge, the picture, the gap, the Fight and an
    // edge.
    constexpr float kBossHeight = kEdge + kArt + kGap + kFightHeight + kEdge;
    // From the middle of the boss's holder up to the middle of its picture.
    constexpr float kArtMiddle = kBossHeight / 2 - kEdge - kArt / 2;
    auto room = content.Child("BossRoom");
    auto bossHolder = room.Child("BossHolder").Size(1000, kBossHeight);
    if (LandscapeManager::_pLaysOutLow()) {
        // Keeps 720 + 70 = 790 units free at the foot and 690 + 20 = 710 at the top, and the
        // holder hangs from the top of what remains.
        room.Fill(0, kButtonsTop + 70, 0, kEndsInFoot + 20);
        bossHolder.Pin({0.5f, 1});
    } else {
        room.Fill();
        // Moves the holder by 120 - 105 = 15, which puts the middle of the picture, not of the
        // whole button, 120 units above the window's middle.
        bossHolder.Pin({0.5f, 0.5f}, {0, 120 - kArtMiddle});
    }
    // Fits the holder to BossRoom, so the room's insets above decide how large the boss can be
    // drawn.
    bossHolder.Object().AddComponent<ScaleToFitInParent>();
    // The glow stands behind the boss itself, not the Fight under it.
    auto& glow = bossHolder.Picture("Glow", "art/ui/sunburst", 1100);
    glow.SetColor(theme::kSun.face.WithAlpha(0.35f));
    theme::Node(glow.Object()).Pin({0.5f, 0.5f}, {0, kArtMiddle});
    auto& boss =
        theme::Button(bossHolder, "Boss", theme::kCream, {.id = "SEASON_BOSS", .width = 900, .height = kBossHeight});
    // Hides the pictures that came with the themed button, inactive ones included, since the
    // boss's art is its face. This must come before Art and Fight are added, or they would be made
    // invisible too.
    for (Picture* picture : boss.Object().GetComponentsInChildren<Picture>(true)) picture->SetAlpha(0);
    theme::Node bossFace(boss.Object());
    auto bossArt = bossFace.Child("Art").Pin({0.5f, 1}, {0, -kEdge}).Size(kArt, kArt);
    bossArt.Object().AddComponent<Picture>(art.boss).SetPreserveAspect(true);
    // The rect of the picture alone: the button also holds the Fight, so its own middle lies 105
    // units lower.
    home._bossCentre = &bossArt.Rect();
    auto fight = bossFace.Child("Fight").Pin({0.5f, 0}, {0, kEdge}).Size(620, kFightHeight);
    theme::Slab(fight, theme::kLeaf, {.radius = 60, .lip = 14});
    fight.Label("Text", Text("ScreenEventSeasonHome.Boss"), theme::Title(88), {580, 150});
    home._btnBoss = &boss;
    boss._OnClick.Subscribe(&home, &ScreenEventSeasonHome_Content::OnBtnBoss);
    Clip idle{.name = "Idle", .length = 2.4f, .loop = true};
    idle.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {1.2f, 1.03f}, {2.4f, 1}})});
    home._animationBtnBoss = &boss.Object().AddComponent<ClipPlayer>();
    home._animationBtnBoss->AddClip(idle);
    // Returned so that BuildHomeButtons can give the same swell to the track's and the board's
    // buttons.
    return idle;
}

// The track and the board.
void BuildHomeButtons(theme::Node& content, ScreenEventSeasonHome_Content& home, const Clip& idle) {
    // Two buttons of 600 and the gap of 40 take 1240 of the row's 1280 units.
    auto row = content.Row("Buttons", {.spacing = 40});
    row.Pin({0.5f, 0}, {0, kButtonsTop - 300}).Size(1280, 300);
    // Builds one of the two big buttons and returns a reference to it. The button belongs to the
    // row, so the reference stays good after the lambda returns, and the caller can connect it to
    // the home.
    auto bigButton = [&](std::string_view name, theme::Tone tone, std::string_view icon, std::string_view caption,
                         std::string id) -> ProjectButton& {
        auto& button = theme::Button(row, name, tone, {.id = std::move(id), .width = 600, .height = 300});
        theme::Node face(button.Object());
        face.Child("Icon").Pin({0.5f, 1}, {0, -30}).Size(160, 160).Object().AddComponent<Picture>(std::string(icon));
        auto& label = face.Label("Caption", std::string(caption), theme::Title(72), {560, 100});
        theme::Node(label.Object()).Pin({0.5f, 0}, {0, 40});
        AddPip(button, {1, 1}, {-24, -24});
        // Each button has a player of its own, so the home can start and stop their swells
        // separately.
        auto& animation = button.Object().AddComponent<ClipPlayer>();
        animation.AddClip(idle);
        return button;
    };
    auto& rewards = bigButton("Rewards", theme::kSun, "art/chests/golden-closed", Text("ScreenEventSeasonHome.Rewards"),
                              "SEASON_REWARDS");
    home._btnRewards = &rewards;
    home._animationBtnRewards = rewards.Object().GetComponent<ClipPlayer>();
    rewards._OnClick.Subscribe(&home, &ScreenEventSeasonHome_Content::OnBtnRewards);
    auto& board = bigButton("Leaderboard", theme::kSky, "noto/trophy", Text("ScreenEventSeasonHome.Leaderboard"),
                            "SEASON_LEADERBOARD");
    home._animationBtnLeaderboard = board.Object().GetComponent<ClipPlayer>();
    // The home keeps the whole object of this button, not just its player, so that it can act on
    // the button as one piece.
    home._leaderboard = &board.Object();
    board._OnClick.Subscribe(&home, &ScreenEventSeasonHome_Content::OnBtnLeaderboard);
}

// The first visit's info.
void BuildHomeInfo(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art) {
    auto infoPanel = PanelOverVeil(content, "InfoPanel", 1200, 1300, Text("ScreenEventSeasonHome.InfoTitle"));
    SceneObject& infoHolder = *infoPanel.Object().Parent();
    home._infoPanel = infoHolder.GetComponent<CanvasGroup>();
    // Neither end of the clips has a callback here, unlike the other panels, so switching the
    // holder off after the hide clip is left to the home.
    home._infoPanelAnimation = &PanelClips(infoPanel.Object(), {}, {});
    auto infoColumn = infoPanel.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    // The insets run left, foot, right, top: 240 at the foot clears the Got it button, and 220 at
    // the top clears the title ribbon.
    infoColumn.Fill(60, 240, 60, 220);
    infoColumn.Picture("Collectable", art.collectable, 260).SetRaycastTarget(false);
    infoColumn.Label("Text", Text("ScreenEventSeasonHome.Info"), theme::Body(60, TextAlign::Center), {1060, 480});
    auto& gotIt = theme::Button(infoPanel, "GotIt", theme::kLeaf,
                                {.text = Text("ScreenEventSeasonHome.GotIt"), .id = "SEASON_INFO_CLOSE", .width = 600});
    theme::Node(gotIt.Object()).Pin({0.5f, 0}, {0, 60});
    gotIt._OnClick.Subscribe(&home, &ScreenEventSeasonHome_Content::OnBtnHideInfo);
    // The panels are built inactive, so a new home opens with none of them over it.
    infoHolder.SetActive(false);
}

// The boss's introduction.
void BuildHomeBossIntro(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art) {
    auto intro = PanelOverVeil(content, "BossIntro", 1200, 1500, Text("ScreenEventSeasonHome.BossIntroTitle"));
    SceneObject& introHolder = *intro.Object().Parent();
    // The component sits on the holder, so switching its object off takes the veil away together
    // with the panel.
    auto& introPanel = introHolder.AddComponent<EventSeasonBossIntroPopup>();
    // The player is made after the component because the callback holds a reference to it. The end
    // of the hide clip is the only one this popup listens to.
    introPanel._animation = &PanelClips(intro.Object(), {}, [&introPanel] { introPanel.OnAnimHideComplete(); });
    auto introColumn = intro.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    introColumn.Fill(60, 260, 60, 220);
    introColumn.Picture("Boss", art.boss, 560).SetRaycastTarget(false);
    introColumn.Label("Text", Text("ScreenEventSeasonHome.BossIntro"), theme::Body(60, TextAlign::Center), {1060, 360});
    auto& next = theme::Button(intro, "Continue", theme::kLeaf,
                               {.text = Text("ScreenEventSeasonHome.Continue"), .id = "SEASON_INTRO_CONTINUE"});
    theme::Node(next.Object()).Pin({0.5f, 0}, {0, 60});
    next._OnClick.Subscribe(&introPanel, &EventSeasonBossIntroPopup::OnBtnContinue);
    home._bossIntroPopup = &introPanel;
    introHolder.SetActive(false);
}

// The boss round's panel.
void BuildHomeBossLevel(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art,
                        eEventSeason season) {
    auto level = PanelOverVeil(content, "BossLevel", 1200, 1500, Text("ScreenEventSeasonHome.BossLevelTitle"));
    SceneObject& levelHolder = *level.Object().Parent();
    auto& levelPanel = levelHolder.AddComponent<EventSeasonBossLevelInfoPopup>();
    // The same season id that the home is given, so the panel and the home around it refer to one
    // season.
    levelPanel._season = season;
    levelPanel._animation = &PanelClips(
        level.Object(), [&levelPanel] { levelPanel.OnAnimInComplete(); },
        [&levelPanel] { levelPanel.OnAnimOutComplete(); });
    // The panel has its own reader on its holder, separate from any other board's, so its request
    // and result aren't mixed with theirs.
    levelPanel._reader = &levelHolder.AddComponent<LeaderboardResultsReader>();
    auto levelColumn = level.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    // The 300 units at the foot leave room for Play, which starts at 50 and is 230 high, so it
    // ends at 280 with 20 to spare.
    levelColumn.Fill(60, 300, 60, 220);
    levelColumn.Picture("Boss", art.boss, 520).SetRaycastTarget(false);
    levelColumn.Label("Description", Text("ScreenEventSeasonHome.BossLevel"), theme::Body(58, TextAlign::Center),
                      {1060, 220});
    auto timeRow = levelColumn.Row("Time", {.spacing = 16});
    timeRow.Size(800, 110);
    timeRow.Picture("Clock", "noto/stopwatch", 90).SetRaycastTarget(false);
    // Starts blank, and the panel keeps the label so that it can fill in the time itself.
    levelPanel._txtTime = &timeRow.Label("Text", "", theme::Strong(64), {600, 100});
    auto& close = theme::RoundButton(level, "Close", theme::kCoral, "mingcute/close-fill", 150);
    close._id = "SEASON_BOSS_CLOSE";
    theme::Node(close.Object()).Pin({1, 1}, {-10, -10});
    close._OnClick.Subscribe(&levelPanel, &EventSeasonBossLevelInfoPopup::OnBtnClose);
    auto& play = theme::Button(level, "Play", theme::kLeaf, {.id = "SEASON_BOSS_PLAY", .width = 640, .height = 230});
    theme::Node(play.Object()).Pin({0.5f, 0}, {0, 50});
    theme::Node playFace(play.Object());
    auto& word = playFace.Label("Text", Text("ScreenEventSeasonHome.Play"), theme::Title(88), {580, 110});
    theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
    auto costRow = playFace.Row("Cost", {.spacing = 12});
    costRow.Pin({0.5f, 0}, {0, 34}).Size(300, 70);
    costRow.Picture("Coin", "noto/coin", 62).SetRaycastTarget(false);
    auto& amount = costRow.Label("Amount", "0", theme::Title(56), {150, 70});
    auto& cost = costRow.Object().AddComponent<CoinsOnButton>();
    // The label's "0" is a starting text; the cost component holds the label so that it can write
    // the amount there.
    cost._txtCost = &amount;
    // These tie the button to the coin cost. The cost component must be built first, as the button
    // keeps its address.
    play._requiresCoins = true;
    play._coinsOnButton = &cost;
    play._coinsPlacement = "START_GAME";
    play._OnClick.Subscribe(&levelPanel, &EventSeasonBossLevelInfoPopup::OnBtnPlay);
    levelPanel._btnPlay = &play;
    home._bossLevelInfoPopup = &levelPanel;
    // Switched off last, after its reader, clips and buttons are connected, so the first showing
    // finds them in place.
    levelHolder.SetActive(false);
}

// The reward track.
void BuildHomeRewardTrack(theme::Node& content, ScreenEventSeasonHome_Content& home, const SeasonArt& art) {
    auto track = PanelOverVeil(content, "Rewards", 1260, 2100, Text("ScreenEventSeasonHome.RewardsTitle"));
    SceneObject& trackHolder = *track.Object().Parent();
    auto& trackPanel = trackHolder.AddComponent<EventSeasonRewardsPopup>();
    // The end of the show clip brings up the tip and the end of the hide clip deactivates the
    // track, so both callbacks are needed here.
    trackPanel._animation = &PanelClips(
        track.Object(), [&trackPanel] { trackPanel.OnAnimInComplete(); },
        [&trackPanel] { trackPanel.OnAnimOutComplete(); });
    auto total = track.Row("Total", {.spacing = 16});
    total.Pin({0.5f, 1}, {0, -230}).Size(600, 140);
    total.Picture("Icon", art.collectable, 120).SetRaycastTarget(false);
    trackPanel._txtTotal = &total.Label("Count", "0", theme::Strong(90), {300, 130});
    auto list = track.Column("Tiers", {.spacing = 30, .align = Alignment::UpperCenter});
    // The column is 1160 wide for buttons of 1140. Three tiers take 3 × 300 + 2 × 30 = 960 of its
    // 1200 units in height, and a fourth brings that to 1290.
    list.Pin({0.5f, 1}, {0, -400}).Size(1160, 1200);
    // Instantiated inside the list because SetSeason puts the copies under the template's own
    // parent. If the template can't be made, the pointer is null and the track gets no buttons.
    SceneObject* tierObject = Templates::Instantiate(kRewardButtonTemplate, &list.Object());
    trackPanel._buttonTemplate = tierObject ? tierObject->GetComponent<EventSeasonRewardButton>() : nullptr;

    auto tipNode = track.Child("Tip").Pin({0.5f, 0}, {0, 250}).Size(1100, 260);
    theme::Slab(tipNode, theme::kInkTone, {.radius = 60, .lip = 10, .gloss = false});
    auto& tip = tipNode.Object().AddComponent<EventSeasonRewardsPopupTip>();
    tip._txtMessage = &tipNode.Label("Text", "", theme::Title(58), {1040, 230});
    // The tip uses the panels' clips: the end of Show starts Idle, and the end of Hide switches
    // the tip off.
    auto& tipClips =
        PanelClips(tipNode.Object(), [&tip] { tip.OnAnimShowComplete(); }, [&tip] { tip.OnAnimHideComplete(); });
    Clip tipIdle{.name = "Idle", .length = 2, .loop = true};
    // Bobs 12 units around the place where the tip is pinned. The first and last keys equal the
    // 250 of its Pin above; change them together, or the tip will jump when Idle starts.
    tipIdle.tracks.push_back({"", ClipProperty::PositionY, Curve({{0, 250}, {1, 262}, {2, 250}})});
    tipClips.AddClip(tipIdle);
    tip._animation = &tipClips;
    // Off until the track asks for a tip; the tip's Show switches it on again.
    tipNode.Object().SetActive(false);
    trackPanel._tip = &tip;
    auto& trackClose = theme::RoundButton(track, "Close", theme::kCoral, "mingcute/close-fill", 150);
    trackClose._id = "SEASON_REWARDS_CLOSE";
    theme::Node(trackClose.Object()).Pin({1, 1}, {-10, -10});
    trackClose._OnClick.Subscribe(&trackPanel, &EventSeasonRewardsPopup::OnBtnClose);
    home._rewardsPopup = &trackPanel;
    trackHolder.SetActive(false);
}

// The order matters: the background comes first and lies behind the rest, and the panels come last
// so that their veils cover the home's buttons. The boss is built before the big buttons because
// they reuse its idle clip.
void BuildHome(SceneObject& root, eEventSeason season) {
    const SeasonArt art = ArtOf(season);
    root.AddComponent<RectTransform>();
    theme::Node content(root);
    content.Fill();
    auto& home = root.AddComponent<ScreenEventSeasonHome_Content>();
    home._season = season;
    // The root's own rect, which fills its parent, serves as the home's safe rect.
    home._screenSafeRect = &content.Rect();

    BuildHomeHeader(content, home, art);
    BuildHomeCounter(content, home, art);
    const Clip idle = BuildHomeBoss(content, home, art);
    BuildHomeButtons(content, home, idle);
    BuildHomeInfo(content, home, art);
    BuildHomeBossIntro(content, home, art);
    BuildHomeBossLevel(content, home, art, season);
    BuildHomeRewardTrack(content, home, art);
}

// --- The framework popups' content ---

void BuildNewSeason(SceneObject& root, eEventSeason season) {
    const SeasonArt art = ArtOf(season);
    root.AddComponent<RectTransform>();
    theme::Node content(root);
    content.Fill();
    // Its _popup is still null here. The popup sets it after the template is instantiated, and
    // until then Close and Go do nothing.
    auto& behaviour = root.AddComponent<ScreenPopupNewEventSeason_Content>();
    auto popup = theme::Popup(content, {.title = art.name, .width = 1200, .height = 1650});
    popup.close->_id = "NEWSEASON_CLOSE";
    popup.close->_OnClick.Subscribe(&behaviour, &ScreenPopupNewEventSeason_Content::OnBtnClose);
    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    // Leaves 260 units free at the foot of the body for the Go button.
    column.Fill(0, 260, 0, 20);
    // The season's background fills this box of 1040 by 720, and the boss is a child of it, so the
    // column places the two as one piece.
    auto picture = column.Child("Boss").Size(1040, 720);
    picture.Object().AddComponent<Picture>(art.background).SetRaycastTarget(false);
    picture.Picture("Art", art.boss, 620).SetRaycastTarget(false);
    // The blank subtitle and time are filled in by SetEvent once the popup hands over its season.
    behaviour._txtSubtitle = &column.Label("Subtitle", "", theme::Body(60, TextAlign::Center), {1040, 170});
    auto endsIn = column.Child("EndsIn").Size(760, 130);
    theme::Slab(endsIn, theme::kInkTone, {.radius = 65, .lip = 0, .gloss = false});
    behaviour._txtEndsIn = &endsIn.Label("Time", "", theme::Title(68), {720, 120});
    auto& go = theme::Button(popup.body, "Go", theme::kLeaf,
                             {.text = Text("ScreenPopupNewEventSeason.Go"), .id = "NEWSEASON_GO", .width = 700});
    theme::Node(go.Object()).Pin({0.5f, 0}, {0, 30});
    go._OnClick.Subscribe(&behaviour, &ScreenPopupNewEventSeason_Content::OnBtnGo);
}

void BuildEnded(SceneObject& root, eEventSeason season) {
    const SeasonArt art = ArtOf(season);
    root.AddComponent<RectTransform>();
    theme::Node content(root);
    content.Fill();
    auto& behaviour = root.AddComponent<ScreenPopupEventSeasonEnded_Content>();
    // OnUpdate polls this reader for the player's place; without it the popup would stay at its
    // opening state.
    behaviour._reader = &root.AddComponent<LeaderboardResultsReader>();
    auto popup = theme::Popup(content, {.title = Text("ScreenPopupEventSeasonEnded.Title"),
                                        .width = 1200,
                                        .height = ScreenPopupEventSeasonEnded_Content::kHeight});
    // ShowCollect resizes this panel when Collect appears or goes.
    behaviour._rectPanel = &popup.panel.Rect();
    popup.close->_id = "SEASONENDED_CLOSE";
    popup.close->_OnClick.Subscribe(&behaviour, &ScreenPopupEventSeasonEnded_Content::OnBtnClose);
    auto column = popup.body.Column("Lines", {.spacing = 36, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 20);
    column.Label("Name", art.name, theme::Strong(80, TextAlign::Center), {1000, 110});
    // What the player collected over the season, said as such: the words end and the count starts beside the
    // season's collectable in the line's middle.
    auto total = column.Row("Total", {.spacing = 16});
    // Two labels of 400, the picture of 200 and two gaps of 16 make 1032 of 1040. As the labels
    // are equally wide, the picture stays in the middle whatever the length of the count.
    total.Size(1040, 220);
    total.Label("Caption", Text("ScreenPopupEventSeasonEnded.Collected"), theme::Body(64, TextAlign::Right),
                {400, 110});
    total.Picture("Icon", art.collectable, 200).SetRaycastTarget(false);
    behaviour._txtTotalCollectables = &total.Label("Count", "0", theme::Strong(120, TextAlign::Left), {400, 200});
    behaviour._txtCurrentRank = &column.Label("Rank", "", theme::Body(64, TextAlign::Center), {1000, 110});
    // The player's place on the season's board, as a row of the board's own.
    auto row = column.Child("PlayerRow").Size(1040, 170);
    // The whole row is kept apart from its entry, so that OnShowScreen can hide it until the board
    // has answered.
    behaviour._playerRow = &row.Object();
    behaviour._leaderboardEntryPlayer = &LeaderboardEntryDisplayOnline::BuildOnline(row, "SeasonRow");
    theme::Node(behaviour._leaderboardEntryPlayer->Object()).Fill();
    auto& prizes =
        theme::Button(popup.body, "Prizes", theme::kLeaf,
                      {.text = Text("ScreenPopupEventSeasonEnded.Prizes"), .id = "SEASONENDED_PRIZES", .width = 700});
    // kCollectFoot is 150 - 70 = 80 units above the foot of the body.
    theme::Node(prizes.Object()).Pin({0.5f, 0}, {0, ScreenPopupEventSeasonEnded_Content::kCollectFoot});
    prizes._OnClick.Subscribe(&behaviour, &ScreenPopupEventSeasonEnded_Content::OnBtnPrizes);
    behaviour._btnCollect = &prizes;
}

// A season missing here gets no templates, though the reference functions would still make a name
// for it. A new season needs an entry in this list as well as in the enum.
constexpr eEventSeason kSeasons[] = {eEventSeason::CHRISTMAS_2023, eEventSeason::EASTER_2024,
                                     eEventSeason::HALLOWEEN_2024, eEventSeason::VALENTINES_2024,
                                     eEventSeason::NEWYEARS_2024};

}  // namespace

namespace SeasonContent {

// Has to run before a season's content or a reward track is instantiated. It registers the tier
// button once and three templates for each of the five seasons, 16 in all.
void RegisterTemplates() {
    Templates::Register(kRewardButtonTemplate, BuildRewardButton);
    for (eEventSeason season : kSeasons) {
        // The season is captured by value, because the builder runs long after the loop variable
        // is gone.
        Templates::Register(Name(season, "Home"), [season](SceneObject& root) { BuildHome(root, season); });
        Templates::Register(Name(season, "New"), [season](SceneObject& root) { BuildNewSeason(root, season); });
        Templates::Register(Name(season, "Ended"), [season](SceneObject& root) { BuildEnded(root, season); });
    }
}

// Only names the template and builds nothing; a season without a registered template still gets a
// reference, so having one doesn't prove that its content exists.
AssetReference HomeReference(eEventSeason season) {
    return AssetReference(EAssetReferenceKind::TEMPLATE, Name(season, "Home"));
}

// Passed as a function to SetContentReferences by the new-season popup, so its signature has to
// stay one season in, one reference out.
AssetReference NewSeasonReference(eEventSeason season) {
    return AssetReference(EAssetReferenceKind::TEMPLATE, Name(season, "New"));
}

// Used in the same way by the season-ended popup; the word "Ended" must match the one in
// RegisterTemplates.
AssetReference EndedReference(eEventSeason season) {
    return AssetReference(EAssetReferenceKind::TEMPLATE, Name(season, "Ended"));
}

}  // namespace SeasonContent
