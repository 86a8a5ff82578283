#pragma once
// A developer's screen for trying the session layer by hand: the controller's status, the sessions of the lobby
// and the players of the session, with buttons to enter the lobby, make a session, join a listed one, start the
// match, leave, and press a networked test input. Nothing in the game leads here.
#include "ui/screens/screen_base_project.h"

class Label;
class PlayerListMPDev;
class SessionList;

class ScreenMpDev : public ScreenBaseProject<ScreenMpDev> {
public:
    void BuildLayout();

    void OnBtnBack();
    void OnBtnJoinLobby();
    void OnBtnNewSession();
    void OnBtnStartGame();
    void OnBtnLeaveSession();
    void OnBtnInputTestDown();
    void OnBtnInputTestUp();
    void ToggleCard();

    SessionList* _pSessionList() const { return _sessionList.Get(); }
    PlayerListMPDev* _pPlayerList() const { return _playerList.Get(); }
    bool _pStartShown() const;
    bool _pInGameShown() const;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnExitScreen() override;

private:
    static void Switch(SceneObject* object, bool on);
    // The panel ends below what its column shows: taller in a session, shorter in the lobby.
    void FitPanel();

    Ref<Label> _txtStatus, _txtSessionInfo, _txtDynamicInfo;
    Ref<SceneObject> _goNotConnected, _goWorking, _goInLobby, _goInGame, _goCard, _goBtnToggle, _goBtnStartGame;
    Ref<SessionList> _sessionList;
    Ref<PlayerListMPDev> _playerList;
    Ref<SceneObject> _panel, _lines;
};
