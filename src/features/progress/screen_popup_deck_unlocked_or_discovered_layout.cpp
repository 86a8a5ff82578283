// The deck popup's look: the deck's tin with a light sweeping over it, three of its cards fanned out behind, the
// deck's name on a ribbon and two lines about it, and the button on.
#include "features/progress/screen_popup_deck_unlocked_or_discovered.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

Clip RevealClip() {
    Clip clip{.name = ScreenPopupDeckUnlockedOrDiscovered::kClip, .length = 1.4f};
    clip.tracks.push_back({"Cards/Small", ClipProperty::RotationZ, Curve({{0, 0}, {0.3f, 0}, {0.7f, 18}})});
    clip.tracks.push_back({"Cards/Large", ClipProperty::RotationZ, Curve({{0, 0}, {0.3f, 0}, {0.7f, -18}})});
    clip.tracks.push_back({"Cards", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.1f}, {0.45f, 1}})});
    clip.tracks.push_back({"Tin", ClipProperty::Scale, Curve({{0, 0}, {0.2f, 0}, {0.5f, 1.15f}, {0.65f, 1}})});
    clip.tracks.push_back({"Tin/Shimmer", ClipProperty::Alpha, Curve({{0, 0}, {0.7f, 0}, {1.0f, 0.6f}, {1.4f, 0}})});
    return clip;
}

}  // namespace

void ScreenPopupDeckUnlockedOrDiscovered::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = " ", .width = 1200, .height = 1660, .close = false});
    _rectPopup = &popup.panel.Rect();
    _txtTitle = popup.title;
    auto body = popup.body;
    _anim = &body.Object().AddComponent<ClipPlayer>();
    _anim->AddClip(RevealClip());

    // The cards stand just below the title, with room above them to fan out.
    auto cards = body.Child("Cards").Pin({0.5f, 1}, {0, -20}).Size(600, 600);
    _imgCardSmall = &cards.Child("Small").At(-170, -20).Picture("Picture", "art/card-backs/classic", 360);
    _imgCardLarge = &cards.Child("Large").At(170, -20).Picture("Picture", "art/card-backs/classic", 360);
    _imgCardMedium = &cards.Child("Medium").At(0, 20).Picture("Picture", "art/card-backs/classic", 400);
    // The tin stands in front of the cards' feet, its own foot and shadow some 50 units above the name's ribbon.
    auto tin = body.Child("Tin").Pin({0.5f, 1}, {0, -250}).Size(440, 440);
    _imgTin = &tin.Picture("Picture", "art/tins/classic", 440);
    _imgTinShimmerMask = &tin.Picture("Shimmer", "art/tins/classic", 440);
    _imgTinShimmerMask->SetColor(theme::kWhite.WithAlpha(0));

    // The name stands below the tin's foot, and the two lines below the name.
    auto name = body.Child("Name").Pin({0.5f, 1}, {0, -740}).Size(900, 150);
    theme::Slab(name, theme::kSun, {.radius = 44, .lip = 14});
    _txtDeckName = &name.Label("Text", "", theme::Title(88), {860, 130});
    _txtDescription1 = &body.Label("Description1", "", theme::Body(58, TextAlign::Center), {1040, 140});
    theme::Node(_txtDescription1->Object()).Pin({0.5f, 1}, {0, -890});
    _txtDescription2 = &body.Label("Description2", "", theme::Body(58, TextAlign::Center), {1040, 140});
    theme::Node(_txtDescription2->Object()).Pin({0.5f, 1}, {0, -1030});

    auto& next = theme::Button(body, "Continue", theme::kLeaf,
                               {.text = ProjectLocalisationFacade::GetLocalisedText("General.Continue"),
                                .id = "DECK_CONTINUE",
                                .width = 620,
                                .height = 200});
    theme::Node(next.Object()).Pin({0.5f, 0}, {0, 20});
    next._isDeviceBackButtonHandler = true;
    next._OnClick.Subscribe(*this, [this] { OnBtnContinue(); });
}
