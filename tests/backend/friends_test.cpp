/*
 * Plays out friendships, blocks, presence and messages through backend calls, checking both the
 * caller's reply and the frames that reach the other players. A test signs players in, links them
 * where needed, opens inboxes with Listen, acts through Call and then reads the inboxes by frame
 * type. An inbox holds only what is sent after it opens, so where frames are counted, the place of
 * Listen among the setup calls matters. The caller's token decides who acts; ids in a body name
 * the other player.
 */
#include "backend_fixture.h"

namespace {

class Friends : public BackendFixture {
protected:
    // Two players who are friends, each listening.
    void MakeFriends(const TestPlayer& a, const TestPlayer& b) {
        // The first add makes a request and the second, coming from the other side, turns it into
        // a friendship. One goes by name and the other by id, so both forms are used. No
        // connection is opened here; callers do that themselves. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        ASSERT_EQ(Call("POST", "/api/friends/add", "{\"name\":" + Json::Quote(b.name) + "}", a.token).status, 200);
        ASSERT_EQ(Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(a.id) + "}", b.token).status, 200);
        Pump(*backend);  // frames still on their way would reach connections opened after
    }
    // The body for decline, cancel, block and unblock, which name the other player. Delete is
    // different: it takes the relationship's id.
    std::string Member(const std::string& id) { return "{\"member_id\":" + Json::Quote(id) + "}"; }
    // Doubled braces are fmt's escape for a single one, so ("online", 1) gives
    // {"availability":"online","activity":{"_pActivity":1,"_pIdAvatar":"fox"}}. The availability
    // is put in without JSON escaping, so pass plain words.
    std::string Presence(const std::string& availability, int activity) {
        return fmt::format(R"({{"availability":"{}","activity":{{"_pActivity":{},"_pIdAvatar":"fox"}}}})", availability,
                           activity);
    }
};
// TEST_P alone only describes tests; this line makes a run of each for either database, named by
// suffix such as /sqlite.
BACKEND_TEST_SUITE(Friends);

std::string KindOf(const JsonPtr& frame) {
    return frame->Get("relationship")->Get("kind")->String();
}

TEST_P(Friends, RequestAcceptAndRemoveReachBothSides) {
    const TestPlayer ann = SignIn("ANN"), ben = SignIn("BEN");
    // Both listen before the first request, so each inbox covers the whole story from request to
    // removal.
    auto annInbox = Listen(ann), benInbox = Listen(ben);

    Reply sent = Call("POST", "/api/friends/add", "{\"name\":" + Json::Quote(ben.name) + "}", ann.token);
    ASSERT_EQ(sent.status, 200) << sent.body;
    // Each side is shown the other player as `member`, and `role` tells which end that other
    // player is: Ann's reply has Ben as target, while Ben's frame has Ann as source.
    auto relationship = sent.json->Get("relationship");
    EXPECT_EQ(relationship->Get("kind")->String(), "friend_request");
    EXPECT_EQ(relationship->Get("member")->Get("id")->String(), ben.id);
    EXPECT_EQ(relationship->Get("member")->Get("role")->String(), "target");

    // ASSERT, because the next line indexes the first element and must not run on an empty list.
    ASSERT_EQ(benInbox->OfType("relationship_added").size(), 1u);
    auto seenByBen = benInbox->OfType("relationship_added")[0]->Get("relationship");
    EXPECT_EQ(seenByBen->Get("member")->Get("id")->String(), ann.id);
    EXPECT_EQ(seenByBen->Get("member")->Get("name")->String(), ann.name);
    EXPECT_EQ(seenByBen->Get("member")->Get("role")->String(), "source");

    // A request is recorded once.
    Reply twice = Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ben.id) + "}", ann.token);
    // Ben was first asked by name and now by id, so the conflict is judged by the player and not
    // by how he was addressed.
    EXPECT_EQ(twice.status, 409);
    EXPECT_EQ(twice.Text("error"), "already_requested");

    // Ben accepts by adding Ann back.
    ASSERT_EQ(Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ann.id) + "}", ben.token).status, 200);
    // The newest frame is taken, so this holds whether or not Ann was also sent one for her own
    // request.
    EXPECT_EQ(KindOf(annInbox->OfType("relationship_added").back()), "friendship");
    Reply list = Call("GET", "/api/friends", {}, ben.token);
    // One entry, not two: accepting leaves no request behind beside the friendship.
    ASSERT_EQ(list.json->Get("relationships")->Count(), 1u);
    // Read from Ben's list but used by Ann below, so the id must be the same seen from either
    // side.
    const std::string friendshipId = list.json->Get("relationships")->At(0)->Get("id")->String();
    EXPECT_EQ(list.json->Get("relationships")->At(0)->Get("kind")->String(), "friendship");

    // Either side may remove it, by the relationship's id.
    ASSERT_EQ(Call("POST", "/api/friends/delete", "{\"relationship_id\":" + Json::Quote(friendshipId) + "}", ann.token)
                  .status,
              200);
    EXPECT_EQ(benInbox->OfType("relationship_deleted").size(), 1u);
    EXPECT_EQ(Call("GET", "/api/friends", {}, ben.token).json->Get("relationships")->Count(), 0u);
    EXPECT_EQ(Call("POST", "/api/friends/delete", "{\"relationship_id\":" + Json::Quote(friendshipId) + "}", ann.token)
                  .status,
              404);
}

