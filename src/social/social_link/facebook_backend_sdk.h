/*
 * Two implementations of IFacebookBackend give replies of one shape, so FacebookFacade can hold
 * either behind the same pointer. The SDK one has no fields and leaves the session to SocialKit,
 * while Fakebook keeps its users, friendships and current user itself. `InitBackend` has to run
 * before Fakebook's `Login`, which searches the users parsed there; `InstallBackend` in the facade
 * sees to that.
 */
#pragma once
// The social-network link's backends: the one over the network's SDK, and `Fakebook`, which answers the same calls
// from a JSON text of made-up users and friendships, for play and tests without the network.
#include "social/social_link/facebook_facade.h"

class FacebookBackend_FacebookSDK : public IFacebookBackend {
public:
    void InitBackend() override {}
    void InitFacebook(std::function<void()> onComplete) override;
    void Login(const std::vector<std::string>& extPerms, std::function<void()> callback) override;
    void Logout() override;
    bool _pIsLoggedIn() const override;
    std::optional<std::string> _pAccessToken() const override;
    void GetUserInfo(Reply callback) override;
    void GetFriends(Reply callback) override;
    void Share(const std::string& name, const std::string& caption, const std::string& summary, const std::string& url,
               const std::string& image, Success callback) override;
    void Invite(const std::string& title, const std::string& message, Success callback) override;
    void DoFriendFinder(Success callback);
    std::optional<std::string> OverrideProfilePicUrl(const std::string&, const std::string&, bool) override {
        return std::nullopt;
    }
    void SetAdvertiserTrackingEnabled(bool enabled) override;
};

class Fakebook : public IFacebookBackend {
public:
    struct User {
        std::string _id, _name, _picUrl;
    };
    // The pointers refer to elements of Fakebook's `_users` and own nothing.
    struct Friendship {
        const User* _userA = nullptr;
        const User* _userB = nullptr;
    };
    static constexpr const char* MAIL_DOMAIN = "fakebook.invalid";

    Fakebook(std::string initDataSrc, std::string username)
        : _initDataSrc(std::move(initDataSrc)), _username(std::move(username)) {}

    void InitBackend() override;
    // Completes at once, inside the call, so callers must have their own state ready before they
    // start it.
    void InitFacebook(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }
    void Login(const std::vector<std::string>& extPerms, std::function<void()> callback) override;
    void Logout() override { _currUser = nullptr; }
    bool _pIsLoggedIn() const override { return _currUser != nullptr; }
    // There is no token even when a user is logged in, so code must not take a missing token for a
    // logged-out player.
    std::optional<std::string> _pAccessToken() const override { return std::nullopt; }
    void GetUserInfo(Reply callback) override;
    void GetFriends(Reply callback) override;
    void Share(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
               Success callback) override {
        // Sharing is answered as a failure straight away, so a waiting caller still gets its
        // reply.
        if (callback) callback(false);
    }
    void Invite(const std::string&, const std::string&, Success callback) override {
        if (callback) callback(false);
    }
    std::optional<std::string> OverrideProfilePicUrl(const std::string& facebookId, const std::string& type,
                                                     bool isRedirect) override;
    void SetAdvertiserTrackingEnabled(bool) override {}

    const std::vector<User>& _pUsers() const { return _users; }

private:
    std::string _initDataSrc;
    // Matched against the users' names, not their ids, when `Login` runs.
    std::string _username;
    // Filled once, users before friendships, so the friendships' pointers stay good.
    std::vector<User> _users;
    std::vector<Friendship> _friendships;
    // Null means logged out. Otherwise it points into `_users`, so it has to be cleared before
    // that vector is refilled.
    const User* _currUser = nullptr;
};
