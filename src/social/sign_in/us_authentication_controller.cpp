/*
 * Starts the backend's services, signs the player in and answers who the player is. An attempt
 * runs from StartServicesAndAuthenticate through AfterInitialise and SignInStep to FinishAttempt,
 * mostly in callbacks, and _attemptRunning is set meanwhile. Failure does not block the start-up:
 * the step is marked FINISHED and Watch, called every frame, starts later attempts.
 * _servicesInitialized and _waitingForInternet together tell whether the service can be used, and
 * the static getters build on them. The callbacks hold a Ref, since the controller may be
 * destroyed before an answer arrives.
 */
#include "social/sign_in/us_authentication_controller.h"

#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/store/settings_store.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_check_facade.h"
#include "storage/prefs/device_store.h"
#include "ui/frame/screen_popup_dialogue.h"

#include <algorithm>
#include <cctype>
#include "social/friends/us_friends_controller.h"
#include "social/social_link/facebook_facade.h"

namespace {

// The token belongs to the backend that gave it: another server never sees it.
std::string TokenKey() {
    const std::string& root = CloudApi::Root();
    // A 32-bit FNV-1a hash of the root address, written as eight hex digits. Stored tokens are
    // found again only by this key, so changing the calculation or the prefix would cut players
    // off from the accounts saved on their devices.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : root) hash = (hash ^ c) * 16777619u;
    return fmt::format("US_CT_{:08X}", hash);
}

void InstallTokenStore() {
    // The key is worked out inside each callback and not once here, so it follows the root address
    // in use at the time of the load or save.
    CloudAuthentication::Instance().SetTokenStore({.load = [] { return DeviceStore::Get().GetString(TokenKey(), ""); },
                                                   .save =
                                                       [](const std::string& token) {
                                                           // An empty token removes the entry, so that no blank
                                                           // one is left behind.
                                                           if (token.empty())
                                                               DeviceStore::Get().DeleteKey(TokenKey());
                                                           else
                                                               DeviceStore::Get().SetString(TokenKey(), token);
                                                           // The account is lost with its token: it is written at once.
                                                           DeviceStore::Flush();
                                                       }});
}

CloudAuthentication& Auth() {
    return CloudAuthentication::Instance();
}

}  // namespace

UsAuthenticationController::StaticState& UsAuthenticationController::Statics() {
    static StaticState state;
    return state;
}

SaveDataBoolValue& UsAuthenticationController::_linkedToFacebook() {
    StaticState& state = Statics();
    // Made on the first question about the link, not together with the static state, so the saved
    // value is not touched before someone needs it.
    if (!state.linkedToFacebook) state.linkedToFacebook = std::make_unique<SaveDataBoolValue>("AC_LFB");
    return *state.linkedToFacebook;
}

UsAuthenticationController* UsAuthenticationController::_pInstance() {
    return Statics().instance;
}

bool UsAuthenticationController::_pServiceInitialised() {
    const UsAuthenticationController* self = _pInstance();
    // Both flags are needed: when the connection drops, Watch sets only _waitingForInternet and
    // leaves _servicesInitialized true.
    return self && self->_servicesInitialized && !self->_waitingForInternet;
}

bool UsAuthenticationController::_pSignedIn() {
    return Auth().IsSignedIn();
}

bool UsAuthenticationController::_pActiveAndValid() {
    return _pServiceInitialised() && _pSignedIn();
}

std::string UsAuthenticationController::_pPlayerID() {
    // The cached id is not handed out once the session or the connection is gone, even if the
    // backend object still holds it. Callers must be ready for "INVALID" as a value.
    return _pActiveAndValid() ? Auth().PlayerId() : INVALID;
}

std::string UsAuthenticationController::_pPlayerName() {
    return _pActiveAndValid() ? Auth().PlayerName() : INVALID;
}

bool UsAuthenticationController::_pHasLinkedToFacebook() {
    return _linkedToFacebook()._pValue();
}

