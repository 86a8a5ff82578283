// A story level played by taps through the whole game, then what the two analytics kits received for it: the level's
// start and end events with the names, values and order of their pairs, each through both kits.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/vendor_kits/analytics/analytics_kit_log.h"
#include "road.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

class PlayedLevel : public ::testing::Test {
protected:
    PlayedLevel() : driver(Options()), road(driver) {}

    AppOptions Options() {
        AppOptions options;
        options.data = folder.Path();
        options.seed = 11;
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        return options;
    }
    // Every line the kits wrote, in order.
    std::vector<JsonPtr> KitLines() {
        std::vector<JsonPtr> lines;
        std::ifstream file(AnalyticsKitLog::File());
        for (std::string line; std::getline(file, line);)
            if (JsonPtr parsed = Json::Parse(line)) lines.push_back(parsed);
        return lines;
    }

    TempFolder folder;
    Driver driver;
    Road road;
};

// The kit's record of one event: the stats kit carries the pairs as "key=value;" text, the app-events kit as
// parameters.
struct Received {
    std::string statsText;
    JsonPtr appParameters;
};

// The last time each kit received the event.
Received Find(const std::vector<JsonPtr>& lines, const std::string& name) {
    Received found;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        const JsonPtr& line = *it;
        JsonPtr named = line->Get("name");
        if (!named || named->String() != name) continue;
        if (line->Get("kit")->String() == "stats" && found.statsText.empty())
            found.statsText = line->Get("value") ? line->Get("value")->String() : std::string();
        if (line->Get("kit")->String() == "app_events" && !found.appParameters)
            found.appParameters = line->Get("parameters");
    }
    return found;
}

}  // namespace

TEST_F(PlayedLevel, TheFirstStoryLevelSendsItsStartAndItsEndThroughBothKits) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    ASSERT_TRUE(road.SetUpNewPlayer()) << road.LastFailure();
    ASSERT_TRUE(road.OpenMap()) << road.LastFailure();
    ASSERT_TRUE(road.WinFirstLevel()) << road.LastFailure();

    const std::vector<JsonPtr> lines = KitLines();
    ASSERT_FALSE(lines.empty()) << AnalyticsKitLog::File();
    const Received start = Find(lines, "MapLevelStart");
    EXPECT_EQ(start.statsText.substr(0, start.statsText.find("REMOTE_CONFIG")),
              "LevelNumber=1;ChapterPortal=QUIBBYSVILLAGE;");
    ASSERT_TRUE(start.appParameters) << "the app-events kit has the start too";
    EXPECT_EQ(start.appParameters->Get("LevelNumber")->Int(), 1);

    const Received end = Find(lines, "MapLevelEnd");
    ASSERT_FALSE(end.statsText.empty());
    // The pairs in the order of the event's table, the power-ups after them.
    std::vector<std::string> keys;
    for (size_t at = 0; at < end.statsText.size();) {
        const size_t equals = end.statsText.find('=', at);
        const size_t semicolon = end.statsText.find(';', at);
        if (equals == std::string::npos || semicolon == std::string::npos) break;
        keys.push_back(end.statsText.substr(at, equals - at));
        at = semicolon + 1;
    }
    const std::vector<std::string> wanted = {
        "LevelNumber",        "ChapterPortal",   "LevelType",     "Won",           "Score",     "Stars",
        "PlayerMatches",      "AIMatches",       "PlayerHealth",  "BossHealth",    "UndosUsed", "KeepPlayingUsedCoins",
        "KeepPlayingUsedAds", "aiReactionSpeed", "timeRemaining", "coinsRemaining"};
    ASSERT_GE(keys.size(), wanted.size()) << end.statsText;
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + wanted.size()), wanted) << end.statsText;
    // Then one count for each power-up, used or not, and the global pairs.
    ASSERT_GT(keys.size(), wanted.size());
    EXPECT_TRUE(keys[wanted.size()].ends_with("_Used")) << end.statsText;
    EXPECT_EQ(end.statsText.substr(0, end.statsText.find("LevelType")), "LevelNumber=1;ChapterPortal=QUIBBYSVILLAGE;");
    EXPECT_NE(end.statsText.find("Won=True;"), std::string::npos) << end.statsText;
    ASSERT_TRUE(end.appParameters);
    EXPECT_TRUE(end.appParameters->Get("Won")->Bool());
    EXPECT_GT(end.appParameters->Get("Stars")->Int(), 0);
    // A story round announces itself as a game of its mode too.
    EXPECT_FALSE(Find(lines, "AnyGameStarted").statsText.empty());
}