TEST_P(Friends, DeclineCancelAndStrangersRelationships) {
    const TestPlayer ann = SignIn("ANN"), ben = SignIn("BEN"), cat = SignIn("CAT");
    // Two requests from Ann, one for Ben to decline and one for her to cancel. Their replies are
    // not checked here; a failed add would show as a 404 further down.
    Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ben.id) + "}", ann.token);
    Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(cat.id) + "}", ann.token);

    // Only the receiver declines and only the sender cancels; a third player touches nothing.
    EXPECT_EQ(Call("POST", "/api/friends/cancel", Member(ann.id), ben.token).status, 404);
    // The refused calls come before the valid ones on purpose: the 200s that follow can only
    // succeed if the request is still pending.
    EXPECT_EQ(Call("POST", "/api/friends/decline", Member(ben.id), ann.token).status, 404);
    EXPECT_EQ(Call("POST", "/api/friends/decline", Member(ann.id), ben.token).status, 200);
    EXPECT_EQ(Call("POST", "/api/friends/cancel", Member(cat.id), ann.token).status, 200);
    EXPECT_EQ(Call("GET", "/api/friends", {}, ann.token).json->Get("relationships")->Count(), 0u);

    // Each refusal has its own cause: an unknown name is 404, adding oneself or naming nobody is
    // 400, and a call without a token is 401.
    EXPECT_EQ(Call("POST", "/api/friends/add", "{\"name\":\"NOBODY#1234\"}", ann.token).status, 404);
    EXPECT_EQ(Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ann.id) + "}", ann.token).status, 400);
    EXPECT_EQ(Call("POST", "/api/friends/add", "{}", ann.token).status, 400);
    EXPECT_EQ(Call("GET", "/api/friends").status, 401);
}

TEST_P(Friends, BlockReplacesTheFriendshipAndStopsRequestsAndMessages) {
    const TestPlayer ann = SignIn("ANN"), ben = SignIn("BEN");
    MakeFriends(ann, ben);
    // Opened after MakeFriends, so no relationship_added frame from the setup is in it. The check
    // for an empty list below depends on this.
    auto benInbox = Listen(ben);

    Reply blocked = Call("POST", "/api/friends/block", Member(ben.id), ann.token);
    ASSERT_EQ(blocked.status, 200);
    EXPECT_EQ(blocked.json->Get("relationship")->Get("kind")->String(), "block");
    // The frame describes what ended, the friendship, and not the block that took its place.
    EXPECT_EQ(KindOf(benInbox->OfType("relationship_deleted").back()), "friendship");
    EXPECT_TRUE(benInbox->OfType("relationship_added").empty());  // the blocked player never sees the block
    EXPECT_EQ(Call("GET", "/api/friends", {}, ben.token).json->Get("relationships")->Count(), 0u);
    // The block is listed for Ann, who set it, while Ben's list above is simply empty.
    EXPECT_EQ(Call("GET", "/api/friends", {}, ann.token).json->Get("relationships")->At(0)->Get("kind")->String(),
              "block");

    // Ben can neither befriend nor write to Ann, and learns only that she cannot be found.
    EXPECT_EQ(Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ann.id) + "}", ben.token).status, 404);
    // A stranger who writes gets the same 403 in the messages test, so the status does not tell
    // Ben that he is blocked.
    EXPECT_EQ(Call("POST", "/api/messages", "{\"to\":" + Json::Quote(ann.id) + ",\"message\":{}}", ben.token).status,
              403);
    // The block also stops the one who set it: Ann has to unblock Ben before she can add him.
    EXPECT_EQ(Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ben.id) + "}", ann.token).status, 409);

    EXPECT_EQ(Call("POST", "/api/friends/unblock", Member(ben.id), ann.token).status, 200);
    EXPECT_EQ(Call("POST", "/api/friends/unblock", Member(ben.id), ann.token).status, 404);
    // The same add was answered 404 while the block stood.
    EXPECT_EQ(Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ann.id) + "}", ben.token).status, 200);
}

