// The friends lobby's seats: as many slots as the room has seats, filled from the player records, each found by
// the record it shows, and the ready flourish that slides them in one after another.
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_manual.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

namespace {

// A slide lasts longer than the gap, so neighbouring slides overlap: with four active slots they
// start at about 0, 0.075, 0.15 and 0.225 seconds, and the last one settles near 0.675.
constexpr float kSlideTime = 0.45f;
constexpr float kSlideGap = 0.075f;

// Null passes through each step, for a null slot, a slot with no offsetter or an offsetter with no
// rect, so callers test only the result.
RectTransform* OffsetterRect(MpLobbySlot* slot) {
    SceneObject* offset = slot ? slot->_pPositionOffsetter() : nullptr;
    return offset ? offset->GetComponent<RectTransform>() : nullptr;
}

void SetX(RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

// Slots are added but not removed: with four slots and a count of two, slots 0 and 1 are active
// while 2 and 3 are hidden and stay for reuse. The loop relies on InstantiateLobbySlot to lengthen
// _lobbySlots; the break on null keeps it from spinning forever.
void ScreenMpLobby::SetNumLobbySlots(int count) {
    while (static_cast<int>(_lobbySlots.size()) < count)
        if (!InstantiateLobbySlot()) break;
    for (size_t i = 0; i < _lobbySlots.size(); ++i) _lobbySlots[i]->Object().SetActive(static_cast<int>(i) < count);
}

void ScreenMpLobby::PrepareToAnimateLobbySlotsIn() {
    for (MpLobbySlot* slot : _lobbySlots) {
        // A slide still running would go on writing the position and undo the move off screen, so
        // it is killed first.
        if (RectTransform* rect = OffsetterRect(slot)) Tweens::Kill(*rect);
        SetX(OffsetterRect(slot), SLOT_OFF_SCREEN_X);
    }
    if (SceneObject* invite = _goBtnInviteRoot.Get()) SetX(invite->GetComponent<RectTransform>(), SLOT_OFF_SCREEN_X);
}

Routine ScreenMpLobby::ReadyAnimation() {
    co_await NextFrame();
    if (SceneObject* ready = _goReadyRoot.Get()) {
        Tweens::Kill(*ready);
        // Killing a punch midway can leave the object at an odd scale, so the scale goes back to 1
        // before the new punch builds on it.
        ready->SetLocalScale(1);
        Tweens::PunchScale(*ready, Vector3(0.06f), 0.35, 6, 0.6f);
    }
    // This wait is shorter than the 0.35 second punch, so the slots begin to slide while the ready
    // object is still moving.
    co_await Seconds(0.1);
    ReadyAnimation_OnLobbySlotsShown();
}

void ScreenMpLobby::ReadyAnimation_OnLobbySlotsShown() {
    StartRoutine(SlideSlotsIn());
}

Routine ScreenMpLobby::SlideSlotsIn() {
    // The loop waits between slots, and _lobbySlots may grow meanwhile. An index with the size
    // read anew on each pass stays valid where an iterator might not.
    for (size_t i = 0; i < _lobbySlots.size(); ++i) {
        MpLobbySlot* slot = _lobbySlots[i];
        // A hidden slot is skipped before the wait, so it leaves no pause in the sequence.
        if (!slot->Object().IsActiveSelf()) continue;
        if (RectTransform* rect = OffsetterRect(slot)) {
            Tweens::Kill(*rect);
            Tweens::AnchorPosition(*rect, {0, rect->AnchoredPosition().y}, kSlideTime).SetEase(Ease::OutBack);
        }
        co_await Seconds(kSlideGap);
    }
    if (SceneObject* invite = _goBtnInviteRoot.Get())
        if (RectTransform* rect = invite->GetComponent<RectTransform>()) {
            Tweens::Kill(*rect);
            Tweens::AnchorPosition(*rect, {0, rect->AnchoredPosition().y}, kSlideTime).SetEase(Ease::OutBack);
        }
}

void ScreenMpLobby::PopulateLobbySlotsFromNetPlayers() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network) return;
    // Emptying the slots first keeps a repeated call from seating a player twice. Without a
    // network the method has already returned, and the slots keep what they show.
    ClearLobbySlots(false);
    for (const auto& [id, record] : network->_pNetPlayers())
        if (NetworkPlayer* player = record.Get())
            if (MpLobbySlot* slot = GetUnusedLobbySlot()) slot->SetPlayer(player, false);
}

void ScreenMpLobby::ClearLobbySlots(bool animate) {
    for (auto slot = _lobbySlots.rbegin(); slot != _lobbySlots.rend(); ++slot) (*slot)->ClearPlayer(animate);
}

// A room never shows more seats than it has: one player too many gets no slot (and leaves, seeing the room full).
MpLobbySlot* ScreenMpLobby::GetUnusedLobbySlot() {
    const int seats = NetworkSessionProperties::_pNumPlayersMax();
    for (size_t i = 0; i < _lobbySlots.size(); ++i) {
        // A seat count of zero or less means no limit. With two seats and four slots, the search
        // gives up at index 2 even if that slot is free.
        if (seats > 0 && static_cast<int>(i) >= seats) return nullptr;
        if (!_lobbySlots[i]->_pIsInUse()) {
            _lobbySlots[i]->Object().SetActive(true);
            return _lobbySlots[i];
        }
    }
    // Reached only when the existing slots are all in use: with three slots and four seats a
    // fourth is made, with four slots the answer is null.
    if (seats > 0 && static_cast<int>(_lobbySlots.size()) >= seats) return nullptr;
    return InstantiateLobbySlot();
}

MpLobbySlot* ScreenMpLobby::GetLobbySlotUsedByPlayer(NetworkPlayer* player) const {
    // Without this test a null player could match a slot that is in use but holds no record.
    if (!player) return nullptr;
    for (MpLobbySlot* slot : _lobbySlots)
        if (slot->Object().IsActiveSelf() && slot->_pIsInUse() && slot->_pPlayer() == player) return slot;
    return nullptr;
}

MpLobbySlot* ScreenMpLobby::InstantiateLobbySlot() {
    return MpLobbySlot::AddCopy(_lobbySlotTemplate.Get(), _lobbySlotsContainer.Get(), _lobbySlots);
}
