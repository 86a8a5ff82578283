/*
 * Checks what UIData hands out through its static calls: bursts of flying coins, highlighted text,
 * medal backgrounds, chat colours and the visuals of rewards. The fixture registers the coin's
 * template, makes one UIData and a canvas, and runs a frame before the test begins. The static
 * calls answer from the live instance, so one test destroys it to see the defaults and then sets
 * up another with known values. Coins are borrowed from a pool, and the coin tests end by checking
 * that none is still out. Errors are gathered in a log and compared by their full text.
 */
#include "ui/frame/ui_data.h"
#include "content/collections/collection_enums.h"
#include "content/collections/reward.h"
#include "content/collections/reward_kinds.h"
#include "platform/scene/templates.h"
#include "platform/widgets/ui_fixture.h"
#include "support/log_lines.h"
#include "ui/frame/floating_coin.h"
#include "ui/pools/template_pool.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The log is a member, so it is in place before the constructor's body makes anything, and it
// catches errors from the very start.
class SharedLook : public UiTest {
protected:
    SharedLook() {
        // Registered before any burst, since the pool needs the template to build its coins.
        Templates::Register(FloatingCoin::kTemplate, FloatingCoin::BuildTemplate);
        data = &SceneObject::Create("UIData").AddComponent<UIData>();
        canvas = &MakeCanvas();
        Frames(1);
    }

    // Bursts coins from the middle of the canvas to its top and runs until every coin has landed.
    std::vector<int> Explode(int total, int coins) {
        std::vector<int> values;
        int doneCalls = 0;
        // The callbacks write to this method's locals, so every coin must have landed before it
        // returns. The two seconds run below have to stay longer than the longest flight.
        UIData::CoinExplosion(
            total, coins, {0, 0, 0}, {0, 1200, 0}, *canvas,
            [&](FloatingCoin& coin) { values.push_back(coin._pCoinValue()); }, [&] { ++doneCalls; });
        RunSeconds(2);
        EXPECT_EQ(doneCalls, 1);
        return values;
    }

    UIData* data = nullptr;
    SceneObject* canvas = nullptr;
    LogLines log;
};

