#pragma once
// A stand-in of our own for an outside social-network SDK: initialising, logging in and out, the access token,
// graph requests for the player's profile and friends, the feed-share, app-request and friend-finder dialogues and
// the advertiser-tracking flag. It starts logged out; a login signs in as the made-up account of this install,
// which has no friends. It proves nobody's identity, which is why a shared server refuses its tokens unless told
// otherwise. Every answer comes at once, through its callback; an empty error text means success.
//
//     SocialKit::Init([] { ... });
//     SocialKit::Login(SocialKit::LoginKind::READ, {"public_profile"}, [](const std::string& error) { ... });
#include "platform/base/json.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace SocialKit {

enum class LoginKind { READ, PUBLISH, LIMITED_TRACKING };
using Done = std::function<void(const std::string& error)>;

void Init(std::function<void()> done);
bool IsInitialized();
void ActivateApp();
// The account a login signs in as; by default one made up for this install.
void SetAccount(std::string id, std::string name);

void Login(LoginKind kind, const std::vector<std::string>& permissions, Done done);
void Logout();
bool IsLoggedIn();
LoginKind LastLoginKind();
std::optional<std::string> AccessToken();
void RefreshCurrentAccessToken(Done done);

// "me?fields=..." and "me/friends"; anything else answers an error.
void GraphGet(const std::string& path, std::function<void(const std::string& error, const JsonPtr& result)> done);

void FeedShare(const std::string& link, const std::string& name, const std::string& caption,
               const std::string& description, const std::string& picture, Done done);
void AppRequest(const std::string& message, const std::string& title, Done done);
void FriendFinder(Done done);

void SetAdvertiserTrackingEnabled(bool enabled);
bool AdvertiserTrackingEnabled();

// Back to not initialised and logged out; for tests.
void Reset();

}  // namespace SocialKit
