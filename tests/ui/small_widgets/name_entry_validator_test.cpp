// Name entry: what an ended edit keeps, restores, reports and plays, and the two filters behind it.
#include "ui/widgets/name_entry_validator.h"

#include "platform/animation/tweens.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/text_field.h"
#include "services/localisation/localisation_facade.h"
#include "services/settings/profanity_checker.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "ui/screens/ui_sounds.h"
#include "ui/widgets/bad_word_filter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Sets up a text field with a validator on one object, and records the sounds played and the names
// refused. The word lists, patterns, preferences and sound player are shared static state, so
// SetUp fills them in anew for each test.
class NameEntry : public FramesTest {
protected:
    void SetUp() override {
        // Set before the localisation is initialised, so a locale read there does not depend on
        // the machine running the test.
        setenv("LC_ALL", "en_GB.UTF-8", 1);
        PlayerPrefsFacade::AttachStore(&store);
        LocalisationFacade::Instance().Initialise(Json::Parse(R"({"localisation": {
            "Languages": {"list": "EN-GB"},
            "NameTooShortMessage": {"EN-GB": "Between {MIN} and {MAX} letters, please ({MIN}+)."}
        }})"));
        // The lists mix a remark, bracketed headings, blank lines and both kinds of line ending. A
        // carriage return left on "prick" would keep that word from matching.
        BadWordFilter::UseLists("# remark\n[Rude]\nshit\n\n[More]\r\nprick\r\n");
        ProfanityChecker::UsePatterns("b+[a4]+d+p+[a4]+t\n");
        UiSounds::SetPlayer([this](const std::string& group, float) { sounds.push_back(group); });
        // The field has to be there before the validator, which looks for one as it is added and
        // turns itself off if it finds none.
        field = &object.AddComponent<TextField>(nullptr, nullptr, nullptr);
        field->SetCharacterLimit(12);
        validator = &object.AddComponent<NameEntryValidator>();
        validator->_pFilteredNameAction([this](const std::string& name) { filtered.push_back(name); });
    }
    void TearDown() override {
        // The player captures this fixture and the preferences point at its store, so both are
        // detached before the fixture is destroyed.
        UiSounds::SetPlayer({});
        PlayerPrefsFacade::AttachStore(nullptr);
        FramesTest::TearDown();
    }
    // One whole edit: the field takes the keyboard, ends up holding `typed`, and lets go.
    void Edit(const std::string& typed) {
        // Focus comes first because the text held at that moment is what a refused edit goes back
        // to. Blur is what makes the validator judge the new text.
        field->Focus();
        field->SetText(typed);
        field->Blur();
    }

    SettingsStore store;
    // Created while the fixture is constructed, so it already exists when SetUp adds components to
    // it.
    SceneObject& object = SceneObject::Create("Name");
    TextField* field = nullptr;
    NameEntryValidator* validator = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> filtered;
};

TEST_F(NameEntry, EndedEditsKeepCleanNamesAndRestoreTheRest) {
    struct Case {
        const char* typed;
        const char* kept;
        std::vector<std::string> filtered;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"  Bob  ", "Bob", {}, {"GUI_EQUIP"}},  // trimmed, and three characters are enough
        {" Jo ", "Ann", {}, {}},                // too short once trimmed
        {"   ", "Ann", {}, {}},                 // all blank: silently restored
        {"", "Ann", {}, {}},
        {" Sh1t ", "Ann", {"Sh1t"}, {"GAME_WRONG_MATCH"}},            // the word lists
        {"Big B4dpat", "Ann", {"Big B4dpat"}, {"GAME_WRONG_MATCH"}},  // the game's patterns
        {"Zoë", "Zoë", {}, {"GUI_EQUIP"}},                            // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Gives the edit a valid name to fall back on. The records are cleared after this, so they
        // hold only what the edit itself causes.
        field->SetText("Ann");
        sounds.clear();
        filtered.clear();
        Edit(c.typed);
        EXPECT_EQ(field->Text(), c.kept);
        EXPECT_EQ(filtered, c.filtered);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_FALSE(validator->_pIsEditingText());
        // Holds for refused names too, since the field is back at "Ann" by then.
        EXPECT_TRUE(validator->_pIsNameValid());
    }
}

TEST_F(NameEntry, ARejectedNameFallsBackToTheTextHeldWhenEditingBegan) {
    field->SetText("Ann");
    Edit("Bob");
    // Changed from outside after "Bob" was accepted: the selection, not the last acceptance, sets the fallback.
    field->SetText("Eve");
    Edit("prick");
    EXPECT_EQ(field->Text(), "Eve");
}

