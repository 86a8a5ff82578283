// The social-network link: the offline backend's made-up users, the facade's login and refreshes over it and over
// the SDK stand-in, logging out, and the sign-in linking the player's account.
#include "app/drive/driver.h"
#include "platform/base/log.h"
#include "platform/vendor_kits/social/social_kit.h"
#include "services/identity/user_tracking_facade.h"
#include "social/sign_in/us_authentication_controller.h"
#include "social/social_link/facebook_backend_sdk.h"
#include "social/social_link/facebook_facade.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Every line the log says while it lives.
class LogLines {
public:
    // Hears only what is logged after construction, so tests create it just before the step they
    // watch. The listener holds this object's address, so the object must stay where it is until
    // the destructor removes the listener.
    LogLines() {
        _id = Log::AddListener([this](LogLevel, std::string_view message) { _lines.emplace_back(message); });
    }
    ~LogLines() { Log::RemoveListener(_id); }
    // Matches any part of a single line; text spread over two lines is not found.
    bool Contains(const std::string& text) const {
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    std::vector<std::string> _lines;
    int _id = 0;
};

// The gaps are deliberate test data: Cy has no picture and is not kept. Of the friendships, one
// names the unknown user 9 and one has no second user. What remains is Ann with Bob and Dee with
// Ann.
const char* kUsers = R"({"users":[{"id":"1","name":"Ann","pic":"a.png"},{"id":"2","name":"Bob","pic":"b.png"},
    {"id":"3","name":"Cy"},{"id":"4","name":"Dee","pic":"d.png"}],
    "friends":[{"userA":"1","userB":"2"},{"userA":"4","userB":"1"},{"userA":"1","userB":"9"},{"userA":"2"}]})";

// A backend whose friends reply holds what the test says.
class ScriptedBackend : public Fakebook {
public:
    ScriptedBackend() : Fakebook(kUsers, "ann") {}
    // Must be set before anything asks for friends, since GetFriends dereferences it; a login that
    // refreshes nothing leaves it unused.
    JsonPtr friendsReply;
    void GetFriends(Reply callback) override { callback(*friendsReply); }
};

class SocialLink : public ::testing::Test {
protected:
    // The facade and the kit keep static state that outlives a test, so both are reset before and
    // after each one.
    void SetUp() override {
        FacebookFacade::ResetForTests();
        SocialKit::Reset();
    }
    void TearDown() override {
        FacebookFacade::ResetForTests();
        SocialKit::Reset();
    }
};

}  // namespace

TEST_F(SocialLink, TheOfflineBackendKeepsOnlyWholeUsersAndFriendshipsBetweenKnownUsers) {
    Fakebook fakebook(kUsers, "ANN");
    // The users are read before the login, which then picks Ann by name; "ANN" finds her whatever
    // the case.
    fakebook.InitBackend();
    ASSERT_EQ(fakebook._pUsers().size(), 3u);
    EXPECT_FALSE(fakebook._pIsLoggedIn());
    fakebook.Login({}, {});
    ASSERT_TRUE(fakebook._pIsLoggedIn());
    std::string friends, info;
    fakebook.GetFriends([&](const JsonNode& reply) { friends = Json::Write(reply); });
    fakebook.GetUserInfo([&](const JsonNode& reply) { info = Json::Write(reply); });
    // Friendship counts in both directions: Dee's entry names Ann second, and "4" is still listed.
    EXPECT_EQ(friends, R"({"data":["2","4"]})");
    EXPECT_NE(info.find(R"("id":"1")"), std::string::npos);
    // The "?" tells an absent override from an empty one: the dropped user 3 gets an override that
    // is an empty address.
    EXPECT_EQ(fakebook.OverrideProfilePicUrl("4", "square", true).value_or("?"), "d.png");
    EXPECT_EQ(fakebook.OverrideProfilePicUrl("3", "square", true).value_or("?"), "");
    fakebook.Logout();
    // Logged out, the request is still answered, with an error object in place of the list.
    fakebook.GetFriends([&](const JsonNode& reply) { friends = Json::Write(reply); });
    EXPECT_EQ(friends, R"({"error":"no friends list"})");
}

