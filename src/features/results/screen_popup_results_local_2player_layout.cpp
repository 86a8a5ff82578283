// The two-player results' look: two cream panels, one for each player, the second player's turned round to face
// them, each under a title ribbon and holding the player's portrait, their series wins and a play-again button with
// its cost; the winner's half in sun rays under a teal "You win!" and stars, the other under a sky ribbon of its
// own; the way back to the set-up between the two at the side. A landscape game lays each half out across its
// width.
#include "features/common/coin_button_face.h"
#include "features/results/profile_pic_results.h"
#include "features/results/screen_popup_results_local_2player.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/landscape_manager.h"
#include "ui/layout/scale_to_fit_in_parent.h"
#include "ui/theme/parts.h"

namespace {

// Where the parts of each player's half stand. Upright a half is a column: the title at its top, the stars, the
// portrait with the series wins, and Replay at its foot. A landscape game, whose window is low and wide, stands the
// portrait at the half's left and the stars over Replay at its right under the same title, so that the halves keep
// their full size and every part its room.
struct Measures {
    float halfWidth, halfHeight;
    float halfY;   // how far each half's middle stands from the window's
    float margin;  // the room the two halves keep above and below them; a window too low for it shrinks them
    float fitWidth;
    Vector2 portrait;  // the middle of the portrait with its name and wins
    float portraitHeight;
    float titleY;
    Vector2 stars, replay;
    float exitX;  // the way back, beyond the divider's end, at the panels' corners and clear of both titles
};

constexpr Measures kUpright{.halfWidth = 1160,
                            .halfHeight = 1120,
                            .halfY = 620,
                            .margin = 250,
                            .fitWidth = 1300,
                            .portrait = {0, 15},
                            .portraitHeight = 520,
                            .titleY = 1120 / 2 - 95,
                            .stars = {0, 1120 / 2 - 255},
                            .replay = {0, -1120 / 2 + 150},
                            .exitX = 560};
// The titles stand a little further from the middle; the portrait's glow stands clear below its title and above its
// name, the stars clear below the title and above Replay, which stands clear of the panel's foot.
constexpr Measures kLandscape{.halfWidth = 1700,
                              .halfHeight = 960,
                              .halfY = 560,
                              .margin = 200,
                              .fitWidth = 1800,
                              .portrait = {-400, -110},
                              .portraitHeight = 620,
                              .titleY = 960 / 2 - 105,
                              .stars = {400, 170},
                              .replay = {400, -170},
                              .exitX = 830};

// The portrait's disc stands at the top of its box, the name and the wins at its foot.
constexpr float kDisc = 320;
// The name, the wins and the play-again cost are drawn at the smallest text's size or above even when a low window
// shrinks the halves to about 0.85 of their units: their boxes are tall enough for that.
constexpr float kNameHeight = 104, kWinsHeight = 106, kCostHeight = 96;

Clip IntroClip() {
    Clip clip{.name = "ScreenPopupResultsLocal2Player_In", .length = 0.6f};
    for (const char* half : {"Player1", "Player2"})
        clip.tracks.push_back(
            {std::string(half) + "/Portrait", ClipProperty::Scale, Curve({{0, 0}, {0.35f, 1.12f}, {0.5f, 1}})});
    return clip;
}

}  // namespace

