/*
 * Runs code redemption against a small in-memory table of codes with the clock set by hand to noon
 * on 1 March 2027. The fixture extends RewardTest, so a good code's reward lands in
 * RewardManager's pending list, while the record of used codes sits in ControllerPlayerProfile.
 * The steps of the test share that state, so their order matters.
 */
#include "content/profile/controller_player_profile.h"
#include "platform/base/clock.h"
#include "platform/scene/engine.h"
#include "reward_fixture.h"

#include <gtest/gtest.h>

namespace {

class RedeemTest : public RewardTest {
protected:
    RedeemTest() {
        Clock::Install(std::make_shared<ManualClock>(*DateTime::FromCivil(2027, 3, 1, 12, 0, 0)));
        AddReward("SAMPLE", {Line(eRewardType::COINS, 100)});
        // LATER's 02/03/2027 has to read day first: 2 March is still ahead of the clock, while 3
        // February would already be valid.
        GameData::_pInstance()->_rewardCodes = {
            RewardCode{"HELLO", "SAMPLE"},
            RewardCode{"LATER", "SAMPLE", "02/03/2027"},
            RewardCode{"OVER", "SAMPLE", "", "01/01/2027"},
            RewardCode{"GONE", "NO_SUCH_REWARD"},
            RewardCode{"MINE", "SAMPLE", "", "", "someone-else"},
        };
    }
    // This body runs before RewardTest's destructor, and the clock goes last, after the scene that
    // uses it.
    ~RedeemTest() override {
        ControllerPlayerProfile::ForgetCachedValues();
        engine.reset();
        Clock::Install(nullptr);
    }
    // The trusted clock that dates the codes lives in the scene.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

}  // namespace

TEST_F(RedeemTest, ChecksRunInOrderAndAGoodCodeGivesItsRewardOnce) {
    EXPECT_EQ(RedeemCodes::Redeem("nothing"), "RedemptionCode.NotRecognised");
    EXPECT_EQ(RedeemCodes::Redeem("later"), "RedemptionCode.NotRecognised") << "not valid yet is not an expiry";
    EXPECT_EQ(RedeemCodes::Redeem("GONE"), "RedemptionCode.NotRecognised");
    EXPECT_EQ(RedeemCodes::Redeem("MINE"), "RedemptionCode.NotRecognised");
    EXPECT_EQ(RedeemCodes::Redeem("OVER"), "RedemptionCode.Expired");
    EXPECT_EQ(RedeemCodes::Redeem(" hello "), "");
    EXPECT_EQ(RewardManager::GetCachedRewards(eRewardSource::REDEEMED_CODE).size(), 1u);
    EXPECT_EQ(RedeemCodes::Redeem("HELLO"), "RedemptionCode.AlreadyRedeemed");
    // OVER gave Expired a moment ago; once marked as used it gives AlreadyRedeemed, so that check
    // comes before the expiry check.
    ControllerPlayerProfile::SetCodeRedeemed("OVER");
    EXPECT_EQ(RedeemCodes::Redeem("OVER"), "RedemptionCode.AlreadyRedeemed");
    for (const std::string& line : log.errors) EXPECT_EQ(line.find("hello"), std::string::npos) << line;
}
