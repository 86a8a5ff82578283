/*
 * Checks the small device helpers one by one: hardware scores, functions built from power terms,
 * the text form of a purchase cost, and the platform identifiers and hashes. The tests share no
 * state. Most compare against fixed numbers, while values that depend on the machine are checked
 * only for their sign, length or repeatability.
 */
#include "core/device_helpers/device_analyser.h"
#include "core/device_helpers/function_of_x.h"
#include "core/device_helpers/platform_utils.h"
#include "core/device_helpers/purchase_cost.h"

#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceAnalyser, ScoresAgainstTheReferenceDevices) {
    struct Case {
        int processors, memory, graphics;
        float processorScore, memoryScore, graphicsScore;
    };
    // Processors score 125 each, so 6 give 750. Memory is not proportional: 500 gives 250 but 2500
    // gives 750. The overall score is the plain mean, for the second row (750 + 375 + 4000) / 3,
    // about 1708.33.
    const Case cases[] = {
        {2, 500, 128, 250, 250, 250},  {6, 1250, 4096, 750, 375, 4000}, {1, 3000, 512, 125, 1000, 500},
        {16, 250, 64, 2000, 125, 125}, {4, 2500, 768, 500, 750, 750},
    };
    for (const Case& c : cases) {
        DeviceAnalyser analyser;
        analyser.CalculateScores(c.processors, c.memory, c.graphics);
        EXPECT_FLOAT_EQ(analyser._pProcessorScore(), c.processorScore) << c.processors;
        EXPECT_FLOAT_EQ(analyser._pRAMScore(), c.memoryScore) << c.memory;
        EXPECT_FLOAT_EQ(analyser._pGraphicsRAMScore(), c.graphicsScore) << c.graphics;
        EXPECT_FLOAT_EQ(analyser._pOverallScore(), (c.processorScore + c.memoryScore + c.graphicsScore) / 3);
    }
    DeviceAnalyser untouched;
    // An empty list as the last argument leaves nothing to score against, so the overall score
    // stays 0.
    untouched.CalculateScores(4, 2000, 512, {});
    EXPECT_EQ(untouched._pOverallScore(), 0);
    DeviceAnalyser here;
    // Without arguments the running machine is measured, so no exact score can be expected.
    here.CalculateScores();
    EXPECT_GT(here._pProcessorScore(), 0);
}

TEST(FunctionOfX, SumsPowersAndDescribesItself) {
    FunctionOfX cube;
    cube._segments = {{2, 3}};
    EXPECT_FLOAT_EQ(cube.Run(2), 16);
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(cube._segments), "2x^3");

    FunctionOfX mixed;
    // The terms are out of order on purpose: Run adds them up in any order, but the description
    // sorts them by falling power and so changes the vector it is given.
    mixed._segments = {{1, 0}, {3, 2}, {-2, 1}};
    EXPECT_FLOAT_EQ(mixed.Run(3), 1 + 27 - 6);
    EXPECT_EQ(mixed.x, 3);
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(mixed._segments), "3x^2 -2x + 1");
    EXPECT_FLOAT_EQ(mixed._segments[0]._multiplier, 3);  // sorted in place

    FunctionOfX odd;
    // The second term turns on its fractional power, 4^0.5 = 2. The first has power -1, which is
    // taken as 0 and gives 5 * 1.
    odd._segments = {{5, -1}, {1, 0, true, 0.5f}};
    EXPECT_FLOAT_EQ(odd.Run(4), 5 + 2);  // a negative whole power counts as none
    std::vector<FunctionOfX::FunctionSegment> none;
    EXPECT_EQ(FunctionOfX::MakeFunctionDescriptionString(none), "0");
    EXPECT_EQ(FunctionOfX().Run(7), 0);
    EXPECT_TRUE(TypeOf<FunctionOfX>()
                    .Find("_functionDescriptionString")
                    ->FindAttribute<FunctionOfX::FunctionOfXDescriptionAttribute>());
}

TEST(PurchaseCost, PrintsItsKind) {
    using EType = PurchaseCost::EType;
    EXPECT_EQ(PurchaseCost(EType::SOFT_CURRENCY, 50).ToString(), "SOFT:50");
    EXPECT_EQ(PurchaseCost(EType::HARD_CURRENCY, 5).ToString(), "HARD:5");
    EXPECT_EQ(PurchaseCost(EType::REWARD_VIDEO_AD, 0, "rv_shop").ToString(), "RVAD:rv_shop");
    EXPECT_EQ(PurchaseCost::NULL_().ToString(), "NULL");
    try {
        // 3 lies outside the named kinds and must raise an error that carries the number. FAIL is
        // reached only if nothing was thrown.
        PurchaseCost(static_cast<EType>(3), 1).ToString();
        FAIL();
    } catch (const ProgrammingError& error) {
        EXPECT_STREQ(error.what(), "Unhandled type: 3");
    }
}

TEST(AndroidUtils, HashesAndIdentifiers) {
    EXPECT_EQ(AndroidUtils::GetMd5Hash(""), "");
    EXPECT_EQ(AndroidUtils::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AndroidUtils::GetMd5Hash("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
    // MD5 works on blocks of 64 bytes. The texts above fit in one block with their padding, but
    // 100 bytes need two, so this covers carrying the state from block to block.
    EXPECT_EQ(AndroidUtils::GetMd5Hash(std::string(100, 'a')), "36a92cc94a9e0fa21f625f8bfb007adf");
    const std::string id = AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState();
    EXPECT_EQ(id.size(), 32u);
    // The identifier has to be the same on repeated calls and whichever way the optional argument
    // is given.
    EXPECT_EQ(id, AndroidUtils::GetDeviceUniqueIdentifier_ReadPhoneState(false));
    EXPECT_TRUE(AndroidUtils::IsPermissionGranted("android.permission.VIBRATE"));
    EXPECT_FALSE(UwpUtils::_pIsDeviceMobile());
    EXPECT_FALSE(UwpUtils::_pIsDeviceDesktop());
}

}  // namespace
