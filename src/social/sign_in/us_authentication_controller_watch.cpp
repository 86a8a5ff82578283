// The controller's per-frame watch over the session and the network, and the requests it makes for the profile:
// renaming the player and linking the social network.
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "services/time/internet_check_facade.h"
#include "social/sign_in/us_authentication_controller.h"

#include <algorithm>
#include <cctype>
#include "social/social_link/facebook_facade.h"

namespace {

CloudAuthentication& Auth() {
    return CloudAuthentication::Instance();
}

std::string Upper(std::string text) {
    // The byte is taken as unsigned because toupper is undefined for negative values other than
    // EOF, which a plain char can give.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

void UsAuthenticationController::OnUpdate() {
    Watch();
}

void UsAuthenticationController::Watch() {
    // Unscaled time keeps the checks running at the same pace when the game's time is slowed or
    // stopped.
    const float delta = Time::UnscaledDelta();
    if (!_servicesInitialized) {
        // A failed start is tried again while the backend answers, not only when the old session comes back.
        _retryTimer += delta;
        // A session that is authorised again is taken up at once; otherwise the retry waits for
        // the interval.
        const bool due = Auth().IsAuthorized() || _retryTimer > CHECK_VALIDITY_INTERVAL;
        if (_currentState == InitialisationState::FINISHED && !_attemptRunning && !_waitingForInternet && due &&
            InternetCheckFacade::_pIsOnline()) {
            _retryTimer = 0;
            Log::Info("{} attempting RE-authenticaiton", LOG_PREFIX);
            _currentState = InitialisationState::INITIALISING;
            StartServicesAndAuthenticate();
        }
    } else {
        _checkValidityTimer += delta;
        // With frames of 0.5 s the timer stands at exactly 4 after eight frames, which is not
        // enough; the check runs on the ninth at 4.5, and the timer restarts from 0.
        if (_checkValidityTimer > CHECK_VALIDITY_INTERVAL) {
            _checkValidityTimer = 0;
            if (Auth().IsExpired() || !Auth().IsAuthorized()) {
                // From the next frame this sends Watch into the branch above, which initialises
                // the services anew. Until then the player is not active and valid.
                _servicesInitialized = false;
                UnregisterEventHandlers();
                Log::Warning("{} authentication has expired or lost. Expired: {}, Authorised: {}", LOG_PREFIX,
                             Auth().IsExpired(), Auth().IsAuthorized());
            } else if (!Auth().IsSignedIn() && _useAnonymousSignIn && !_attemptRunning && !_waitingForInternet) {
                // A sign-in that failed is tried again on the same interval.
                StartServicesAndAuthenticate();
            }
        }
    }
    if (!_waitingForInternet) {
        _checkNoInternetTimer += delta;
        if (_checkNoInternetTimer > CHECK_NO_INTERNET_INTERVAL) {
            _checkNoInternetTimer = 0;
            if (!InternetCheckFacade::_pIsOnline()) {
                Log::Warning("{} internet has been lost, authentication invalidated.", LOG_PREFIX);
                // This alone makes the player id and name read "INVALID". The services stay
                // initialised, so the return of the connection needs only the sign-in part.
                _waitingForInternet = true;
            }
        }
    } else if (InternetCheckFacade::_pIsOnline()) {
        Log::Warning("{} internet has been restored, attempting re-init", LOG_PREFIX);
        // Cleared before the call, because StartServicesAndAuthenticate sets it again if the
        // connection has gone once more.
        _waitingForInternet = false;
        StartServicesAndAuthenticate();
    }
}

void UsAuthenticationController::UpdatePlayerName(const std::string& name) {
    if (!_pActiveAndValid()) return;
    const std::string upper = Upper(name);
    const std::string& current = Auth().PlayerName();
    const size_t hash = current.find('#');
    // The backend's name carries a suffix after '#'. With "FOX#1234" held and "fox" asked for,
    // hash is 3 and "FOX" matches, so nothing is sent. A name without '#', or with nothing before
    // it, always leads to a request.
    if (!current.empty() && hash != std::string::npos && hash > 0 && current.substr(0, hash) == upper) return;
    // Stays set over both requests, the rename and the fetch of the player info that follows it.
    Statics().isUpdatingPlayerName = true;
    Log::Info("{}Request to update player name to: {}", LOG_PREFIX, upper);
    Auth().UpdatePlayerName(upper, [ref = Ref<UsAuthenticationController>(this), upper](const CloudError& error) {
        if (error) {
            Statics().isUpdatingPlayerName = false;
            Log::Error("{}Failed To Update Name: {}", LOG_PREFIX, error.message);
            return;
        }
        Auth().GetPlayerInfo([ref, upper](const CloudError&, const CloudPlayerInfo& info) {
            // The flag is static and outlives the controller, so it is cleared before the Ref is
            // tested; the other order would leave it set for good when the controller is gone.
            Statics().isUpdatingPlayerName = false;
            if (!ref) return;
            ref->_playerInfo = info;
            ref->_hasPlayerInfo = true;
            ref->RefreshPresence();
            Log::Info("{}Name Update Success", LOG_PREFIX);
            // Raised last, so listeners find the new info stored and the updating flag down. They
            // get the name in capitals, without the backend's suffix.
            _OnPlayerNameUpdated().Raise(upper);
        });
    });
}

void UsAuthenticationController::RequestFacebookLink() {
    if (!_pActiveAndValid()) {
        Log::Info("{}Cant attempt Facebook link while not already online and authemticated.", LOG_PREFIX);
        return;
    }
    if (_pHasLinkedToFacebook()) return;
    Log::Info("{}Attempting FaceBook link", LOG_PREFIX);
    FacebookFacade::Login(
        [ref = Ref<UsAuthenticationController>(this)] {
            if (!ref) return;
            ref->LinkWithFacebookAsync(FacebookFacade::_pAccessToken(), [ref](bool linked) {
                if (!ref) return;
                if (linked) {
                    Log::Info("{}Link is successful.", LOG_PREFIX);
                    // Saved so that later attempts in SignInStep choose the Facebook sign-in.
                    _pHasLinkedToFacebook(true);
                }
                // The info is fetched again after a failed link too, so it is renewed either way.
                Auth().GetPlayerInfo([ref](const CloudError&, const CloudPlayerInfo& info) {
                    if (!ref) return;
                    ref->_playerInfo = info;
                    ref->_hasPlayerInfo = true;
                    ref->RefreshPresence();
                });
            });
        },
        true, true);
}

void UsAuthenticationController::LinkWithFacebookAsync(const std::string& accessToken, std::function<void(bool)> done) {
    // Asked again because the session may have been lost while the player was in the Facebook
    // login.
    if (!_pActiveAndValid()) {
        Log::Info("{}Cant attempt Facebook link while not already online and authemticated.", LOG_PREFIX);
        if (done) done(false);
        return;
    }
    Auth().LinkWithSocial(FacebookFacade::_pUserId(), accessToken, [done](const CloudError& error) {
        if (!error) {
            if (done) done(true);
            return;
        }
        if (error.kind == CloudError::EKind::AUTHENTICATION && error.code == CloudAuthentication::ALREADY_LINKED) {
            Log::Error("This user is already linked with another account. Log in instead.");
            // Reported as linked although this request linked nothing: the caller then saves the
            // link, and a later attempt signs in with the Facebook account if it is logged in.
            if (done) done(true);
            return;
        }
        Log::Error("{}{}", LOG_PREFIX, error.message);
        if (done) done(false);
    });
}