TEST_P(Friends, PresenceIsForwardedReplayedAndEndsWithTheConnection) {
    const TestPlayer ann = SignIn("ANN"), ben = SignIn("BEN"), cat = SignIn("CAT");
    MakeFriends(ann, ben);
    // Held in its own variable because Ann's presence lasts as long as her connection, and the
    // test later drops it at a chosen moment.
    auto annConnection = Listen(ann);
    auto benInbox = Listen(ben), catInbox = Listen(cat);

    // Every publish is forwarded, changed or not; strangers hear nothing.
    ASSERT_EQ(Call("POST", "/api/presence", Presence("online", 1), ann.token).status, 200);
    ASSERT_EQ(Call("POST", "/api/presence", Presence("online", 1), ann.token).status, 200);
    auto heard = benInbox->OfType("presence");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0]->Get("member")->String(), ann.id);
    EXPECT_EQ(heard[0]->Get("availability")->String(), "online");
    EXPECT_EQ(heard[0]->Get("activity")->Get("_pActivity")->Int(), 1);
    EXPECT_EQ(heard[0]->Get("activity")->Get("_pIdAvatar")->String(), "fox");
    EXPECT_TRUE(catInbox->OfType("presence").empty());

    // A refresh replays the presence of friends who are online.
    benInbox->Clear();
    // Reading the list also sends presence frames to the caller's connection. Ann published twice,
    // yet one frame is replayed: the current state, not the history.
    Call("GET", "/api/friends", {}, ben.token);
    ASSERT_EQ(benInbox->OfType("presence").size(), 1u);
    EXPECT_EQ(benInbox->OfType("presence")[0]->Get("member")->String(), ann.id);

    // The availability alone keeps the record; a null record clears it.
    EXPECT_EQ(Call("POST", "/api/presence", R"({"availability":"busy"})", ann.token).status, 200);
    EXPECT_EQ(benInbox->OfType("presence").back()->Get("availability")->String(), "busy");
    // The 1 is left from the earlier publishes, as the busy one had no activity key. Leaving the
    // key out and sending null are therefore different requests.
    EXPECT_EQ(benInbox->OfType("presence").back()->Get("activity")->Get("_pActivity")->Int(), 1);
    EXPECT_EQ(Call("POST", "/api/presence", R"({"availability":"online","activity":null})", ann.token).status, 200);
    EXPECT_TRUE(benInbox->OfType("presence").back()->Get("activity")->IsNone());
    // An unknown availability word is refused, and so is an activity that is neither an object nor
    // null, such as an array.
    EXPECT_EQ(Call("POST", "/api/presence", R"({"availability":"sleeping"})", ann.token).status, 400);
    EXPECT_EQ(Call("POST", "/api/presence", R"({"availability":"online","activity":[1]})", ann.token).status, 400);

    // Ann's connection goes: Ben hears she is offline, and a refresh replays nothing.
    benInbox->Clear();
    // No request is made: destroying the inbox closes its connection, and that alone sends the
    // offline frame.
    annConnection.reset();
    ASSERT_EQ(benInbox->OfType("presence").size(), 1u);
    EXPECT_EQ(benInbox->OfType("presence")[0]->Get("availability")->String(), "offline");
    // Cleared again so that the offline frame is not mistaken for a replayed one.
    benInbox->Clear();
    Call("GET", "/api/friends", {}, ben.token);
    EXPECT_TRUE(benInbox->OfType("presence").empty());
}

