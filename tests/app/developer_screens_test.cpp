// The developer screens at every shape of window, as the gallery fills them: every text they draw is read at the
// smallest text's size or above and fits its box, the online screen's in a session too, every path of the
// exposed-field screen, the online screen's buttons keep room between them, and the debug overlay shows the round's
// lines over a story round, inside the window, and clear of its cards wherever the window leaves room; that round is
// a level's, in which the opponent plays, not the first lesson's.
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "core/expose/expose_screen_entry_ui.h"
#include "flow/dialogs/screen_popup_debug_overlay.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/screens/mp_dev_lists.h"
#include "multiplayer/screens/screen_mp_dev.h"
#include "platform/base/type_name.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "ui/expose/default_expose_screen.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Shape = WindowShape;

class DeveloperScreens : public testing::TestWithParam<Shape> {
protected:
    DeveloperScreens() : driver(OptionsForShape(folder.Path(), GetParam())) {}

    void Show(const std::string& entry) {
        ASSERT_TRUE(DriveScreens::ShowGalleryEntry(driver, entry)) << entry;
        UiSystem::Current().Layout();
    }

    // How many canvas units one of the label's own units is drawn at.
    static float Scale(const Label& label) {
        const RectTransform& rect = *label.Object().GetComponent<RectTransform>();
        const float width = rect.LocalRect().width;
        return width > 0 ? rect.WorldBounds().width / width : 1;
    }

    // Where the label's words are drawn, in canvas units.
    static Rect Ink(Label& label) {
        const RectTransform& rect = *label.Object().GetComponent<RectTransform>();
        const Rect box = rect.WorldBounds();
        const float scale = Scale(label);
        const Rect words = label.Layout().bounds;
        return {box.x + words.x * scale, box.y + words.y * scale, words.width * scale, words.height * scale};
    }

    // The first descendant of that name, searched depth first.
    static const SceneObject* Named(const SceneObject& under, std::string_view name) {
        for (size_t i = 0; i < under.ChildCount(); ++i) {
            const SceneObject& child = under.Child(i);
            if (child.Name() == name) return &child;
            if (const SceneObject* found = Named(child, name)) return found;
        }
        return nullptr;
    }
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    // Every text of the showing screen of that class, read at the smallest text's size or above and whole.
    void ExpectEveryTextReadable(const std::string& className, const std::string& state) {
        UiSystem::Current().Layout();
        int checked = 0;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->ActiveScreens()) {
            // The screen itself: the overlay stands over a round, whose texts are the round's own.
            if (!TypeNameOf(*screen).ends_with(className)) continue;
            for (Label* label : screen->Object().GetComponentsInChildren<Label>()) {
                if (!label->Object().IsActiveInHierarchy() || label->Text().empty()) continue;
                const TextLayout& layout = label->Layout();
                float smallest = theme::kSmallestText * 10;
                for (const LaidGlyph& glyph : layout.glyphs) smallest = std::min(smallest, glyph.size * Scale(*label));
                const std::string what =
                    state + ": " + label->Object().Path() + " (\"" + layout.shown.substr(0, 40) + "\")";
                EXPECT_GE(smallest, theme::kSmallestText - 0.5f) << what << " is drawn at " << smallest;
                EXPECT_FALSE(layout.overflows) << what << " runs out of its box";
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << state << " shows no text";
    }

    TempFolder folder;
    Driver driver;
};

TEST_P(DeveloperScreens, EveryTextIsReadWholeAtTheSmallestTextSizeOrAbove) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    for (const char* entry : {"DefaultExposeScreen", "ScreenPopupDebugOverlay"}) {
        Show(entry);
        ExpectEveryTextReadable(entry, entry);
    }
    // The online screen in the gallery lists another player's session; in a session of its own it shows the
    // session's description, its figures and its player.
    Show("ScreenMpDev");
    ExpectEveryTextReadable("ScreenMpDev", "ScreenMpDev");
    const SceneObject* row = ScreenMpDev::_pInstance()->Object().Find("Panel/Lines/Sessions");
    ASSERT_TRUE(row && row->IsActiveInHierarchy() && row->GetComponentInChildren<SessionListEntry>())
        << "the lobby lists no session";
    ASSERT_EQ(driver.Command("tap MPDEV_NEW_SESSION"), R"({"ok":true})");
    driver.RunSeconds(2);
    ASSERT_TRUE(ScreenMpDev::_pInstance()->_pInGameShown());
    ExpectEveryTextReadable("ScreenMpDev", "ScreenMpDev in a session");
}

