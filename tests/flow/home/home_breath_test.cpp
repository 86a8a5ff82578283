// Quibby breathes on the home screen while the player is about, and stands still once the home is left alone.
#include "flow/home/screen_home.h"
#include "platform/scene/scene_object.h"
#include "support/player_at_home.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Quibby's height, as a share of its own, at each frame of the next `seconds`.
std::vector<float> HeightsOver(Driver& driver, double seconds) {
    std::vector<float> heights;
    ScreenHome* home = ScreenHome::_pInstance();
    SceneObject* quibby = home ? home->Object().Find("QuibbyLayer/Quibby") : nullptr;
    if (!quibby) return heights;
    for (double run = 0; run < seconds; run += 1.0 / 60) {
        driver.RunSeconds(1.0 / 60);
        heights.push_back(quibby->LocalScale().y);
    }
    return heights;
}

float Spread(const std::vector<float>& heights) {
    if (heights.empty()) return -1;
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    return *high - *low;
}

TEST_F(GameAtHomeTest, QuibbyBreathesWhileThePlayerIsAboutAndStandsStillWhenTheHomeIsLeftAlone) {
    const std::vector<float> about = HeightsOver(*driver, 2);
    ASSERT_FALSE(about.empty()) << "the home screen shows no Quibby";
    EXPECT_GT(Spread(about), 0.03f) << "Quibby breathes while the home is new";

    // Left alone, the breath under way ends and Quibby stands at its own size, frame after frame.
    driver->RunSeconds(7);
    const std::vector<float> alone = HeightsOver(*driver, 4);
    EXPECT_EQ(Spread(alone), 0.0f);
    EXPECT_EQ(alone.front(), 1.0f);

    // The next touch, even a pointer moved over the meadow, wakes it.
    driver->Command("move 100 100");
    EXPECT_GT(Spread(HeightsOver(*driver, 2)), 0.03f) << "Quibby breathes again once the player is back";
}

}  // namespace
