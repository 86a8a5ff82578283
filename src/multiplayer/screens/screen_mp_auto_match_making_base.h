#pragma once
// What both automatic matchmaking screens are: the game type on a ribbon over "Finding players", the matchmaker of
// each showing at work, and "Ready!" springing up three seconds before the master starts the match. The back
// button is offered once the lobby is reached, or after two seconds at the latest; whatever goes wrong leads back
// to the online hub with the session shut down, and the screen shows no error of its own. Each screen adds whom it
// shows (the opponent's strip, or a slot for each expected player) and how its search ends.
#include "ui/screens/screen_base_project.h"

#include <memory>
#include <string>

class Label;
namespace theme {
class Node;
}

template <typename Screen, typename MatchMaker>
class ScreenMpAutoMatchMakingBase : public ScreenBaseProject<Screen> {
public:
    static constexpr float TIME_SHOW_MATCH_INFO = 3;
    static constexpr float TIME_SAFTEY_OUT_SHOW_BACK_BUTTON = 2;

    // The name of the session's game type, as both screens title it.
    static std::string GameTypeText();

    // Ignored while leaving and during the ready countdown: the match is about to start.
    void OnBtnBack();

    MatchMaker* _pMatchMaker() const { return _amm.get(); }
    float _pStartGameTimer() const { return _startGameTimer; }
    bool _pExiting() const { return _exiting; }

protected:
    using Base = ScreenBaseProject<Screen>;
    using State = typename MatchMaker::eState;

    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    // What showing adds: the screen's own subscriptions to the players' events, made where the base subscribes,
    // and then the start of its search.
    virtual void SubscribePlayerEvents() = 0;
    virtual void StartSearch() = 0;
    virtual void MatchMaker_OnStateChanged(State state) = 0;
    // Whether the controller's disconnection is the search's own doing, and no reason to leave.
    virtual bool _pDisconnectionExpected() const { return false; }

    // The layout's shared parts: the canvas, the ribbon with the game type and the status line; then "Ready!"
    // (hidden) pinned where the screen wants it, and the debug panel.
    theme::Node BuildTitle();
    void BuildReady(const theme::Node& root, float pinY, float offsetY);

    // A new matchmaker for this showing, or for a search that starts again.
    void MakeMatchMaker();
    // The search's face (globe and "Finding players") or, once ready, none of it.
    void ShowSearching(bool searching);
    // The ready flourish and the countdown to the start.
    virtual void SetState_Ready();
    // The wait for the connection and then its check, each frame: false where the frame goes no further (still
    // waiting, or the connection gone and the screen leaving). `backAtRest` puts the back button at no offset.
    bool Connected(float seconds, bool backAtRest);
    // Steps a matchmaker that works or has found nothing; whether it stepped.
    bool StepMatchMaker();
    void LeaveLobbyAndReturnToPreviousScreen();

    Ref<Label> _txtGameType, _txtStatus, _txtReady;
    Ref<SceneObject> _goDebugInfo, _goSearching;
    bool _waitingForNetworkConnection = true;
    float _safetyTimer = 0;
    std::unique_ptr<MatchMaker> _amm;
    float _startGameTimer = 0;
    bool _exiting = false;
};
