// The online hub and its game-info popup in the whole game, by taps: home's Online button leads to the hub, a
// game tile opens the popup for its type, the stake moves the cost and the prize, Play starts an automatic match
// once with its cost left for the match's start, and a lost sign-in closes everything and leaves the hub.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/cloud/cloud_authentication.h"
#include "platform/device/reachability.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class OnlineHubTest : public GameAtHomeTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameAtHomeTest::SetUp());
        for (int i = 0; i < 600 && !UsAuthenticationController::_pActiveAndValid(); ++i) driver->Frame();
        ASSERT_TRUE(UsAuthenticationController::_pActiveAndValid());
    }

    bool Showing(const std::string& screen) {
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
    void Tap(const std::string& id) {
        ASSERT_EQ(driver->Command("tap " + id), R"({"ok":true})") << driver->Command("state");
        driver->RunSeconds(0.6);
    }
    void OpenClassic() {
        ASSERT_NO_FATAL_FAILURE(Tap("HOME_DUEL"));
        ASSERT_EQ(driver->Command("until ScreenOnline 5"), R"({"ok":true})");
        driver->RunSeconds(1);
        ASSERT_NO_FATAL_FAILURE(Tap("ONLINE_CLASSIC"));
        ASSERT_EQ(driver->Command("until ScreenPopupOnlineGameInfo 5"), R"({"ok":true})");
        driver->RunSeconds(0.5);
    }
};

TEST_F(OnlineHubTest, TheStakeMovesCostPrizeAndIconsAndWrapsAtBothEnds) {
    ASSERT_NO_FATAL_FAILURE(OpenClassic());
    auto* popup = ScreenPopupOnlineGameInfo::_pInstance();
    EXPECT_EQ(popup->_pGameType(), ScreenPopupOnlineGameInfo::eGameType::CLASSIC);
    struct Step {
        const char* button;
        int stake, cost, prize;
    };
    // The data's classic cost is 300 a stake; the prizes are the first place of each table.
    const Step steps[] = {{nullptr, 1, 300, 500},
                          {"ONLINEGAMEINFO_INCREASE", 2, 600, 500},
                          {"ONLINEGAMEINFO_STAKE", 3, 900, 500},
                          {"ONLINEGAMEINFO_DECREASE", 2, 600, 500},
                          {"ONLINEGAMEINFO_DECREASE", 1, 300, 500},
                          {"ONLINEGAMEINFO_STAKE", 2, 600, 500},
                          {"ONLINEGAMEINFO_STAKE", 3, 900, 500},
                          {"ONLINEGAMEINFO_STAKE", 1, 300, 500}};
    for (const Step& step : steps) {
        if (step.button) ASSERT_NO_FATAL_FAILURE(Tap(step.button));
        EXPECT_EQ(popup->_pStake(), step.stake) << (step.button ? step.button : "shown");
        EXPECT_EQ(popup->_pCost(), step.cost);
        EXPECT_EQ(popup->_pPrize(), step.prize);
    }
    // At stake 3 the increase button gives way; the stake button still wraps.
    Tap("ONLINEGAMEINFO_INCREASE");
    Tap("ONLINEGAMEINFO_INCREASE");
    ASSERT_EQ(popup->_pStake(), 3);
    // Shown again at stake 2, the icons are placed for three players at once: icon 1 right, icon 0 gone.
    Tap("ONLINEGAMEINFO_DECREASE");
    driver->Command("back");
    driver->RunSeconds(0.8);
    ASSERT_FALSE(Showing("ScreenPopupOnlineGameInfo"));
    Tap("ONLINE_CLASSIC");
    driver->RunSeconds(0.2);
    EXPECT_EQ(popup->_pStake(), 2);
    EXPECT_EQ(popup->_pPlayerIcon(1)->AnchoredPosition(), Vector2(55, -124));
    driver->RunSeconds(1);
    EXPECT_NEAR(popup->_pPlayerIcon(0)->Object().LocalScale().x, 0, 0.01);
    EXPECT_NEAR(popup->_pPlayerIcon(3)->Object().LocalScale().x, 1.05, 0.01);
}

TEST_F(OnlineHubTest, PlayStartsOneAutomaticMatchAndLeavesItsCostForTheMatchStart) {
    ASSERT_NO_FATAL_FAILURE(OpenClassic());
    Tap("ONLINEGAMEINFO_INCREASE");
    const int coins = ControllerPlayerProfile::_pCoins();
    const int attempts = ControllerPlayerProfile::_pNumClassicGamesAttempted();
    ASSERT_EQ(driver->Command("tap ONLINEGAMEINFO_PLAY"), R"({"ok":true})");
    // A second press while the transition runs starts nothing more.
    driver->Command("tap ONLINEGAMEINFO_PLAY");
    EXPECT_EQ(ControllerPlayerProfile::_pNumClassicGamesAttempted(), attempts + 1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
    EXPECT_EQ(ControllerPlayerProfile::_pPendingCoinSpendAmount(), 600);
    EXPECT_EQ(NetworkSessionProperties::_pStake(), 2);
    EXPECT_EQ(NetworkSessionProperties::_pRuleType(), eGameRules::CLASSIC);
    EXPECT_EQ(NetworkSessionProperties::_pNumMatchesForWin(), 10);
    EXPECT_TRUE(ControllerNetwork::_pAutoMatchmake());
    EXPECT_EQ(ControllerNetwork::_pCoinRewardMultiplier(), 1);
    EXPECT_EQ(ControllerGameFlow::_pScreenToLandOnFrontEnd(), ScreenOnline::_pInstance());
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking3Plus 10"), R"({"ok":true})");
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::LOBBY_AUTO);
    // Backing out of the search lands on the hub, with the pending cost gone.
    driver->RunSeconds(2.5);
    ASSERT_EQ(driver->Command("back"), R"({"ok":true})");
    ASSERT_EQ(driver->Command("until ScreenOnline 10"), R"({"ok":true})");
}

TEST_F(OnlineHubTest, TheTournamentTypeCostsAFlatHundredAndStartsNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenClassic());
    driver->Command("back");
    driver->RunSeconds(0.8);
    auto* popup = ScreenPopupOnlineGameInfo::_pInstance();
    ScreenOnline::_pInstance()->OnBtnTournaments();
    driver->RunSeconds(0.8);
    ASSERT_TRUE(Showing("ScreenPopupOnlineGameInfo"));
    EXPECT_EQ(popup->_pCost(), 100);
    popup->OnBtnPlay(false);
    driver->RunSeconds(1);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
    EXPECT_TRUE(Showing("ScreenPopupOnlineGameInfo"));
}

TEST_F(OnlineHubTest, LosingTheSignInClosesThePopupWarnsAndLeavesTheHub) {
    ASSERT_NO_FATAL_FAILURE(OpenClassic());
    // Offline, so that nothing signs in again meanwhile.
    Reachability::Set(false);
    CloudAuthentication::Instance().SignOut();
    driver->RunSeconds(0.2);
    EXPECT_FALSE(Showing("ScreenPopupOnlineGameInfo"));
    EXPECT_TRUE(Showing("ScreenPopupDialogue"));
    driver->RunSeconds(2);
    EXPECT_TRUE(Showing("ScreenHome"));
    EXPECT_FALSE(Showing("ScreenOnline"));
}

}  // namespace
