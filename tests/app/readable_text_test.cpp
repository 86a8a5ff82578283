// Texts drawn whole at the smallest text's size or above, at portrait and landscape shapes of window: every medal's
// title on the rewards popup, for each of its tiers, with its smaller lines; the short shorthand beside a number (a
// level's "Lv", a point's "+", a second's "s", a key's "x"); every medal's name on its collection card, clear of the
// card's edges; the lines under the play-with-friends choices, clear of their buttons' edges; and no line of any text
// of any picture of the gallery wider than the box it is drawn in, nor drawn under the smallest text's size.
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "app/drive/showing_components.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/permissions/controller_permissions.h"
#include "features/collections/collection_item_button.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/base/date_time.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using Shape = WindowShape;

class ReadableText : public testing::TestWithParam<Shape> {
protected:
    ReadableText() : driver(Options()) {}

    AppOptions Options() const { return OptionsForShape(folder.Path(), GetParam()); }

    // The smallest size a label's glyphs are drawn at, markup's smaller sizes included, in the label's units, and
    // whether its text overflows its box at that size: the label laid out in its box as the last layout left it.
    static std::pair<float, bool> Smallest(Label& label) {
        UiSystem::Current().Layout();
        const TextLayout& layout = label.Layout();
        float smallest = std::numeric_limits<float>::max();
        for (const LaidGlyph& glyph : layout.glyphs) smallest = std::min(smallest, glyph.size);
        return {smallest, layout.overflows};
    }

    void Show(const std::string& entry) {
        const std::string answer = driver.Command("show " + entry);
        ASSERT_EQ(answer.substr(0, 11), R"({"ok":true})") << entry << ": " << answer;
        UiSystem::Current().Layout();
    }

    static Rect Bounds(const SceneObject& piece) { return piece.GetComponent<RectTransform>()->WorldBounds(); }

    // How many canvas units one of a label's own units is drawn at, measured along its own edges so that a turned
    // label, as on a wheel, reads at its true scale.
    static float DrawnScale(const Label& label) {
        const RectTransform& rect = *label.Object().GetComponent<RectTransform>();
        const Corners corners = rect.WorldCorners();
        const Rect local = rect.LocalRect();
        if (local.width > 0) return glm::length(corners[3] - corners[0]) / local.width;
        if (local.height > 0) return glm::length(corners[1] - corners[0]) / local.height;
        return 1;
    }

    // The smallest size a label's glyphs are drawn at, markup's smaller sizes included, in canvas units.
    static float DrawnSize(Label& label) {
        const float scale = DrawnScale(label);
        float smallest = std::numeric_limits<float>::max();
        for (const LaidGlyph& glyph : label.Layout().glyphs) smallest = std::min(smallest, glyph.size * scale);
        return smallest;
    }

    // How opaque a label is drawn: its colour's alpha through the groups that fade it.
    static float DrawnAlpha(const Label& label) {
        float alpha = label.Alpha();
        for (const SceneObject* piece = &label.Object(); piece; piece = piece->Parent()) {
            const CanvasGroup* group = piece->GetComponent<CanvasGroup>();
            if (!group) continue;
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups()) break;
        }
        return alpha;
    }

    // `inner` lies inside `outer` with at least `margin` to spare on every side.
    static bool InsideBy(const Rect& inner, const Rect& outer, float margin) {
        return inner.x >= outer.x + margin && inner.y >= outer.y + margin &&
               inner.x + inner.width <= outer.x + outer.width - margin &&
               inner.y + inner.height <= outer.y + outer.height - margin;
    }

    TempFolder folder;
    Driver driver;
};

