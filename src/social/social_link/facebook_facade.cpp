/*
 * One set of process-wide statics holds the backend, the token and the cached profile and friends,
 * and the static methods work on it whether or not a scene component exists. The component
 * supplies the settings and the moments at which initialisation may start. `CheckInit` picks the
 * configured moment, `Initialise` installs the SDK backend and brings up the network, and an
 * existing session then goes through `HandleLoginResult` just like a fresh login. From there the
 * token is stored first, then the profile is fetched if wanted, then the friends, and last the
 * caller's callback runs.
 */
#include "social/social_link/facebook_facade.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "services/identity/user_tracking_facade.h"
#include "social/social_link/facebook_backend_sdk.h"

namespace {

struct Statics {
    Ref<FacebookFacade> instance;
    std::unique_ptr<IFacebookBackend> backend;
    // Unset means no list has been received; a set but empty vector means the player has no listed
    // friends.
    std::optional<std::vector<std::string>> _friends;
    std::string _accessToken;
    std::string _userId;
    JsonPtr _userInfo;
    bool subscribedToConsent = false;
};

// The local static is built on first use, so it is ready even if another static's initialiser
// calls in.
Statics& S() {
    static Statics statics;
    return statics;
}

IFacebookBackend* Backend() {
    return S().backend.get();
}

}  // namespace

FacebookFacade* FacebookFacade::_pInstance() {
    return S().instance.Get();
}

bool FacebookFacade::_pIsLoggedIn() {
    return Backend() && Backend()->_pIsLoggedIn();
}

const std::string& FacebookFacade::_pAccessToken() {
    return S()._accessToken;
}

const std::string& FacebookFacade::_pUserId() {
    return S()._userId;
}

bool FacebookFacade::_pIsUserInfoValid() {
    return S()._userInfo != nullptr;
}

std::string FacebookFacade::_pUserName() {
    return GetUserInfo("name", "no user");
}

bool FacebookFacade::_pIsFriendsListValid() {
    return S()._friends.has_value();
}

std::vector<std::string> FacebookFacade::_pFriendsList() {
    return S()._friends.value_or(std::vector<std::string>());
}

int FacebookFacade::_pFriendsCount() {
    // Gives 0 both for an empty list and for none; `_pIsFriendsListValid` tells them apart.
    return S()._friends ? static_cast<int>(S()._friends->size()) : 0;
}

std::string FacebookFacade::_pFriendsListCsv() {
    std::string csv;
    if (!S()._friends) return csv;
    // The comma goes before each id once the text has content, so ids 12 and 34 give "12,34" with
    // no trailing comma.
    for (const std::string& id : *S()._friends) csv += (csv.empty() ? "" : ",") + id;
    return csv;
}

std::vector<std::string> FacebookFacade::_pExtendedPermissions() {
    // Without a component the settings read as empty or false, so a login still works and asks for
    // no extra permissions.
    return _pInstance() ? _pInstance()->_extendedPermissions : std::vector<std::string>();
}

bool FacebookFacade::_pInitAdvertiserTrackingEnabled() {
    return _pInstance() && _pInstance()->_initAdvertiserTrackingEnabled;
}

bool FacebookFacade::_pGetUserInfoOnLogin() {
    return _pInstance() && _pInstance()->_getUserInfoOnLogin;
}

bool FacebookFacade::_pGetFriendsListOnLogin() {
    return _pInstance() && _pInstance()->_getFriendsListOnLogin;
}

void FacebookFacade::OnCreate() {
    // The first component wins. A second one destroys itself before touching the statics or
    // starting initialisation.
    if (_pInstance()) {
        Log::Error("[FacebookFacade] Singleton instance already exists");
        Destroy();
        return;
    }
    // Must come before `CheckInit`, which reads the configured `_initType` through the instance.
    S().instance = Ref<FacebookFacade>(this);
    Scenes::KeepAcrossScenes(Object());
    CheckInit(EInitializeType::AT_CREATION, {});
}

void FacebookFacade::OnStart() {
    CheckInit(EInitializeType::START, {});
}

void FacebookFacade::OnDestroy() {
    // A rejected duplicate also passes through here, and the comparison stops it from clearing the
    // first component's reference. The backend and the cached data stay in place.
    if (S().instance.Get() == this) S().instance = {};
}

void FacebookFacade::OnStartInitialising() {
    // Set before `CheckInit`, because a backend may complete inside the call; setting it
    // afterwards would overwrite FINISHED and leave start-up waiting.
    _initState = InitialisationState::INITIALISING;
    Ref<FacebookFacade> self(this);
    if (!CheckInit(EInitializeType::INIT_FACADE, [self] {
            // The reply may come later, so the reference is tested before the state is written.
            if (self) self->_initState = InitialisationState::FINISHED;
        }))
        _initState = InitialisationState::FINISHED;
}