// The online screen's row of buttons keeps room between them, in the lobby and in a session of its own.
TEST_P(DeveloperScreens, TheOnlineScreensButtonsStandApart) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenMpDev");
    // The session's own test buttons stand in a row of their own at its foot.
    for (const char* state : {"in the lobby", "in a session", "at the session's foot"}) {
        if (std::string_view(state) == "in a session") {
            ASSERT_EQ(driver.Command("tap MPDEV_NEW_SESSION"), R"({"ok":true})");
            driver.RunSeconds(2);
            UiSystem::Current().Layout();
        }
        const SceneObject& screen = ScreenMpDev::_pInstance()->Object();
        const SceneObject* panel = screen.Find("Panel");
        const SceneObject* row = screen.Find(
            std::string_view(state) == "at the session's foot" ? "Panel/Lines/InGame/Controls" : "Panel/Lines/Buttons");
        ASSERT_TRUE(panel && row) << state;
        // Canvas units per unit of the panel, which is 1320 across at any shape.
        const float unit = panel->GetComponent<RectTransform>()->WorldBounds().width / 1320;
        std::vector<Rect> faces;
        for (size_t i = 0; i < row->ChildCount(); ++i)
            if (const SceneObject& button = row->Child(i); button.IsActiveInHierarchy())
                faces.push_back(button.GetComponent<RectTransform>()->WorldBounds());
        ASSERT_GE(faces.size(), 2u) << state;
        for (size_t i = 1; i < faces.size(); ++i)
            EXPECT_GE(faces[i].x - (faces[i - 1].x + faces[i - 1].width), 39 * unit)
                << state << ": button " << i << " stands too close to the one before";
        const Rect lines = screen.Find("Panel/Lines")->GetComponent<RectTransform>()->WorldBounds();
        EXPECT_GE(faces.front().x, lines.x - unit) << state << ": the buttons run off the panel";
        EXPECT_LE(faces.back().x + faces.back().width, lines.x + lines.width + unit)
            << state << ": the buttons run off the panel";
    }
}

// The longest paths of the game's tuning take two lines, rather than a smaller size.
TEST_P(DeveloperScreens, EveryExposedMembersPathIsReadWholeInItsRow) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("DefaultExposeScreen");
    DefaultExposeScreen* screen = DefaultExposeScreen::_pInstance();
    ASSERT_TRUE(screen && screen->_list);
    SceneObject* row = nullptr;
    int shownIndex = -1;
    screen->_list->ForEachActiveElement([&](SceneObject& view, int index) {
        if (!row) row = &view, shownIndex = index;
    });
    ASSERT_TRUE(row);
    Label& name = *row->GetComponent<ExposeScreenEntryUI>()->_name;
    int twoLines = 0;
    for (int index = 0; index < screen->_pElementCount(); ++index) {
        screen->UninitialiseElementUI(*row, shownIndex);
        screen->InitialiseElementUI(*row, index);
        shownIndex = index;
        UiSystem::Current().Layout();
        const TextLayout& layout = name.Layout();
        EXPECT_GE(layout.fontSize * Scale(name), theme::kSmallestText - 0.5f) << layout.shown;
        EXPECT_FALSE(layout.overflows) << layout.shown << " runs out of its row";
        twoLines += layout.lines.size() > 1;
    }
    EXPECT_GT(screen->_pElementCount(), 100);
    EXPECT_GT(twoLines, 0) << "no path was long enough to wrap";
}

