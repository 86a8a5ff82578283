#pragma once
// One player's place in the waiting rooms of online matches, the friends lobby and the automatic matchmaking
// screen: empty, or showing one networked player's name, portrait and banner, kept up to date while the record changes.
// The rooms decide who sits where; the slot only shows.
//
//     slot->SetPlayer(record, true);   // the arrival plays
//     if (slot->_pPlayer() == leaving) slot->ClearPlayer(true);
#include "content/config/remote_player.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <optional>
#include <string>
#include <vector>

class ClipPlayer;
class NetworkPlayer;
class PlayerChatBubbles;
class PlayerInfoStrip;

class MpLobbySlot : public Component {
public:
    static constexpr float VISUAL_INFO_UPDATE_INTERVAL = 0.25f;
    static constexpr float WIDTH = 1100;
    static constexpr const char* kTemplate = "MpLobbySlot";

    // A new empty slot under `parent`, built from the slot template (the rooms' first slot is their model).
    static MpLobbySlot* Instantiate(SceneObject& parent, std::string name);
    // An empty copy of `model` under `parent`, for a room that needs more slots than it was built with.
    static MpLobbySlot* CopyOf(const MpLobbySlot& model, SceneObject& parent, std::string name);
    // A room's next slot: a copy of its model named after its place, added to the room's slots; none without a
    // model or a container.
    static MpLobbySlot* AddCopy(const MpLobbySlot* model, SceneObject* container, std::vector<MpLobbySlot*>& slots);
    // Builds the slot's look under its object: the empty and the taken faces, and the arrival and leaving clips.
    void BuildLayout(float width);

    void SetPlayer(NetworkPlayer* netPlayer, bool animate);
    void ClearPlayer(bool animate);

    bool _pIsInUse() const { return _netPlayer.Get() != nullptr; }
    // The shown record: rooms find a player's slot by it, which two players of one name cannot confuse.
    NetworkPlayer* _pPlayer() const { return _netPlayer.Get(); }
    std::optional<std::string> _pPlayerName() const;
    int _pPlayerNumber() const { return _playerNumber; }
    SceneObject* _pPositionOffsetter() const { return _positionOffsetter.Get(); }

    // Copies what changed in the record into the slot.
    void UpdateVisualInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _goNotInUse, _goInUse, _positionOffsetter;
    Ref<PlayerInfoStrip> _infoStrip;
    int _playerNumber = -1;
    Ref<NetworkPlayer> _netPlayer;
    Ref<PlayerChatBubbles> _chat;
    Ref<ClipPlayer> _animation;
    std::string _animActivate, _animDeactivate;
};