void FacebookFacade::ManualInitialize(Callback onComplete) {
    // A refused call logs an error but still runs `onComplete`, so the caller can go on either
    // way.
    if (CheckInit(EInitializeType::MANUAL, onComplete)) return;
    Log::Error("[FacebookFacade] ManualInitialize: Invalid manual init");
    if (onComplete) onComplete();
}

bool FacebookFacade::CheckInit(EInitializeType point, Callback onComplete) {
    // An installed backend blocks each later attempt, which is how a backend set through
    // `InstallBackend` keeps the SDK one from replacing it. On a false return `onComplete` has not
    // been run, and the caller must finish by itself.
    if (Backend()) return false;
    // With no component the moment counts as MANUAL, so `ManualInitialize` works without one.
    const EInitializeType configured = _pInstance() ? _pInstance()->_initType : EInitializeType::MANUAL;
    if (point != configured) return false;
    Initialise(std::move(onComplete));
    return true;
}

bool FacebookFacade::InstallBackend(std::unique_ptr<IFacebookBackend> backend) {
    if (Backend()) {
        Log::Info("[FacebookFacade] InitFacade: Already initialized");
        return false;
    }
    if (!backend) {
        Log::Info("[FacebookFacade] InitFacade: Must specify backend");
        return false;
    }
    // The backend is stored first and then loads its own data; bringing up the network is a
    // separate step left to `Initialise`.
    S().backend = std::move(backend);
    S().backend->InitBackend();
    return true;
}

void FacebookFacade::Initialise(Callback onComplete) {
    InstallBackend(std::make_unique<FacebookBackend_FacebookSDK>());
    // Tracking is set before any login handling. A session that the SDK still holds from earlier
    // is then treated as a login with unset choices, so the component's settings decide what is
    // fetched.
    auto afterNetwork = [onComplete] {
        SetUpAdvertiserTracking();
        if (_pIsLoggedIn()) {
            HandleLoginResult({}, {}, onComplete);
            return;
        }
        if (onComplete) onComplete();
    };
    if (!Backend()) {
        Log::Info("[FacebookFacade] InitFacebook: No backend");
        afterNetwork();
        return;
    }
    Backend()->InitFacebook(afterNetwork);
}

void FacebookFacade::SetUpAdvertiserTracking() {
    if (!Backend()) {
        Log::Info("[FacebookFacade] InitAdvertiserTrackingEnabled: No backend");
        return;
    }
    // The component's setting counts only until the player's choice is known. With the setting
    // true and consent refused, false is sent.
    bool enabled = _pInitAdvertiserTrackingEnabled();
    if (UserTrackingFacade::_pIsUserConsentDetermined()) enabled = UserTrackingFacade::_pIsUserConsentGiven();
    // The flag keeps a repeated set-up from subscribing twice. The handler looks up the backend
    // when it fires instead of capturing it, so it follows a replaced backend and copes with none.
    if (!S().subscribedToConsent) {
        S().subscribedToConsent = true;
        UserTrackingFacade::_OnUserConsentStateChanged().Subscribe([] {
            if (!Backend()) {
                Log::Info("[FacebookFacade] OnUserConsentStateChanged: No backend");
                return;
            }
            Backend()->SetAdvertiserTrackingEnabled(UserTrackingFacade::_pIsUserConsentGiven());
        });
    }
    Backend()->SetAdvertiserTrackingEnabled(enabled);
}

void FacebookFacade::Login(Callback callback, std::optional<bool> isRefreshUserInfo,
                           std::optional<bool> isRefreshFriends) {
    if (!Backend()) {
        Log::Info("[FacebookFacade]  No backend");
        if (callback) callback();
        return;
    }
    Backend()->Login(_pExtendedPermissions(), [isRefreshUserInfo, isRefreshFriends, callback] {
        HandleLoginResult(isRefreshUserInfo, isRefreshFriends, callback);
    });
}

void FacebookFacade::HandleLoginResult(std::optional<bool> isRefreshUserInfo, std::optional<bool> isRefreshFriends,
                                       Callback callback) {
    // Taken before the callbacks run, so they already see the new token. A failed login clears
    // whatever was stored.
    S()._accessToken = _pIsLoggedIn() ? Backend()->_pAccessToken().value_or("") : std::string();
    if (!_pIsLoggedIn()) {
        if (callback) callback();
        return;
    }
    // A choice passed to `Login` beats the component's setting, and an unset one falls back to it.
    // `Login(cb, true)` with both settings false fetches the profile but not the friends.
    const bool userInfo = isRefreshUserInfo.value_or(_pGetUserInfoOnLogin());
    const bool friends = isRefreshFriends.value_or(_pGetFriendsListOnLogin());
    // The friends request is chained behind the profile request, so `callback` runs once, after
    // both have been answered, even if one of them failed.
    auto thenFriends = [friends, callback] {
        if (friends)
            RefreshFriends(callback);
        else if (callback)
            callback();
    };
    if (userInfo)
        RefreshUserInfo(thenFriends);
    else
        thenFriends();
}

