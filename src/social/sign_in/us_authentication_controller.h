#pragma once
// The game's connection to its backend's accounts: a step of the start-up graph that signs the player in once
// (with the linked social-network account when the social network is logged in, else anonymously) and then
// watches every frame whether the session is still valid and the backend still reachable, signing in again when
// either comes back. Every cloud feature asks it first:
//
//     if (!UsAuthenticationController::CheckActiveAndValid(true)) return;   // shows the offline warning
//     Send(UsAuthenticationController::_pPlayerID());
//
// The statics are safe to call when the controller does not exist; the player id and name read "INVALID" whenever
// the player is not active and valid.
#include "content/profile/save_data_typed_value.h"
#include "core/startup/initialisation.h"
#include "platform/base/event.h"
#include "platform/cloud/cloud_authentication.h"

#include <memory>
#include <string>

class UsAuthenticationController : public InitialisationObject {
public:
    static constexpr float CHECK_VALIDITY_INTERVAL = 4;
    static constexpr float CHECK_NO_INTERNET_INTERVAL = 4;
    static constexpr const char* LOG_PREFIX = "[UsAuthenticationController] ";
    static constexpr const char* INVALID = "INVALID";

    // Set on the scene object: sign in anonymously when the social sign-in does not apply.
    bool _useAnonymousSignIn = true;

    static UsAuthenticationController* _pInstance();
    static bool _pExists() { return _pInstance() != nullptr; }
    static bool _pServiceInitialised();
    static bool _pSignedIn();
    static bool _pActiveAndValid();
    static std::string _pPlayerID();
    static std::string _pPlayerName();
    static bool _pHasLinkedToFacebook();
    static void _pHasLinkedToFacebook(bool linked);
    static bool _pIsUpdatingPlayerName() { return Statics().isUpdatingPlayerName; }
    static Event<std::string>& _OnPlayerNameUpdated() { return Statics().onPlayerNameUpdated; }
    // Whether the player is active and valid; when not and asked to, the offline warning opens.
    static bool CheckActiveAndValid(bool showWarningPopupIfNot);

    void UpdatePlayerName(const std::string& name);
    std::string GetAuthenticatedUserFbIdentity() const;
    void RequestFacebookLink();
    // The developer page "AUTHENTICATION" with "LINK FB", registered as a root page when the job starts.
    void CreateDebugMenu();
    void StartServicesAndAuthenticate();

protected:
    void startInitialising() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct StaticState {
        UsAuthenticationController* instance = nullptr;
        bool isUpdatingPlayerName = false;
        Event<std::string> onPlayerNameUpdated;
        std::unique_ptr<SaveDataBoolValue> linkedToFacebook;
    };
    static StaticState& Statics();
    static SaveDataBoolValue& _linkedToFacebook();

    // Runs a step of the attempt; anything it raises ends the attempt with a log line.
    void Guarded(const std::function<void()>& step);
    void AfterInitialise(bool ok);
    void SignInStep();
    void FinishAttempt();
    void SignInWithFacebookAsync(const std::string& accessToken, std::function<void()> done);
    void SignInAnonymouslyAsync(std::function<void()> done);
    void LinkWithFacebookAsync(const std::string& accessToken, std::function<void(bool)> done);
    void RegisterEventHandlers();
    void UnregisterEventHandlers();
    void RefreshPresence();
    void Watch();

    bool _waitingForInternet = false;
    bool _servicesInitialized = false;
    bool _attemptRunning = false;
    bool _hasPlayerInfo = false;
    CloudPlayerInfo _playerInfo;
    float _checkValidityTimer = 0;
    float _checkNoInternetTimer = 0;
    float _retryTimer = 0;
    bool _handlersRegistered = false;
};
