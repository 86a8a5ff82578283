// One sheet of the kit's moving parts as the game draws them: a split title bent on an arc with its letters
// popping in turn, a flying shatter, a parallax stack, sparkles, a spinner, a clock, a stick and a curved row.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/temp_folder.h"
#include "ui/input/virtual_stick.h"
#include "ui/parallax/parallax_images.h"
#include "ui/parallax/parallax_manager.h"
#include "ui/text/canvas_mesh.h"
#include "ui/text/text_animators.h"
#include "ui/text/text_transformers.h"
#include "ui/theme/parts.h"
#include "ui/widgets/horizontal_layout_group_curved.h"
#include "ui/widgets/image_shatter.h"
#include "ui/widgets/spinning_widgets.h"
#include "ui/widgets/sprout_images.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Raycasts are off so that decoration never takes a touch, and the aspect is kept, so a picture
// may fill less than its box.
SceneObject& Picture_(SceneObject& parent, const char* name, const char* picture, Vector2 size, Vector2 at) {
    SceneObject& object = parent.AddChild(name);
    object.AddComponent<RectTransform>().Centre(size, at);
    auto& image = object.AddComponent<Picture>(picture);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return object;
}

// Siblings are drawn in the order they are added, so the background comes first and the later
// parts stand over it. Parts whose settings matter at their first enabling are switched off while
// they are filled in.
void BuildSheet(SceneObject& canvasObject) {
    theme::Node root(canvasObject);
    root.Fill();
    auto background = root.Child("Background");
    background.Rect().SetFillsWindow(true);
    background.Object().AddComponent<Picture>().SetColor(Color::Bytes(0x7C, 0xC8, 0xF2));

    // A parallax stack of clouds behind everything.
    SceneObject& stack = root.Object().AddChild("Parallax");
    stack.AddComponent<RectTransform>().Centre({1440, 1200}, {0, 900});
    auto& manager = stack.AddComponent<ParallaxManager>();
    // Each layer is smaller, fainter and less moved than the one before: layer 0 is 500 by 300 at
    // (-400, 200) with alpha 0.9 and scale 1, layer 2 is 300 by 180 at (400, -100) with alpha 0.5
    // and scale 0.2.
    for (int i = 0; i < 3; ++i) {
        SceneObject& layer = Picture_(stack, "Layer", "noto/cloud", {500 - 100.0f * i, 300 - 60.0f * i},
                                      {-400 + 400.0f * i, 200 - 150.0f * i});
        layer.GetComponent<Picture>()->SetAlpha(0.9f - 0.2f * i);
        layer.AddComponent<ParallaxLayer>()._parallaxScale = 1 - 0.4f * i;
    }
    manager._driftMagnitude = {80, 40};
    manager._driftFrequency = {0.2f, 0.15f};

    // The title, split into letters bent on an arc, each popping in after the one before.
    auto title = root.Child("Title").Size(1300, 260).At(0, 1150);
    // Off until the clip, stagger and arc are set, so the first split already has all three.
    title.Object().SetActive(false);
    title.Object().AddComponent<Label>("Quibbo Kit!", theme::Title(180, TextAlign::Center));
    auto& wave = title.Object().AddComponent<TextAnimator_Animation>();
    wave._animClip = Clip{.name = "Pop", .length = 0.4f};
    // Each letter grows from nothing, overshoots to 1.25 at 0.25 s and settles at full size at 0.4
    // s, which is also the clip's length.
    wave._animClip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.25f, 1.25f}, {0.4f, 1}})});
    // Letters starting one after another at this step put the tenth more than a second behind the
    // first, so the 0.75 s the test runs catches the title in the middle of its wave.
    wave._stagger = 0.12f;
    // The radius is three times the title's width, and being negative it lifts the ends: at 650
    // from the middle the angle is 650 / 3900, about 0.167 rad, and the rise 3900 * (1 - cos
    // 0.167), about 54.
    title.Object().AddComponent<TextTransformer_Arc>()._pRadius(-3 * 1300);
    title.Object().SetActive(true);

    // Sparkles about a chest, and a picture shattering beside it.
    Templates::Register("KitSparkle", [](SceneObject& copy) {
        copy.AddComponent<RectTransform>().Centre({90, 90});
        copy.AddComponent<Picture>("noto/sparkles").SetRaycastTarget(false);
    });
    SceneObject& chest = Picture_(root.Object(), "Chest", "noto/wrapped-gift", {360, 360}, {-380, 450});
    // Off while the template, count and ranges are filled in, so the component is first enabled
    // with its settings complete.
    chest.SetActive(false);
    auto& sprout = chest.AddComponent<SproutImages>();
    sprout._templates = {"KitSparkle"};
    sprout._numInstances = 8;
    sprout._minX = -260, sprout._maxX = 260, sprout._minY = -260, sprout._maxY = 260;
    chest.SetActive(true);
    SceneObject& shatter = root.Object().AddChild("Shatter");
    shatter.AddComponent<RectTransform>().Centre({400, 400}, {380, 450});
    shatter.SetActive(false);
    // Nine pieces of 120 stand 120 apart, so their boxes meet edge to edge and cover 360 of the
    // 400 box. They are added before Initialise is called, so that it has them to work with.
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) Picture_(shatter, "Piece", "noto/star", {120, 120}, {x * 120.0f, y * 120.0f});
    auto& pieces = shatter.AddComponent<ImageShatter>();
    pieces.Initialise();

    // A spinner and a clock.
    SceneObject& spinner = Picture_(root.Object(), "Spinner", "mingcute/settings-3-fill", {200, 200}, {-400, -150});
    spinner.GetComponent<Picture>()->SetColor(theme::kWhite);
    spinner.AddComponent<Spinner>();
    SceneObject& face = Picture_(root.Object(), "Clock", "art/ui/circle", {300, 300}, {0, -150});
    auto& hands = face.AddComponent<ClockHands>();
    SceneObject& minute = Picture_(face, "Minute", "art/ui/rounded", {16, 120}, {0, 0});
    SceneObject& hour = Picture_(face, "Hour", "art/ui/rounded", {22, 80}, {0, 0});
    // Both turn about the clock's centre.
    minute.GetComponent<RectTransform>()->SetPivot({0.5f, 0});
    hour.GetComponent<RectTransform>()->SetPivot({0.5f, 0});
    // Picture_ turned the aspect on. Kept so, the art would shrink to fit the narrow box instead
    // of stretching into a long hand.
    minute.GetComponent<Picture>()->SetPreserveAspect(false);
    hour.GetComponent<Picture>()->SetPreserveAspect(false);
    minute.GetComponent<Picture>()->SetColor(theme::kInk);
    hour.GetComponent<Picture>()->SetColor(theme::kInk);
    hands._minuteHand = minute.GetComponent<RectTransform>();
    hands._hourHand = hour.GetComponent<RectTransform>();

    // A stick held half way to the right and up.
    SceneObject& stickArea = root.Object().AddChild("Stick");
    stickArea.AddComponent<RectTransform>().Centre({400, 400}, {420, -150});
    auto& elements = stickArea.AddComponent<VirtualStickScreenElements_CanvasUi>();
    elements._background =
        Picture_(stickArea, "Base", "art/ui/circle", {300, 300}, {0, 0}).GetComponent<RectTransform>();
    elements._background->GetComponent<Picture>()->SetColor(Color{1, 1, 1, 0.5f});
    // The trails are added after the base and before the cap, so they are drawn between the two.
    for (int k = 0; k < 3; ++k)
        elements._trails.push_back(
            Picture_(stickArea, "Trail", "art/ui/circle", {50, 50}, {0, 0}).GetComponent<RectTransform>());
    elements._cap = Picture_(stickArea, "Cap", "art/ui/circle", {140, 140}, {0, 0}).GetComponent<RectTransform>();
    elements._cap->GetComponent<Picture>()->SetColor(theme::kTeal.face);

    // A row of coins bent along a circle.
    auto row = root.Child("Row").Size(1300, 200).At(0, -700);
    auto& curved = row.Object().AddComponent<HorizontalLayoutGroupCurved>();
    curved._curveRadius = -1400;
    curved.SetSpacing(20);
    curved.SetChildAlignment(Alignment::MiddleCenter);
    // Every coin is added at the same spot and the layout group spreads them: 7 * 150 plus 6 gaps
    // of 20 makes 1170, which fits the row's 1300.
    for (int i = 0; i < 7; ++i) Picture_(row.Object(), "Coin", "noto/coin", {150, 150}, {0, 0});
}