TEST_P(ReadableText, EveryMedalsTitleOnTheRewardsPopupIsReadWholeAtTheSmallestTextSizeOrAbove) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(collections);
    int checked = 0;
    for (const Medal& medal : collections->_pMedals()->_pItems())
        for (size_t tier = 0; tier < medal._pTiers().size(); ++tier) {
            // Each tier as the player earns it and claims it: the first is unlocked, the later ones upgraded.
            CollectionItemSaveData_Medal_Extensions::ForceUpgrade(medal);
            CollectionItemSaveData_Medal_Extensions::Claim(medal, true);
            ScreenPopupRewards* popup = ScreenPopupRewards::_pInstance();
            ASSERT_TRUE(popup && popup->_pIsShowing()) << medal._pId() << " tier " << tier << " shows no popup";
            const SceneObject* title = popup->Object().Find("Content/Title/Text");
            ASSERT_TRUE(title);
            Label& label = *title->GetComponent<Label>();
            const auto [size, overflows] = Smallest(label);
            EXPECT_GE(size, theme::kSmallestText - 0.5f)
                << medal._pId() << " tier " << tier << ": \"" << label.Text() << "\" is drawn down to " << size;
            EXPECT_FALSE(overflows) << medal._pId() << " tier " << tier << ": \"" << label.Text()
                                    << "\" runs out of its ribbon";
            ++checked;
            ScreenBaseProject<>::KillPopUps();
            driver.RunSeconds(0.5);
        }
    EXPECT_GT(checked, 20);
}

TEST_P(ReadableText, TheShorthandBesideANumberIsDrawnAtTheSmallestTextSizeOrAbove) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    ControllerPermissions::SetPermission(eFeature::TREASURE_VAULT, true, false);
    // Each entry of the gallery, in its filled state, with the label that holds the shorthand.
    const std::pair<const char*, const char*> cases[] = {
        {"ScreenPopupResults", "Popup/Panel/Body/Lines/GoldenMarker/Value"},
        {"ScreenPopupResultsOnline", "Popup/Panel/Body/Lines/Points/Value"},
        {"ScreenPopupLevelInfo_Timed", "Popup/Panel/Body/Lines/Centre/Stack/PanelTimed/Time"},
        {"ScreenPopupLevelInfo_Survival", "Popup/Panel/Body/Lines/Centre/Stack/PanelSurvival/Time"},
        {"ScreenPopupLevelInfo_MemoryMatch", "Popup/Panel/Body/Lines/Centre/Stack/PanelMemoryMatch/Time"},
        {"ScreenEvents", "Entries/Second/Row2/TreasureVault/Plate/Timer"}};
    for (const auto& [entry, path] : cases) {
        Show(entry);
        const SceneObject* found = nullptr;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            if (screen->_pIsShowing() && !screen->_pIsLayer())
                if (const SceneObject* piece = screen->Object().Find(path); piece && piece->IsActiveInHierarchy())
                    found = piece;
        ASSERT_TRUE(found) << entry << " shows no " << path;
        Label& label = *found->GetComponent<Label>();
        ASSERT_FALSE(label.Text().empty()) << entry;
        const auto [size, overflows] = Smallest(label);
        EXPECT_GE(size, theme::kSmallestText - 0.5f)
            << entry << ": \"" << label.Text() << "\" is drawn down to " << size;
        EXPECT_FALSE(overflows) << entry << ": \"" << label.Text() << "\" runs out of its box";
        ScreenBaseProject<>::KillPopUps();
        driver.RunSeconds(0.5);
    }
}

TEST_P(ReadableText, EveryMedalsNameStandsWholeOnItsCardClearOfTheCardsEdgesAndPicture) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenCollections_Medals");
    int checked = 0;
    for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
        if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
        for (CollectionItemButton* card : screen->Object().GetComponentsInChildren<CollectionItemButton>()) {
            if (!card->Object().IsActiveInHierarchy() || !card->_txtName) continue;
            Label& name = *card->_txtName;
            const auto [size, overflows] = Smallest(name);
            EXPECT_GE(size, theme::kSmallestText - 0.5f) << card->_id << ": \"" << name.Text() << "\" at " << size;
            EXPECT_FALSE(overflows) << card->_id << ": \"" << name.Text() << "\" runs out of its room";
            // The card's face has an outline and, at its foot, a lip.
            EXPECT_TRUE(InsideBy(Bounds(name.Object()), Bounds(card->Object()), 24))
                << card->_id << ": \"" << name.Text() << "\" reaches the card's edge";
            const SceneObject* stage = card->Object().Find("Stage");
            ASSERT_TRUE(stage);
            EXPECT_LE(Bounds(name.Object()).y + Bounds(name.Object()).height, Bounds(*stage).y)
                << card->_id << ": \"" << name.Text() << "\" runs up onto the picture";
            ++checked;
        }
    }
    EXPECT_GE(checked, 20);
}

