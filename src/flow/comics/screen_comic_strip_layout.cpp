// The comic screen's look: the page on ink, a black veil that the script lifts, a "tap to go on" pill with a
// pointing hand at the foot of the screen while a line waits, and a sky skip button at the top right.
#include "flow/comics/screen_comic_strip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenComicStrip::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen + 50;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto backdrop = root.Child("Backdrop");
    backdrop.Rect().SetFillsWindow(true);
    backdrop.Object().AddComponent<Picture>().SetColor(theme::kInk);

    // The page hangs from the middle of the screen; the script moves and scales the comic under it.
    _transRoot = &root.Child("Comic").Size(10, 10).Object();

    auto fade = root.Child("Fade");
    fade.Rect().SetFillsWindow(true);
    _imgFade = &fade.Object().AddComponent<Picture>();
    _imgFade->SetColor(Color::Black());
    _imgFade->SetRaycastTarget(false);

    // A press anywhere while the prompt shows goes on to the next line.
    auto tap = root.Child("TapPrompt");
    tap.Rect().SetFillsWindow(true);
    auto& tapHit = tap.Object().AddComponent<Picture>();
    tapHit.SetColor(Color::Clear());
    auto& tapButton = tap.Object().AddComponent<ProjectButton>();
    tapButton.SetTargetGraphic(&tapHit);
    tapButton._id = "COMIC_TAP";
    tapButton._OnClick.Subscribe(this, &ScreenComicStrip::OnBtnTap);
    auto pill = tap.Child("Pill").Pin({0.5f, 0}, {0, 260}).Size(760, 170);
    theme::Slab(pill, theme::kCream, {.radius = 85, .lip = 12, .gloss = false});
    auto row = pill.Row("Row", {.spacing = 24});
    row.Size(700, 150);
    row.Picture("Hand", "noto/backhand-index-pointing-right", 110).SetRaycastTarget(false);
    row.Label("Text", ProjectLocalisationFacade::GetLocalisedText("Comics.TapToContinue"), theme::Strong(64),
              {520, 120})
        .SetRaycastTarget(false);
    _tapPrompt = &tap.Object();
    tap.Object().SetActive(false);

    auto skip = root.Child("Skip").Pin({1, 1}, {-60, -60}).Size(380, 170);
    skip.Rect().SetPivot({1, 1});
    auto& skipButton = theme::Button(skip, "Button", theme::kSky,
                                     {.text = ProjectLocalisationFacade::GetLocalisedText("Comics.Skip"),
                                      .id = "COMIC_SKIP",
                                      .icon = "mingcute/right-fill",
                                      .width = 380,
                                      .height = 170,
                                      .textSize = 70});
    skipButton._OnClick.Subscribe(this, &ScreenComicStrip::OnBtnSkip);
    _skipButton = &skip.Object();
    skip.Object().SetActive(false);
}
