// The online overlay's look: the thinking pill over the top card, the chaos banner across the middle, the row of
// party opponents along the top, and the hidden developer panel.
#include "features/results/profile_pic_results.h"
#include "gameplay/layers/layer_canvas.h"
#include "multiplayer/chaos/chaos_avatar_fx.h"
#include "multiplayer/chaos/mp_chaos_event_3player_plus.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/mp_in_game_remote_player.h"
#include "multiplayer/match/multiplayer_game.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// BuildLayout makes this many panels, and SetUpForMatchStart fills them in order; a remote player
// beyond the third would get none.
constexpr int kRemotePanels = 3;

}  // namespace

void MultiplayerGame::BuildLayout() {
    // Meant to run once per overlay: the icon and panel vectors are appended to, so a second call
    // would leave two sets in them. The parts start hidden or transparent and are switched on by
    // the methods that use them.
    theme::Node root(Object());
    root.Fill();
    Canvas& canvas = Object().AddComponent<Canvas>();
    // With its own sorting order, two above LayerCanvas::kFinger, the overlay no longer takes its
    // place from the canvas it sits in.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(LayerCanvas::kFinger + 2);

    // Waiting for the others: a pill with an hourglass that fades in.
    auto thinking = root.Child("Thinking").Pin({0.5f, 0.5f}, {0, 0}).Size(640, 120);
    // The radius is half the pill's height of 120, which makes its ends full half circles.
    theme::Slab(thinking, theme::kInkTone, {.radius = 60, .lip = 0, .gloss = false, .shadow = false});
    auto row = thinking.Row("Row", {.spacing = 16});
    row.Fill();
    row.Picture("Hourglass", "noto/hourglass-not-done", 84).SetRaycastTarget(false);
    auto& wait = row.Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenMp.Waiting"), theme::Title(48),
                           {480, 100});
    wait.SetRaycastTarget(false);
    auto& group = thinking.Object().AddComponent<CanvasGroup>();
    // Starts transparent; OnUpdate raises the alpha when the match waits.
    group.SetAlpha(0);
    // The pill lies over the middle of the table, so it must let presses through to what is below,
    // both while it shows and while it is transparent.
    group.SetBlocksRaycasts(false);
    _cgThinking = &group;
    // The result of Find is dereferenced directly, so the name must stay equal to that of the
    // picture added above. Unscaled time keeps the hourglass turning whatever the game's time
    // scale is.
    Tweens::RotateZ(*row.Object().Find("Hourglass"), 180, 0.8).SetLoops(-1).SetUnscaled(true);

    // The party's banner of who cast what at whom, driven by the party match.
    _mp3PlusChaosEvent = &MpChaosEvent3PlayerPlus::Build(root);
    _mp3PlusChaosEvent->Object().SetActive(false);

    // The chaos banner: who did what, with the ability's icon on both ends.
    auto banner = root.Child("ChaosEvent").Pin({0.5f, 0.5f}, {0, 0}).Size(1100, 260);
    theme::Slab(banner, theme::kTeal, {.radius = 60, .lip = 16});
    for (int side = 0; side < 2; ++side) {
        // An icon centred 110 units in and 170 wide covers 25 to 195 units from its edge, inside
        // the 230 that the lines leave free on each side.
        auto icon = banner.Child(side == 0 ? "IconLeft" : "IconRight")
                        .Pin({side == 0 ? 0.0f : 1.0f, 0.5f}, {side == 0 ? 110.0f : -110.0f, 0});
        icon.Size(170, 170);
        // A first picture only; ShowChaosEventMessage sets the one for the ability.
        auto& picture = icon.Object().AddComponent<Picture>(std::string("noto/cloud-with-lightning"));
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        _imgChaosEventIcons.emplace_back(&picture);
    }
    auto lines = banner.Column("Lines", {.spacing = 0});
    lines.Fill(230, 20, 230, 20);
    _txtChaosName = &lines.Label("Name", "", theme::Title(64), {640, 100});
    _txtChaosName->SetPlain(true);
    // Both labels sit in one holder and carry the same words, so text, size and wrapping have to
    // be changed on both. The material goes to the lower label and the table colour to the upper
    // one.
    auto typeHolder = lines.Child("Type").Size(640, 100);
    _txtChaosType = &typeHolder.Label("Shadow", "", theme::Title(56), {640, 100});
    // A drop shadow under the coloured words.
    theme::Node(_txtChaosType->Object()).At(0, -10);
    _txtChaosTypeCopy = &typeHolder.Label("Colour", "", theme::Title(56), {640, 100});
    banner.Object().SetActive(false);
    _animChaosEvent = &banner.Object();
    // The controls are looked up under the overlay's parent, so they must be built before this
    // runs. If they are not found the Ref stays empty and ShowChaosControls does nothing.
    if (SceneObject* controls = Object().Parent() ? Object().Parent()->Find("ChaosControls") : nullptr)
        _goChaosEvent = controls;

    // The party's other players along the top, beside the settings button.
    auto players = root.Child("Players3Plus").Pin({0.5f, 1}, {-60, -150}).Size(1100, 260);
    auto panels = players.Row("Panels", {.spacing = 24});
    panels.Fill();
    for (int i = 0; i < kRemotePanels; ++i) {
        auto panel = panels.Child("Remote" + std::to_string(i + 1)).Size(330, 250);
        auto& remote = panel.Object().AddComponent<MpInGameRemotePlayer>();
        remote.BuildLayout();
        panel.Object().SetActive(false);
        // The order of this vector is the order in the row, and SetUpForMatchStart gives the first
        // panel to the remote player with the lowest number.
        _mpRemotePlayers.emplace_back(&remote);
    }
    players.Object().SetActive(false);
    _go3PlusPlayers = &players.Object();

    // The developer panel: written, never shown.
    auto debug = root.Child("DebugInfo").Pin({0, 0.5f}, {300, 0}).Size(560, 700);
    auto debugLines = debug.Column("Lines", {.spacing = 8, .align = Alignment::UpperLeft});
    debugLines.Fill();
    _txtDynamicInfo = &debugLines.Label("Dynamic", "", theme::Body(48), {560, 120});
    _txtCloseResolution = &debugLines.Label("CloseResolution", "", theme::Body(48), {560, 260});
    _txtDeckInfo = &debugLines.Label("DeckInfo", "", theme::Body(48), {560, 300});
    // OnUpdate switches this panel off again if something turns it on during a match.
    debug.Object().SetActive(false);
    _goDebugInfo = &debug.Object();
    // Comes last, so that the overlay is registered as the instance with its widgets in place.
    OnCreate();
}

