// The mailbox and its popups over the game's own backend: a friend's lobby invitation becomes mail only when it is
// the friend's own and of this build, the notice announces it, the mail popup lists and deletes it, and mails
// that leave by themselves leave nothing behind.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/graphics/rich_text.h"
#include "platform/http/http.h"
#include "social/friends/friend_messages.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/mail/controller_mail.h"
#include "social/mail/mail_base.h"
#include "social/mail/screen_popup_mail.h"
#include "social/mail/screen_popup_mail_notification.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/temp_folder.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace {

// The fixture plays two people at once: the driver runs the player's game, while Call speaks to
// the same local backend as a second account, Ann. What Ann does reaches the game only through
// that backend, so the game has to run before its effects can be checked.
class Mailbox : public WholeGameTest {
protected:
    Mailbox() : WholeGameTest(6) {}
    // Sends one request as Ann and returns the parsed reply, or null when none arrives in time.
    // The token is empty until BefriendAnn stores one, so the sign-up itself goes without an
    // Authorization header and later calls carry it.
    JsonPtr Call(const std::string& method, const std::string& path, const std::string& body = "") {
        HttpRequest request{.url = "local://backend/" + path, .method = method, .body = body};
        if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
        JsonPtr reply;
        bool done = false;
        // The callback writes into this function's locals by reference while the loop below runs
        // the game.
        HttpTransfer transfer = Http::Send(request, [&](const HttpResponse& response) {
            reply = Json::Parse(response.body);
            done = true;
        });
        // The reply comes only while the game runs, so time is stepped by hand: at most 60 steps
        // of 0.0167 s, about one second.
        for (int i = 0; i < 60 && !done; ++i) driver.Command("run 0.0167");
        // The extra tenth of a second lets the game take in what the call caused; the tests read
        // the mailbox straight after Send, without running any further.
        driver.Command("run 0.1");
        return reply;
    }
    // Ann signs up and becomes the player's friend.
    void BefriendAnn() {
        // The order matters: the sign-up yields the token and id that the later calls need. Ann
        // then sends the friend request over HTTP, and the player's side accepts it through the
        // manager, by her id.
        JsonPtr made = Call("POST", "api/auth/anonymous");
        token = made->Get("token")->String();
        annId = made->Get("player")->Get("id")->String();
        Call("POST", "api/auth/name", R"({"name":"ANN"})");
        Call("POST", "api/friends/add", R"({"id":")" + UsAuthenticationController::_pPlayerID() + R"("})");
        VornFriendsManager::_pInstance()->AcceptInvite(annId);
        driver.Command("run 0.5");
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_EQ(VornFriendsManager::_pInstance()->GetFriends().size(), 1u);
    }
    // The baseline invitation that the mailbox accepts once Ann is a friend; tests copy it and
    // change what they are about. The host is annId, which is empty in tests that never call
    // BefriendAnn and build the mail directly.
    VornUsFriendMsgLobbyInvite Invite() {
        VornUsFriendMsgLobbyInvite invite;
        invite._idGameRules = 2;
        invite._symbolsPerCard = 6;
        invite._matchesToWin = 5;
        invite._numPlayersMin = 2;
        invite._numPlayersMax = 4;
        // The session version 1 and the game version 2 are values the mailbox takes: the cases
        // that change them to 0 and 3 are dropped.
        invite._dataVersionNetwork = 1;
        invite._dataVersionPlayer = 1;
        invite._dataVersionGame = 2;
        invite._dataVersionSeshProps = 1;
        invite._roomName = "ROOM1";
        invite._region = "eu";
        invite._playerNameHost = "ANN#1";
        invite._playerIdHost = annId;
        return invite;
    }
    // Ann sends the envelope of the invitation.
    void Send(VornUsFriendMsgLobbyInvite invite, int type = 0) {
        // The type belongs to the envelope and not to the invitation, so it is set after wrapping.
        // Type 0 is taken as a lobby invitation; the first dropped case sends the same content as
        // type 1.
        VornUsFriendMsgData envelope(invite);
        envelope._type = type;
        JsonNode body(JsonNodeType::Object);
        body.Set("to", JsonNode::Make(UsAuthenticationController::_pPlayerID()));
        body.Set("message", envelope.ToJson());
        Call("POST", "api/messages", Json::Write(body));
    }
    int Mails() { return static_cast<int>(ControllerMail::_pInstance()->_pMail().size()); }

