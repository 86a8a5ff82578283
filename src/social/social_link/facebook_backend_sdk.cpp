/*
 * Two backends turn calls into answers through callbacks. The first passes login, sharing and
 * profile requests to SocialKit and reshapes the graph results into replies holding either "error"
 * or "data". The second parses a JSON text into users and friendship pairs in `InitBackend`, picks
 * the current user in `Login`, and answers from those lists before the call returns. A failure is
 * passed on through the callback rather than thrown, and a callback is tested before use because
 * calling an empty std::function throws.
 */
#include "social/social_link/facebook_backend_sdk.h"

#include "platform/base/log.h"
#include "platform/vendor_kits/social/social_kit.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kPrefix = "[FacebookBackend_FacebookSDK] ";

// An empty error is success; any other is logged and the reply counts as failed.
bool CheckResultForErrors(const std::string& error) {
    if (error.empty()) return true;
    Log::Error("{}CheckResultForErrors: Error found:\n{}", kPrefix, error);
    return false;
}

JsonPtr ErrorReply(const std::string& error) {
    JsonPtr reply = JsonNode::MakeObject();
    reply->Set("error", JsonNode::Make(error));
    return reply;
}

JsonPtr DataReply(JsonPtr data) {
    JsonPtr reply = JsonNode::MakeObject();
    reply->Set("data", std::move(data));
    return reply;
}

// Works byte by byte. The lambda takes an unsigned char because std::tolower is undefined for
// negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void FacebookBackend_FacebookSDK::InitFacebook(std::function<void()> onComplete) {
    // Each way out runs `onComplete` once: after a failed initialisation, with nobody logged in,
    // or after the token refresh. A start-up step waiting on it would hang if a new branch forgot
    // the call.
    SocialKit::Init([onComplete] {
        if (!SocialKit::IsInitialized()) {
            if (onComplete) onComplete();
            return;
        }
        SocialKit::ActivateApp();
        if (!SocialKit::IsLoggedIn()) {
            if (onComplete) onComplete();
            return;
        }
        SocialKit::RefreshCurrentAccessToken([onComplete](const std::string& error) {
            // The result is dropped on purpose of the flow: a failed refresh is logged, yet
            // initialisation still completes.
            CheckResultForErrors(error);
            if (onComplete) onComplete();
        });
    });
}

void FacebookBackend_FacebookSDK::Login(const std::vector<std::string>& extPerms, std::function<void()> callback) {
    if (!SocialKit::IsInitialized()) {
        if (callback) callback();
        return;
    }
    auto any = [&](auto test) { return std::any_of(extPerms.begin(), extPerms.end(), test); };
    // The tests run in order, so the "gaming_" prefix wins over "publish". For example
    // {"gaming_x", "publish_y"} gives LIMITED_TRACKING, {"email", "publish_y"} gives PUBLISH, and
    // an empty list gives READ because any_of finds nothing in it.
    const SocialKit::LoginKind kind = any([](const std::string& p) { return p.starts_with("gaming_"); })
                                          ? SocialKit::LoginKind::LIMITED_TRACKING
                                      : any([](const std::string& p) { return p.find("publish") != std::string::npos; })
                                          ? SocialKit::LoginKind::PUBLISH
                                          : SocialKit::LoginKind::READ;
    // The callback carries no result, so a failed login completes like a good one and the caller
    // has to ask `_pIsLoggedIn` afterwards.
    SocialKit::Login(kind, extPerms, [callback](const std::string& error) {
        CheckResultForErrors(error);
        if (callback) callback();
    });
}

void FacebookBackend_FacebookSDK::Logout() {
    SocialKit::Logout();
}

bool FacebookBackend_FacebookSDK::_pIsLoggedIn() const {
    return SocialKit::IsLoggedIn();
}

std::optional<std::string> FacebookBackend_FacebookSDK::_pAccessToken() const {
    return SocialKit::AccessToken();
}

