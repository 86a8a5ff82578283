// The developer online screen's look: a cream panel with the controller's status and its state lamps, the lobby
// and session buttons, the sessions of the lobby in a scrolling tray, and, in a session, its description, its
// live figures, its players with their test-input pips and the test input itself.
#include "multiplayer/screens/mp_dev_lists.h"
#include "multiplayer/screens/screen_mp_dev.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

#include <algorithm>

namespace {

constexpr float kWidth = 1240;
// The typeface's line is 1.6 of its size: a box for one line of the smallest text is this tall.
constexpr float kLine = 1.61f * theme::kSmallestText;
// In a session, the session's description (ten lines and a last break) and its live figures (two and a break).
constexpr float kSessionInfoLines = 12;
constexpr float kDynamicInfoLines = 3;
// The players' rows, room for four.
constexpr float kPlayerRowHeight = 2 * kLine + 24;
constexpr float kPlayersHeight = 4 * kPlayerRowHeight + 3 * 14;
// The panel's column stands between the title's ribbon and the panel's foot.
constexpr float kColumnTop = 190;
constexpr float kColumnBottom = 50;

// A round lamp with its caption, lit while its state holds.
SceneObject& Lamp(const theme::Node& row, std::string_view name, theme::Tone tone, std::string_view caption) {
    auto lamp = row.Child(name).Size(290, 110);
    theme::Slab(lamp, tone, {.radius = 55, .lip = 8});
    lamp.Label("Caption", caption, theme::Title(theme::kSmallestText), {270, 90});
    return lamp.Object();
}

ProjectButton& SmallButton(const theme::Node& row, std::string_view name, theme::Tone tone, std::string_view text,
                           std::string id) {
    return theme::Button(row, name, tone,
                         {.text = std::string(text), .id = std::move(id), .width = 270, .height = 150, .textSize = 56});
}

void Pip(const theme::Node& row, std::string_view name, theme::Tone tone, Ref<SceneObject>& into) {
    auto pip = row.Child(name).Size(60, 60);
    theme::Slab(pip, tone, {.radius = 30, .lip = 4, .gloss = false});
    into = &pip.Object();
}

// Lines of body text hung from the top of their box, as many as `lines` at the smallest text's size.
Label& InfoText(const theme::Node& column, std::string_view name, float width, float lines) {
    TextStyle style = theme::Body(theme::kSmallestText);
    style.verticalAlign = TextVerticalAlign::Top;
    return column.Label(name, "", style, {width, lines * kLine});
}

}  // namespace

