// A game opened after another one in the same process starts as a game in a fresh process does.
#include "app/app.h"
#include "platform/base/json.h"
#include "services/localisation/localisation_facade.h"
#include "services/localisation/project_localisation_facade.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Opens a headless app twice in one process, each time on a folder of its own. The first app has a
// shipped title patched through the shared LocalisationFacade and then quits; the second must read
// the shipped title and language again. A failed open is recorded with its error and gives null,
// so callers assert on the result.
std::unique_ptr<App> OpenGame(const TempFolder& folder) {
    AppOptions options;
    options.data = folder.Path();
    options.game = false;
    std::string error;
    auto app = App::Create(options, AppMode::Headless, error);
    EXPECT_TRUE(app) << error;
    return app;
}

}  // namespace

TEST(NextGame, ShowsTheShippedTextsWithoutTheTextPatchesTheLastGameWasServed) {
    constexpr const char* kTitle = "ScreenHome.PlayOnline.Title";
    {
        TempFolder folder;
        auto app = OpenGame(folder);
        ASSERT_TRUE(app);
        ASSERT_EQ(ProjectLocalisationFacade::GetLocalisedText(kTitle), "Play Online");
        LocalisationFacade::Instance().ApplyPatch(
            Json::Parse(R"({"localisation": {"ScreenHome": {"PlayOnline": {"Title": {"EN-GB": "Play Elsewhere"}}}}})"));
        EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText(kTitle), "Play Elsewhere");
        app->Quit();
    }
    // The first app and its folder went with the block above, so whatever is still patched here
    // was kept by the process.
    TempFolder folder;
    auto app = OpenGame(folder);
    ASSERT_TRUE(app);
    EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText(kTitle), "Play Online");
    EXPECT_EQ(LocalisationFacade::Instance()._pLanguageCode(), "EN-GB");
    app->Quit();
}