void FacebookFacade::Logout() {
    if (!Backend()) {
        Log::Info("[FacebookFacade] No backend");
        return;
    }
    Backend()->Logout();
    // A token of a logged-out player signs nobody in.
    S()._accessToken.clear();
}

void FacebookFacade::Share(const std::string& name, const std::string& caption, const std::string& summary,
                           const std::string& url, const std::string& image, IFacebookBackend::Success callback) {
    if (!Backend()) {
        Log::Warning("Initialise Facebook facade before sharing.");
        if (callback) callback(false);
        return;
    }
    Backend()->Share(name, caption, summary, url, image, std::move(callback));
}

void FacebookFacade::Invite(const std::string& title, const std::string& message, IFacebookBackend::Success callback) {
    if (!Backend()) {
        Log::Warning("Initialise Facebook facade before inviting.");
        if (callback) callback(false);
        return;
    }
    Backend()->Invite(title, message, std::move(callback));
}

void FacebookFacade::RefreshUserInfo(Callback callback) {
    // Cleared before the request, so `_pIsUserInfoValid` is false until a good reply arrives, and
    // stays false after an error.
    S()._userInfo = nullptr;
    if (!Backend()) {
        Log::Info("[FacebookFacade] No backend");
        if (callback) callback();
        return;
    }
    Backend()->GetUserInfo([callback](const JsonNode& reply) {
        JsonPtr error = reply.IsObject() ? reply.Get("error") : nullptr;
        JsonPtr data = reply.IsObject() ? reply.Get("data") : nullptr;
        // The error is looked at first, so a reply carrying both keys counts as failed.
        if (error) {
            Log::Error("[FacebookFacade] {}", error->IsString() ? error->String() : std::string("error"));
        } else if (data) {
            S()._userInfo = data;
            JsonPtr id = data->IsObject() ? data->Get("id") : nullptr;
            S()._userId = id && id->IsString() ? id->String() : std::string();
        } else {
            Log::Warning("[FacebookFacade] Unexpected response data");
        }
        if (callback) callback();
    });
}

std::string FacebookFacade::GetUserInfo(const std::string& infoKey, const std::string& defaultValue) {
    // The default covers a missing profile, a missing key and a value that is not a string, so a
    // number under the key is not converted.
    if (!S()._userInfo || !S()._userInfo->IsObject()) return defaultValue;
    JsonPtr value = S()._userInfo->Get(infoKey);
    return value && value->IsString() ? value->String() : defaultValue;
}

void FacebookFacade::RefreshFriends(Callback callback) {
    // The old list goes before the request, so a failed refresh leaves no list instead of an
    // outdated one.
    S()._friends.reset();
    if (!Backend()) {
        Log::Info("[FacebookFacade] No backend");
        if (callback) callback();
        return;
    }
    Backend()->GetFriends([callback](const JsonNode& reply) {
        JsonPtr error = reply.IsObject() ? reply.Get("error") : nullptr;
        JsonPtr data = reply.IsObject() ? reply.Get("data") : nullptr;
        if (error) {
            Log::Error("[FacebookFacade] {}", error->IsString() ? error->String() : std::string("error"));
        } else if (!data) {
            Log::Info("[FacebookFacade] Unexpected response data");
        } else if (data->IsArray()) {
            // Gathered in a local vector and stored whole at the end. Entries that are not strings
            // are logged and left out, and an empty array still makes the list valid.
            std::vector<std::string> friends;
            for (size_t i = 0; i < data->Count(); ++i) {
                JsonPtr id = data->At(i);
                if (id && id->IsString())
                    friends.push_back(id->String());
                else
                    Log::Info("[FacebookFacade] Not adding friend[{}]", i);
            }
            S()._friends = std::move(friends);
        } else {
            Log::Info("[FacebookFacade] Unexpected friends data");
        }
        if (callback) callback();
    });
}

void FacebookFacade::SetAdvertiserTrackingEnabled(bool enabled) {
    if (!Backend()) {
        Log::Info("[FacebookFacade] No backend");
        return;
    }
    // The value holds until the consent next changes, when the subscribed handler sends the
    // consent's own value.
    Backend()->SetAdvertiserTrackingEnabled(enabled);
}

void FacebookFacade::ResetForTests() {
    // The component reference and the consent subscription flag are kept. The subscription itself
    // is still active, so clearing its flag would add a second handler at the next set-up.
    Statics& s = S();
    s.backend.reset();
    s._friends.reset();
    s._accessToken.clear();
    s._userId.clear();
    s._userInfo = nullptr;
}
