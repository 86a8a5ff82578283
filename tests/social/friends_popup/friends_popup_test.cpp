// The friends popup against the game's own backend, with a second player who signs up on the same backend and
// befriends this one: requests arrive, are accepted and answered by real taps, presence shows in the rows.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/http/http.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/friends_popup/player_list.h"
#include "social/friends_popup/screen_popup_friends_list.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/temp_folder.h"
#include "ui/screens/screen_facade.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include "support/whole_game.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays both sides of a friendship inside one running game: the local player through text commands
// to the driver, the other through hand-made HTTP calls. Time passes only when the driver is told
// to run, so the helpers that start something also run some game time before they return.
// SignUpAnn comes first wherever the other player acts, because the token it stores is what Call
// sends from then on. Checks read either the friends manager or the texts the driver reports as
// showing. The last test needs no second player: it hands records straight to a PlayerList.
class FriendsPopup : public WholeGameTest {
protected:
    FriendsPopup() : WholeGameTest(4) {}

    // A request of the other player, answered through the running game's frames.
    JsonPtr Call(const std::string& method, const std::string& path, const std::string& body = "") {
        HttpRequest request{.url = "local://backend/" + path, .method = method, .body = body};
        // Until SignUpAnn has stored a token this header is left out, which is how the sign-up
        // call itself goes out.
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        if (!body.empty()) request.headers.emplace_back("Content-Type", "application/json");
        JsonPtr reply;
        bool done = false;
        // The callback writes into reply and done, which live in this function, and the transfer
        // is kept in a named local so that it lasts through the wait below.
        HttpTransfer transfer = Http::Send(request, [&](const HttpResponse& response) {
            reply = Json::Parse(response.body);
            done = true;
        });
        // At most 60 frames of 0.0167 s, about one second of game time, ending early once the
        // answer is in. With no answer, reply stays null.
        for (int i = 0; i < 60 && !done; ++i) driver.Command("run 0.0167");
        // Gives the popup and the friends manager time to take in what the call changed: tests
        // check them right after Call without running frames of their own.
        driver.Command("run 0.1");
        return reply;
    }
    // The other player signs up and takes a name.
    void SignUpAnn() {
        JsonPtr made = Call("POST", "api/auth/anonymous");
        // Stored before the next call, which needs it for its Authorization header.
        token = made->Get("token")->String();
        // The name is taken from the reply, not from what was asked for: the backend adds to it,
        // so "ANN" comes back as a text starting with "ANN#".
        annName = Call("POST", "api/auth/name", R"({"name":"ANN"})")->Get("player")->Get("name")->String();
        annId = made->Get("player")->Get("id")->String();
    }
    void OpenPopup() {
        ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupFriendsList::_pInstance());
        driver.Command("run 1");
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        const std::string answer = driver.Command("state");
        JsonPtr state = Json::Parse(answer);
        if (!state || !state->Get("texts")) {
            // ADD_FAILURE is used because the ASSERT macros need a function returning void. The
            // raw answer goes into the message, and the empty list makes Shows return false.
            ADD_FAILURE() << answer;
            return texts;
        }
        for (const JsonPtr& text : state->Get("texts")->Elements()) texts.push_back(text->String());
        return texts;
    }
    bool Shows(const std::string& text) {
        auto texts = Texts();
        // Whole texts are compared, case included: "Sent" is not found in "Friend request sent!".
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool Tap(const std::string& what) {
        // The target is either a button's id, such as FRIENDS_TAB, or the full scene path of an
        // object. The second of game time runs whether or not the tap worked, and the caller
        // learns which from the result.
        const bool ok = Json::Parse(driver.Command("tap " + what))->Get("ok")->Bool();
        driver.Command("run 1");
        return ok;
    }
    // Presses the add-friend popup's field where it shows, as a finger would, and types.
    void TypeId(const std::string& text) {
        JsonPtr state = Json::Parse(driver.Command("state"));
        for (const JsonPtr& field : state->Get("fields")->Elements()) {
            // Fields of other popups may be listed in the same state, so only one whose path holds
            // this popup's name is pressed.
            if (field->Get("path")->String().find("ScreenPopupInviteFriend") == std::string::npos) continue;
            driver.Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                           std::to_string(field->Get("y")->Int()));
            driver.Command("up");
        }
        // The type command names no field, so the press has to come before it.
        driver.Command("type " + text);
        driver.Command("run 0.3");
    }
    void Shot(const std::string& name) {
        // Pictures are taken only when the environment variable names a folder. Without it no
        // command is sent, so no check may depend on a shot.
        if (const char* dir = std::getenv("QUIBBO_SHOTS"))
            driver.Command(std::string("shot ") + dir + "/" + name + ".png");
    }

    std::string token, annName, annId;
};

}  // namespace

