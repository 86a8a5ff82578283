// The lobby's invitation list against the game's own backend, with three other players who befriend this one:
// online friends first, the offline ones dimmed and without an invite button, a tick that a second press takes
// back and a sent invitation keeps, a friend in a lobby or of another version not invitable, the search, and the line
// an empty list shows.
#include "app/drive/driver.h"
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"
#include "multiplayer/screens/mp_friend_list.h"
#include "platform/base/json.h"
#include "platform/http/http.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/friends/friend_messages.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/temp_folder.h"
#include "ui/screens/screen_facade.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class FriendInvitationList : public WholeGameTest {
protected:
    FriendInvitationList() : WholeGameTest(4) {}

    // A request of another player, signed with that player's token and answered through the game's frames.
    JsonPtr Call(const std::string& token, const std::string& method, const std::string& path,
                 const std::string& body = "") {
        HttpRequest request{.url = "local://backend/" + path, .method = method, .body = body};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        if (!body.empty()) request.headers.emplace_back("Content-Type", "application/json");
        JsonPtr reply;
        bool done = false;
        HttpTransfer transfer = Http::Send(request, [&](const HttpResponse& response) {
            reply = Json::Parse(response.body);
            done = true;
        });
        for (int i = 0; i < 60 && !done; ++i) driver.Command("run 0.0167");
        driver.Command("run 0.1");
        return reply;
    }
    // Another player signs up, takes a name and asks to be this player's friend, who accepts.
    void Befriend(const std::string& name) {
        JsonPtr made = Call("", "POST", "api/auth/anonymous");
        const std::string token = made->Get("token")->String();
        Call(token, "POST", "api/auth/name", R"({"name":")" + name + R"("})");
        Call(token, "POST", "api/friends/add", R"({"id":")" + UsAuthenticationController::_pPlayerID() + R"("})");
        tokens[name] = token;
        ids[name] = made->Get("player")->Get("id")->String();
        VornFriendsManager::_pInstance()->AcceptInvite(ids[name]);
        driver.Command("run 1");
    }
    void Presence(const std::string& name, int activity, std::string versions) {
        // The versions are a JSON text of their own, carried inside a string.
        for (size_t at = versions.find('"'); at != std::string::npos; at = versions.find('"', at + 2))
            versions.replace(at, 1, "\\\"");
        Call(tokens[name], "POST", "api/presence",
             R"({"availability":"online","activity":{"_pActivity":)" + std::to_string(activity) +
                 R"(,"_pIdAvatar":"AV_FOX","_pDataVersions":")" + versions + R"("}})");
        driver.Command("run 0.5");
    }
    MpFriendListItem* Row(const std::string& name) {
        for (MpFriendListItem* item : List()._pItems())
            if (item->_pPlayerName().starts_with(name + "#")) return item;
        return nullptr;
    }
    MpFriendList& List() {
        return *ScreenPopupInviteFriendsToLobby::_pInstance()->Object().GetComponentInChildren<MpFriendList>(true);
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (MpFriendListItem* item : List()._pItems())
            if (item->Object().IsActiveSelf())
                names.push_back(item->_pPlayerName().substr(0, item->_pPlayerName().find('#')));
        return names;
    }

    std::map<std::string, std::string> tokens, ids;
};

TEST_F(FriendInvitationList, OnlineFriendsComeFirstAndOnlyThoseWhoCanJoinAreInvitable) {
    ASSERT_TRUE(UsFriendsController::_pInstance() && UsFriendsController::_pInstance()->_pIsSetUp());
    for (const char* name : {"BOB", "DANA", "ANDY"}) Befriend(name);
    ASSERT_EQ(VornFriendsManager::_pInstance()->GetFriends().size(), 3u);
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupInviteFriendsToLobby::_pInstance());
    driver.Command("run 1");
    ASSERT_EQ(List()._pItems().size(), 3u);
    for (MpFriendListItem* item : List()._pItems()) {
        EXPECT_TRUE(item->_pDimmed());
        EXPECT_FALSE(item->_pInviteShown());
        EXPECT_EQ(item->_pStatusText(), "Offline");
    }
    // Dana comes online in the front end with this build's versions: the list is rebuilt with her first.
    const std::string ours = DataVersions::Local().ToText();
    Presence("DANA", 0, ours);
    ASSERT_EQ(Order().front(), "DANA");
    EXPECT_FALSE(Row("DANA")->_pDimmed());
    EXPECT_TRUE(Row("DANA")->_pInviteShown());
    // Andy is online too, but in a lobby; Bob is online with another build: neither may be invited.
    Presence("ANDY", static_cast<int>(eFriendActivity::IN_LOBBY), ours);
    Presence("BOB", 0, DataVersions{9, 9, 9}.ToText());
    ASSERT_NE(Row("ANDY"), nullptr);
    EXPECT_FALSE(Row("ANDY")->_pInviteShown());
    EXPECT_EQ(Row("ANDY")->_pStatusText(), "In a lobby");
    EXPECT_FALSE(Row("BOB")->_pDimmed());
    EXPECT_FALSE(Row("BOB")->_pInviteShown());
    EXPECT_TRUE(Row("DANA")->_pInviteShown());
    Row("DANA")->OnBtnInvite();
    driver.Command("run 0.5");
    if (const char* dir = std::getenv("QUIBBO_SHOTS"))
        driver.Command(std::string("shot ") + dir + "/ScreenPopupInviteFriendsToLobby-friends.png");
    // Andy goes offline again: he moves behind the online friends, dimmed.
    Call(tokens["ANDY"], "POST", "api/presence", R"({"availability":"offline"})");
    driver.Command("run 0.5");
    EXPECT_EQ(Order().back(), "ANDY");
    EXPECT_TRUE(Row("ANDY")->_pDimmed());
}

