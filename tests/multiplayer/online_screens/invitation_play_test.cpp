// Two friends' games on one real server, each a process of its own, by taps: the host opens a friends lobby from
// home, invites its friend from the lobby, the friend accepts the invitation from its mail and is seated, the host
// starts, both play the duel by taps to the results and agree on it, and both land on home with the friends' game
// counted once.
#include "content/profile/controller_player_profile.h"
#include "lobby_player.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/json.h"
#include "social/friends/us_friends_controller.h"
#include "social/friends/vorn_friend.h"
#include "social/friends/vorn_friends_manager.h"
#include "social/mail/controller_mail.h"
#include "social/sign_in/us_authentication_controller.h"

#include <gtest/gtest.h>

namespace {

VornFriendsManager& Friends() {
    return *VornFriendsManager::_pInstance();
}

bool FriendReady() {
    const std::vector<VornFriend*> friends = Friends().GetFriends();
    return friends.size() == 1 && friends.front()->_pCanPlayWithUs();
}

// The path of the mail popup's first row, which opens the mail.
std::string FirstMailRow(LobbyPlayer& me) {
    const JsonPtr state = Json::Parse(me.Drive().Command("state"));
    for (const JsonPtr& button : state->Get("buttons")->Elements())
        if (button->Get("path")->String().ends_with("/Mail1/Open")) return button->Get("path")->String();
    return "";
}

// Plays the match to its results, tells what it saw, and leaves through Continue for home.
void PlayToTheResults(LobbyPlayer& me, const std::string& who) {
    ASSERT_TRUE(me.UntilMatch()) << "no match began";
    EXPECT_FALSE(ControllerNetwork::_pIsPlayingOnlineAnonymous());
    ASSERT_EQ(me.PlayByTaps(), "WINNER");
    me.Mark(who + "-result", LobbyPlayer::DuelSeen());
    ASSERT_TRUE(me.UntilShowing("ScreenPopupResultsOnline"));
    // A friends' game offers no play-again.
    EXPECT_FALSE(me.CanTap("RESULTSONLINE_REPLAY"));
    ASSERT_TRUE(me.Tap("RESULTSONLINE_CONTINUE"));
    ASSERT_TRUE(me.UntilShowing("ScreenHome"));
    EXPECT_FALSE(ControllerNetwork::_pExists());
    EXPECT_EQ(ControllerPlayerProfile::_pNumFriendGamesStarted(), 1);
    EXPECT_EQ(ControllerPlayerProfile::_pNumFriendGamesFinished(), 1);
}

using InvitationPlay = GamesOnServer;

TEST_F(InvitationPlay, AFriendInvitedFromTheLobbyAcceptsThroughItsMailAndBothPlayToTheResults) {
    pid_t host = -1, guest = -1;
    ASSERT_TRUE(InOwnProcess(
        [&] {
            LobbyPlayer me(folder, "host", url, 11);
            ASSERT_NO_FATAL_FAILURE(me.SetUp("Hana"));
            me.Mark("host-name", UsAuthenticationController::_pPlayerName());
            // The friend's request comes and is accepted; the friend shows online and free to play.
            ASSERT_TRUE(me.Until([] { return Friends().GetNumInvitesRecieved() == 1; }, 90));
            Friends().AcceptInvite(Friends().GetInvites(true).front()->_pId());
            ASSERT_TRUE(me.Until(FriendReady, 90)) << "the friend never showed free to play";
            // Home, play with friends, host, and the online setup's Continue: the lobby.
            ASSERT_TRUE(me.Tap("HOME_FRIENDS"));
            ASSERT_TRUE(me.Tap("PLAYWITHFRIENDS_PARTY"));
            ASSERT_TRUE(me.Tap("PARTYPLAY_HOST"));
            ASSERT_TRUE(me.UntilShowing("ScreenGameSetup"));
            ASSERT_TRUE(me.Tap("SETUP_CONTINUE_ONLINE"));
            ASSERT_TRUE(me.Until(LobbyPlayer::InLobby, 60)) << me.Drive().Command("state");
            ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
            me.Mark("room", lobby->_pRoomName());
            // The invitation, from the lobby's invite button: the friend's row is ticked and the invitation sent.
            ASSERT_TRUE(me.Tap("LOBBY_INVITE"));
            ASSERT_TRUE(me.UntilShowing("ScreenPopupInviteFriendsToLobby"));
            ASSERT_TRUE(me.Tap("INVITELOBBY_FRIEND"));
            ASSERT_TRUE(me.Tap("INVITELOBBY_SEND"));
            ASSERT_TRUE(me.UntilShowing("ScreenMpLobby"));
            // The friend comes; the start can be pressed.
            ASSERT_TRUE(me.Until([&] { return LobbyPlayer::Seated() == 2 && lobby->_pCanStart(); }, 120))
                << "the invited friend never sat down";
            ASSERT_TRUE(me.Tap("LOBBY_START"));
            PlayToTheResults(me, "host");
        },
        host));
    ASSERT_TRUE(InOwnProcess(
        [&] {
            LobbyPlayer me(folder, "guest", url, 23);
            ASSERT_NO_FATAL_FAILURE(me.SetUp("Gil"));
            const std::string hostName = me.WaitFor("host-name");
            UsFriendsController::_pInstance()->SendFriendRequestByName(hostName, false);
            ASSERT_TRUE(me.Until([] { return Friends().GetFriends().size() == 1; }, 90));
            // The invitation arrives as mail; the player opens it from home and says yes.
            ASSERT_TRUE(me.Until([] { return ControllerMail::_pInstance()->_pHasMail(); }, 120))
                << "no invitation came";
            ASSERT_TRUE(me.Tap("INFO_MAIL"));
            ASSERT_TRUE(me.UntilShowing("ScreenPopupMail"));
            ASSERT_TRUE(me.Until([&] { return !FirstMailRow(me).empty(); }));
            ASSERT_TRUE(me.Tap(FirstMailRow(me)));
            ASSERT_TRUE(me.Tap("DIALOGUE_YES"));
            // Seated in the host's room, as a guest who waits for the host.
            ASSERT_TRUE(me.Until(
                [] {
                    const ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
                    return lobby && lobby->_pIsShowing() && !lobby->_pIsWaiting() && LobbyPlayer::Seated() == 2;
                },
                90))
                << me.Drive().Command("state");
            EXPECT_FALSE(ControllerNetwork::_pIsMaster());
            EXPECT_FALSE(ScreenMpLobby::_pInstance()->_pStartButtonShown());
            EXPECT_EQ(ScreenMpLobby::_pInstance()->_pRoomName(), me.WaitFor("room"));
            EXPECT_FALSE(ControllerMail::_pInstance()->_pHasMail()) << "the accepted invitation stays in the mail";
            PlayToTheResults(me, "guest");
        },
        guest));
    EXPECT_TRUE(Succeeded(guest)) << "the guest's game failed";
    EXPECT_TRUE(Succeeded(host)) << "the host's game failed";
    ExpectSameDuel(DuelResult::Read(folder, "host-result"), DuelResult::Read(folder, "guest-result"));
}

}  // namespace