// Each coin but the last carries the total divided by the count, rounded, and the last carries
// what is left. For 10 in 4 coins, three take 2 and the last takes 10 - 6 = 4. For 3 in 4 coins,
// 0.75 rounds up to 1, so three coins use up the total and the last lands with 0.
TEST_F(SharedLook, ACoinExplosionSplitsTheAmountAndTheLastCoinTakesTheRest) {
    EXPECT_EQ(Explode(100, 4), (std::vector<int>{25, 25, 25, 25}));
    EXPECT_EQ(Explode(10, 4), (std::vector<int>{2, 2, 2, 4}));  // 2.5 rounds to the even 2
    EXPECT_EQ(Explode(3, 4), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(Explode(5, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(Explode(50, 0), std::vector<int>{50}) << "no coins asked for still flies one with the total";
    // Every coin went back to the pool once its trail faded.
    Frames(30);
    EXPECT_EQ(data->_pFloatingCoinPool()->_pActiveCount(), 0);
}

TEST_F(SharedLook, ACoinSwitchedOffMidFlightLandsOnceAndGoesBackWhenNextSwitchedOn) {
    std::vector<FloatingCoin*> landed;
    UIData::CoinExplosion(30, 3, {0, 0, 0}, {0, 1200, 0}, *canvas,
                          [&](FloatingCoin& coin) { landed.push_back(&coin); });
    // Only a few frames, so that the coins are still in the air when the canvas goes off.
    Frames(5);
    canvas->SetActive(false);
    // Checked with no frame in between: the arrivals must be reported by the switching off itself,
    // so the amount is not lost with the flight.
    EXPECT_EQ(landed.size(), 3u) << "each coin reports its arrival when it is switched off";
    canvas->SetActive(true);
    // Long enough for a flight that wrongly went on to land a second time.
    RunSeconds(2);
    EXPECT_EQ(landed.size(), 3u) << "and only once";
    EXPECT_EQ(data->_pFloatingCoinPool()->_pActiveCount(), 0);
}

TEST_F(SharedLook, TheSharedLookAnswersDefaultsAndLooksUpByTier) {
    data->_textHighlightColor = Color(1, 0, 0, 1);
    // From here on data points to a destroyed object and must not be used in this test; look takes
    // its place. The red set just before shows that a colour does not outlive its instance.
    data->Object().Destroy();
    Frames(1);
    EXPECT_EQ(UIData::HighlightText("Go"), "Go") << "without an instance, the text itself";
    EXPECT_EQ(UIData::_pColorCardSymbolOutlineMpPending(), Color(1, 235 / 255.0f, 4 / 255.0f, 1));

    SceneObject& holder = SceneObject::Create("Data");
    // The holder is off while the component is added and filled in, so UIData first becomes active
    // with all its values set.
    holder.SetActive(false);
    auto& look = holder.AddComponent<UIData>();
    look._textHighlightColor = Color(1, 0, 0, 1);
    look._medalBgSpriteBronze = "art/medals/bronze";
    look._medalBgSpriteGoldMini = "art/medals/gold-mini";
    look._chatStyleColors = {{eChatStyleColor::PINK, Color(1, 0, 0, 1), {}},
                             {eChatStyleColor::PINK, {}, Color(0, 1, 0, 1)}};
    holder.SetActive(true);
    EXPECT_EQ(UIData::HighlightText("Go"), "<color=#FF0000>Go</color>");
    // A medal not owned yet gets the bronze background. The second argument, given for gold below,
    // picks the mini picture.
    EXPECT_EQ(UIData::GetMedalBackgroundSprite(eMedalTier::NOT_OWNED), "art/medals/bronze");
    EXPECT_EQ(UIData::GetMedalBackgroundSprite(eMedalTier::GOLD, true), "art/medals/gold-mini");
    // Only the second PINK entry has a green fill, so the fill tells which of the two the lookup
    // kept.
    EXPECT_EQ(UIData::GetChatStyleColors(eChatStyleColor::PINK)._bubbleFill, Color(0, 1, 0, 1)) << "the later wins";
    // BLUE has no entry, so the answer is a default set, marked WHITE with a clear stroke, and the
    // miss is logged.
    UIData::ChatStyleColors none = UIData::GetChatStyleColors(eChatStyleColor::BLUE);
    EXPECT_EQ(none._color, eChatStyleColor::WHITE);
    EXPECT_EQ(none._stroke, Color::Clear());
    EXPECT_NE(std::find(log.errors.begin(), log.errors.end(), "Couldn't get ChatStyleColors for color BLUE"),
              log.errors.end());
}

TEST_F(SharedLook, ARewardsVisualIsACopyOfTheDatasTemplateForItsKind) {
    // A kind whose template stands for itself, so nothing is configured.
    Templates::Register("PlainSurprise", [](SceneObject& root) {
        root.AddComponent<RectTransform>();
        root.AddComponent<RewardCustomisationRandom>();
    });
    // The template is named on the instance, which is what lets the data replace the look of a
    // reward kind.
    data->_rewardTemplateCustomisationRandom = "PlainSurprise";
    const RewardDisplay any(eRewardSource::INVALID, eRewardType::CUSTOMISATION_ANY, "", 1, "");
    SceneObject* visual = UIData::GetRewardTemplateInstance(&any, *canvas);
    ASSERT_NE(visual, nullptr);
    EXPECT_NE(visual->GetComponent<RewardCustomisationRandom>(), nullptr);
    EXPECT_EQ(visual->Parent(), canvas);
    EXPECT_EQ(visual->Name(), "PlainSurprise") << "the data's template, not the game's own";

    const RewardDisplay ticket(eRewardSource::INVALID, eRewardType::TICKET, "", 1, "");
    // A kind with no template gives null and an error, so callers have to check the result before
    // using it.
    EXPECT_EQ(UIData::GetRewardTemplateInstance(&ticket, *canvas), nullptr);
    EXPECT_NE(std::find(log.errors.begin(), log.errors.end(),
                        "GameData - GetRewardTemplateInstance() - Unhandled eRewardType: TICKET"),
              log.errors.end());
    EXPECT_EQ(UIData::GetRewardTemplateInstance(nullptr, *canvas), nullptr);
}

}  // namespace
