#pragma once
// The screen of the automatic lobby, for duels and party games alike: one slot for each expected player, filled as
// players arrive. When the session is complete it plays its ready flourish, and three seconds later the master
// starts the networked match.
//
// A lobby never hangs: a player who leaves during the countdown, one too many arriving, or a master who goes and
// leaves a guest in charge all end in a new search (topped up with computer players) rather than a wait for ever.
#include "multiplayer/matchmaking/match_maker_auto_3plus.h"
#include "multiplayer/screens/screen_mp_auto_match_making_base.h"

#include <vector>

class MpLobbySlot;
class NetworkPlayer;

class ScreenMpAutoMatchMaking3Plus
    : public ScreenMpAutoMatchMakingBase<ScreenMpAutoMatchMaking3Plus, MatchMakerAuto3Plus> {
public:
    ScreenMpAutoMatchMaking3Plus();
    ~ScreenMpAutoMatchMaking3Plus() override;

    void BuildLayout();

    const std::vector<MpLobbySlot*>& _pLobbySlots() const { return _lobbySlots; }

protected:
    void OnUpdate() override;

private:
    void SubscribePlayerEvents() override;
    void StartSearch() override;
    void MatchMaker_OnStateChanged(State state) override;
    // Ready holds the screen: it leaves the back button and its checks alone until the match starts.
    void SetState_Ready() override;
    void OnPlayerJoined(NetworkPlayer* player);
    void OnPlayerLeft(NetworkPlayer* player);
    void SetState_FindingOpponent();
    void StartGame();
    void TakeOverAsNewMaster();
    MpLobbySlot* GetLobbySlotUsedByPlayer(NetworkPlayer* player) const;
    MpLobbySlot* GetUnusedLobbySlot();
    MpLobbySlot* InstantiateLobbySlot();
    void PopulateLobbySlotsFromNetPlayers();
    void ClearLobbySlots();

    Ref<SceneObject> _lobbySlotsContainer;
    // The first slot, the model that more slots are copied from.
    Ref<MpLobbySlot> _lobbySlotTemplate;
    std::vector<MpLobbySlot*> _lobbySlots;
};