    std::string token, annId;
};

}  // namespace

TEST_F(Mailbox, AnInvitationBecomesMailOnlyWhenItIsTheFriendsOwnOfThisBuildAndInRange) {
    BefriendAnn();
    // Each case departs from the accepted invitation in one respect. The type stands apart from
    // the change because it lives in the envelope that Send builds.
    struct Case {
        const char* what;
        std::function<void(VornUsFriendMsgLobbyInvite&)> change;
        int type;
    };
    const std::vector<Case> dropped = {
        {"another type", [](VornUsFriendMsgLobbyInvite&) {}, 1},
        {"another session version", [](VornUsFriendMsgLobbyInvite& i) { i._dataVersionSeshProps = 0; }, 0},
        {"another game version", [](VornUsFriendMsgLobbyInvite& i) { i._dataVersionGame = 3; }, 0},
        {"in someone else's name", [](VornUsFriendMsgLobbyInvite& i) { i._playerIdHost = "someone-else"; }, 0},
        {"with no host", [](VornUsFriendMsgLobbyInvite& i) { i._playerIdHost.reset(); }, 0},
        {"with a room of nothing", [](VornUsFriendMsgLobbyInvite& i) { i._roomName = ""; }, 0},
        {"for a million players", [](VornUsFriendMsgLobbyInvite& i) { i._numPlayersMax = 1000000; }, 0},
        {"with a negative score to win", [](VornUsFriendMsgLobbyInvite& i) { i._matchesToWin = -5; }, 0},
    };
    // The mailbox is not emptied between cases, so one invitation wrongly taken makes the later
    // cases fail as well; the first name reported is the one to look at.
    for (const Case& c : dropped) {
        VornUsFriendMsgLobbyInvite invite = Invite();
        c.change(invite);
        Send(invite, c.type);
        EXPECT_EQ(Mails(), 0) << c.what;
    }
    // One that differs only in health or in whether friends may invite is taken.
    VornUsFriendMsgLobbyInvite good = Invite();
    // This is also the control for the cases above: it travels the same way and arrives, so their
    // zeros mean refusal and not a message that never came.
    good._playerHealth = 3;
    good._friendsInviteOthers = true;
    Send(good);
    // Fatal, because front() on an empty mailbox would be undefined.
    ASSERT_EQ(Mails(), 1);
    const auto& mail = ControllerMail::_pInstance()->_pMail().front();
    EXPECT_EQ(mail->_pType(), eMailType::LOBBY_INVITE);
    EXPECT_EQ(mail->_pSender(), "ANN#1");
    EXPECT_EQ(ControllerMail::_pInstance()->_pNumMailsUnread(), 1);
}