TEST_F(FriendInvitationList, ATickIsTakenBackByASecondPressAndASentInvitationStays) {
    Befriend("DANA");
    Befriend("BOB");
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupInviteFriendsToLobby::_pInstance());
    driver.Command("run 1");
    Presence("DANA", 0, DataVersions::Local().ToText());
    auto* popup = ScreenPopupInviteFriendsToLobby::_pInstance();
    MpFriendListItem* dana = Row("DANA");
    ASSERT_NE(dana, nullptr);
    dana->OnBtnInvite();
    EXPECT_TRUE(popup->HasTentativelyInvitedFriend(ids["DANA"]));
    EXPECT_TRUE(dana->_pInvited());
    EXPECT_FALSE(dana->_pInviteShown());
    dana->OnBtnInvite();
    EXPECT_FALSE(popup->HasTentativelyInvitedFriend(ids["DANA"]));
    EXPECT_TRUE(dana->_pInviteShown());
    // An offline friend's press does nothing.
    Row("BOB")->OnBtnInvite();
    EXPECT_FALSE(popup->HasTentativelyInvitedFriend(ids["BOB"]));
    // Ticked and sent: shown again, the row keeps its tick and the press does nothing.
    dana->OnBtnInvite();
    popup->OnBtnSendInvites();
    driver.Command("run 1");
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    driver.Command("run 1");
    dana = Row("DANA");
    ASSERT_NE(dana, nullptr);
    EXPECT_TRUE(dana->_pInvited());
    EXPECT_FALSE(dana->_pInviteShown());
    dana->OnBtnInvite();
    EXPECT_TRUE(popup->HasInvitedFriend(ids["DANA"]));
    EXPECT_FALSE(popup->HasTentativelyInvitedFriend(ids["DANA"]));
}

TEST_F(FriendInvitationList, TheSearchMatchesNamesInAnyCase) {
    for (const char* name : {"DANA", "ANDY", "BOB"}) Befriend(name);
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupInviteFriendsToLobby::_pInstance());
    driver.Command("run 1");
    List().SetFilter("an");
    EXPECT_TRUE(Row("DANA")->Object().IsActiveSelf());
    EXPECT_TRUE(Row("ANDY")->Object().IsActiveSelf());
    EXPECT_FALSE(Row("BOB")->Object().IsActiveSelf());
    List().ClearFilter();
    EXPECT_EQ(Order().size(), 3u);
}

TEST_F(FriendInvitationList, WithNoFriendTheTraySaysSoUntilOneIsMade) {
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupInviteFriendsToLobby::_pInstance());
    driver.Command("run 1");
    SceneObject* empty = List()._goEmpty.Get();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsActiveInHierarchy()) << "an empty tray says nothing";
    EXPECT_EQ(empty->GetComponent<Label>()->Text(),
              ProjectLocalisationFacade::GetLocalisedText("ScreenPopupFriendsList.NoFriends"));
    // A friend made while the popup shows fills the tray, and the line goes; a search that hides every friend
    // leaves the tray empty without saying that there is nobody.
    Befriend("DANA");
    ASSERT_EQ(List()._pItems().size(), 1u);
    EXPECT_FALSE(empty->IsActiveSelf());
    List().SetFilter("zz");
    EXPECT_FALSE(empty->IsActiveSelf());
}

}  // namespace
