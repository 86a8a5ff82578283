// Popups whose pieces stand as the eye expects, at portrait and landscape shapes of window: the new stickers' short
// last row in the middle beneath the full rows, the parental controls' Confirm a little below their row, with the
// panel ending a little below Confirm, a level popup's goal, opponent and time on the picture of its kind and its
// Play just below them, the power-ups' panel ending a little below their buy buttons, and a power-up's description's
// panel a little below its words.
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "features/shop/screen_popup_power_ups.h"
#include "platform/base/date_time.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Shape = WindowShape;

// Drives a whole app at each window shape, opens popups with the driver's "show" command, lays the
// interface out and measures the gaps between pieces in world units. Rects have their y at the
// bottom edge, so a piece's top is y + height, and a gap is the upper piece's y less the lower
// one's top. Most gaps are held between two bounds: the lower catches pieces that touch or
// overlap, the upper catches empty bands. Each test first checks that the driver is ready and runs
// the app for three seconds before it shows a popup.
class PopupArrangement : public testing::TestWithParam<Shape> {
protected:
    PopupArrangement() : driver(Options()) {}

    AppOptions Options() const { return OptionsForShape(folder.Path(), GetParam()); }

    // Shows a popup as the gallery draws it, and gives its object; none when it does not show.
    const SceneObject* Show(const std::string& entry) {
        // The answer's first 11 characters are exactly the success object, so anything after it is
        // ignored. The check is not fatal because gtest's fatal assertions need a void function;
        // callers assert on the pointer instead.
        const std::string answer = driver.Command("show " + entry);
        EXPECT_EQ(answer.substr(0, 11), R"({"ok":true})") << entry << ": " << answer;
        UiSystem::Current().Layout();
        const ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen(entry);
        return popup && popup->_pIsShowing() ? &popup->Object() : nullptr;
    }

    // A missing piece fails the test and gives an empty Rect, while a hidden one fails but still
    // gives its bounds. Either way the test runs on, so later gap failures may only follow from
    // this one.
    static Rect Bounds(const SceneObject& screen, std::string_view path) {
        const SceneObject* piece = screen.Find(path);
        EXPECT_TRUE(piece && piece->IsActiveInHierarchy()) << path << " does not show";
        return piece ? piece->GetComponent<RectTransform>()->WorldBounds() : Rect{};
    }

    // Shows the level popup of each kind of level as the gallery draws it, hands it to `check`, and closes it.
    void ForEachKindOfLevelPopup(const std::function<void(const char* entry, const SceneObject& popup)>& check) {
        for (const char* entry : {"ScreenPopupLevelInfo", "ScreenPopupLevelInfo_Timed", "ScreenPopupLevelInfo_Survival",
                                  "ScreenPopupLevelInfo_Boss", "ScreenPopupLevelInfo_MemoryMatch"}) {
            const std::string answer = driver.Command(std::string("show ") + entry);
            ASSERT_EQ(answer.substr(0, 11), R"({"ok":true})") << entry << ": " << answer;
            UiSystem::Current().Layout();
            // The five entries are variants of one screen, so it is looked up by the plain name
            // and not by the entry, unlike in Show.
            const ScreenBase<>* popup = ScreenFacade::Instance()->FindScreen("ScreenPopupLevelInfo");
            ASSERT_TRUE(popup && popup->_pIsShowing()) << entry;
            check(entry, popup->Object());
            // The same screen serves the next kind, so it is closed and given half a second before
            // being shown again.
            ScreenBaseProject<>::KillPopUps();
            driver.RunSeconds(0.5);
        }
    }

    // The folder has to be declared before the driver: members are built in this order, and the
    // driver's options read the folder's path. It is also destroyed after the driver.
    TempFolder folder;
    Driver driver;
};

TEST_P(PopupArrangement, TheNewStickersShortLastRowStandsInTheMiddleBeneathTheFullRows) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    // The gallery's round brought five new stickers: a row of four over one.
    const SceneObject* popup = Show("ScreenPopupNewSymbols");
    ASSERT_TRUE(popup);
    const SceneObject* grid = popup->Find("Content/Symbols");
    ASSERT_TRUE(grid);
    // Each row's left and right, by its height.
    std::map<int, std::pair<float, float>> rows;
    // Slots are grouped into rows by their bottom edge rounded to a whole unit, so slots at 99.8
    // and 100.3 both fall in row 100. Hidden slots are skipped, as they would widen a row that
    // doesn't show them.
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
        const SceneObject& slot = grid->Child(i);
        if (!slot.IsActiveSelf()) continue;
        const Rect r = slot.GetComponent<RectTransform>()->WorldBounds();
        auto [at, fresh] = rows.try_emplace(static_cast<int>(std::lround(r.y)), r.x, r.x + r.width);
        // A row already begun is widened to take in this slot: a span of 0 to 100 joined by a slot
        // from 120 to 220 becomes 0 to 220.
        if (!fresh) at->second = {std::min(at->second.first, r.x), std::max(at->second.second, r.x + r.width)};
    }
    ASSERT_EQ(rows.size(), 2u) << "five stickers stand in two rows";
    // The map is ordered by height and y grows upwards, so its first entry is the bottom row and
    // its last the top one.
    const auto [lowLeft, lowRight] = rows.begin()->second;
    const auto [highLeft, highRight] = rows.rbegin()->second;
    EXPECT_LT(lowRight - lowLeft, highRight - highLeft) << "the last row is as full as the first";
    // Centres may differ by one unit. With a full row from 100 to 500, the centre is 300, so a
    // lone slot 80 wide has to start at about 260.
    EXPECT_NEAR((lowLeft + lowRight) / 2, (highLeft + highRight) / 2, 1) << "the last row stands to one side";
}

