// The friends lobby's look: a ribbon with the lobby's name, a cream plate with the room's name and its copy
// button, then either the globe with the joining or creating line, or the column of seats with the invite button
// beneath and the line saying whom a guest waits for; the host's leaf Start button, with its spinner, at the foot.
// In a landscape game, too low for that column, the ribbon, the plate and Start stand on the left and the seats on
// the right (ScreenMpLobby::ArrangeForWindow).
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenMpLobby::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // Where a part stands upright, and in a landscape game.
    auto place = [this](const theme::Node& node, Vector2 anchor, Vector2 upright, Vector2 low) {
        node.Pin(anchor, upright);
        _places.push_back({Ref<SceneObject>(&node.Object()), anchor, upright, {0.5f, 1}, low});
    };
    // Narrow enough to stand clear of the back button at the top left of the narrowest window; the words stand
    // right of the icon.
    auto ribbon = root.Child("Title").Size(920, 210);
    place(ribbon, {0.5f, 1}, {0, -380}, {-800, -380});
    theme::Slab(ribbon, theme::kTeal, {.radius = 64, .lip = 16});
    theme::Node(ribbon.Picture("Icon", "noto/busts-in-silhouette", 150).Object()).Pin({0, 0.5f}, {50, 6});
    auto& heading = ribbon.Label("Text", Text("ScreenMpLobby.Title"), theme::Title(100), {640, 180});
    heading.Rect().SetAnchoredPosition({90, 0});

    // The room's name, to share; copied with the button beside it.
    auto plate = root.Child("RoomName").Size(1160, 250);
    place(plate, {0.5f, 1}, {0, -630}, {-800, -630});
    theme::Slab(plate, theme::kCream, {.radius = 56, .lip = 14});
    // The caption reaches as far as the copy button, with a little room before it.
    auto& caption = plate.Label("Caption", Text("ScreenMpLobby.RoomName"), theme::Strong(54), {850, 70});
    theme::Node(caption.Object()).Pin({0, 1}, {60, -26});
    _txtRoomId = &plate.Label("Name", "", theme::Title(92, TextAlign::Left), {840, 130});
    theme::Node(_txtRoomId->Object()).Pin({0, 0}, {60, 30});
    _txtRoomId->SetPlain(true);
    auto& copy = theme::RoundButton(plate, "Copy", theme::kSky, "mingcute/copy-2-fill", 170);
    theme::Node(copy.Object()).Pin({1, 0.5f}, {-50, 0});
    copy._id = "LOBBY_COPY";
    copy._OnClick.Subscribe(this, &ScreenMpLobby::OnBtnCopyRoomName);
    _goCopyRoomNameBtn = &copy.Object();

    // Before the room is reached.
    auto waiting = root.Child("Waiting").Size(1160, 700);
    place(waiting, {0.5f, 1}, {0, -1000}, {700, -380});
    auto& globe = waiting.Picture("Globe", "noto/globe-showing-europe-africa", 340);
    globe.SetRaycastTarget(false);
    theme::Node(globe.Object()).Pin({0.5f, 1}, {0, 0});
    _txtWaiting = &waiting.Label("Text", "", theme::Title(84), {1160, 160});
    theme::Node(_txtWaiting->Object()).Pin({0.5f, 0}, {0, 120});
    _goWaitingRoot = &waiting.Object();

    // The room: its seats, the invite button and whom a guest waits for.
    auto ready = root.Child("Ready").Size(1160, 1650);
    place(ready, {0.5f, 1}, {0, -930}, {700, -380});
    _goReadyRoot = &ready.Object();
    auto slots = ready.Column("Slots", {.spacing = 36, .align = Alignment::UpperCenter});
    slots.Pin({0.5f, 1}, {0, 0}).Size(LOBBY_SLOT_WIDTH, 1100);
    _lobbySlotsContainer = &slots.Object();
    for (int i = 0; i < 4; ++i) {
        MpLobbySlot* slot = MpLobbySlot::Instantiate(slots.Object(), "Slot" + std::to_string(i + 1));
        if (!slot) continue;
        if (i == 0) _lobbySlotTemplate = slot;
        _lobbySlots.push_back(slot);
    }
    auto inviteRoot = ready.Child("InviteRoot").Pin({0.5f, 1}, {0, -1130}).Size(760, 210);
    auto& invite = theme::Button(inviteRoot, "Invite", theme::kSky,
                                 {.text = Text("ScreenMpLobby.Invite"),
                                  .id = "LOBBY_INVITE",
                                  .icon = "mingcute/user-add-2-fill",
                                  .width = 760,
                                  .height = 200,
                                  .textSize = 76});
    invite._OnClick.Subscribe(this, &ScreenMpLobby::OnBtnInvite);
    _btnInvite = &invite;
    _goBtnInviteRoot = &inviteRoot.Object();
    _txtWaitingForHost = &ready.Label("WaitingForHost", "", theme::Title(72), {1160, 150});
    theme::Node(_txtWaitingForHost->Object()).Pin({0.5f, 0}, {0, 60});
    _txtWaitingForHost->SetPlain(true);
    ready.Object().SetActive(false);

    // The host's start.
    auto startRoot = root.Child("Start").Size(760, 240);
    place(startRoot, {0.5f, 0}, {0, 330}, {-800, -1000});
    _btnStartGameGroup = &startRoot.Object().AddComponent<CanvasGroup>();
    auto& start =
        theme::Button(startRoot, "StartGame", theme::kLeaf, {.id = "LOBBY_START", .width = 760, .height = 240});
    theme::Node face(start.Object());
    _txtStartGame = &face.Label("Text", Text("ScreenMpLobby.Start"), theme::Title(100), {700, 160});
    _txtStartGame->SetRaycastTarget(false);
    auto spinner = face.Child("Spinner").Size(150, 150);
    spinner.Object().AddComponent<Picture>("noto/hourglass-not-done").SetRaycastTarget(false);
    spinner.Object().SetActive(false);
    _spinnerStartingGame = &spinner.Object();
    start._OnClick.Subscribe(this, &ScreenMpLobby::OnBtnStartGame);
    _btnStartGame = &start;

    ChatInterface::Build(root, {-130, 330}, "LOBBY_CHAT", 0);
}
