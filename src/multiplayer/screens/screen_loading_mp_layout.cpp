// The online loading screens' look: the globe over a line that says what is on its way, on the menu background.
#include "multiplayer/screens/screen_loading_mp.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// Both screens share this look and differ only in the text key. Measured from the centre, the
// globe spans -50 to 370 and the line -280 to -120, which leaves a gap of 70.
void BuildLoading(ScreenBaseProject<>& screen, std::string_view textKey) {
    theme::Node root(screen.Object());
    root.Fill();
    auto globe = root.Child("Globe").At(0, 160).Size(420, 420);
    globe.Picture("Picture", "noto/globe-showing-europe-africa", 420).SetRaycastTarget(false);
    auto line = root.Child("Status").At(0, -200).Size(1200, 160);
    line.Label("Text", ProjectLocalisationFacade::GetLocalisedText(textKey), theme::Title(84), {1200, 160});
}

}  // namespace

void ScreenLoadingMp::BuildLayout() {
    // The depth is stored first because the canvas is made from the field, which keeps the two
    // equal.
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    BuildLoading(*this, "ScreenMp.Connecting");
}

// Repeats the canvas steps of the other screen, since each screen object needs a canvas of its
// own.
void ScreenLoadingMpPlayAgain::BuildLayout() {
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    BuildLoading(*this, "ScreenMp.NewMatch");
}