TEST_P(PopupArrangement, TheParentalControlsConfirmStandsALittleBelowTheirRowAndThePanelALittleBelowIt) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    const SceneObject* popup = Show("ScreenPopupKidsSettings");
    ASSERT_TRUE(popup);
    const Rect row = Bounds(*popup, "Popup/Panel/Body/Lines/SocialMedia");
    const Rect confirm = Bounds(*popup, "Popup/Panel/Confirm");
    const Rect panel = Bounds(*popup, "Popup/Panel");
    // With the row's foot at 500 and Confirm from 360 to 440, the gap is 60, which passes. An
    // overlap makes it negative and fails the lower bound.
    const float between = row.y - (confirm.y + confirm.height);
    EXPECT_GE(between, 40) << "Confirm stands against the row";
    EXPECT_LE(between, 120) << "an empty band of " << between << " stands between the row and Confirm";
    EXPECT_GE(confirm.y - panel.y, 60) << "Confirm runs off the panel";
    EXPECT_LE(confirm.y - panel.y, 200) << "the panel is empty below Confirm";
}

TEST_P(PopupArrangement, ALevelPopupsGoalOpponentAndTimeStandOnThePictureOfItsKind) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    // A fatal assertion inside the lambda leaves only that call, so the remaining kinds are still
    // checked.
    ForEachKindOfLevelPopup([&](const char* entry, const SceneObject& screen) {
        const SceneObject* stack = screen.Find("Popup/Panel/Body/Lines/Centre/Stack");
        ASSERT_TRUE(stack);
        const Rect picture = Bounds(screen, "Popup/Panel/Body/Lines/Centre/PanelImage");
        int lines = 0;
        for (size_t i = 0; i < stack->ChildCount(); ++i) {
            const SceneObject& panel = stack->Child(i);
            // The stack also holds pieces that are not panels, such as PowerUps, which need not
            // stand on the picture.
            if (!panel.IsActiveSelf() || !panel.Name().starts_with("Panel")) continue;
            for (size_t j = 0; j < panel.ChildCount(); ++j) {
                const SceneObject& line = panel.Child(j);
                if (!line.IsActiveSelf()) continue;
                const Rect r = line.GetComponent<RectTransform>()->WorldBounds();
                // Only the vertical extent is compared; a line's left and right edges are not
                // checked here.
                EXPECT_TRUE(r.y >= picture.y && r.y + r.height <= picture.y + picture.height)
                    << entry << ": " << line.Name() << " stands off the panel's picture";
                ++lines;
            }
        }
        // Without this count, a popup whose panels were all hidden or renamed would pass with
        // nothing measured.
        EXPECT_GE(lines, 2) << entry;
    });
}

TEST_P(PopupArrangement, ALevelPopupsPlayStandsJustBelowWhatItShowsAboveIt) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    ForEachKindOfLevelPopup([&](const char* entry, const SceneObject& screen) {
        // The lowest of the goal's picture, the power-ups and the best score, whichever show.
        float lowest = Bounds(screen, "Popup/Panel/Body/Lines/Centre/PanelImage").y;
        // The power-ups and best score show for some popups only, so a hidden or absent one is
        // passed over without failing. With the picture's foot at 400 and visible power-ups down
        // to 330, the lowest is 330.
        for (const char* path : {"Popup/Panel/Body/Lines/Centre/Stack/PowerUps", "Popup/Panel/Body/Lines/HighScore"})
            if (const SceneObject* piece = screen.Find(path); piece && piece->IsActiveInHierarchy())
                lowest = std::min(lowest, piece->GetComponent<RectTransform>()->WorldBounds().y);
        const Rect play = Bounds(screen, "Popup/Panel/Body/Buttons/Play");
        const Rect panel = Bounds(screen, "Popup/Panel");
        // The bounds here are shares of Play's own height, so they follow its size: for a Play 100
        // high, the band above may be 8 to 30 and the room below it 15 to 60.
        const float band = lowest - (play.y + play.height);
        EXPECT_GE(band, 0.08f * play.height) << entry << ": Play stands against what is above it";
        EXPECT_LE(band, 0.3f * play.height)
            << entry << ": an empty band of " << band / play.height << " of Play's height stands above Play";
        EXPECT_GE(play.y - panel.y, 0.15f * play.height) << entry << ": Play runs off the panel";
        EXPECT_LE(play.y - panel.y, 0.6f * play.height) << entry << ": the panel is empty below Play";
    });
}