void UsAuthenticationController::_pHasLinkedToFacebook(bool linked) {
    _linkedToFacebook()._pValue(linked);
}

bool UsAuthenticationController::CheckActiveAndValid(bool showWarningPopupIfNot) {
    if (_pActiveAndValid()) return true;
    // The popup is optional so that code which merely asks does not disturb the player.
    if (showWarningPopupIfNot) {
        const std::string heading = ProjectLocalisationFacade::GetLocalisedText("General.OfflineWarning");
        const std::string body = ProjectLocalisationFacade::GetLocalisedText("General.OfflineWarningMessage");
        ScreenPopupDialogue::ShowOK(heading, body, {}, true, ScreenPopupDialogue::eFont::PASSION_ONE);
    }
    return false;
}

void UsAuthenticationController::startInitialising() {
    Log::Info("{}Starting Init", LOG_PREFIX);
    _currentState = InitialisationState::INITIALISING;
    // Set before the rest, because the static getters used during the attempt find the controller
    // through it.
    Statics().instance = this;
    CreateDebugMenu();
    // The store has to be in place before the first request below, so that a saved token can be
    // loaded and a new one kept.
    InstallTokenStore();
    Scenes::KeepAcrossScenes(Object());
    StartServicesAndAuthenticate();
}

void UsAuthenticationController::OnDestroy() {
    UnregisterEventHandlers();
    // Cleared only if it still points here: a controller destroyed after a newer one has started
    // must not remove the newer one.
    if (Statics().instance == this) Statics().instance = nullptr;
    InitialisationObject::OnDestroy();
}

void UsAuthenticationController::StartServicesAndAuthenticate() {
    if (!InternetCheckFacade::_pIsOnline()) {
        Log::Info("{}Cant Start Service while not online", LOG_PREFIX);
        _pInitialisationDebugMessage("Not online");
        _waitingForInternet = true;
        // Being offline counts as finished. The flag set above makes Watch look for the connection
        // every frame and call this method again when it is back.
        _currentState = InitialisationState::FINISHED;
        return;
    }
    _currentState = InitialisationState::INITIALISING;
    // Watch's timed retries test this flag. It stays set across the callbacks until FinishAttempt
    // clears it, which keeps those retries from starting a second attempt beside this one.
    _attemptRunning = true;
    if (!_servicesInitialized) {
        Log::Info("{} sending asnyc init request", LOG_PREFIX);
        _pInitialisationDebugMessage("CloudServices.InitializeAsync");
        Auth().Initialize([ref = Ref<UsAuthenticationController>(this)](bool ok) {
            // The answer may come long after this method has returned, so the step gets its own
            // guard here.
            if (ref) ref->Guarded([&] { ref->AfterInitialise(ok); });
        });
        return;
    }
    // The services are already up, so only the sign-in part is repeated, for instance after the
    // connection returns.
    Guarded([this] { AfterInitialise(true); });
}

void UsAuthenticationController::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // Whatever goes wrong, the attempt ends and the watch tries again later.
        Log::Error("{}Service Init failed: {}", LOG_PREFIX, error.what());
        _pInitialisationDebugMessage("StartServicesAndAuthenticate exception");
        // Without this _attemptRunning would stay set and Watch's timed retries would never run
        // again.
        FinishAttempt();
    }
}

void UsAuthenticationController::AfterInitialise(bool ok) {
    // True on the first start and again after Watch has found the session lost. When the services
    // are already up, ok is not looked at.
    if (!_servicesInitialized) {
        if (ok) {
            _pInitialisationDebugMessage(std::nullopt);
            Log::Info("{} async init SUCCESS", LOG_PREFIX);
            RegisterEventHandlers();
            _servicesInitialized = true;
        } else {
            Log::Warning("{} async init FAILED", LOG_PREFIX);
        }
    }
    if (!_servicesInitialized) {
        _pInitialisationDebugMessage("CloudServices.InitializeAsync failed");
        Log::Warning("{} init not successful. Init: {}, SignedIn: {}", LOG_PREFIX, _servicesInitialized, _pSignedIn());
        return FinishAttempt();
    }
    // The player can already be signed in here, for instance when only the connection was lost.
    // Another sign-in would be needless.
    if (_pSignedIn()) {
        _pInitialisationDebugMessage("already logged in");
        Log::Info("{} already logged in", LOG_PREFIX);
        return FinishAttempt();
    }
    SignInStep();
}

