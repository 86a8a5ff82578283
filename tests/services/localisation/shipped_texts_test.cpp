// The built-in text table as it ships.
#include "core/json/json_extensions.h"
#include "localisation_fixture.h"
#include "platform/files/files.h"
#include "services/localisation/project_localisation_facade.h"

#include <functional>

TEST_F(LocalisationTest, TheShippedTableLoadsOnFirstUseInBritishEnglish) {
    // No Initialise here: the first use loads the built-in table by itself. British English
    // follows from the fixture's default locale.
    LocalisationFacade& facade = LocalisationFacade::Instance();
    EXPECT_EQ(facade._pLanguageCode(), "EN-GB");
    EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText("ScreenHome.PlayOnline.Title"), "Play Online");
    EXPECT_EQ(ProjectLocalisationFacade::GetPercentOffString(30), "30% off");
    EXPECT_EQ(ProjectLocalisationFacade::GetMonthNameShort(1), "JAN");
    EXPECT_EQ(ProjectLocalisationFacade::GetMonthNameShort(12), "DEC");
    // Months count from 1, and one past December gives an empty text without a warning, as the
    // last check shows.
    EXPECT_EQ(ProjectLocalisationFacade::GetMonthNameShort(13), "");
    EXPECT_TRUE(log.warnings.empty());
}

TEST_F(LocalisationTest, EveryShippedEntryHasABritishText) {
    auto text = Files::Read(FileRoot::BuiltIn, LocalisationFacade::RESOURCE_PATH);
    ASSERT_TRUE(text);
    JsonPtr table = Extensions::TryGet(Extensions::LoadJson(*text), "localisation");
    ASSERT_TRUE(table);
    int entries = 0;
    // Held in a std::function so that it can call itself. A failed ASSERT leaves only the current
    // call, so the walk goes on with the next sibling.
    std::function<void(const std::string&, const JsonPtr&)> walk = [&](const std::string& path, const JsonPtr& node) {
        ASSERT_TRUE(node && node->IsObject()) << path;
        // A node with a British text is an entry, and any other is taken for a group. An entry
        // with only "FR" would therefore be walked into, and fail the object check above with a
        // path ending in ".FR".
        if (node->Has("EN-GB")) {
            ++entries;
            JsonPtr english = node->Get("EN-GB");
            ASSERT_TRUE(english && english->IsString()) << path;
            EXPECT_FALSE(english->String().empty()) << path;
            return;
        }
        for (const auto& [key, child] : node->Members()) walk(path.empty() ? key : path + "." + key, child);
    };
    for (const auto& [key, child] : table->Members())
        if (key != "Languages") walk(key, child);
    // Without this, a table with no entries would pass.
    EXPECT_GT(entries, 0);
}
