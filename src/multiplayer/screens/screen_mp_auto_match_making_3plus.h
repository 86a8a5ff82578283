#pragma once
// The screen of the automatic lobby, for duels and party games alike: the game type, one slot for each expected
// player filled as players arrive, and the matchmaker at work. When the session is complete it plays its ready
// flourish, and three seconds later the master starts the networked match. Whatever goes wrong leads back to the
// online hub with the session shut down; the screen shows no error of its own.
//
// A lobby never hangs: a player who leaves during the countdown, one too many arriving, or a master who goes and
// leaves a guest in charge all end in a new search (topped up with computer players) rather than a wait for ever.
#include "ui/screens/screen_base_project.h"

#include <memory>
#include <vector>

class Label;
class MatchMakerAuto3Plus;
class MpLobbySlot;
class NetworkPlayer;

class ScreenMpAutoMatchMaking3Plus : public ScreenBaseProject<ScreenMpAutoMatchMaking3Plus> {
public:
    static constexpr float TIME_SHOW_MATCH_INFO = 3;
    static constexpr float TIME_SAFTEY_OUT_SHOW_BACK_BUTTON = 2;

    ScreenMpAutoMatchMaking3Plus();
    ~ScreenMpAutoMatchMaking3Plus() override;

    void BuildLayout();
    void OnBtnBack();

    MatchMakerAuto3Plus* _pMatchMaker() const { return _amm.get(); }
    const std::vector<MpLobbySlot*>& _pLobbySlots() const { return _lobbySlots; }
    float _pStartGameTimer() const { return _startGameTimer; }
    bool _pExiting() const { return _exiting; }

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    void MatchMaker_OnStateChanged(int state);
    void OnPlayerJoined(NetworkPlayer* player);
    void OnPlayerLeft(NetworkPlayer* player);
    // The search's face (globe and "Finding players") or, once ready, none of it.
    void ShowSearching(bool searching);
    void SetState_FindingOpponent();
    void SetState_Ready();
    void StartGame();
    void LeaveLobbyAndReturnToPreviousScreen();
    void TakeOverAsNewMaster();
    MpLobbySlot* GetLobbySlotUsedByPlayer(NetworkPlayer* player) const;
    MpLobbySlot* GetUnusedLobbySlot();
    MpLobbySlot* InstantiateLobbySlot();
    void PopulateLobbySlotsFromNetPlayers();
    void ClearLobbySlots();

    Ref<Label> _txtGameType, _txtStatus, _txtReady;
    Ref<SceneObject> _goDebugInfo, _lobbySlotsContainer, _searching;
    bool _waitingForNetworkConnection = true;
    float _safetyTimer = 0;
    std::unique_ptr<MatchMakerAuto3Plus> _amm;
    float _startGameTimer = 0;
    bool _exiting = false;
    // The first slot, the model that more slots are copied from.
    Ref<MpLobbySlot> _lobbySlotTemplate;
    std::vector<MpLobbySlot*> _lobbySlots;
    std::vector<SubscriptionId> _subscriptions;
};
