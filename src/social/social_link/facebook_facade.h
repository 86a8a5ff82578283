#pragma once
// The link to the social network, through a replaceable backend: initialising the network's SDK, logging the player
// in with the configured permissions, the access token, the player's profile record and the ids of the player's
// friends there, sharing a link, app invitations, and the advertiser-tracking flag kept equal to the player's
// tracking consent. The game's connect buttons are hidden; the sign-in reads the login and its token, and links the
// account through `Login`. The token is never written to the log or shown.
//
//     FacebookFacade::Login([] { ... }, /*isRefreshUserInfo=*/true, /*isRefreshFriends=*/true);
#include "core/startup/initialisation.h"
#include "platform/base/json.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IFacebookBackend {
public:
    using Reply = std::function<void(const JsonNode& reply)>;
    using Success = std::function<void(bool success)>;
    virtual ~IFacebookBackend() = default;

    virtual void InitBackend() = 0;
    virtual void InitFacebook(std::function<void()> onComplete) = 0;
    virtual void Login(const std::vector<std::string>& extPerms, std::function<void()> callback) = 0;
    virtual void Logout() = 0;
    virtual bool _pIsLoggedIn() const = 0;
    virtual std::optional<std::string> _pAccessToken() const = 0;
    // Replies are objects with "error" (a text) or "data".
    virtual void GetUserInfo(Reply callback) = 0;
    virtual void GetFriends(Reply callback) = 0;
    virtual void Share(const std::string& name, const std::string& caption, const std::string& summary,
                       const std::string& url, const std::string& image, Success callback) = 0;
    virtual void Invite(const std::string& title, const std::string& message, Success callback) = 0;
    virtual std::optional<std::string> OverrideProfilePicUrl(const std::string& facebookId, const std::string& type,
                                                             bool isRedirect) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

class FacebookFacade : public Component, public InitialisationProxy::ITarget {
public:
    QUIBBO_NESTED_ENUM(EInitializeType, int, AT_CREATION = 0, START = 1, MANUAL = 2, INIT_FACADE = 3)
    using Callback = std::function<void()>;

    // Set on the scene object.
    EInitializeType _initType = EInitializeType::START;
    std::vector<std::string> _extendedPermissions;
    bool _initAdvertiserTrackingEnabled = false;
    bool _getUserInfoOnLogin = false;
    bool _getFriendsListOnLogin = false;

    static FacebookFacade* _pInstance();
    static bool _pIsLoggedIn();
    static const std::string& _pAccessToken();
    static const std::string& _pUserId();
    static bool _pIsUserInfoValid();
    static std::string _pUserName();
    static bool _pIsFriendsListValid();
    static std::vector<std::string> _pFriendsList();
    static int _pFriendsCount();
    static std::string _pFriendsListCsv();
    static std::vector<std::string> _pExtendedPermissions();
    static bool _pInitAdvertiserTrackingEnabled();
    static bool _pGetUserInfoOnLogin();
    static bool _pGetFriendsListOnLogin();

    static void ManualInitialize(Callback onComplete);
    static void Login(Callback callback, std::optional<bool> isRefreshUserInfo = {},
                      std::optional<bool> isRefreshFriends = {});
    // Logs the player out and forgets the token, so that nothing signs in with it any more.
    static void Logout();
    static void Share(const std::string& name, const std::string& caption, const std::string& summary,
                      const std::string& url, const std::string& image, IFacebookBackend::Success callback);
    static void Invite(const std::string& title, const std::string& message, IFacebookBackend::Success callback);
    static void RefreshUserInfo(Callback callback);
    static std::string GetUserInfo(const std::string& infoKey, const std::string& defaultValue);
    static void RefreshFriends(Callback callback);
    static void SetAdvertiserTrackingEnabled(bool enabled);

    // Installs a backend in place of the SDK's (the offline one, say); false when one is installed already.
    static bool InstallBackend(std::unique_ptr<IFacebookBackend> backend);
    // Forgets the backend and everything it gave; for tests.
    static void ResetForTests();

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool CheckInit(EInitializeType point, Callback onComplete);
    static void Initialise(Callback onComplete);
    static void SetUpAdvertiserTracking();
    static void HandleLoginResult(std::optional<bool> isRefreshUserInfo, std::optional<bool> isRefreshFriends,
                                  Callback callback);

    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