TEST(KitSheet, TheMovingPartsDrawTogetherWithoutAnError) {
    TempFolder folder;
    AppOptions options;
    options.data = folder.Path();
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    // With no game started, the canvas made below is the test's own, and the errors counted at the
    // end come from the sheet or the engine under it.
    options.game = false;
    options.width = 720;
    options.height = 1520;
    Driver driver(options);
    ASSERT_TRUE(driver.Ready()) << driver.Error();

    auto& canvas = SceneObject::Create("Kit");
    canvas.AddComponent<Canvas>();
    BuildSheet(canvas);
    // These frames must run before the stick is placed, as its centre is read from elements that
    // need a layout first.
    EXPECT_EQ(driver.Command("run 0.7"), R"({"ok":true})");
    // The stick's drawing placed as a finger half way across its range would put it.
    auto* elements = canvas.GetComponentInChildren<VirtualStickScreenElements_CanvasUi>();
    const Vector2 centre = elements->_pVirtualStickCentrePos();
    elements->SetVirtualStickState(centre, centre + Vector2(60, 60), true);
    // A few more frames let the stick's new state be drawn before the errors are counted and the
    // picture is taken.
    EXPECT_EQ(driver.Command("run 0.05"), R"({"ok":true})");

    auto state = Json::Parse(driver.Command("state"));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Get("errors")->Count(), 0u);
    auto* title = canvas.GetComponentInChildren<TextAnimator_Animation>();
    // "Quibbo Kit!" has 11 characters, and the space gets no object.
    EXPECT_EQ(title->_pCharacters().size(), 10u) << "every letter of the title but the space";

    // QUIBBO_SHOTS names a folder to keep a picture of the sheet in, for looking at.
    if (const char* shots = std::getenv("QUIBBO_SHOTS")) {
        std::string answer = driver.Command(std::string("shot ") + shots + "/kit-sheet.png");
        // Only the start is compared, so the answer may carry more fields after "ok".
        EXPECT_TRUE(answer.starts_with(R"({"ok":true)")) << answer;
    }
}

}  // namespace