void FacebookBackend_FacebookSDK::GetUserInfo(Reply callback) {
    SocialKit::GraphGet("me?fields=id,name,first_name,last_name,email",
                        [callback](const std::string& error, const JsonPtr& result) {
                            if (!callback) return;
                            // A missing result counts as a failure even when the error text is
                            // empty; "no result" then stands in, so the receiver still finds an
                            // error to report.
                            if (!CheckResultForErrors(error) || !result) {
                                callback(*ErrorReply(error.empty() ? "no result" : error));
                                return;
                            }
                            JsonPtr data = JsonNode::MakeObject();
                            for (const char* key : {"id", "name", "first_name", "last_name"}) {
                                JsonPtr value = result->Get(key);
                                // A field that is missing or not a string gets a default text, so
                                // these four keys are present in each successful reply.
                                data->Set(key, JsonNode::Make(value && value->IsString() ? value->String() : ""));
                            }
                            // Unlike the four keys above, the email is left out when the network
                            // gives none, so readers need a default for it.
                            if (JsonPtr email = result->Get("email"); email && email->IsString())
                                data->Set("email", email);
                            // The reply is a temporary that lives until the callback returns. A
                            // callback that wants to keep part of it must hold a JsonPtr, as
                            // `RefreshUserInfo` does with "data".
                            callback(*DataReply(data));
                        });
}

void FacebookBackend_FacebookSDK::GetFriends(Reply callback) {
    SocialKit::GraphGet("me/friends", [callback](const std::string& error, const JsonPtr& result) {
        if (!callback) return;
        if (!CheckResultForErrors(error) || !result) {
            callback(*ErrorReply(error.empty() ? "no result" : error));
            return;
        }
        // Starts as an empty array, so a result without a "data" list is answered as zero friends,
        // not as an error. Elements without a non-empty string id are skipped one by one: ids "7",
        // 8 and "9" give ["7", "9"].
        JsonPtr ids = JsonNode::MakeArray();
        if (JsonPtr list = result->Get("data"); list && list->IsArray())
            for (const JsonPtr& element : list->Elements())
                if (element && element->IsObject())
                    if (JsonPtr id = element->Get("id"); id && id->IsString() && !id->String().empty()) ids->Add(id);
        callback(*DataReply(ids));
    });
}

void FacebookBackend_FacebookSDK::Share(const std::string& name, const std::string& caption, const std::string& summary,
                                        const std::string& url, const std::string& image, Success callback) {
    if (!SocialKit::IsInitialized()) {
        if (callback) callback(false);
        return;
    }
    // FeedShare takes the url first, while this method takes it fourth. All five are strings, so
    // the compiler would not notice a swap.
    SocialKit::FeedShare(url, name, caption, summary, image, [callback](const std::string& error) {
        if (!error.empty()) Log::Error("{}Share.OnResult: Error: {}", kPrefix, error);
        if (callback) callback(error.empty());
    });
}

void FacebookBackend_FacebookSDK::Invite(const std::string& title, const std::string& message, Success callback) {
    if (!SocialKit::IsInitialized()) {
        if (callback) callback(false);
        return;
    }
    // AppRequest takes the message before the title, the reverse of this method's own order.
    SocialKit::AppRequest(message, title, [callback](const std::string& error) {
        if (!error.empty()) Log::Error("{}DoAppRequest.OnResult: Error: {}", kPrefix, error);
        if (callback) callback(error.empty());
    });
}

void FacebookBackend_FacebookSDK::DoFriendFinder(Success callback) {
    SocialKit::FriendFinder([callback](const std::string& error) {
        if (!error.empty()) Log::Error("{}DoFriendFinder.OnResult: Error: {}", kPrefix, error);
        if (callback) callback(error.empty());
    });
}

void FacebookBackend_FacebookSDK::SetAdvertiserTrackingEnabled(bool enabled) {
    SocialKit::SetAdvertiserTrackingEnabled(enabled);
}

// --- The offline backend ---