TEST_P(DeveloperScreens, TheDebugOverlayShowsTheRoundsLinesInsideTheWindow) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    Show("ScreenPopupDebugOverlay");
    ScreenPopupDebugOverlay* overlay = ScreenPopupDebugOverlay::_pInstance();
    ASSERT_TRUE(overlay && overlay->_pIsShowing());
    // The lines stand for the frame that added them: a later frame shows them again.
    driver.Frame();
    UiSystem::Current().Layout();
    const std::string& shown = overlay->_pShownText();
    EXPECT_NE(shown.find("AI BASE REACTION SPEED: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("PLAYER AVERAGE REACTION SPEED: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("LEVEL AI MODIFIER: "), std::string::npos) << shown;
    const SceneObject* lines = Named(overlay->Object(), "Lines");
    ASSERT_TRUE(lines);
    const SceneObject* text = lines->FindChild("Text");
    ASSERT_TRUE(text && text->IsActiveInHierarchy());
    Label& label = *text->GetComponent<Label>();
    EXPECT_EQ(label.Text(), shown);
    EXPECT_EQ(label.Layout().lines.size(), 3u) << "each line on a line of its own";
    const Rect window = UiSystem::Current().Frame().visible;
    EXPECT_TRUE(Inside(Ink(label), window)) << "the lines run out of the window";
    // In front of everything the round shows.
    ScreenBase<>* top = nullptr;
    for (ScreenBase<>* screen : ScreenFacade::Instance()->ActiveScreens()) top = screen;
    EXPECT_EQ(top, overlay);
    // A landscape game's top bar, and the band beside an upright game in a wide window, hold the lines clear of
    // both cards. A phone has no such room: its lines hang over the corner of the opponent's card.
    const Shape& shape = GetParam();
    if (!shape.landscape && shape.width * 4 < shape.height * 3) return;
    const Rect plate = lines->FindChild("Plate")->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_TRUE(Inside(plate, window)) << "the plate runs out of the window";
    ScreenGame* game = ScreenGame::_pInstance();
    ASSERT_TRUE(game);
    int cards = 0;
    for (Card* card : {game->_pCardTop(), game->_pCardBottom()}) {
        if (!card) continue;
        ++cards;
        // A card is round, and may stand turned: its disc is as wide as its box's side.
        const auto corners = card->Object().GetComponent<RectTransform>()->WorldCorners();
        const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        const float radius = glm::length(corners[1] - corners[0]) / 2;
        const Vector2 nearest =
            glm::clamp(centre, Vector2{plate.x, plate.y}, Vector2{plate.x + plate.width, plate.y + plate.height});
        EXPECT_GT(glm::length(nearest - centre), radius) << "the plate covers a card";
    }
    EXPECT_EQ(cards, 2) << "the round deals no cards under the overlay";
}

// Phone shapes, a wide window for a portrait game, and landscape games on a wide and a squarer window.
TEST_P(DeveloperScreens, TheDebugOverlayStandsOverALevelsRoundInWhichTheOpponentPlays) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    // The gallery's player is still in the first lesson's round, whose opponent never plays.
    ASSERT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::ONBOARDING);
    Show("ScreenPopupDebugOverlay");
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::GAME_ROUND);
    EXPECT_EQ(ControllerRound::_pLevelType(), eLevelType::REGULAR);
    ASSERT_TRUE(ControllerRound::_pIsAI()) << "the round has no opponent";
    // Left to it, the opponent wins a pair before long.
    for (int second = 0; second < 30 && ControllerRound::_pPlayer2Matches() == 0; ++second) driver.RunSeconds(1);
    EXPECT_GT(ControllerRound::_pPlayer2Matches(), 0) << "the opponent never played";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DeveloperScreens,
                         testing::Values(Shape{"Phone", 540, 960}, Shape{"NarrowPhone", 400, 900},
                                         Shape{"WidePortrait", 960, 540}, Shape{"Landscape", 960, 540, true},
                                         Shape{"SquareLandscape", 640, 480, true}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
