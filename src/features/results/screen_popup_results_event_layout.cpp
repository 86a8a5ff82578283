// The season boss results' look: the player and the boss face to face, the pairs found, sand rows with the
// collectables and coins won, and the buttons: try again for the boss's cost, or on to the season's home.
#include "features/common/coin_button_face.h"
#include "features/results/profile_pic_results.h"
#include "features/results/screen_popup_results_event.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/leaderboards/leaderboard_readers.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// Pops the portrait row in over half a second; OnShowScreen plays the clip by this name, so the
// two strings must match.
Clip IntroClip() {
    Clip clip{.name = "ScreenPopupResultsEvent_In", .length = 0.5f};
    // The scale starts at 0.6, overshoots to 1.08 at 0.3 s and settles at 1 when the clip ends.
    // The track finds its target by the row's name, "Versus".
    clip.tracks.push_back({"Versus", ClipProperty::Scale, Curve({{0, 0.6f}, {0.3f, 1.08f}, {0.5f, 1}})});
    return clip;
}

}  // namespace

void ScreenPopupResultsEvent::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    // The reader lives on the popup's own object, and UpdateTryAgain polls it there.
    _reader = &Object().AddComponent<LeaderboardResultsReader>();
    theme::Node root(Object());
    root.Fill();
    // The players stand just below the title and the rows a little above the buttons.
    auto popup = theme::Popup(
        root, {.title = Text("ScreenPopupResultsEvent.Title"), .width = 1200, .height = 1380, .close = false});
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Lines", {.spacing = 26, .align = Alignment::UpperCenter});
    column.Fill(0, 250, 0, 80);
    // The clip player sits on the column, the parent of the "Versus" row it animates; OnShowScreen
    // and OnUpdate find it by searching the children.
    column.Object().AddComponent<ClipPlayer>().AddClip(IntroClip());
    auto versus = column.Row("Versus", {.spacing = 60});
    // Two 380 holders, the 160 "VS" label and two gaps of 60 take 1040 of the 1060 width.
    versus.Size(1060, 340);
    for (int i = 0; i < 2; ++i) {
        auto holder = versus.Child(i == 0 ? "Player" : "Boss").Size(380, 340);
        auto& portrait = holder.Object().AddComponent<ProfilePicResults>();
        auto disc = theme::Portrait(holder, "Portrait", i == 0 ? "noto/fox" : "art/bosses/varrow", 250, i == 0);
        disc.Pin({0.5f, 1}, {0, 0});
        // Connects the portrait component to the picture inside the disc. The lookup goes by name
        // and is used unchecked, so the disc must have a child called "Avatar" with a Picture.
        portrait._imgAvatar = disc.Object().Find("Avatar")->GetComponent<Picture>();
        portrait._txtName = &holder.Label("Name", "", theme::Strong(56, TextAlign::Center), {380, 70});
        theme::Node(portrait._txtName->Object()).Pin({0.5f, 0}, {0, 0});
        portrait._txtName->SetPlain(true);
        _portraits[i] = &portrait;
        // Added after the first holder and before the second, which puts it between the two
        // portraits in the row.
        if (i == 0) versus.Label("VS", "VS", theme::Title(84), {160, 140});
    }
    _txtMatches = &column.Label("Matches", "", theme::Strong(64, TextAlign::Center), {1000, 90});
    // Only the value label is kept, since the caption is fixed here; "0" stands until Configure
    // writes the real amount.
    _txtCollectables =
        theme::InfoRow(column, "Collectables", "noto/glowing-star", Text("ScreenPopupResultsEvent.Collectables"), "0")
            .value;
    _txtCoins = theme::InfoRow(column, "Coins", "noto/coin", Text("ScreenPopupResults.Coins"), "0").value;

    auto buttons = popup.body.Row("Buttons", {.spacing = 40});
    // Pinned to the bottom of the popup's body rather than placed in the column, so the rows above
    // don't move it. The buttons need 460 + 40 + 520 = 1020 of the 1100 width.
    buttons.Pin({0.5f, 0}, {0, -10}).Size(1100, 230);
    auto& again =
        theme::Button(buttons, "TryAgain", theme::kSky, {.id = "RESULTSEVENT_RETRY", .width = 460, .height = 220});
    // The face carries the caption; the price comes later from UpdateTryAgain, which also hides
    // the button once the season has ended.
    CoinButtonFace(again, Text("ScreenPopupResults.PlayAgain"), 400);
    again._coinsPlacement = "START_GAME";
    again._OnClick.Subscribe(*this, [this] { OnBtnTryAgain(); });
    _btnTryAgain = &again;
    auto& next =
        theme::Button(buttons, "Continue", theme::kLeaf,
                      {.text = Text("General.Continue"), .id = "RESULTSEVENT_CONTINUE", .width = 520, .height = 220});
    // The popup has no close button, so the device's back button takes the same way out as
    // Continue.
    next._isDeviceBackButtonHandler = true;
    next._OnClick.Subscribe(*this, [this] { OnBtnContinue(); });
}