void UsAuthenticationController::SignInStep() {
    Log::Info("{} sending asnyc login request", LOG_PREFIX);
    auto after = [ref = Ref<UsAuthenticationController>(this)] {
        if (!ref) return;
        Log::Info("{} login success? = {}", LOG_PREFIX, _pSignedIn());
        ref->FinishAttempt();
    };
    // The saved link alone is not enough, since the sign-in needs the access token of a live
    // Facebook login. A linked player who is logged out there falls through to the anonymous
    // sign-in, if that is allowed.
    if (_pHasLinkedToFacebook() && FacebookFacade::_pIsLoggedIn())
        return SignInWithFacebookAsync(FacebookFacade::_pAccessToken(), after);
    if (_useAnonymousSignIn) return SignInAnonymouslyAsync(after);
    // No sign-in applies, so the attempt still has to be closed by hand.
    after();
}

void UsAuthenticationController::FinishAttempt() {
    _attemptRunning = false;
    // Set for failure as well as success. Watch starts a failed start again only from FINISHED,
    // and whether the player is signed in must be asked through _pSignedIn.
    _currentState = InitialisationState::FINISHED;
    Log::Info("{}StartServicesAndAuthenticate complete - IsAuthorized: {}, IsExpired: {}, IsSignedIn: {}", LOG_PREFIX,
              Auth().IsAuthorized(), Auth().IsExpired(), Auth().IsSignedIn());
    // A name the player chose while the service could not be reached goes to it once signed in; one it already
    // holds sends nothing.
    if (_pActiveAndValid() && ControllerPlayerProfile::_pPlayerSetup())
        UpdatePlayerName(ControllerPlayerProfile::_pPlayerName());
}

void UsAuthenticationController::SignInWithFacebookAsync(const std::string& accessToken, std::function<void()> done) {
    _pInitialisationDebugMessage("SignInWithFacebookAsync");
    // The backend knows the social account by its id; the token goes with it.
    Auth().SignInWithSocial(
        FacebookFacade::_pUserId(), accessToken,
        [ref = Ref<UsAuthenticationController>(this), done](const CloudError& error) {
            if (!ref) return;
            // The player info is fetched whatever the sign-in gave, and the attempt stays open
            // until it is answered. The sign-in's error is captured because the branches below
            // report on the sign-in, not on this second request.
            Auth().GetPlayerInfo([ref, done, error](const CloudError&, const CloudPlayerInfo& info) {
                if (!ref) return;
                ref->_playerInfo = info;
                ref->_hasPlayerInfo = true;
                // The lack of an error is not taken as proof: the session must also say that it is
                // signed in.
                if (!error && _pSignedIn()) {
                    ref->_pInitialisationDebugMessage(std::nullopt);
                    Log::Info("{}SignIn with FB validation is successful.", LOG_PREFIX);
                } else if (!error) {
                    ref->_pInitialisationDebugMessage("SignInWithFacebookAsync failed");
                    // The order of the tests matters: an authentication error without a code is
                    // reported as (1), and only other kinds reach the test for an empty code.
                    Log::Info("{}SignIn with FB validation is UNsuccessful.", LOG_PREFIX);
                } else if (error.kind == CloudError::EKind::AUTHENTICATION) {
                    ref->_pInitialisationDebugMessage("SignInWithFacebookAsync exception (1)");
                    Log::Warning("{} SignIn with FB validation is UNsuccessful. {}", LOG_PREFIX, error.message);
                } else if (error.code.empty()) {
                    // No answer at all: the request failed on its way.
                    ref->_pInitialisationDebugMessage("SignInWithFacebookAsync exception(2)");
                    Log::Warning("{} SignIn with FB validation is UNsuccessful. {}", LOG_PREFIX, error.message);
                } else {
                    ref->_pInitialisationDebugMessage("SignInWithFacebookAsync exception (3)");
                    Log::Info("{} SignIn with FB validation is UNsuccessful. Reason unknown", LOG_PREFIX);
                }
                // Called after every outcome above, as it leads to FinishAttempt.
                if (done) done();
            });
        });
}