TEST_F(NameEntry, AFlaggedNameOverAnEmptyFieldLeavesItEmptyAndInvalid) {
    Edit("shit");
    EXPECT_EQ(field->Text(), "");
    // The fallback is the empty text held at focus, and empty is shorter than the least three
    // characters. Restoring therefore does not promise a valid name.
    EXPECT_FALSE(validator->_pIsNameValid());
    EXPECT_EQ(filtered, (std::vector<std::string>{"shit"}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"GAME_WRONG_MATCH"}));
}

TEST_F(NameEntry, ValidityReadsTheTextUntrimmed) {
    for (const auto& [text, valid] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"Al", false}, {" Al", true}, {"Alf", true}, {"shit", false}, {"a badpat", false}}) {
        // Set without focus, so no edit ends and nothing is trimmed. " Al" passes with its three
        // characters, although ending an edit on it would trim it to two and refuse it.
        field->SetText(text);
        EXPECT_EQ(validator->_pIsNameValid(), valid) << text;
    }
    field->Focus();
    EXPECT_TRUE(validator->_pIsEditingText());
}

TEST_F(NameEntry, TheTooShortMessageNamesTheLeastAndTheMostCharacters) {
    // The 12 passed in is the most allowed, while the 3 is the validator's own least. {MIN} stands
    // twice in the text, and both places must be filled.
    EXPECT_EQ(NameEntryValidator::TooShortMessage(12), "Between 3 and 12 letters, please (3+).");
}

TEST_F(NameEntry, WithoutATextFieldItLogsAndTurnsItselfOff) {
    // Has to be listening before the component is added, because the error is logged during that
    // call.
    LogLines log;
    SceneObject& bare = SceneObject::Create("Bare");
    auto& lone = bare.AddComponent<NameEntryValidator>();
    EXPECT_FALSE(lone.IsEnabled());
    EXPECT_FALSE(lone._pIsNameValid());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "NameEntryValidator: No MeshTextInputField found on " + bare.Path());
}

TEST_F(NameEntry, TheInvalidAnimationShakesFromRestAndFlashesRedToWhite) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetLocalPosition({5, 7, 0});
    auto& image = panel.AddComponent<Picture>();
    validator->_animRoot = Ref<SceneObject>(&panel);
    validator->_imgRoot = Ref<Graphic>(&image);
    validator->DoInvalidAnim();
    EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 1));
    float widest = 0;
    // Thirty steps of 0.01 seconds sample the shake finely enough to catch its swings, and stop at
    // 0.3 seconds with the flash still on its way to white. The 0.4 seconds added later carry both
    // animations past their end.
    for (int i = 0; i < 30; ++i) {
        TweenRunner::Update(0.01, 0.01);
        // The panel began at y 7, so this also shows that the animation takes the origin as rest
        // and not the place where it found the panel.
        EXPECT_EQ(panel.LocalPosition().y, 0);  // the shake runs along x only
        widest = std::max(widest, std::abs(panel.LocalPosition().x));
    }
    EXPECT_GT(widest, 0);
    EXPECT_LE(widest, 30);
    EXPECT_LT(image.GetColor().g, 1);
    TweenRunner::Update(0.4, 0.4);
    EXPECT_EQ(panel.LocalPosition(), Vector3(0));
    EXPECT_EQ(image.GetColor(), Color(1, 1, 1, 1));
}

TEST_F(NameEntry, TheValidAnimationPopsAndSettlesBackAtRest) {
    SceneObject& panel = SceneObject::Create("Panel");
    panel.SetLocalPosition({5, 7, 0});
    validator->_animRoot = Ref<SceneObject>(&panel);
    // No image is assigned in this test, so the animation also has to run with _imgRoot empty.
    validator->DoValidAnim();
    EXPECT_EQ(panel.LocalPosition(), Vector3(0));
    TweenRunner::Update(0.05, 0.05);
    EXPECT_GT(panel.LocalScale().x, 1);
    TweenRunner::Update(0.5, 0.5);
    EXPECT_EQ(panel.LocalScale(), Vector3(1));
}

TEST(BadWordFilterTest, MatchesWholeWordsInAnyDisguise) {
    // Replaces the lists left by earlier tests, as this test has no fixture to set them.
    BadWordFilter::UseLists("[A]\nshit\n[B]\nArse\n");
    // Digits stand in for letters, and spaces or dots between single letters are bridged, so
    // "5h1t" and "s.h.i.t" are caught. A listed word inside a longer one is not: "Mishit" and
    // "Sparse" pass.
    for (auto [text, bad] :
         std::vector<std::pair<const char*, bool>>{{"shit", true},
                                                   {"Big SHIT", true},
                                                   {"5h1t", true},
                                                   {"s h i t", true},
                                                   {"s.h.i.t", true},
                                                   {"arse", true},  // from the second list, listed in capitals
                                                   {"Mishit", false},
                                                   {"Sparse", false},
                                                   {"Sam", false},
                                                   {"", false}}) {
        EXPECT_EQ(BadWordFilter::ContainsBadWord(text), bad) << text;
    }
}

}  // namespace