void SessionListEntry::RegisterTemplate() {
    if (Templates::Exists(kTemplate)) return;
    Templates::Register(kTemplate, [](SceneObject& root) {
        // The session's name and region over its rules, its count of players, and Join while it is open.
        root.AddComponent<RectTransform>().Centre({kWidth - 120, 2 * kLine + 28});
        auto& entry = root.AddComponent<SessionListEntry>();
        theme::Node row(root);
        theme::Slab(row, {theme::kSand, theme::kSand},
                    {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        entry._txtSession = &row.Label("Session", "", theme::Strong(theme::kSmallestText), {560, kLine});
        theme::Node(entry._txtSession->Object()).Pin({0, 1}, {30, -14});
        entry._txtSession->SetPlain(true);
        entry._txtGameType = &row.Label("GameType", "", theme::Body(theme::kSmallestText), {560, kLine});
        theme::Node(entry._txtGameType->Object()).Pin({0, 0}, {30, 14});
        entry._txtPlayers = &row.Label("Players", "", theme::Strong(56, TextAlign::Center), {160, 1.61f * 56});
        theme::Node(entry._txtPlayers->Object()).Pin({1, 0.5f}, {-280, 0});
        auto& join = theme::Button(row, "Join", theme::kLeaf,
                                   {.text = "Join", .id = "MPDEV_JOIN", .width = 220, .height = 120, .textSize = 50});
        theme::Node(join.Object()).Pin({1, 0.5f}, {-24, 0});
        join._OnClick.Subscribe(entry, [&entry] { entry.OnBtnJoin(); });
        entry._goBtnJoin = &join.Object();
    });
}

void PlayerListEntryMPDev::RegisterTemplate() {
    if (Templates::Exists(kTemplate)) return;
    Templates::Register(kTemplate, [](SceneObject& root) {
        // The player's name over their number, and the test input's three pips.
        root.AddComponent<RectTransform>().Centre({620, kPlayerRowHeight});
        auto& entry = root.AddComponent<PlayerListEntryMPDev>();
        theme::Node row(root);
        row.Size(620, kPlayerRowHeight);
        theme::Slab(row, {theme::kSand, theme::kSand},
                    {.radius = 30, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        entry._txtName = &row.Label("Name", "", theme::Strong(theme::kSmallestText), {360, kLine});
        theme::Node(entry._txtName->Object()).Pin({0, 1}, {24, -12});
        entry._txtName->SetPlain(true);
        entry._txtPlayerNumber = &row.Label("Number", "", theme::Body(theme::kSmallestText), {360, kLine});
        theme::Node(entry._txtPlayerNumber->Object()).Pin({0, 0}, {24, 12});
        auto pips = row.Row("Pips", {.spacing = 16});
        pips.Pin({1, 0.5f}, {-20, 0}).Size(220, 70);
        Pip(pips, "NetBool", theme::kLeaf, entry._goPipNetBool);
        Pip(pips, "Flag", theme::kSun, entry._goPipFlag);
        Pip(pips, "Msg", theme::kSky, entry._goPipMsg);
    });
}

void ScreenMpDev::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    SessionListEntry::RegisterTemplate();
    theme::Node root(Object());
    root.Fill();
    // The panel stands in the window's middle, as tall as what it shows.
    auto panel = root.Child("Panel").At(0, -40).Size(kWidth + 80, 1000);
    _panel = &panel.Object();
    theme::Slab(panel, theme::kCream, {.radius = 64, .lip = 20});
    auto ribbon = panel.Child("Ribbon").Pin({0.5f, 1}, {0, 40}).Size(900, 180);
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 14});
    ribbon.Label("Title", "Online (developer)", theme::Title(80), {860, 160});
    auto& back = theme::RoundButton(panel, "Back", theme::kCoral, "mingcute/left-fill", 150);
    theme::Node(back.Object()).Pin({0, 1}, {-30, 50});
    back._id = "MPDEV_BACK";
    back._isDeviceBackButtonHandler = true;
    back._OnClick.Subscribe(this, &ScreenMpDev::OnBtnBack);

    auto column = panel.Column("Lines", {.spacing = 24, .align = Alignment::UpperCenter});
    column.Fill(40, kColumnBottom, 40, kColumnTop);
    _lines = &column.Object();
    // The status, and beside it the lamps of the states that hold.
    auto head = column.Row("Head", {.spacing = 20});
    head.Size(kWidth, 120);
    TextStyle status = theme::Strong(64, TextAlign::Center);
    _txtStatus = &head.Label("Status", "", status, {560, 110});
    _goNotConnected = &Lamp(head, "NotConnected", theme::kCoral, "Offline");
    _goWorking = &Lamp(head, "Working", theme::kSun, "Working");
    _goInLobby = &Lamp(head, "InLobby", theme::kSky, "In lobby");
    auto toggle = head.Child("Toggle").Size(0, 0);
    _goBtnToggle = &toggle.Object();

    auto buttons = column.Row("Buttons", {.spacing = 40});
    buttons.Size(kWidth, 160);
    SmallButton(buttons, "JoinLobby", theme::kSky, "Lobby", "MPDEV_JOIN_LOBBY")
        ._OnClick.Subscribe(this, &ScreenMpDev::OnBtnJoinLobby);
    SmallButton(buttons, "NewSession", theme::kTeal, "New", "MPDEV_NEW_SESSION")
        ._OnClick.Subscribe(this, &ScreenMpDev::OnBtnNewSession);
    SmallButton(buttons, "Leave", theme::kCoral, "Leave", "MPDEV_LEAVE")
        ._OnClick.Subscribe(this, &ScreenMpDev::OnBtnLeaveSession);
    auto& start = SmallButton(buttons, "StartGame", theme::kLeaf, "Start", "MPDEV_START");
    start._OnClick.Subscribe(this, &ScreenMpDev::OnBtnStartGame);
    _goBtnStartGame = &start.Object();

    // The lobby's sessions, in a sunken tray of two rows that scrolls through more.
    auto tray = column.Child("Sessions").Size(kWidth, 2 * (2 * kLine + 28) + 3 * 14);
    theme::Slab(tray, {theme::kCream.lip, theme::kCream.lip},
                {.radius = 48, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    tray.Object().SetActive(false);
    auto& sessions = tray.Object().AddComponent<SessionList>();
    auto& pooled = tray.Object().AddComponent<VerticalScrollingPooledList>();
    pooled._owner = Ref<Tracked>(&sessions);
    pooled._listElementUITemplate = SessionListEntry::kTemplate;
    pooled._listElementUIPoolSize = 8;
    pooled._listElementSpacing = 14;
    pooled._listPadding = {0, 0, 14, 14};
    pooled._maskSoftness = 20;
    sessions._vertScroll = &pooled;
    tray.Object().SetActive(true);

    // In a session: what it is beside how it goes and its players, and below them the test input and the card.
    const float sideHeight = std::max(kSessionInfoLines * kLine, kDynamicInfoLines * kLine + 20 + kPlayersHeight);
    auto game = column.Child("InGame").Size(kWidth, sideHeight + 20 + 180);
    _goInGame = &game.Object();
    _txtSessionInfo = &InfoText(game, "SessionInfo", 600, kSessionInfoLines);
    theme::Node(_txtSessionInfo->Object()).Pin({0, 1});
    auto side = game.Column("Side", {.spacing = 20, .align = Alignment::UpperCenter});
    side.Pin({1, 1}).Size(620, sideHeight);
    _txtDynamicInfo = &InfoText(side, "DynamicInfo", 620, kDynamicInfoLines);
    auto players = side.Column("Players", {.spacing = 14, .align = Alignment::UpperCenter});
    players.Size(620, kPlayersHeight);
    auto& list = players.Object().AddComponent<PlayerListMPDev>();
    PlayerListEntryMPDev::RegisterTemplate();
    if (SceneObject* templateRow = Templates::Instantiate(PlayerListEntryMPDev::kTemplate, &players.Object())) {
        templateRow->SetActive(false);
        list._goPlayerEntryTemplate = templateRow;
    }

    auto controls = game.Row("Controls", {.spacing = 40, .align = Alignment::MiddleLeft});
    controls.Pin({0, 0}).Size(kWidth, 180);
    auto& input = SmallButton(controls, "InputTest", theme::kSun, "Press", "MPDEV_INPUT_TEST");
    input.onPointerDown.Subscribe(*this, [this] { OnBtnInputTestDown(); });
    input._OnClick.Subscribe(this, &ScreenMpDev::OnBtnInputTestUp);
    SmallButton(controls, "ToggleCard", theme::kSky, "Card", "MPDEV_TOGGLE_CARD")
        ._OnClick.Subscribe(this, &ScreenMpDev::ToggleCard);
    auto card = controls.Child("Card").Size(180, 180);
    card.Picture("Picture", "noto/crown", 180).SetRaycastTarget(false);
    card.Object().SetActive(false);
    _goCard = &card.Object();
    game.Object().SetActive(false);
    FitPanel();
}

void ScreenMpDev::FitPanel() {
    if (!_panel || !_lines) return;
    RectTransform& rect = *_panel->GetComponent<RectTransform>();
    rect.SetSizeDelta({rect.SizeDelta().x, kColumnTop + theme::Node(*_lines).ColumnHeight() + kColumnBottom});
}
