#pragma once
// The friends lobby: the screen of the manual-lobby state, entered to host a game, by a typed room name, by a
// friend's invitation or to go back into a room after a lost connection. It drives a manual matchmaker, shows the
// room's name so that it can be shared, a slot for each seat with the players present and who is hosting; the
// host invites friends and starts the game once enough players are in. Errors end in a message and the way home,
// and a connection lost once the room was reached ends in the lost-connection popup with its reconnect button.
//
// A lobby never hangs: a start whose match does not come opens the room again, a guest who finds every seat taken
// leaves with the full-room message, a guest who becomes the master gets the start button, and the start waits
// until every member's player record has arrived.
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CanvasGroup;
class Label;
class MatchMakerManual;
class ChatInterface;
class MpLobbySlot;
class NetworkPlayer;
class ProjectButton;

class ScreenMpLobby : public ScreenBaseProject<ScreenMpLobby> {
public:
    static constexpr const char* LOCALEID_WAITING_FOR_HOST = "ScreenMpLobby.Waiting";
    // How long a start may wait for its match before the room opens again.
    static constexpr float TIME_START_GAME_TIMEOUT = 8;
    static constexpr float SLOT_OFF_SCREEN_X = 2000;
    static constexpr float LOBBY_SLOT_WIDTH = 1100;

    ScreenMpLobby();
    ~ScreenMpLobby() override;

    void BuildLayout();

    void OnBtnBack();
    void OnBtnStartGame();
    void OnBtnInvite();
    void OnBtnCopyRoomName();
    void ReadyAnimation_OnLobbySlotsShown();
    void AnimateLobbySlotsIn() { ReadyAnimation_OnLobbySlotsShown(); }

    bool _pStartingGame() const { return _startingGame; }
    void _pStartingGame(bool value);
    bool _pExiting() const { return _exiting; }
    bool _pIsWaiting() const { return _isWaiting; }
    bool _pCanStart() const;
    MatchMakerManual* _pMatchMaker() const { return _mmm.get(); }
    const std::vector<MpLobbySlot*>& _pLobbySlots() const { return _lobbySlots; }
    std::string _pRoomName() const;
    std::string _pWaitingForHostText() const;
    float _pStartButtonAlpha() const;
    bool _pStartButtonShown() const;
    bool _pInviteShown() const;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    void OnJoinedSession(const std::string& sessionId, const std::string& region);
    void OnPlayerJoined(NetworkPlayer* player);
    void OnPlayerLeft(NetworkPlayer* player);
    void SetState_Waiting();
    void SetState_Ready();
    void UpdateWaitingForHostTextField();
    void UpdateStartingGame();
    bool CheckOverfull();
    void ShowError(int errorType);
    void ShowLostConnection();
    void ReportFailure();
    void LeaveLobbyAndReturnToPreviousScreen();
    // Begins on the next frame: the room name springs up, then the slots slide in.
    Routine ReadyAnimation();
    Routine SlideSlotsIn();

    // Slots: found by the record they show.
    void SetNumLobbySlots(int count);
    void PrepareToAnimateLobbySlotsIn();
    void PopulateLobbySlotsFromNetPlayers();
    void ClearLobbySlots(bool animate);
    MpLobbySlot* GetUnusedLobbySlot();
    MpLobbySlot* GetLobbySlotUsedByPlayer(NetworkPlayer* player) const;
    MpLobbySlot* InstantiateLobbySlot();
    // Stands the parts one over another, or in two columns where the screen lays out too low for that.
    void ArrangeForWindow();

    Ref<Label> _txtWaiting, _txtRoomId, _txtWaitingForHost, _txtStartGame;
    Ref<ProjectButton> _btnStartGame, _btnInvite;
    Ref<SceneObject> _spinnerStartingGame, _goBtnInviteRoot, _lobbySlotsContainer, _goCopyRoomNameBtn;
    Ref<SceneObject> _goWaitingRoot, _goReadyRoot;
    Ref<CanvasGroup> _btnStartGameGroup;
    // A part's anchor and place upright, and in a landscape game.
    struct Place {
        Ref<SceneObject> object;
        Vector2 anchor, upright, lowAnchor, low;
    };
    std::vector<Place> _places;
    std::optional<bool> _arrangedLow;
    bool _exiting = false;
    bool _startingGame = false;
    float _startingTimer = 0;
    std::unique_ptr<MatchMakerManual> _mmm;
    // The first slot, the model that more slots are copied from.
    Ref<MpLobbySlot> _lobbySlotTemplate;
    std::vector<MpLobbySlot*> _lobbySlots;
    bool _isWaiting = true;
    // The chat panel under the screen, kept hidden in the lobby.
    Ref<ChatInterface> _chatInterface;
    // The room was reached in this showing: a later loss of the connection is offered a way back in.
    bool _reachedRoom = false;
    bool _reportedFailure = false;
    std::vector<SubscriptionId> _subscriptions;
};