TEST_F(Mailbox, AnInvitationAsksInTheHostsOwnNameHighlightedAndNeverReadAsMarkup) {
    // No friend is needed here: the mail is built straight from the invitation, past the backend
    // and the checks on incoming messages.
    VornUsFriendMsgLobbyInvite invite = Invite();
    invite._playerNameHost = "<b>ANN</b><size=5>";
    auto mail = std::make_shared<MailLobbyInvite>(&invite);
    // Removes every zero-width space, so that text is compared as the eye sees it: "<", U+200B,
    // "b>" becomes "<b>". The character takes several bytes in UTF-8, hence the erase by its
    // encoded length.
    auto visible = [](std::string text) {
        for (size_t at = text.find("\u200B"); at != std::string::npos; at = text.find("\u200B"))
            text.erase(at, std::string_view("\u200B").size());
        return text;
    };
    const std::string question = "<b>ANN</b><size=5> invites you to play \u2018Chaos\u2019. Join the game?";
    const RichText body = ParseRichText(mail->_pMessageBody());
    EXPECT_EQ(visible(body.Shown()), question);
    // The expected colour is read from a highlighted "x" instead of being written out, so a change
    // of the highlight colour does not break the test.
    const std::optional<Color> highlight = ParseRichText(UIData::HighlightText("x")).runs.front().color;
    ASSERT_TRUE(highlight);
    // Only runs holding the host's name or the game's name must be coloured, but every run must be
    // plain in weight and size: had the name's tags been read, some run would be bold or scaled.
    for (const TextRun& run : body.runs) {
        if (run.text.find("ANN") != std::string::npos || run.text.find("Chaos") != std::string::npos)
            EXPECT_EQ(run.color, highlight) << run.text << " is highlighted";
        EXPECT_FALSE(run.bold) << "the name's markup is not read";
        EXPECT_EQ(run.sizeScale, 1.0f) << "the name's markup is not read";
    }
    // Opened, the question stands in the dialogue as the player reads it: the game's own markup is read there too.
    mail->Open();
    driver.Command("run 1");
    // Screenshots are taken only when the environment variable names a folder; the checks do not
    // depend on them.
    if (const char* dir = std::getenv("QUIBBO_SHOTS"))
        driver.Command(std::string("shot ") + dir + "/ScreenPopupDialogue-invitation.png");
    const JsonPtr state = Json::Parse(driver.Command("state"));
    bool asked = false;
    // The question may be any one of the texts on screen; on failure the whole state is printed to
    // show what stood there instead.
    for (const JsonPtr& text : state->Get("texts")->Elements()) asked = asked || visible(text->String()) == question;
    EXPECT_TRUE(asked) << Json::Write(*state);
}

TEST_F(Mailbox, TheNoticeWaitsForActivationAndAnOldTimerNeverClosesTheNextNotice) {
    BefriendAnn();
    ControllerMail* mailbox = ControllerMail::_pInstance();
    ScreenPopupMailNotification* notice = ScreenPopupMailNotification::_pInstance();
    ASSERT_TRUE(notice);
    // Notices are held until the game first lands on the front end.
    mailbox->AddNewMail(std::make_shared<MailSystemMessage>("One", "First"));
    driver.Command("run 1");
    EXPECT_FALSE(notice->_pIsShowing());
    mailbox->ActivateNotificationPopups();
    driver.Command("run 1");
    EXPECT_TRUE(notice->_pIsShowing());
    EXPECT_EQ(notice->_pMail()->_pMessageSubject(), "One");
    // Closed after 6 s; a second notice shown 3 s later must stay for its own full time, not for the first's rest.
    driver.Command("run 5");
    // Counted from activation, One is closed at about 6 s and Two is added at about 7 s. At about
    // 12 s Two must still show, though by then a timer left over from One would have run out. Two
    // is gone 11 s after it was added.
    ASSERT_TRUE(Json::Parse(driver.Command("tap MAILNOTICE_CLOSE"))->Get("ok")->Bool());
    driver.Command("run 1");
    mailbox->AddNewMail(std::make_shared<MailSystemMessage>("Two", "Second"));
    driver.Command("run 5");
    EXPECT_TRUE(notice->_pIsShowing());
    EXPECT_EQ(notice->_pMail()->_pMessageSubject(), "Two");
    driver.Command("run 6");
    EXPECT_FALSE(notice->_pIsShowing());
    // Blocked by a round for two, the newest unnotified mail shows when the block goes.
    BooleanStateRequests::Context round("Round");
    // The block is held under the round's context, and the same context has to be passed to lift
    // it.
    mailbox->AddDisableNotificationPopupsRequest(round);
    mailbox->AddNewMail(std::make_shared<MailSystemMessage>("Three", "Third"));
    mailbox->AddNewMail(std::make_shared<MailSystemMessage>("Four", "Fourth"));
    driver.Command("run 1");
    EXPECT_FALSE(notice->_pIsShowing());
    mailbox->RemoveDisableNotificationPopupsRequest(round);
    driver.Command("run 1");
    EXPECT_TRUE(notice->_pIsShowing());
    EXPECT_EQ(notice->_pMail()->_pMessageSubject(), "Four");
    // The list is newest first, so index 1 is Three, right behind Four. It was passed over when
    // the block went, and it still counts as unnotified.
    EXPECT_FALSE(mailbox->_pMail()[1]->_pHasNotified());
}