void UsAuthenticationController::SignInAnonymouslyAsync(std::function<void()> done) {
    _pInitialisationDebugMessage("SignInAnonymouslyAsync");
    Auth().SignInAnonymously([ref = Ref<UsAuthenticationController>(this), done](const CloudError& error) {
        if (!ref) return;
        if (!error) {
            ref->_pInitialisationDebugMessage(std::nullopt);
            Log::Info("{}Sign in anonymously succeeded", LOG_PREFIX);
        } else if (error.kind == CloudError::EKind::AUTHENTICATION) {
            Log::Error("{}Sign in anonymously excepted", LOG_PREFIX);
            Log::Error("{}{}", LOG_PREFIX, error.message);
            ref->_pInitialisationDebugMessage("SignInAnonymouslyAsync exception (1)");
        } else {
            Log::Warning("{}Sign in anonymously failed", LOG_PREFIX);
            Log::Warning("{}{}", LOG_PREFIX, error.message);
            ref->_pInitialisationDebugMessage("SignInAnonymouslyAsync exception (2)");
        }
        // Failure calls it too, since otherwise the attempt would never end and Watch could not
        // try again.
        if (done) done();
    });
}

void UsAuthenticationController::RegisterEventHandlers() {
    // The flag allows one set of subscriptions at a time; a second set would write every log line
    // twice.
    if (_handlersRegistered) return;
    _handlersRegistered = true;
    // The handlers capture nothing. The controller is passed as the subscriber, and
    // UnregisterEventHandlers uses it to find them again.
    Auth()._OnSignedIn().Subscribe(*this, [] {
        Log::Info("{}Sign In successful", LOG_PREFIX);
        Log::Info("{}PlayerID: {}", LOG_PREFIX, Auth().PlayerId());
    });
    Auth()._OnSignInFailed().Subscribe(*this, [](const CloudError& error) {
        Log::Warning("{}Sign In FAILED", LOG_PREFIX);
        Log::Warning("{}{}", LOG_PREFIX, error.message);
    });
    Auth()._OnSignedOut().Subscribe(*this, [] { Log::Info("{}signed out", LOG_PREFIX); });
    Auth()._OnExpired().Subscribe(*this,
                                  [] { Log::Info("{}session could not be refreshed and expired.", LOG_PREFIX); });
}

void UsAuthenticationController::UnregisterEventHandlers() {
    if (!_handlersRegistered) return;
    _handlersRegistered = false;
    Auth()._OnSignedIn().UnsubscribeAll(*this);
    Auth()._OnSignInFailed().UnsubscribeAll(*this);
    Auth()._OnSignedOut().UnsubscribeAll(*this);
    Auth()._OnExpired().UnsubscribeAll(*this);
}

void UsAuthenticationController::RefreshPresence() {
    // Presence belongs to the friends controller; when there is none, nothing is sent.
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::FRONT_END, true, true);
}

std::string UsAuthenticationController::GetAuthenticatedUserFbIdentity() const {
    // Empty until player info has been fetched, and also for a player without the saved link, even
    // if the info carries a social id.
    return _hasPlayerInfo && _pHasLinkedToFacebook() ? _playerInfo.socialId : std::string();
}