TEST_P(PopupArrangement, ThePowerUpsPanelEndsALittleBelowTheirBuyButtons) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    const SceneObject* popup = Show("ScreenPopupPowerUps");
    ASSERT_TRUE(popup);
    const Rect panel = Bounds(*popup, "Popup/Panel");
    const Rect title = Bounds(*popup, "Popup/Panel/Title");
    for (int i = 0; i < 3; ++i) {
        const std::string at = "Popup/Panel/Body/PowerUps/PowerUp" + std::to_string(i);
        const Rect tile = Bounds(*popup, at + "/Tile");
        const Rect buy = Bounds(*popup, at + "/Buy");
        // The tile's top may touch the title's bottom edge but not pass it.
        EXPECT_LE(tile.y + tile.height, title.y) << "power-up " << i << " runs under the title";
        EXPECT_GE(buy.y - panel.y, 60) << "power-up " << i << "'s buy button runs off the panel";
        EXPECT_LE(buy.y - panel.y, 200) << "the panel is empty below power-up " << i << ", " << buy.y - panel.y;
    }
}

TEST_P(PopupArrangement, APowerUpsDescriptionPanelEndsALittleBelowItsWords) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    driver.Command("run 3");
    const SceneObject* popup = Show("ScreenPopupPowerUpInfo");
    auto* info = ScreenPopupPowerUpInfo::_pInstance();
    ASSERT_TRUE(popup && info);
    driver.RunSeconds(1);
    // Each power-up's words, and the words of one still locked: the gallery's player has only some unlocked.
    const std::vector<PowerUp> powerUps = GameData::_pPowerUps();
    ASSERT_GE(powerUps.size(), 3u);
    // The one open popup is filled again for each power-up. Configure is given a pointer into the
    // local vector, which therefore has to outlive the loop and stay unchanged.
    for (const PowerUp& powerUp : powerUps) {
        info->Configure(&powerUp);
        // The new words can change the panel's size, so the layout has to run again before
        // anything is measured.
        UiSystem::Current().Layout();
        const Rect panel = Bounds(*popup, "Popup/Panel");
        const SceneObject* description = popup->Find("Popup/Panel/Body/Lines/Description");
        ASSERT_TRUE(description);
        Label& label = *description->GetComponent<Label>();
        ASSERT_FALSE(label.Text().empty());
        EXPECT_FALSE(label.Overflows()) << "\"" << label.Text() << "\" is cut off";
        // The lowest of its letters, in canvas units.
        const RectTransform& rect = *description->GetComponent<RectTransform>();
        const Rect box = rect.WorldBounds();
        // Glyph corners are in the label's own units, the panel's bounds in world units. A label
        // 200 high drawn 100 high gives a scale of 0.5; a label of no height takes 1 to avoid
        // dividing by zero.
        const float scale = rect.LocalRect().height > 0 ? box.height / rect.LocalRect().height : 1;
        // The search starts from the box's top and comes down to the lowest glyph corner. The
        // letters are measured, not the box, which may reach further down than its words.
        float lowest = box.height / scale;
        for (const LaidGlyph& glyph : label.Layout().glyphs)
            for (const Vector2& corner : glyph.corners) lowest = std::min(lowest, corner.y);
        // Corners count up from the box's foot: at a scale of 0.5, a lowest corner of 60 puts the
        // words' foot 30 above box.y.
        const float foot = box.y + lowest * scale;
        EXPECT_GE(foot - panel.y, 60) << "\"" << label.Text() << "\" runs off the panel";
        EXPECT_LE(foot - panel.y, 200) << "the panel is empty below \"" << label.Text() << "\", " << foot - panel.y;
    }
}

// Each test runs once per shape, on a fresh fixture. The shape's name becomes the end of the
// test's name, so it must be unique and made of characters gtest allows.
INSTANTIATE_TEST_SUITE_P(Shapes, PopupArrangement,
                         testing::Values(Shape{"Phone", 540, 960}, Shape{"NarrowPhone", 400, 900},
                                         Shape{"Landscape", 960, 540, true}),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
