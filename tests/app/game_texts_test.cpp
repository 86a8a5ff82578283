// The texts of a game that the app opens: afresh from the shipped table in each game, even one opened after another
// in the same process, and with the alternative title in the regions that carry it.
#include "app/app.h"
#include "platform/base/json.h"
#include "services/localisation/localisation_facade.h"
#include "services/localisation/project_localisation_facade.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// A failed start is reported here with its error, yet still returns null, so each caller asserts
// the app before using it. The app's data lives in the folder, which must outlast it.
std::unique_ptr<App> OpenGame(const TempFolder& folder) {
    AppOptions options;
    options.data = folder.Path();
    options.game = false;
    std::string error;
    auto app = App::Create(options, AppMode::Headless, error);
    EXPECT_TRUE(app) << error;
    return app;
}

// The device's locale for the test's life; the process's own comes back after it.
class DeviceLocaleFor {
public:
    explicit DeviceLocaleFor(const char* name) {
        // Copied into a string because setenv may invalidate the pointer getenv gave. LC_ALL is
        // used since it overrides LANG and the other LC_ variables.
        if (const char* was = std::getenv("LC_ALL")) _was = was;
        setenv("LC_ALL", name, 1);
    }
    ~DeviceLocaleFor() {
        // No value means the variable was unset, which differs from set but empty, so it is
        // removed again.
        if (_was)
            setenv("LC_ALL", _was->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    DeviceLocaleFor(const DeviceLocaleFor&) = delete;
    DeviceLocaleFor& operator=(const DeviceLocaleFor&) = delete;

private:
    std::optional<std::string> _was;
};

}  // namespace

TEST(NextGame, ShowsTheShippedTextsWithoutTheTextPatchesTheLastGameWasServed) {
    constexpr const char* kTitle = "ScreenHome.PlayOnline.Title";
    {
        // This scope destroys the first app and its folder before the second opens on a new one,
        // so only state held by the process could carry the patch over.
        TempFolder folder;
        auto app = OpenGame(folder);
        ASSERT_TRUE(app);
        ASSERT_EQ(ProjectLocalisationFacade::GetLocalisedText(kTitle), "Play Online");
        LocalisationFacade::Instance().ApplyPatch(
            Json::Parse(R"({"localisation": {"ScreenHome": {"PlayOnline": {"Title": {"EN-GB": "Play Elsewhere"}}}}})"));
        EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText(kTitle), "Play Elsewhere");
        app->Quit();
    }
    TempFolder folder;
    auto app = OpenGame(folder);
    ASSERT_TRUE(app);
    EXPECT_EQ(ProjectLocalisationFacade::GetLocalisedText(kTitle), "Play Online");
    // The patch changed EN-GB alone, so the title above proves something only if this game reads
    // that language.
    EXPECT_EQ(LocalisationFacade::Instance()._pLanguageCode(), "EN-GB");
    app->Quit();
}

TEST(AlternativeTitle, AGamesTextsNameItByTheTitleOfTheDevicesRegion) {
    struct Case {
        const char* locale;
        const char* text;
    };
    // en_US and en_GB share a language but expect different titles, so the region decides.
    const Case cases[] = {{"en_US.UTF-8", "MARVIK! and Marvik!"},
                          {"en_AU.UTF-8", "MARVIK! and Marvik!"},
                          {"en_GB.UTF-8", "QUIBBO and Quibbo"},
                          {"de_DE.UTF-8", "QUIBBO and Quibbo"}};
    for (const Case& at : cases) {
        // Declared before the app, so the locale is set when it opens and restored only after it
        // is destroyed.
        DeviceLocaleFor locale(at.locale);
        TempFolder folder;
        auto app = OpenGame(folder);
        ASSERT_TRUE(app);
        EXPECT_EQ(LocalisationFacade::LocaliseQuibbo("{QUIBBO} and {Quibbo}"), at.text) << at.locale;
        app->Quit();
    }
}
