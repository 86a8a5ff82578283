// The window's shape from the command line: a landscape game opens landscape-shaped unless a size is given.
#include "app/app_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A size wins on either side of the flag: 1920x1080 given before --landscape is kept, just as
// 800x600 after it is. The flag alone swaps the default 540 by 960.
TEST(AppOptions, ALandscapeGameOpensLandscapeShapedUnlessASizeIsGiven) {
    const struct {
        std::vector<const char*> arguments;
        int width;
        int height;
    } cases[] = {{{}, 540, 960},
                 {{"--landscape"}, 960, 540},
                 {{"--landscape", "--size", "800x600"}, 800, 600},
                 {{"--size", "1920x1080", "--landscape"}, 1920, 1080},
                 {{"--size", "400x900"}, 400, 900}};
    for (bool driver : {false, true})
        for (const auto& c : cases) {
            // The program's name takes the first place, as in a real command line.
            std::vector<const char*> argv = {"quibbo"};
            argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
            ParsedOptions parsed = ParseOptions(static_cast<int>(argv.size()), argv.data(), driver);
            // The text is dereferenced only when the assertion fails, which is when there is one.
            ASSERT_FALSE(parsed.exitText) << *parsed.exitText;
            EXPECT_EQ(parsed.options.width, c.width) << argv.size();
            EXPECT_EQ(parsed.options.height, c.height) << argv.size();
        }
}

}  // namespace