TEST_F(FriendsPopup, ARequestIsAcceptedByTapAndTheFriendsPresenceShowsInItsRow) {
    ASSERT_TRUE(UsFriendsController::_pInstance() && UsFriendsController::_pInstance()->_pIsSetUp());
    SignUpAnn();
    ASSERT_TRUE(annName.starts_with("ANN#"));
    // Sent with Ann's token and this player's id, so the request points from her to the running
    // game.
    Call("POST", "api/friends/add", R"({"id":")" + UsAuthenticationController::_pPlayerID() + R"("})");
    EXPECT_EQ(VornFriendsManager::_pInstance()->GetNumInvitesRecieved(), 1);

    OpenPopup();
    // The requests tab counts the request until it is opened.
    EXPECT_TRUE(Shows(UsAuthenticationController::_pPlayerName()));
    ASSERT_TRUE(Tap("FRIENDS_INVITES_TAB"));
    EXPECT_TRUE(Shows(annName));
    EXPECT_TRUE(Shows("Received"));
    // The label gives the direction of a request. This one came from Ann, so the row must say only
    // "Received".
    EXPECT_FALSE(Shows("Sent"));
    Shot("ScreenPopupFriendsList-requests");
    // Rows are named from 1, and Ann's request is the only one, so hers is Row1. The path picks
    // the accept button of that very row.
    const std::string row =
        "UI/ScreenPopupFriendsList/Popup/Panel/Body/InvitesPage/Tray/Viewport/Rows/Row1/Strip/Accept";
    ASSERT_TRUE(Tap(row));
    EXPECT_TRUE(Shows("Become friends with " + annName + "?"));
    Shot("ScreenPopupDialogue-accept");
    ASSERT_TRUE(Tap("DIALOGUE_YES"));
    // A second on top of the one inside Tap, for the accept to reach the backend and the new
    // friend to enter the manager's list.
    driver.Command("run 1");
    EXPECT_EQ(VornFriendsManager::_pInstance()->GetFriends().size(), 1u);

    // The friend says it is playing the story; the row says so.
    Call("POST", "api/presence", R"({"availability":"online","activity":{"_pActivity":1,"_pIdAvatar":"AV_FOX"}})");
    ASSERT_TRUE(Tap("FRIENDS_TAB"));
    EXPECT_TRUE(Shows(annName));
    EXPECT_TRUE(Shows("Playing the story")) << fmt::format("{}", fmt::join(Texts(), " | "));
    Shot("ScreenPopupFriendsList");
    // No tap follows, so the open page has to change the row by itself within the frames that Call
    // runs.
    Call("POST", "api/presence", R"({"availability":"offline"})");
    EXPECT_TRUE(Shows("Offline"));

    // Removing slides the row out and only then asks the service.
    ASSERT_TRUE(Tap("UI/ScreenPopupFriendsList/Popup/Panel/Body/FriendsPage/Tray/Viewport/Rows/Row1/Strip/Remove"));
    EXPECT_TRUE(Shows("Remove friend?"));
    // No keeps the friend.
    ASSERT_TRUE(Tap("DIALOGUE_NO"));
    EXPECT_EQ(VornFriendsManager::_pInstance()->GetFriends().size(), 1u);
    ASSERT_TRUE(Tap("UI/ScreenPopupFriendsList/Popup/Panel/Body/FriendsPage/Tray/Viewport/Rows/Row1/Strip/Remove"));
    ASSERT_TRUE(Tap("DIALOGUE_YES"));
    driver.Command("run 1");
    // The manager's list and the visible rows are checked apart, since either could keep the
    // friend after the other let go.
    EXPECT_TRUE(VornFriendsManager::_pInstance()->GetFriends().empty());
    EXPECT_FALSE(Shows(annName));
}

