// The automatic lobby's look: a teal ribbon with the game type, the globe while the search goes on, a
// column of player slots, and "Ready!" springing up when everyone is there.
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenMpAutoMatchMaking3Plus::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    auto ribbon = root.Child("Title").Pin({0.5f, 1}, {0, -400}).Size(1160, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 16});
    _txtGameType = &ribbon.Label("GameType", "", theme::Title(96), {1100, 170});

    auto status = root.Child("Status").Pin({0.5f, 1}, {0, -640}).Size(1200, 120);
    _txtStatus = &status.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenMp.FindingPlayers"),
                               theme::Title(70), {1200, 120});

    auto searching = root.Child("Searching").Pin({0.5f, 1}, {0, -900}).Size(320, 320);
    searching.Picture("Globe", "noto/globe-showing-europe-africa", 320).SetRaycastTarget(false);
    _searching = &searching.Object();

    auto slots = root.Column("Slots", {.spacing = 44});
    slots.At(0, -420).Size(1100, 1200);
    _lobbySlotsContainer = &slots.Object();
    for (int i = 0; i < 4; ++i) {
        MpLobbySlot* slot = MpLobbySlot::Instantiate(slots.Object(), "Slot" + std::to_string(i + 1));
        if (!slot) continue;
        if (i == 0) _lobbySlotTemplate = slot;
        _lobbySlots.push_back(slot);
    }

    auto ready = root.Child("Ready").Pin({0.5f, 1}, {0, -900}).Size(900, 260);
    _txtReady = &ready.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenMp.Ready"), theme::Title(150),
                             {900, 260});
    _txtReady->Object().SetActive(false);

    auto debug = root.Child("DebugInfo");
    debug.Object().SetActive(false);
    _goDebugInfo = &debug.Object();
}