void ScreenPopupResultsLocal2Player::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    theme::Veil(root, theme::kVeil);
    const Measures& at = LandscapeManager::_pLaysOutLow() ? kLandscape : kUpright;
    auto room = root.Child("Room");
    room.Fill(0, at.margin, 0, at.margin);
    auto fit = room.Child("Fit").Size(at.fitWidth, 2 * at.halfY + at.halfHeight);
    fit.Object().AddComponent<ScaleToFitInParent>();
    auto content = fit.Child("Content");
    content.Fill();
    _rectPopup = &content.Rect();
    content.Object().AddComponent<ClipPlayer>().AddClip(IntroClip());

    for (int i = 0; i < 2; ++i) {
        Side& side = _sides[i];
        auto half = content.Child(i == 0 ? "Player1" : "Player2")
                        .At(0, i == 0 ? -at.halfY : at.halfY)
                        .Size(at.halfWidth, at.halfHeight);
        if (i == 1) half.Object().SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 180))));
        auto rays = half.Child("Rays").Size(1500, 1500).At(0, 40);
        auto& raysPicture = rays.Object().AddComponent<Picture>("art/ui/sunburst");
        raysPicture.SetColor(theme::kSun.face.WithAlpha(0.35f));
        raysPicture.SetRaycastTarget(false);
        Tweens::RotateZ(rays.Object(), 360, 70).SetLoops(-1).SetEase(Ease::Linear).SetUnscaled(true);
        side.rays = &rays.Object();
        auto panel = half.Child("Panel");
        panel.Fill();
        theme::Slab(panel, theme::kCream, {.radius = 64, .lip = 20});
        const Vector2 disc = at.portrait + Vector2{0, at.portraitHeight / 2 - kDisc / 2};
        auto glow = half.Child("Glow").Size(460, 460).At(disc.x, disc.y);
        glow.Object().AddComponent<Picture>("art/ui/circle").SetColor(theme::kSun.face.WithAlpha(0.5f));
        side.glow = &glow.Object();
        auto portraitHolder = half.Child("Portrait").At(at.portrait.x, at.portrait.y).Size(600, at.portraitHeight);
        auto& portrait = portraitHolder.Object().AddComponent<ProfilePicResults>();
        auto picture = theme::Portrait(portraitHolder, "Disc", i == 0 ? "noto/fox" : "noto/raccoon", kDisc, i == 0);
        picture.Pin({0.5f, 1}, {0, 0});
        portrait._imgAvatar = picture.Object().Find("Avatar")->GetComponent<Picture>();
        portrait._txtName = &portraitHolder.Label("Name", "", theme::Strong(72, TextAlign::Center), {600, kNameHeight});
        theme::Node(portrait._txtName->Object()).Pin({0.5f, 0}, {0, kWinsHeight});
        portrait._txtName->SetPlain(true);
        // The series' wins in white on an ink pill.
        auto wins = portraitHolder.Child("WinsPill").Pin({0.5f, 0}, {0, 0}).Size(480, kWinsHeight);
        theme::Slab(wins, theme::kInkTone, {.radius = kWinsHeight / 2, .lip = 0, .gloss = false, .shadow = false});
        portrait._txtMatches = &wins.Label("Wins", "", theme::Title(62), {440, kWinsHeight - 6});
        side.portrait = &portrait;
        // Each title stands at the top of its panel, which is the middle of the window for both players.
        auto banner = half.Child("Banner").At(0, at.titleY).Size(680, 150);
        theme::Slab(banner, theme::kTeal, {.radius = 50, .lip = 16});
        banner.Label("Text", Text("ScreenPopupResults.Winner"), theme::Title(88), {640, 130});
        side.banner = &banner.Object();
        auto loser = half.Child("LoserBanner").At(0, at.titleY).Size(680, 150);
        theme::Slab(loser, theme::kSky, {.radius = 50, .lip = 16});
        loser.Label("Text", Text("ScreenPopupResults.NiceTry"), theme::Title(88), {640, 130});
        side.loserBanner = &loser.Object();
        loser.Object().SetActive(false);
        auto stars = half.Row("Stars", {.spacing = 20});
        stars.At(at.stars.x, at.stars.y).Size(520, 150);
        for (int s = 0; s < 3; ++s) stars.Picture("Star" + std::to_string(s), "art/stars/gold", s == 1 ? 140 : 110);
        side.stars = &stars.Object();

        auto& again =
            theme::Button(half, "PlayAgain", theme::kSky,
                          {.id = i == 0 ? "RESULTS2P_REPLAY_1" : "RESULTS2P_REPLAY_2", .width = 520, .height = 230});
        // Clear of the wins pill or the stars above it and of the panel's edge below.
        theme::Node(again.Object()).At(at.replay.x, at.replay.y);
        CoinButtonFace(again, Text("ScreenPopupResults.PlayAgain"), 460, kCostHeight);
        again._coinsPlacement = "START_GAME";
        again._OnClick.Subscribe(*this, [this] { OnBtnTryAgain(); });
        side.playAgain = &again;
    }
    // The gap between the two panels, short of the way back at its right; it turns round for the second player's
    // win. The panels' edges draw it.
    auto divider = content.Child("Divider").Size(800, 40);
    _divider = &divider.Object();
    auto& exit = theme::RoundButton(content, "Exit", theme::kCoral, "mingcute/close-fill", 170);
    exit._id = "RESULTS2P_EXIT";
    theme::Node(exit.Object()).At(at.exitX, 0);
    exit._isDeviceBackButtonHandler = true;
    exit._OnClick.Subscribe(*this, [this] { OnBtnExit(); });
}