TEST_P(ReadableText, ThePlayWithFriendsChoicesLinesStandWholeInsideTheirButtons) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    for (const char* entry : {"ScreenPopupPlayWithFriends", "ScreenPopupPartyPlay"}) {
        Show(entry);
        int checked = 0;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing() || screen->_pIsLayer()) continue;
            for (const ProjectButton* choice : screen->Object().GetComponentsInChildren<ProjectButton>()) {
                const SceneObject* line = choice->Object().Find("Line");
                if (!choice->Object().IsActiveInHierarchy() || !line) continue;
                Label& words = *line->GetComponent<Label>();
                const auto [size, overflows] = Smallest(words);
                EXPECT_GE(size, theme::kSmallestText - 0.5f) << entry << ": \"" << words.Text() << "\" at " << size;
                EXPECT_FALSE(overflows) << entry << ": \"" << words.Text() << "\" runs past its button's edge";
                EXPECT_TRUE(InsideBy(Bounds(*line), Bounds(choice->Object()), 30)) << entry << ": " << words.Text();
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << entry;
        ScreenBaseProject<>::KillPopUps();
        driver.RunSeconds(0.5);
    }
}

TEST_P(ReadableText, NoTextInTheGalleryRunsWiderThanItsBoxOrIsDrawnUnderTheSmallestTextSize) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    // Each label's width once, where it first shows: a button's words, a caption beside a button, a line on a card.
    // Its size in every picture it shows in, as a picture may fill it or scale it otherwise.
    std::set<const Label*> seen, small;
    int checked = 0, wide = 0;
    std::string first, smallest;
    for (const std::string& entry : DriveScreens::GalleryEntries()) {
        ASSERT_TRUE(DriveScreens::ShowGalleryEntry(driver, entry)) << entry;
        UiSystem::Current().Layout();
        // Every text the enabled canvases draw. A piece faded out, or shrunk to a point as it pops in or away, shows
        // no text.
        std::vector<std::pair<Label*, float>> under;
        for (Label* label : DriveScreens::ShowingComponents<Label>()) {
            if (!label->Object().IsActiveInHierarchy() || label->Text().empty() || small.contains(label)) continue;
            const float scale = DrawnScale(*label);
            if (DrawnAlpha(*label) > 0.05f && scale > 0.1f && DrawnSize(*label) < theme::kSmallestText - 0.5f)
                under.emplace_back(label, scale);
        }
        // A text still growing in, as a lesson's bubble that opens as the picture settles, is read once it rests.
        if (!under.empty()) {
            driver.Frame();
            UiSystem::Current().Layout();
        }
        for (const auto& [label, scale] : under) {
            if (std::fabs(DrawnScale(*label) - scale) > 0.001f * scale) continue;
            small.insert(label);
            if (small.size() <= 8)
                smallest += entry + ": " + label->Object().Path() + " (\"" + label->Layout().shown.substr(0, 30) +
                            "\") at " + std::to_string(DrawnSize(*label)) + "; ";
        }
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens()) {
            if (!screen->_pIsShowing()) continue;
            for (Label* label : screen->Object().GetComponentsInChildren<Label>()) {
                if (!label->Object().IsActiveInHierarchy() || label->Text().empty()) continue;
                const TextLayout& layout = label->Layout();
                if (!seen.insert(label).second) continue;
                // A label given no width is laid out as wide as its words, which a parent measures for it.
                const float room = label->Rect().Size().x;
                if (room <= 0) continue;
                ++checked;
                if (layout.bounds.width <= room + 1) continue;
                if (wide++ < 5)
                    first += entry + ": \"" + layout.shown + "\" is " + std::to_string(layout.bounds.width) +
                             " wide in " + std::to_string(room) + "; ";
            }
        }
    }
    EXPECT_GT(checked, 500);
    EXPECT_EQ(wide, 0) << wide << " texts run past their boxes: " << first;
    EXPECT_TRUE(small.empty()) << small.size() << " texts are drawn under " << theme::kSmallestText << ": " << smallest;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadableText,
                         testing::Values(Shape{"Phone", 540, 960}, Shape{"NarrowPhone", 400, 900},
                                         Shape{"Landscape", 960, 540, true}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
