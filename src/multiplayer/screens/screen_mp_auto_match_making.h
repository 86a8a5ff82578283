#pragma once
// The duel-only automatic matchmaking screen: the game type, the opponent's strip once one is found, the duel
// matchmaker at work (a computer opponent when nobody comes), and three seconds after the session is ready the
// master's start of the match. Whatever goes wrong leads back to the online hub with the session shut down. No
// state of the game flow opens it; the automatic lobby of every size is the party screen's.
#include "ui/screens/screen_base_project.h"

#include <memory>
#include <string>

class Label;
class MatchMakerAuto;
class NetworkPlayer;
class PlayerInfoStrip;

class ScreenMpAutoMatchMaking : public ScreenBaseProject<ScreenMpAutoMatchMaking> {
public:
    static constexpr float TIME_SHOW_MATCH_INFO = 3;
    static constexpr float TIME_SAFTEY_OUT_SHOW_BACK_BUTTON = 2;

    // The name of the session's game type, as both automatic matchmaking screens title it.
    static std::string GameTypeText();

    ScreenMpAutoMatchMaking();
    ~ScreenMpAutoMatchMaking() override;

    void BuildLayout();
    void OnBtnBack();

    MatchMakerAuto* _pMatchMaker() const { return _amm.get(); }
    float _pStartGameTimer() const { return _startGameTimer; }
    bool _pExiting() const { return _exiting; }
    std::string _pOpponentName() const;

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnUpdate() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

private:
    void MatchMaker_OnStateChanged(int state);
    void OnPlayerJoined(NetworkPlayer* player);
    // The search's face (globe and "Finding players") or, once ready, none of it.
    void ShowSearching(bool searching);
    void SetState_FindingOpponent();
    void SetState_Ready();
    void StartGame();
    void LeaveLobbyAndReturnToPreviousScreen();

    Ref<Label> _txtGameType, _txtStatus;
    Ref<SceneObject> _goDebugInfo, _goSearching, _goOpponent;
    Ref<PlayerInfoStrip> _remotePlayerInfoStrip;
    Ref<Label> _txtReady;
    bool _waitingForNetworkConnection = true;
    float _safetyTimer = 0;
    std::unique_ptr<MatchMakerAuto> _amm;
    float _startGameTimer = 0;
    bool _exiting = false;
};