TEST_P(Friends, MessagesGoFromFriendToFriendAndNameTheirSender) {
    const TestPlayer ann = SignIn("ANN"), ben = SignIn("BEN"), cat = SignIn("CAT");
    MakeFriends(ann, ben);
    auto benInbox = Listen(ben);

    // The message carries a false `sender` of its own, and JSON text packed in a string whose
    // inner quotes must arrive intact.
    const std::string message = R"({"_data":"{\"rn\":\"room\"}","_type":0,"sender":"someone-else"})";
    ASSERT_EQ(
        Call("POST", "/api/messages", "{\"to\":" + Json::Quote(ben.id) + ",\"message\":" + message + "}", ann.token)
            .status,
        200);
    auto received = benInbox->OfType("message");
    ASSERT_EQ(received.size(), 1u);
    // The outer sender follows the token of the call, whatever the message claims inside.
    EXPECT_EQ(received[0]->Get("sender")->String(), ann.id);
    EXPECT_EQ(received[0]->Get("message")->Get("_type")->Int(), 0);
    EXPECT_EQ(received[0]->Get("message")->Get("_data")->String(), "{\"rn\":\"room\"}");

    // Cat has a valid token but is no friend of Ben, hence 403 and not 401.
    EXPECT_EQ(Call("POST", "/api/messages", "{\"to\":" + Json::Quote(ben.id) + ",\"message\":{}}", cat.token).status,
              403);
    EXPECT_EQ(
        Call("POST", "/api/messages", "{\"to\":" + Json::Quote(ben.id) + ",\"message\":\"hi\"}", ann.token).status,
        400);
    // Well formed and addressed to a friend, so its length is the only ground for refusal.
    const std::string huge =
        "{\"to\":" + Json::Quote(ben.id) + ",\"message\":{\"_data\":\"" + std::string(8000, 'x') + "\"}}";
    EXPECT_EQ(Call("POST", "/api/messages", huge, ann.token).status, 400);
    // Still the one message from before: none of the refused ones was delivered.
    EXPECT_EQ(benInbox->OfType("message").size(), 1u);
}

TEST_P(Friends, RealtimeConnectionsNeedATokenAndAnswerPings) {
    const TestPlayer ann = SignIn("ANN");
    // Opened directly and not through Listen, since the refusal itself is what is checked.
    EXPECT_EQ(backend->OpenRealtime("forged", [](const std::string&) {}).refusal, Refusal::Unauthorised);
    auto inbox = Listen(ann);
    // Receive plays the client's part. Answers land in the same inbox in order, and the third one
    // shows that an unknown type does not end the connection.
    inbox->connection->Receive(R"({"type":"ping"})");
    inbox->connection->Receive(R"({"type":"relay"})");
    inbox->connection->Receive("not json");
    ASSERT_EQ(inbox->frames.size(), 3u);
    EXPECT_EQ(inbox->frames[0]->Get("type")->String(), "pong");
    EXPECT_EQ(inbox->frames[1]->Get("error")->String(), "unknown_type");
    EXPECT_EQ(inbox->frames[2]->Get("error")->String(), "unknown_type");
}

// Two servers on one PostgreSQL database pass presence and messages through it.
TEST_P(Friends, ServersSharingPostgresPassPresenceAndMessages) {
    if (!IsPostgres()) GTEST_SKIP() << "servers share a database only on PostgreSQL";
    // Both servers open on the fixture's one database and differ here only in their name.
    BackendSettings east = Settings(), west = Settings();
    east.serverName = "east";
    west.serverName = "west";
    auto eastServer = OpenBackend(east), westServer = OpenBackend(west);
    ASSERT_TRUE(eastServer && westServer);

    // Each player stays on one server, so every call below names its server; the default would be
    // the fixture's own `backend`.
    const TestPlayer ann = SignIn("ANN", eastServer.get()), ben = SignIn("BEN", westServer.get());
    auto annConnection = Listen(ann, eastServer.get());
    auto benInbox = Listen(ben, westServer.get());
    Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ben.id) + "}", ann.token, eastServer.get());
    Pump(*westServer);
    EXPECT_EQ(benInbox->OfType("relationship_added").size(), 1u);
    // Accepted on west, yet east has to know of it: Ann's presence and message leave from there
    // next, before the test pumps east.
    Call("POST", "/api/friends/add", "{\"id\":" + Json::Quote(ann.id) + "}", ben.token, westServer.get());

    Call("POST", "/api/presence", Presence("online", 4), ann.token, eastServer.get());
    Call("POST", "/api/messages", "{\"to\":" + Json::Quote(ben.id) + ",\"message\":{\"_type\":0}}", ann.token,
         eastServer.get());
    // One pump hands on both the presence and the message.
    Pump(*westServer);
    ASSERT_EQ(benInbox->OfType("presence").size(), 1u);
    EXPECT_EQ(benInbox->OfType("presence")[0]->Get("activity")->Get("_pActivity")->Int(), 4);
    ASSERT_EQ(benInbox->OfType("message").size(), 1u);
    EXPECT_EQ(benInbox->OfType("message")[0]->Get("sender")->String(), ann.id);

    // The connection closes on east, and Ben hears of it on west only through the database.
    annConnection.reset();
    Pump(*westServer);
    EXPECT_EQ(benInbox->OfType("presence").back()->Get("availability")->String(), "offline");
}

}  // namespace
