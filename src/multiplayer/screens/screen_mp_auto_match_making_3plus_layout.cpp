// The automatic lobby's look: the globe while the search goes on, a column of player slots, and "Ready!" springing
// up when everyone is there.
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "ui/theme/parts.h"

void ScreenMpAutoMatchMaking3Plus::BuildLayout() {
    theme::Node root = BuildTitle();

    auto searching = root.Child("Searching").Pin({0.5f, 1}, {0, -900}).Size(320, 320);
    searching.Picture("Globe", "noto/globe-showing-europe-africa", 320).SetRaycastTarget(false);
    _goSearching = &searching.Object();

    auto slots = root.Column("Slots", {.spacing = 44});
    slots.At(0, -420).Size(1100, 1200);
    _lobbySlotsContainer = &slots.Object();
    for (int i = 0; i < 4; ++i) {
        MpLobbySlot* slot = MpLobbySlot::Instantiate(slots.Object(), "Slot" + std::to_string(i + 1));
        if (!slot) continue;
        if (i == 0) _lobbySlotTemplate = slot;
        _lobbySlots.push_back(slot);
    }

    BuildReady(root, 1, -900);
}
