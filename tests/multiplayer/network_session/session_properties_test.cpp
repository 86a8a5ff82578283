/*
 * Checks how a session's settings travel between devices: as a property dictionary on the session,
 * as a room name that can be typed, and as a friend's invitation. A local record writes the
 * dictionary, and a reader fills a record from a listed session, taking only values it accepts.
 * The static NetworkSessionProperties holds this device's current session and is shared by the
 * whole process. The tests therefore set the values they depend on first, often to something the
 * call under test must then overwrite.
 */
#include "multiplayer/session/network_session_properties.h"
#include "social/friends/friend_messages.h"
#include "storage/storage_fixture.h"

#include <gtest/gtest.h>

namespace {

// The invitation test runs with save data started; the other tests here use no fixture and work
// without it.
class InviteTest : public StoreTest {
protected:
    InviteTest() { StartSaveData(); }
};

SessionInfo Listed(SessionProperties::Dict props) {
    return {.name = "SAM37", .region = "eu", .playerCount = 1, .maxPlayers = 2, .properties = std::move(props)};
}

TEST(SessionPropertiesTest, TheWriterPutsTheDescriptionInTheWireOrder) {
    SessionProperties local;
    local._pPlayerBracket(1000);
    const SessionProperties::Dict& props = local.CreateSessionPropDictFromData();
    // The whole dictionary is compared, so an added, missing or renamed key fails the test. The
    // other data is compared as plain text, so even the order of its JSON keys counts.
    const SessionProperties::Dict expected = {
        {"MP_NI", 6},
        {"MP_NMFW", 20},
        {"MP_PB", 1000},
        {"MP_FCI", 0},
        {"MP_UAD", 0},
        {"MP_GR", 0},
        {"MP_IS", 0},
        {"MP_PR", 0},
        {"MP_OD", std::string(R"({"DVSp":1,"DR":false,"DVN":1,"DVP":1,"DVG":2,"ST":1})")},
    };
    EXPECT_EQ(props, expected);
    // Unchanged, the same dictionary comes back; a change that changes nothing keeps it clean.
    EXPECT_EQ(&local.CreateSessionPropDictFromData(), &props);
    local._pPlayerBracket(1000);
    EXPECT_FALSE(local._pDictDirty());
    // A real change marks the dictionary as out of date, and the next call rebuilds it, with CHAOS
    // written as 2.
    local._pRuleType(eGameRules::CHAOS);
    EXPECT_TRUE(local._pDictDirty());
    EXPECT_EQ(*FindIntProperty(local.CreateSessionPropDictFromData(), "MP_GR"), 2);
}

TEST(SessionPropertiesTest, TheReaderTakesWhatIsInRangeAndKeepsTheRest) {
    SessionInfo info = Listed({{"MP_NI", 8},
                               {"MP_NMFW", 5},
                               {"MP_PB", 1003},
                               {"MP_FCI", 1},
                               {"MP_UAD", 1},
                               {"MP_PR", 1},
                               {"MP_GR", 1},
                               {"MP_IS", 4},
                               {"MP_OD", std::string(R"({"DVSp":7,"DR":true,"DVN":1,"DVP":1,"DVG":2,"ST":3})")}});
    SessionProperties read(&info);
    EXPECT_EQ(read._pNumSymbolsPerCard(), 8);
    EXPECT_EQ(read._pNumMatchesForWin(), 5);
    EXPECT_EQ(read._pPlayerBracket(), 1003);
    EXPECT_TRUE(read._pFriendsCanInviteFriends() && read._pUseOpponentsDeck() && read._pPrivateRoom());
    // This flag has no property of its own; it comes from DR inside the JSON text of MP_OD, as do
    // the stake and the versions.
    EXPECT_TRUE(read._pDevOnlyRoom());
    EXPECT_EQ(read._pRuleType(), eGameRules::BATTLE);
    EXPECT_EQ(read._pImageSetTypeLocal(), eImageSet::OCEAN);
    EXPECT_EQ(read._pStake(), 3);
    EXPECT_EQ(read._pDataVersionGame(), 2);
    // The writer always rebuilds its own version of the other data.
    EXPECT_EQ(*FindTextProperty(read.CreateSessionPropDictFromData(), "MP_OD"),
              R"({"DVSp":1,"DR":true,"DVN":1,"DVP":1,"DVG":2,"ST":3})");

    // Out of range, of the wrong kind or missing: skipped; the versions read as 0 without other data.
    SessionInfo odd = Listed({{"MP_NI", 7}, {"MP_NMFW", std::string("20")}, {"MP_GR", 9}, {"MP_IS", -1}});
    SessionProperties scratch(&odd);
    // Refused values leave the record's defaults standing: 7 symbols leaves 6, rule 9 leaves
    // CLASSIC, and image set -1 leaves CLASSIC too.
    EXPECT_EQ(scratch._pNumSymbolsPerCard(), 6);
    EXPECT_EQ(scratch._pNumMatchesForWin(), 20);
    EXPECT_EQ(scratch._pRuleType(), eGameRules::CLASSIC);
    EXPECT_EQ(scratch._pImageSetTypeLocal(), eImageSet::CLASSIC);
    EXPECT_EQ(scratch._pDataVersionNetwork(), 0);
    EXPECT_FALSE(scratch._pDevOnlyRoom());
    SessionInfo broken = Listed({{"MP_OD", std::string("{not json")}});
    // Text that cannot be parsed counts as having no other data, so the version reads 0 and the
    // reader carries on.
    EXPECT_EQ(SessionProperties(&broken)._pDataVersionGame(), 0);
    // A scratch record that read a session with other data keeps that text when the next has none.
    scratch.PopulateFromInfoProps(&info);
    SessionInfo bare = Listed({});
    scratch.PopulateFromInfoProps(&bare);
    EXPECT_EQ(scratch._pDataVersionGame(), 2);
    EXPECT_TRUE(scratch._pDevOnlyRoom());
}

TEST(SessionPropertiesTest, TheBracketIsStoredRaised) {
    // The raise of 1000 happens in the static setter: 0 is read back as 1000 and 4 goes out as
    // 1004. The plain record in the writer's test stores 1000 exactly as given.
    NetworkSessionProperties::_pPlayerBracket(0);
    EXPECT_EQ(NetworkSessionProperties::_pPlayerBracket(), 1000);
    NetworkSessionProperties::_pPlayerBracket(4);
    EXPECT_EQ(*FindIntProperty(NetworkSessionProperties::GetSessionPropertyDict(), "MP_PB"), 1004);
}

TEST(SessionPropertiesTest, RoomNamesCarryTheRegionAndThisBuildsVersions) {
    EXPECT_EQ(NetworkSessionProperties::RoomNameOf("SAM37", "eu"), "SAM37_EU_121");
    EXPECT_EQ(NetworkSessionProperties::RoomNameOf("", "eu"), "");
    // Typed names are forgiven spaces at the ends and small letters, and the parts come back in
    // capitals.
    auto room = NetworkSessionProperties::ParseRoomName("  sam37_eu_121 ");
    ASSERT_TRUE(room);
    EXPECT_EQ(room->sessionId, "SAM37");
    EXPECT_EQ(room->region, "EU");
    // Each name breaks the form in its own way: other versions, a region too long, an empty
    // region, one part too many, a letter among the version digits, a digit too many, missing
    // parts, and nothing at all.
    for (const char* refused : {"SAM37_EU_112", "SAM37_EUROP_121", "SAM37__121", "SAM_37_EU_121", "SAM37_EU_12A",
                                "SAM37_EU_1210", "SAM37", ""})
        EXPECT_FALSE(NetworkSessionProperties::ParseRoomName(refused)) << refused;
}

TEST(SessionPropertiesTest, JoiningAdoptsTheHostsDescriptionAndLeavingMayAskForAReconnection) {
    SessionInfo info = Listed({{"MP_GR", 2}, {"MP_NI", 5}, {"MP_OD", std::string(R"({"DVN":1,"DVP":1,"DVG":2})")}});
    info.maxPlayers = 3;
    // The flag is set beforehand so that the check below shows joining clears it.
    NetworkSessionProperties::_attemptReconnect() = true;
    NetworkSessionProperties::OnJoinedSession(&info, "eu");
    EXPECT_EQ(NetworkSessionProperties::_pRuleType(), eGameRules::CHAOS);
    EXPECT_EQ(NetworkSessionProperties::_pNumSymbolsPerCard(), 5);
    // The limit comes from the session's own maxPlayers, not from its property dictionary.
    EXPECT_EQ(NetworkSessionProperties::_pNumPlayersMax(), 3);
    EXPECT_TRUE(NetworkSessionProperties::_pIsInSession());
    EXPECT_FALSE(NetworkSessionProperties::_pAttemptReconnect());
    // The argument decides about reconnecting: false leaves the request off, true turns it on.
    // Either way the device no longer counts as in a session.
    NetworkSessionProperties::OnLeftSession(false);
    EXPECT_FALSE(NetworkSessionProperties::_pIsInSession());
    EXPECT_FALSE(NetworkSessionProperties::_pAttemptReconnect());
    NetworkSessionProperties::OnLeftSession(true);
    EXPECT_TRUE(NetworkSessionProperties::_pAttemptReconnect());
}

TEST_F(InviteTest, AnInvitationCarriesTheHostsOwnDeckAndComesBackAsTheSessionToJoin) {
    // The two decks differ on purpose, so the invitation shows which one it carries: SAFARI, the
    // local choice, and not OCEAN, the one in use.
    NetworkSessionProperties::_pImageSetTypeLocal(eImageSet::SAFARI);
    NetworkSessionProperties::_pImageSetTypeToUse(eImageSet::OCEAN);
    NetworkSessionProperties::_pRuleType(eGameRules::BATTLE);
    NetworkSessionProperties::_pSessionId("SAM37");
    NetworkSessionProperties::_pRegion("eu");
    VornUsFriendMsgLobbyInvite invite;
    NetworkSessionProperties::PopulateInviteMessage(invite);
    EXPECT_EQ(invite._idImageSet, static_cast<int>(eImageSet::SAFARI));
    EXPECT_EQ(invite._idGameRules, 1);
    EXPECT_EQ(invite._roomName, "SAM37");
    EXPECT_EQ(invite._dataVersionSeshProps, 1);
    EXPECT_EQ(invite._playerHealth, 0);
    EXPECT_EQ(invite._dataVersionGame, 2);

    // The rules and the hosting flag are moved away from the expected result, so BATTLE and not
    // hosting can only come from reading the invitation.
    NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
    NetworkSessionProperties::_isHosting() = true;
    invite._idImageSet = 99;  // not ours: the deck stays
    NetworkSessionProperties::PopulatePropsFromMailInvite(&invite);
    EXPECT_FALSE(NetworkSessionProperties::_pIsHosting());
    EXPECT_EQ(NetworkSessionProperties::_pRuleType(), eGameRules::BATTLE);
    EXPECT_EQ(NetworkSessionProperties::_pImageSetTypeToUse(), eImageSet::OCEAN);
    EXPECT_EQ(NetworkSessionProperties::_pSessionId(), "SAM37");
}

}  // namespace
