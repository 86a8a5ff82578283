// The shipped data under assets/data/ loads without a problem and keeps every content rule.
#include "content/config/content_validator.h"
#include "content/config/game_data_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

std::shared_ptr<GameData> LoadShipped(std::vector<std::string>& problems) {
    return GameDataLoader::Load(GameDataLoader::BuiltInFiles(), problems);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size() && i < 40; ++i) text += lines[i] + "\n";
    return text;
}

}  // namespace

TEST(ShippedContent, LoadsAndKeepsEveryRule) {
    std::vector<std::string> problems;
    auto data = LoadShipped(problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    const auto broken = ContentValidator::Check(*data);
    EXPECT_TRUE(broken.empty()) << Joined(broken);
}
