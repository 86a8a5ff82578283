#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/temp_folder.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

// A run with no game in it, for the theme's parts alone, on a fixed day and hour so that nothing in it depends on
// when it runs.
AppOptions ThemeOnly(const TempFolder& folder) {
    AppOptions options;
    options.data = folder.Path();
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    options.game = false;
    return options;
}

// A results popup as the game shows one, made of the theme's parts alone.
void BuildResults(SceneObject& canvasObject) {
    theme::Node root(canvasObject);
    root.Fill();
    auto background = root.Child("Background");
    background.Rect().SetFillsWindow(true);
    background.Object().AddComponent<Picture>().SetColor(Color::Bytes(0x2E, 0x4D, 0x6B));
    auto rays = root.Child("Rays");
    rays.Size(2400, 2400).At(0, 900);
    rays.Object().AddComponent<Picture>("art/ui/sunburst");

    auto popup = theme::Popup(root, {.title = "You win!", .width = 1200, .height = 1500});
    auto column = popup.body.Column("Lines", {.spacing = 26, .align = Alignment::UpperCenter});
    column.Fill(0, 200, 0, 40);
    auto versus = column.Row("Versus", {.spacing = 60});
    versus.Size(1000, 280);
    theme::Portrait(versus, "Player", "noto/fox", 240, true);
    versus.Label("Score", "5 - 2", theme::Strong(110, TextAlign::Center), {300, 160});
    theme::Portrait(versus, "Opponent", "noto/raccoon", 240);
    theme::InfoRow(column, "Score", "noto/trophy", "Score", "1,700");
    theme::InfoRow(column, "Fast", "noto/high-voltage", "Fast matches", "4");
    theme::InfoRow(column, "Streak", "noto/fire", "Best streak", "3");
    theme::InfoRow(column, "Coins", "noto/coin", "Coins", "+300");
    auto buttons = popup.body.Row("Buttons", {.spacing = 40});
    buttons.Pin({0.5f, 0}, {0, 10}).Size(1060, 200);
    theme::Button(buttons, "Replay", theme::kSky, {.text = "Replay", .width = 460});
    theme::Button(buttons, "Next", theme::kLeaf, {.text = "Next", .width = 520});
}

TEST(Theme, AResultsPopupIsMadeOfReachableButtonsAndReadableText) {
    TempFolder folder;
    AppOptions options = ThemeOnly(folder);
    options.width = 720;
    options.height = 1520;
    Driver driver(options);
    ASSERT_TRUE(driver.Ready()) << driver.Error();

    auto& canvas = SceneObject::Create("Results");
    canvas.AddComponent<Canvas>();
    BuildResults(canvas);
    EXPECT_EQ(driver.Command("run 0.5"), R"({"ok":true})");

    auto state = Json::Parse(driver.Command("state"));
    ASSERT_TRUE(state);
    std::set<std::string> reachable;
    for (const JsonPtr& button : state->Get("buttons")->Elements()) reachable.insert(button->Get("id")->String());
    EXPECT_EQ(reachable, (std::set<std::string>{"Close", "Replay", "Next"}));
    EXPECT_EQ(state->Get("errors")->Count(), 0u);

    for (Label* label : canvas.GetComponentsInChildren<Label>()) {
        label->Layout();
        EXPECT_GE(label->Layout().fontSize, theme::kSmallestText) << label->Object().Path();
        EXPECT_FALSE(label->Overflows()) << label->Object().Path() << " cuts off \"" << label->Text() << "\"";
    }
    EXPECT_EQ(driver.Command("tap Next"), R"({"ok":true})");

    // QUIBBO_SHOTS names a folder to keep a picture of the popup in, for looking at.
    if (const char* shots = std::getenv("QUIBBO_SHOTS")) {
        std::string answer = driver.Command(std::string("shot ") + shots + "/theme-results.png");
        EXPECT_TRUE(answer.starts_with(R"({"ok":true)")) << answer;
    }
}

TEST(Theme, APopupsCloseStandsClearOfItsTitlesRibbonAtEveryWidth) {
    TempFolder folder;
    Driver driver(ThemeOnly(folder));
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    // The narrowest popups the game shows and the widest a popup may be.
    for (const float width : {1000.0f, 1100.0f, 1160.0f, 1300.0f}) {
        auto& canvas = SceneObject::Create("Popup" + std::to_string(static_cast<int>(width)));
        canvas.AddComponent<Canvas>();
        theme::Node root(canvas);
        root.Fill();
        const theme::PopupParts popup = theme::Popup(root, {.title = "Freeze", .width = width, .height = 1100});
        ASSERT_TRUE(popup.close);
        driver.Command("run 1");
        const Rect ribbon = popup.panel.Object().Find("Title")->GetComponent<RectTransform>()->WorldBounds();
        const Rect close = popup.close->Object().GetComponent<RectTransform>()->WorldBounds();
        // Their outlines are drawn over their edges: a gap of less than the two outlines reads as touching.
        EXPECT_GE(close.x - (ribbon.x + ribbon.width), 30) << "a popup " << width << " wide";
        canvas.SetActive(false);
    }
}

}  // namespace
