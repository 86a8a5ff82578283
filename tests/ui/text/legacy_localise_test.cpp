// The legacy localiser: the key's text when enabled and at every refresh, the lookup's markers, and the key
// itself only for an empty text.
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/label.h"
#include "services/localisation/localisation_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "ui/text/vorn_legacy_ui_localize.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class LegacyLocalise : public FramesTest {
protected:
    // The store and the British locale are in place before Initialise, as the cases below expect
    // the EN-GB texts from the start.
    void SetUp() override {
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        PlayerPrefsFacade::AttachStore(&store);
        LocalisationFacade::Instance().Initialise(Json::Parse(R"({"localisation": {
            "Languages": {"list": "EN-GB|FR-FR"},
            "Home": {"Play": {"EN-GB": "Play", "FR-FR": "Jouer"}, "Same": {"EN-GB": "OK", "FR-FR": "OK"},
                     "Empty": {"EN-GB": ""}}}})"));
    }
    // The base class shuts down while the store is still attached. The store is a member of this
    // fixture, so the facade must let go of it before it dies.
    void TearDown() override {
        FramesTest::TearDown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // The object is off while it is put together, so the localiser is first enabled with its key
    // and label already there.
    VornLegacyUiLocalize& Make(const char* key) {
        SceneObject& object = SceneObject::Create(key);
        object.SetActive(false);
        object.AddComponent<Label>("before");
        auto& localise = object.AddComponent<VornLegacyUiLocalize>();
        localise.key = key;
        object.SetActive(true);
        return localise;
    }
    SettingsStore store;
};

TEST_F(LegacyLocalise, ShowsTheKeysTextAndFollowsTheLanguage) {
    struct Case {
        const char* key;
        const char* shown;
    };
    // An unknown key shows the lookup's marker, a known key with an empty text shows the key, and
    // an empty key leaves the label's own "before".
    for (Case c : {Case{"Home.Play", "Play"}, Case{"Home.Nowhere", "MISSING_NODE"}, Case{"Home.Empty", "Home.Empty"},
                   Case{"", "before"}}) {
        EXPECT_EQ(Make(c.key)._pUIText(), c.shown) << c.key;
    }
    auto& play = Make("Home.Play");
    LocalisationFacade::Instance().SetLanguageCodeOverride("FR-FR");
    EXPECT_EQ(play._pUIText(), "Jouer");
    // A disabled localiser is not refreshed.
    play.Object().SetActive(false);
    LocalisationFacade::Instance().SetLanguageCodeOverride("EN-GB");
    // Reads the label directly, to see what was left on it while the localiser was off.
    EXPECT_EQ(play._pText()->Text(), "Jouer");
    play.Object().SetActive(true);
    EXPECT_EQ(play._pUIText(), "Play");
}

}  // namespace