TEST_F(SocialLink, ALoginRefreshesOnlyWhatItIsAskedToAndFriendsRepliesKeepTheirTexts) {
    auto backend = std::make_unique<ScriptedBackend>();
    // The facade takes ownership of the backend, so this raw pointer is for changing the reply
    // later and is good only while the facade holds it.
    ScriptedBackend* scripted = backend.get();
    ASSERT_TRUE(FacebookFacade::InstallBackend(std::move(backend)));
    // One backend is already installed, so a second is refused.
    EXPECT_FALSE(FacebookFacade::InstallBackend(std::make_unique<Fakebook>("", "")));
    int called = 0;
    // Without the two flags the login fetches neither the user's details nor the friends, and both
    // stay invalid.
    FacebookFacade::Login([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(FacebookFacade::_pIsLoggedIn());
    EXPECT_FALSE(FacebookFacade::_pIsUserInfoValid());
    EXPECT_FALSE(FacebookFacade::_pIsFriendsListValid());

    // The 7 at index 1 is not a text, so it is skipped and logged by index, while the entries
    // around it are kept: "2,4".
    scripted->friendsReply = Json::Parse(R"({"data":["2",7,"4"]})");
    LogLines log;
    FacebookFacade::Login([&] { ++called; }, true, true);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(FacebookFacade::_pUserName(), "Ann");
    EXPECT_EQ(FacebookFacade::_pUserId(), "1");
    EXPECT_EQ(FacebookFacade::_pFriendsListCsv(), "2,4");
    EXPECT_TRUE(log.Contains("[FacebookFacade] Not adding friend[1]"));
    // Here data is an object and not an array. The list that was valid a moment ago must become
    // invalid.
    scripted->friendsReply = Json::Parse(R"({"data":{"2":true}})");
    FacebookFacade::RefreshFriends({});
    EXPECT_FALSE(FacebookFacade::_pIsFriendsListValid());
}

TEST_F(SocialLink, TheSdkLoginKindFollowsThePermissionsAndLoggingOutForgetsTheToken) {
    ASSERT_TRUE(FacebookFacade::InstallBackend(std::make_unique<FacebookBackend_FacebookSDK>()));
    bool done = false;
    SocialKit::Init({});
    // A separate backend object is called directly, because the facade's Login takes no
    // permissions in these tests. The kind of login is then read from the kit, which both share.
    FacebookBackend_FacebookSDK sdk;
    // The gaming permission decides even beside a publishing one. Publishing alone gives PUBLISH,
    // and a plain profile gives READ.
    sdk.Login({"publish_actions", "gaming_profile"}, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(SocialKit::LastLoginKind(), SocialKit::LoginKind::LIMITED_TRACKING);
    sdk.Login({"publish_actions"}, {});
    EXPECT_EQ(SocialKit::LastLoginKind(), SocialKit::LoginKind::PUBLISH);
    sdk.Login({"public_profile"}, {});
    EXPECT_EQ(SocialKit::LastLoginKind(), SocialKit::LoginKind::READ);

    LogLines log;
    FacebookFacade::Login({}, true, true);
    // The token must not be empty, or searching the log for it would say nothing about a leak.
    ASSERT_FALSE(FacebookFacade::_pAccessToken().empty());
    const std::string token = FacebookFacade::_pAccessToken();
    EXPECT_FALSE(log.Contains(token));
    // No friends is still a valid answer: the count is 0 and the list is valid.
    EXPECT_EQ(FacebookFacade::_pFriendsCount(), 0);
    EXPECT_TRUE(FacebookFacade::_pIsFriendsListValid());
    FacebookFacade::Logout();
    EXPECT_FALSE(FacebookFacade::_pIsLoggedIn());
    EXPECT_TRUE(FacebookFacade::_pAccessToken().empty());
}

TEST_F(SocialLink, ThePlayersAccountLinksToTheSocialNetworkAndTheFlagIsKept) {
    TempFolder folder;
    AppOptions options;
    options.data = folder.Path();
    options.seed = 2;
    Driver driver(options);
    // The player has to be signed in before an account can be linked, so the game runs first and
    // the sign-in is asserted.
    driver.Command("run 3");
    ASSERT_TRUE(UsAuthenticationController::_pActiveAndValid());
    EXPECT_FALSE(UsAuthenticationController::_pHasLinkedToFacebook());
    LogLines log;
    // The test does not log in to the network itself; the request brings about that login as well
    // as the link, and both need the game to run.
    UsAuthenticationController::_pInstance()->RequestFacebookLink();
    driver.Command("run 1");
    EXPECT_TRUE(FacebookFacade::_pIsLoggedIn());
    EXPECT_TRUE(UsAuthenticationController::_pHasLinkedToFacebook());
    // The identity stored with the account must be the one the facade logged in with, not merely
    // some identity.
    EXPECT_EQ(UsAuthenticationController::_pInstance()->GetAuthenticatedUserFbIdentity(), FacebookFacade::_pUserId());
    EXPECT_TRUE(log.Contains("[UsAuthenticationController] Link is successful."));
    EXPECT_FALSE(log.Contains(FacebookFacade::_pAccessToken()));
    // Consent answered later turns the advertiser-tracking flag on.
    UserTrackingFacade::SetUserConsentGiven();
    EXPECT_TRUE(SocialKit::AdvertiserTrackingEnabled());
}