TEST_F(Mailbox, ThePopupListsMailNewestFirstAndRowsGoWithTheirMail) {
    ControllerMail* mailbox = ControllerMail::_pInstance();
    // The popup is opened on an empty mailbox first, so the rows checked below have to appear
    // while it is already showing.
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupMail::_pInstance());
    driver.Command("run 1");
    if (const char* dir = std::getenv("QUIBBO_SHOTS"))
        driver.Command(std::string("shot ") + dir + "/ScreenPopupMail-empty.png");
    mailbox->AddNewMail(std::make_shared<MailSystemMessage>("Welcome", "Hello!"));
    VornUsFriendMsgLobbyInvite invite = Invite();
    mailbox->AddNewMail(std::make_shared<MailLobbyInvite>(&invite));
    driver.Command("run 0.5");
    if (const char* dir = std::getenv("QUIBBO_SHOTS"))
        driver.Command(std::string("shot ") + dir + "/ScreenPopupMail.png");
    JsonPtr state = Json::Parse(driver.Command("state"));
    std::vector<std::string> texts;
    for (const JsonPtr& text : state->Get("texts")->Elements()) texts.push_back(text->String());
    // The state lists the texts in order, so comparing the two positions tells which row comes
    // first. The invitation was added last and must precede the welcome. Both have to be found
    // before the comparison means anything.
    const auto invitation = std::find(texts.begin(), texts.end(), "Game invitation");
    const auto welcome = std::find(texts.begin(), texts.end(), "Welcome");
    ASSERT_NE(invitation, texts.end());
    ASSERT_NE(welcome, texts.end());
    EXPECT_LT(invitation, welcome);
    // The bin of the first row deletes the invitation; the unread count follows.
    ASSERT_TRUE(Json::Parse(driver.Command(
                                "tap UI/ScreenPopupMail/Popup/Panel/Body/MessagesPage/Tray/Viewport/Rows/Mail1/Delete"))
                    ->Get("ok")
                    ->Bool());
    driver.Command("run 0.5");
    EXPECT_EQ(mailbox->_pMail().size(), 1u);
    EXPECT_EQ(mailbox->_pNumMailsUnread(), 1);
    // An invitation that times out while the popup shows goes too, even as the last mail.
    mailbox->AddNewMail(std::make_shared<MailLobbyInvite>(&invite));
    driver.Command("run 301");
    EXPECT_EQ(mailbox->_pMail().size(), 1u);
    EXPECT_EQ(mailbox->_pMail().front()->_pMessageSubject(), "Welcome");
}

TEST(MailNotice, ASwipeWithinAHundredDegreesOfUpDismisses) {
    struct Case {
        Vector2 delta;
        bool dismisses;
    };
    // Angles are measured from straight up, (0, 10). Sideways is 90 degrees and dismisses. (10,
    // -1.5) dips about 8.5 degrees below sideways, 98.5 in all, and still dismisses; (10, -1.7633)
    // dips just over 10 degrees, passes 100 and does not. Straight down is 180.
    for (const Case& c : {Case{{0, 10}, true}, Case{{10, 0}, true}, Case{{-10, 0}, true}, Case{{0, -10}, false},
                          Case{{10, -1.7633f}, false}, Case{{10, -1.5f}, true}})
        EXPECT_EQ(ScreenPopupMailNotification::DismissesByDrag(c.delta), c.dismisses) << c.delta.x << "," << c.delta.y;
}
