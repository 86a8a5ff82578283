// The home screen's look: the meadow in layers, the title, Quibby, and the three ways to play.
#include "flow/home/screen_home.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/cover_window.h"
#include "ui/frame/menu_layer_parts.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/scale_to_fit_in_parent.h"
#include "ui/parallax/parallax_manager.h"
#include "ui/theme/parts.h"

namespace {

// A tall button with a big icon over its caption.
ProjectButton& TallButton(const theme::Node& parent, std::string_view name, theme::Tone tone, std::string_view icon,
                          std::string_view caption, std::string id) {
    auto& button = theme::Button(parent, name, tone, {.id = std::move(id), .width = 560, .height = 360});
    theme::Node face(button.Object());
    auto& picture =
        face.Child("Icon").Pin({0.5f, 1}, {0, -36}).Size(190, 190).Object().AddComponent<Picture>(std::string(icon));
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    face.Child("Caption")
        .Pin({0.5f, 0}, {0, 46})
        .Size(500, 100)
        .Object()
        .AddComponent<Label>(std::string(caption), theme::Title(84))
        .SetRaycastTarget(false);
    AddPip(button, {1, 1}, {-20, -20});
    return button;
}

}  // namespace

void ScreenHome::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // Far to near: the meadow, then Quibby; the zoom moves the nearer layer more.
    _parallaxManager = &Object().AddComponent<ParallaxManager>();
    auto meadow = root.Child("Meadow");
    auto& background = meadow.Object().AddComponent<Picture>("art/home/background");
    background.SetRaycastTarget(false);
    auto& cover = meadow.Object().AddComponent<CoverWindow>();
    cover._overscan = 1.02f;
    // The home is the screen most launches come to: its meadow, the largest picture it draws, is read while the
    // screens before it show, so that its first frame neither reads nor sends it whole.
    cover.PrepareCover();
    meadow.Object().AddComponent<ParallaxLayer>()._parallaxScale = 0.6f;

    auto logo = root.Child("Logo").Pin({0.5f, 1}, {0, -300}).Size(1240, 430);
    logo.Object().AddComponent<Picture>("art/logo").SetPreserveAspect(true);
    _logo = &logo.Object();

    auto quibbyLayer = root.Child("QuibbyLayer");
    quibbyLayer.Fill();
    quibbyLayer.Object().AddComponent<ParallaxLayer>()._parallaxScale = 1.2f;
    auto quibby = quibbyLayer.Child("Quibby").Size(900, 900);
    // Quibby breathes from the feet, which stand just above the story button.
    quibby.Rect().SetPivot({0.5f, 0});
    quibby.At(0, -30);
    auto& quibbyPicture = quibby.Object().AddComponent<Picture>("art/quibby/idle");
    quibbyPicture.SetPreserveAspect(true);
    quibbyPicture.SetRaycastTarget(false);
    _quibby = &quibby.Object();

    // The first lesson zooms the story button to 1.3 times its width: the holder is that wide, and on a window
    // narrower than that it shrinks to fit across, so the zoomed button is never cut at the sides.
    auto across = root.Child("Across");
    across.Fill(40, 0, 40, 0);
    auto buttons = across.Child("Buttons").Pin({0.5f, 0}, {0, 740}).Size(1160 * 1.3f, 720);
    buttons.Object().AddComponent<ScaleToFitInParent>();
    _btnStory = &theme::Button(buttons, "Story", theme::kSun,
                               {.text = Text("ScreenHome.Story"),
                                .id = "HOME_STORY",
                                .icon = "noto/world-map",
                                .width = 1160,
                                .height = 270,
                                .textSize = 110,
                                .iconSize = 190});
    // At the holder's top, zoomed about its middle: the lesson's zoom reaches as far up as down into the gap above
    // the row, and stays clear of the row's tops.
    theme::Node story(_btnStory->Object());
    story.Pin({0.5f, 1}, {0, -270 / 2.0f});
    story.Rect().SetPivot({0.5f, 0.5f});
    auto row = buttons.Row("Row", {.spacing = 40});
    row.Pin({0.5f, 0}, {0, 0}).Size(1180, 360);
    _btnPlayOnline = &TallButton(row, "Online", theme::kCoral, "noto/globe-showing-europe-africa",
                                 Text("ScreenHome.Online"), "HOME_DUEL");
    _btnPlayWithFriends =
        &TallButton(row, "Friends", theme::kSky, "noto/video-game", Text("ScreenHome.Friends"), "HOME_FRIENDS");
    // Each zooms about its side next to the other, so that the lesson's zoom grows away from its neighbour, not over
    // it; the row places them where it would all the same.
    theme::Node(_btnPlayOnline->Object()).Rect().SetPivot({1, 0.5f});
    theme::Node(_btnPlayWithFriends->Object()).Rect().SetPivot({0, 0.5f});

    _btnStory->_OnClick.Subscribe(this, &ScreenHome::OnBtnStory);
    _btnPlayOnline->_OnClick.Subscribe(this, &ScreenHome::OnBtnPlayOnline);
    _btnPlayWithFriends->_OnClick.Subscribe(this, &ScreenHome::OnBtnPlayWithFriends);
}
