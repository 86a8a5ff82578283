// The loading screen's look: the title where the splash left it, a turning spinner and "Loading…".
#include "flow/splash/screen_loading.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenLoading::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The same place and size as the splash's logo, so the title does not jump when one screen
    // replaces the other. Move both together.
    auto logo = root.Child("Logo").At(0, 420).Size(1240, 430);
    logo.Object().AddComponent<Picture>("art/logo").SetPreserveAspect(true);
    _rectTransLogo = &logo.Rect();
    _canvasGroupLogo = &logo.Object().AddComponent<CanvasGroup>();

    auto spinner = root.Child("Spinner").At(0, -520).Size(260, 260);
    // The group is on the spinner and the turning is done by its child, so the fade and the
    // rotation work on separate objects.
    _cgSpinner = &spinner.Object().AddComponent<CanvasGroup>();
    // Must stay the spinner's first child: OnShowScreen and OnScreenExitComplete find the wheel as
    // Child(0).
    auto wheel = spinner.Child("Wheel").Fill();
    auto& card = wheel.Object().AddComponent<Picture>("art/card-backs/classic");
    card.SetPreserveAspect(true);
    card.SetRaycastTarget(false);

    _txtLoading = &root.Label("Loading", ProjectLocalisationFacade::GetLocalisedText("General.Loading"),
                              theme::Title(80), {900, 120});
    theme::Node(_txtLoading->Object()).At(0, -800);
}
