/*
 * One process-wide state record answers every call here, and callbacks run inside the call itself,
 * before it returns. Login needs Init first; the token, graph and dialogue calls then depend only
 * on the logged-in flag. Initialising, activating and resetting also reach into the app events
 * kit.
 */
#include "platform/vendor_kits/social/social_kit.h"

#include "platform/vendor_kits/analytics/app_events_kit.h"

#include <random>

#include <fmt/format.h>

namespace {

struct State {
    bool initialized = false;
    bool loggedIn = false;
    bool tracking = false;
    SocialKit::LoginKind kind = SocialKit::LoginKind::READ;
    std::string id;
    std::string name = "Quibbo Player";
    std::string token;
};

State& S() {
    static State state;
    return state;
}

// Random text, from the system's source rather than the game's generator, whose draws peers share.
std::string RandomHex(int words) {
    std::random_device device;
    std::string text;
    // Padding to eight digits keeps leading zeros, so 2 words give 16 characters and 4 give 32.
    for (int i = 0; i < words; ++i) text += fmt::format("{:08x}", device());
    return text;
}

}  // namespace

namespace SocialKit {

void Init(std::function<void()> done) {
    S().initialized = true;
    // Both steps come before the callback, so a login made from inside `done` already passes the
    // initialised check.
    AppEventsKit::MarkInitialised();
    if (done) done();
}

bool IsInitialized() {
    return S().initialized;
}

void ActivateApp() {
    AppEventsKit::LogAppEvent("fb_mobile_activate_app");
}

void SetAccount(std::string id, std::string name) {
    S().id = std::move(id);
    S().name = std::move(name);
}

void Login(LoginKind kind, const std::vector<std::string>& /*permissions*/, Done done) {
    if (!S().initialized) {
        if (done) done("not initialised");
        return;
    }
    // An id that was set, or made by an earlier login, is kept: logging out and in again gives the
    // same account with a new token.
    if (S().id.empty()) S().id = RandomHex(2);
    S().kind = kind;
    S().loggedIn = true;
    S().token = RandomHex(4);
    if (done) done("");
}

void Logout() {
    S().loggedIn = false;
    S().token.clear();
}

bool IsLoggedIn() {
    return S().loggedIn;
}

LoginKind LastLoginKind() {
    return S().kind;
}

std::optional<std::string> AccessToken() {
    if (!S().loggedIn) return std::nullopt;
    return S().token;
}

void RefreshCurrentAccessToken(Done done) {
    // The token text stays as it is; only a login draws a new one.
    if (done) done(S().loggedIn ? "" : "no access token");
}

void GraphGet(const std::string& path, std::function<void(const std::string&, const JsonPtr&)> done) {
    if (!done) return;
    if (!S().loggedIn) return done("not logged in", nullptr);
    JsonPtr result = JsonNode::MakeObject();
    // The field list after the prefix is not read: every such request gets all four properties.
    if (path.starts_with("me?fields=")) {
        result->Set("id", JsonNode::Make(S().id));
        result->Set("name", JsonNode::Make(S().name));
        // The name splits at its first blank: "Quibbo Player" gives "Quibbo" and "Player". With no
        // blank, npos makes substr take the whole name, and the last name is empty.
        const size_t blank = S().name.find(' ');
        result->Set("first_name", JsonNode::Make(S().name.substr(0, blank)));
        result->Set("last_name", JsonNode::Make(blank == std::string::npos ? "" : S().name.substr(blank + 1)));
        return done("", result);
    }
    if (path == "me/friends") {
        result->Set("data", JsonNode::MakeArray());
        return done("", result);
    }
    done("unknown path", nullptr);
}

void FeedShare(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
               Done done) {
    if (done) done(S().loggedIn ? "" : "not logged in");
}

void AppRequest(const std::string&, const std::string&, Done done) {
    if (done) done(S().loggedIn ? "" : "not logged in");
}

void FriendFinder(Done done) {
    if (done) done(S().loggedIn ? "" : "not logged in");
}

void SetAdvertiserTrackingEnabled(bool enabled) {
    S().tracking = enabled;
}

bool AdvertiserTrackingEnabled() {
    return S().tracking;
}

void Reset() {
    // The account id goes too, so the next login makes up a new one unless one is set.
    S() = State{};
    AppEventsKit::Reset();
}

}  // namespace SocialKit