void MpInGameRemotePlayer::BuildLayout() {
    theme::Node root(Object());
    auto& group = Object().AddComponent<CanvasGroup>();
    _cnvsGrp = &group;
    auto banner = root.Child("Banner").Fill();
    auto& picture = banner.Object().AddComponent<Picture>(std::string("art/banners/sky"));
    picture.SetRaycastTarget(false);
    _imgBanner = &picture;
    theme::Slab(root, theme::kSky, {.radius = 40, .lip = 10});
    // The whole panel takes the press that picks this player as a chaos target.
    auto& hit = Object().AddComponent<Picture>();
    // The colour is clear because this picture serves only as the button's press area; the banner
    // and the slab supply the look.
    hit.SetColor(Color::Clear());
    auto& button = Object().AddComponent<ProjectButton>();
    button.SetTargetGraphic(&hit);
    button._OnClick.Subscribe(*this, [this] { OnBtnSelect(); });
    auto portraitHolder = root.Child("Portrait").Pin({0, 0.5f}, {80, 10}).Size(140, 140);
    auto& pic = portraitHolder.Object().AddComponent<ProfilePicResults>();
    auto disc = theme::Portrait(portraitHolder, "Disc", "noto/fox", 130, false);
    _chaosAvatarFx = &ChaosAvatarFx::Build(portraitHolder, 140);
    _chat = &PlayerChatBubbles::Build(portraitHolder, {1, -1});
    // Both the child and its Picture are dereferenced unchecked, so the portrait built above must
    // contain a child named "Avatar".
    pic._imgAvatar = disc.Object().Find("Avatar")->GetComponent<Picture>();
    _profilePic = &pic;
    _recTransCentre = &portraitHolder.Object();
    _txtName = &root.Label("Name", "", theme::Title(48), {170, 70});
    theme::Node(_txtName->Object()).Pin({1, 1}, {-95, -50});
    _txtName->SetPlain(true);
    _txtScore = &root.Label("Score", "0", theme::Title(72), {170, 90});
    theme::Node(_txtScore->Object()).Pin({1, 0}, {-95, 60});
    auto bubble = root.Child("MatchBubble").Pin({0.5f, 0}, {0, -40}).Size(110, 110);
    // The bubble, the plug and the finger can lie over the panel, so their pictures ignore presses
    // and leave them to the panel's button.
    bubble.Picture("Picture", "art/ui/circle", 100).SetRaycastTarget(false);
    _animMatchBubble = &bubble.Object();
    // The same object as _animMatchBubble, held in two fields: moving one moves the other.
    _rectTransMatchBubble = &bubble.Object();
    auto& sparks = bubble.Child("Sparks").Object().AddComponent<ParticleSystem>();
    // One burst without looping. The end colour is the start colour at alpha 0, so the sparks fade
    // out instead of vanishing abruptly.
    sparks.Settings() = {.picture = "art/ui/circle",
                         .duration = 0.5f,
                         .loop = false,
                         .bursts = {{0, 12}},
                         .lifetime = {0.3f, 0.6f},
                         .speed = {200, 500},
                         .size = {20, 40},
                         .drag = 2,
                         .startColor = theme::kSun.face,
                         .endColor = theme::kSun.face.WithAlpha(0)};
    sparks.Object().SetActive(false);
    _psMatchBubble = &sparks;
    auto lost = root.Child("LostConnection").Size(130, 130);
    lost.Picture("Picture", "noto/electric-plug", 120).SetRaycastTarget(false);
    lost.Object().SetActive(false);
    _goLostConnection = &lost.Object();
    auto finger = root.Child("FtueFinger").Pin({0.5f, 0}, {0, -110}).Size(140, 140);
    finger.Picture("Picture", "noto/backhand-index-pointing-up", 130).SetRaycastTarget(false);
    // Hidden until ShowPlayerButtonSelectionFtue asks the panels for their fingers.
    finger.Object().SetActive(false);
    _goFtueFinger = &finger.Object();
}
