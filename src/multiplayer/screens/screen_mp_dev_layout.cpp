// The developer online screen's look: a cream panel with the controller's status and its state lamps, the lobby
// and session buttons, the sessions of the lobby in a scrolling tray, and, in a session, its description, its
// live figures, its players with their test-input pips and the test input itself.
#include "multiplayer/screens/mp_dev_lists.h"
#include "multiplayer/screens/screen_mp_dev.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/scale_to_fit_in_parent.h"
#include "ui/theme/parts.h"

namespace {

constexpr float kWidth = 1240;

// A round lamp with its caption, lit while its state holds.
SceneObject& Lamp(const theme::Node& row, std::string_view name, theme::Tone tone, std::string_view caption) {
    auto lamp = row.Child(name).Size(290, 110);
    theme::Slab(lamp, tone, {.radius = 55, .lip = 8});
    lamp.Label("Caption", caption, theme::Title(46), {270, 90});
    return lamp.Object();
}

ProjectButton& SmallButton(const theme::Node& row, std::string_view name, theme::Tone tone, std::string_view text,
                           std::string id) {
    return theme::Button(row, name, tone,
                         {.text = std::string(text), .id = std::move(id), .width = 290, .height = 150, .textSize = 50});
}

void Pip(const theme::Node& row, std::string_view name, theme::Tone tone, Ref<SceneObject>& into) {
    auto pip = row.Child(name).Size(60, 60);
    theme::Slab(pip, tone, {.radius = 30, .lip = 4, .gloss = false});
    into = &pip.Object();
}

}  // namespace

void SessionListEntry::RegisterTemplate() {
    if (Templates::Exists(kTemplate)) return;
    Templates::Register(kTemplate, [](SceneObject& root) {
        root.AddComponent<RectTransform>().Centre({kWidth - 120, 150});
        auto& entry = root.AddComponent<SessionListEntry>();
        theme::Node row(root);
        theme::Slab(row, {theme::kSand, theme::kSand},
                    {.radius = 36, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        entry._txtSession = &row.Label("Session", "", theme::Strong(50), {560, 70});
        theme::Node(entry._txtSession->Object()).Pin({0, 1}, {30, -10});
        entry._txtSession->SetPlain(true);
        entry._txtGameType = &row.Label("GameType", "", theme::Body(48), {360, 60});
        theme::Node(entry._txtGameType->Object()).Pin({0, 0}, {30, 12});
        entry._txtPlayers = &row.Label("Players", "", theme::Strong(56, TextAlign::Center), {160, 70});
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
        root.AddComponent<RectTransform>().Centre({620, 130});
        auto& entry = root.AddComponent<PlayerListEntryMPDev>();
        theme::Node row(root);
        theme::Slab(row, {theme::kSand, theme::kSand},
                    {.radius = 30, .lip = 0, .outline = false, .gloss = false, .shadow = false});
        entry._txtName = &row.Label("Name", "", theme::Strong(48), {300, 60});
        theme::Node(entry._txtName->Object()).Pin({0, 1}, {24, -8});
        entry._txtName->SetPlain(true);
        entry._txtPlayerNumber = &row.Label("Number", "", theme::Body(42), {300, 56});
        theme::Node(entry._txtPlayerNumber->Object()).Pin({0, 0}, {24, 8});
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
    // The panel is as tall as a portrait window; a landscape one, shorter, shrinks it to fit.
    auto fit = root.Child("Fit");
    fit.Fill(0, 120, 0, 40);
    auto panel = fit.Child("Panel").At(0, -40).Size(kWidth + 80, 2700);
    panel.Object().AddComponent<ScaleToFitInParent>();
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
    column.Fill(40, 40, 40, 190);
    _txtStatus = &column.Label("Status", "", theme::Strong(72, TextAlign::Center), {kWidth, 100});
    auto lamps = column.Row("Lamps", {.spacing = 20});
    lamps.Size(kWidth, 120);
    _goNotConnected = &Lamp(lamps, "NotConnected", theme::kCoral, "Offline");
    _goWorking = &Lamp(lamps, "Working", theme::kSun, "Working");
    _goInLobby = &Lamp(lamps, "InLobby", theme::kSky, "In lobby");
    auto toggle = lamps.Child("Toggle").Size(0, 0);
    _goBtnToggle = &toggle.Object();

    auto buttons = column.Row("Buttons", {.spacing = 20});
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

    // The lobby's sessions.
    auto tray = column.Child("Sessions").Size(kWidth, 760);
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

    // In a session: what it is, how it goes, and its players.
    auto game = column.Child("InGame").Size(kWidth, 1300);
    _goInGame = &game.Object();
    _txtSessionInfo = &game.Label("SessionInfo", "", theme::Body(44), {600, 560});
    theme::Node(_txtSessionInfo->Object()).Pin({0, 1}, {0, 0});
    _txtDynamicInfo = &game.Label("DynamicInfo", "", theme::Body(44), {600, 200});
    theme::Node(_txtDynamicInfo->Object()).Pin({0, 1}, {0, -580});
    auto players = game.Column("Players", {.spacing = 14, .align = Alignment::UpperCenter});
    players.Pin({1, 1}, {0, 0}).Size(620, 800);
    auto& list = players.Object().AddComponent<PlayerListMPDev>();
    PlayerListEntryMPDev::RegisterTemplate();
    if (SceneObject* templateRow = Templates::Instantiate(PlayerListEntryMPDev::kTemplate, &players.Object())) {
        templateRow->SetActive(false);
        list._goPlayerEntryTemplate = templateRow;
    }

    auto controls = game.Row("Controls", {.spacing = 20});
    controls.Pin({0, 0}, {0, 0}).Size(620, 160);
    auto& input = SmallButton(controls, "InputTest", theme::kSun, "Press", "MPDEV_INPUT_TEST");
    input.onPointerDown.Subscribe(*this, [this] { OnBtnInputTestDown(); });
    input._OnClick.Subscribe(this, &ScreenMpDev::OnBtnInputTestUp);
    SmallButton(controls, "ToggleCard", theme::kSky, "Card", "MPDEV_TOGGLE_CARD")
        ._OnClick.Subscribe(this, &ScreenMpDev::ToggleCard);
    auto card = game.Child("Card").Pin({0, 0}, {640, 20}).Size(180, 180);
    card.Picture("Picture", "noto/crown", 180).SetRaycastTarget(false);
    card.Object().SetActive(false);
    _goCard = &card.Object();
    game.Object().SetActive(false);
}
