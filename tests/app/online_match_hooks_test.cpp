// The folders below the online match see the session as it stands, through what the app installs, in a whole game.
#include "social/shared/online_match_hooks.h"
#include "ads_analytics/analytics/project/online_session_facts.h"
#include "gameplay/round/online_match.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "support/whole_game.h"

namespace {

using Props = NetworkSessionProperties;

class OnlineMatchHooksTest : public WholeGameTest {
protected:
    OnlineMatchHooksTest() : WholeGameTest(4) {}
    // The description is one for the whole process: the next test finds it as this one did.
    ~OnlineMatchHooksTest() override {
        Props::_localSp() = local;
        Props::_imageSetTypeToUse() = deckToUse;
        ControllerNetwork::_pAutoMatchmake(autoMatchmake);
    }

    const SessionProperties local = Props::_localSp();
    const eImageSet deckToUse = Props::_imageSetTypeToUse();
    const bool autoMatchmake = ControllerNetwork::_pAutoMatchmake();
};

TEST_F(OnlineMatchHooksTest, TheRoundAndTheAnalyticsReadTheSessionAndTheSetupDescribesIt) {
    OnlineMatch& online = OnlineMatch::Get();
    online.DescribeFriendsLobby({.rules = eGameRules::CHAOS,
                                 .deck = eImageSet::FARMYARD,
                                 .symbolsPerCard = 8,
                                 .matchesToWin = 10,
                                 .friendsCanInvite = true});
    EXPECT_EQ(Props::_pRuleType(), eGameRules::CHAOS);
    EXPECT_EQ(Props::_pImageSetTypeLocal(), eImageSet::FARMYARD);
    EXPECT_EQ(Props::_pImageSetTypeToUse(), eImageSet::FARMYARD);
    EXPECT_EQ(Props::_pNumSymbolsPerCard(), 8);
    EXPECT_EQ(Props::_pNumMatchesForWin(), 10);
    EXPECT_TRUE(Props::_pFriendsCanInviteFriends());
    EXPECT_EQ(Props::_pPlayerBracket(),
              MatchMakerBracket::_pBracket() + Props::BRACKET_BUMP_HACK_TO_FIX_PRE_DATA_VERSION_CODE);
    EXPECT_FALSE(ControllerNetwork::_pAutoMatchmake());

    EXPECT_EQ(online.SessionRules(), eGameRules::CHAOS);
    EXPECT_EQ(online.SessionDeck(), eImageSet::FARMYARD);
    Props::_pIsHosting(true);
    const OnlineSessionFacts::Description told = OnlineSessionFacts::CurrentDescription();
    EXPECT_EQ(told.rules, eGameRules::CHAOS);
    EXPECT_EQ(told.deck, eImageSet::FARMYARD);
    EXPECT_EQ(told.symbolsPerCard, 8);
    EXPECT_EQ(told.matchesToWin, 10);
    EXPECT_TRUE(told.friendsCanInvite);
    EXPECT_TRUE(told.hosting);
    Props::_pIsHosting(false);

    // No session is running: no match, nobody in it, no match time, and nothing to shut down.
    EXPECT_FALSE(online.SessionExists());
    EXPECT_FALSE(online.InNetworkMatch());
    EXPECT_FALSE(OnlineMatchHooks::InNetworkMatch());
    EXPECT_EQ(OnlineSessionFacts::PlayersInSession(), 0);
    EXPECT_FALSE(OnlineSessionFacts::MatchTime());
    EXPECT_EQ(OnlineMatchHooks::ShutDownSession(false), nullptr);
}

}  // namespace