void Fakebook::InitBackend() {
    // Friendships and `_currUser` point into `_users`, so all three are dropped together before
    // anything is parsed. An empty or unparsable text then leaves a working backend with no users.
    _users.clear();
    _friendships.clear();
    _currUser = nullptr;
    if (_initDataSrc.empty()) return;
    JsonPtr root = Json::Parse(_initDataSrc);
    if (!root || !root->IsObject()) return;
    auto text = [](const JsonPtr& node, std::string_view key) -> const std::string* {
        JsonPtr value = node->Get(key);
        return value && value->IsString() ? &value->String() : nullptr;
    };
    if (JsonPtr users = root->Get("users"); users && users->IsArray())
        for (const JsonPtr& user : users->Elements()) {
            if (!user || !user->IsObject()) continue;
            const std::string* id = text(user, "id");
            const std::string* name = text(user, "name");
            const std::string* pic = text(user, "pic");
            // All three texts are required; a user lacking one is skipped, and friendships naming
            // that user are dropped further down.
            if (id && name && pic) _users.push_back({*id, *name, *pic});
        }
    // Hands out addresses of elements in `_users`, so it may run only once that vector has stopped
    // growing: a later push_back could move the elements. With a repeated id the first user wins.
    auto find = [this](const std::string& id) -> const User* {
        for (const User& user : _users)
            if (user._id == id) return &user;
        return nullptr;
    };
    if (JsonPtr friends = root->Get("friends"); friends && friends->IsArray())
        for (const JsonPtr& pair : friends->Elements()) {
            if (!pair || !pair->IsObject()) continue;
            const std::string* a = text(pair, "userA");
            const std::string* b = text(pair, "userB");
            const User* userA = a ? find(*a) : nullptr;
            const User* userB = b ? find(*b) : nullptr;
            // Both ends must be known users, which lets `GetFriends` follow the two pointers
            // without testing them.
            if (userA && userB) _friendships.push_back({userA, userB});
        }
}

void Fakebook::Login(const std::vector<std::string>&, std::function<void()> callback) {
    // With no configured name the current user stays as it was. Otherwise it is cleared first, so
    // a name that matches nobody ends logged out.
    if (!_username.empty()) {
        _currUser = nullptr;
        for (const User& user : _users)
            if (Lower(user._name) == Lower(_username)) {
                _currUser = &user;
                break;
            }
    }
    if (callback) callback();
}

void Fakebook::GetUserInfo(Reply callback) {
    if (!callback) return;
    if (!_currUser) {
        callback(*ErrorReply("no user info"));
        return;
    }
    JsonPtr data = JsonNode::MakeObject();
    data->Set("id", JsonNode::Make(_currUser->_id));
    data->Set("name", JsonNode::Make(_currUser->_name));
    data->Set("first_name", JsonNode::Make(_currUser->_name));
    data->Set("last_name", JsonNode::Make(""));
    data->Set("email", JsonNode::Make(_currUser->_name + "@" + MAIL_DOMAIN));
    callback(*DataReply(data));
}

void Fakebook::GetFriends(Reply callback) {
    if (!callback) return;
    if (!_currUser) {
        callback(*ErrorReply("no friends list"));
        return;
    }
    JsonPtr ids = JsonNode::MakeArray();
    // A friendship has no direction, so both ends are checked. With pairs (A, B) and (C, A) and A
    // logged in, the ids are B's and C's. Comparing addresses is enough because the pointers all
    // lead into `_users`.
    for (const Friendship& pair : _friendships) {
        if (pair._userA == _currUser)
            ids->Add(JsonNode::Make(pair._userB->_id));
        else if (pair._userB == _currUser)
            ids->Add(JsonNode::Make(pair._userA->_id));
    }
    callback(*DataReply(ids));
}

std::optional<std::string> Fakebook::OverrideProfilePicUrl(const std::string& facebookId, const std::string&,
                                                           bool isRedirect) {
    if (!isRedirect) Log::Warning("Fake Facebook implementation does not support 'no profile picture redirect'!");
    for (const User& user : _users)
        if (user._id == facebookId) return user._picUrl;
    // An unknown id still yields a string, not nullopt as the SDK backend returns.
    return std::string();
}