TEST_F(FriendsPopup, AnIdTypedInLowerCaseIsSentUpperCasedAndTheOtherPlayerReceivesTheRequest) {
    SignUpAnn();
    OpenPopup();
    ASSERT_TRUE(Tap("FRIENDSLIST_ADD"));
    std::string lower = annName;
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    TypeId(lower);
    // Checked before sending: "ann#..." was typed and the comparison minds case, so the text must
    // already be upper-cased on the screen.
    EXPECT_TRUE(Shows(annName));
    Shot("ScreenPopupInviteFriend");
    ASSERT_TRUE(Tap("INVITEFRIEND_SEND"));
    driver.Command("run 1");
    EXPECT_EQ(VornFriendsManager::_pInstance()->GetNumInvitesSent(), 1u);
    EXPECT_TRUE(Shows("Friend request sent!"));
    ASSERT_TRUE(Tap("DIALOGUE_OK"));
    // Ann's side knows the request.
    JsonPtr list = Call("GET", "api/friends");
    // Read with Ann's token, so this is her side of the request. The count is asserted first
    // because the next line takes element 0.
    ASSERT_EQ(list->Get("relationships")->Count(), 1u);
    EXPECT_EQ(list->Get("relationships")->At(0)->Get("kind")->String(), "friend_request");
    // A second request to the same player fails at once and is not recorded twice.
    ASSERT_TRUE(Tap("FRIENDSLIST_ADD"));
    TypeId(annName);
    ASSERT_TRUE(Tap("INVITEFRIEND_SEND"));
    // Still one, the request from before: the refused one must not be counted as sent.
    EXPECT_EQ(VornFriendsManager::_pInstance()->GetNumInvitesSent(), 1u);
    EXPECT_TRUE(Shows("We couldn't send that request. Check the ID and try again."));
}

TEST_F(FriendsPopup, TheListsRowsArePooledGrowPastTheFirstFiveAndComeBackUnboundWithTheirStripInPlace) {
    OpenPopup();
    auto* tab = ScreenPopupFriendsList::_pInstance()->Object().GetComponentInChildren<FriendsListTab_Friends>(true);
    ASSERT_TRUE(tab && tab->_friendsList.list);
    PlayerList& list = *tab->_friendsList.list;
    // The records own the friends, while the list is given plain pointers to them. They must
    // outlive their use by the rows, and the SetPlayers(nullptr) at the end unbinds the rows
    // before this vector is destroyed.
    std::vector<std::unique_ptr<VornFriend>> records;
    std::vector<VornFriend*> friends;
    // Seven is two more than the first five rows, so the list has to grow.
    for (int i = 0; i < 7; ++i) {
        records.push_back(std::make_unique<VornFriend>("id" + std::to_string(i), "P" + std::to_string(i),
                                                       eFriendSource::CLOUD, eFriendType::FRIEND));
        friends.push_back(records.back().get());
    }
    list.SetPlayers(friends);
    ASSERT_EQ(list._pItems().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        // Order is kept and only the row names count from 1: index 0 holds "id0" in "Row1", index
        // 6 holds "id6" in "Row7".
        EXPECT_EQ(list._pItems()[i]->_pPlayerID(), "id" + std::to_string(i));
        EXPECT_EQ(list._pItems()[i]->Object().Name(), "Row" + std::to_string(i + 1));
        EXPECT_TRUE(list._pItems()[i]->Object().IsActiveSelf());
    }
    // The first row slides out and hides.
    PlayerListItem* first = list._pItems()[0];
    auto* strip = first->_infoStrip->GetComponent<RectTransform>();
    // Read before the fade, because the slide moves the strip and this is the place it must come
    // back to.
    const float homeX = strip->AnchoredPosition().x;
    bool faded = false;
    first->FadeOut([&] { faded = true; });
    driver.Command("run 1");
    EXPECT_TRUE(faded);
    EXPECT_FALSE(first->Object().IsActiveSelf());

    // A shorter list reuses the rows: the faded one shows again with its strip back, the rest are let go.
    std::vector<PlayerListItem*> before = list._pItems();
    list.SetPlayers(std::vector<VornFriend*>{friends[5], friends[6]});
    ASSERT_EQ(list._pItems().size(), 2u);
    // The same pointer as before shows that the row was reused and not made anew, now bound to
    // friends[5], hence "P5".
    EXPECT_EQ(list._pItems()[0], first);
    EXPECT_EQ(list._pItems()[0]->_pPlayerName(), "P5");
    EXPECT_TRUE(first->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(strip->AnchoredPosition().x, homeX);
    // Indexes 2 to 6 are the five rows no longer needed: each must have lost its player and be
    // hidden.
    for (size_t i = 2; i < before.size(); ++i) {
        EXPECT_TRUE(before[i]->_pPlayerID().empty());
        EXPECT_FALSE(before[i]->Object().IsActiveSelf());
    }
    // A record going away leaves no row pointing at it.
    list.SetPlayers(nullptr);
    EXPECT_TRUE(list._pItems().empty());
    // The row object is still there after leaving the list. NUM_TYPES is its answer when no record
    // is bound; a pointer left behind would give FRIEND.
    EXPECT_EQ(first->_pFriendType(), eFriendType::NUM_TYPES);
}
