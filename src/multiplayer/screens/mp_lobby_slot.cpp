/*
 * Builds a waiting room's slot and keeps it matching one networked player's record. BuildLayout
 * makes an empty and a taken face under one offset node, and SetPlayer picks the face by whether
 * the record is null. While the slot is enabled, UpdateVisualInfo polls the record every quarter
 * of a second and passes on only what differs from what is shown. A first slot comes from a
 * registered template; further ones are clones of an existing slot, emptied before use.
 */
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/chat/player_chat_bubbles.h"

#include "flow/portraits/player_info_strip.h"
#include "multiplayer/match/network_player.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/shared/profile_pic.h"
#include "ui/theme/parts.h"

namespace {

constexpr const char* kDefaultAvatar = "noto/fox";
// The clips are both added and played by these names, so the two uses must stay the same.
constexpr const char* kActivateClip = "Activate";
constexpr const char* kDeactivateClip = "Deactivate";

// A punch of the slot's face: it swells (or shrinks) by `amount` and settles back.
Clip Punch(const char* name, float amount) {
    Clip clip{.name = name, .length = 0.35f};
    // The track finds its target by name, so "Offset" must match the child made in BuildLayout. An
    // amount of 0.12 scales 1, 1.12, 0.96, 1; an amount of -0.08 scales 1, 0.92, about 1.03, 1.
    clip.tracks.push_back(
        {"Offset", ClipProperty::Scale, Curve({{0, 1}, {0.1f, 1 + amount}, {0.22f, 1 - amount / 3}, {0.35f, 1}})});
    return clip;
}

}  // namespace

MpLobbySlot* MpLobbySlot::Instantiate(SceneObject& parent, std::string name) {
    // The first call registers the template; later calls reuse it, so every slot made this way
    // starts at WIDTH.
    if (!Templates::Exists(kTemplate))
        Templates::Register(kTemplate, [](SceneObject& root) { root.AddComponent<MpLobbySlot>().BuildLayout(WIDTH); });
    SceneObject* made = Templates::Instantiate(kTemplate, &parent, std::move(name));
    return made ? made->GetComponent<MpLobbySlot>() : nullptr;
}

MpLobbySlot* MpLobbySlot::CopyOf(const MpLobbySlot& model, SceneObject& parent, std::string name) {
    SceneObject* copy = Templates::Clone(model.Object(), &parent);
    MpLobbySlot* slot = copy ? copy->GetComponent<MpLobbySlot>() : nullptr;
    if (!slot) return nullptr;
    copy->SetName(std::move(name));
    // The model may be showing a player when it is copied, so the copy is emptied at once, without
    // the leaving clip.
    slot->ClearPlayer(false);
    return slot;
}

MpLobbySlot* MpLobbySlot::AddCopy(const MpLobbySlot* model, SceneObject* container, std::vector<MpLobbySlot*>& slots) {
    // Names count from one: with two slots already in the room, the copy is "Slot3".
    MpLobbySlot* slot =
        model && container ? CopyOf(*model, *container, "Slot" + std::to_string(slots.size() + 1)) : nullptr;
    if (slot) slots.push_back(slot);
    return slot;
}

void MpLobbySlot::BuildLayout(float width) {
    theme::Node root(Object());
    root.Size(width, 240);
    theme::Node offset = root.Child("Offset");
    offset.Fill();
    _positionOffsetter = &offset.Object();

    theme::Node empty = offset.Child("NotInUse");
    empty.Fill();
    // An open place is a hollow in the screen, flat and without a lip or a gloss, so that it does not read as a
    // button to press.
    const Color hollow = theme::kInk.WithAlpha(0.28f);
    theme::Slab(empty, {hollow, hollow}, {.radius = 60, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    // Positions count from the centre: at a width of 1100 this is x = -420, the place the portrait
    // takes on the other face.
    theme::Node(empty.Picture("Waiting", "noto/hourglass-not-done", 130).Object()).At(-width / 2 + 130, 0);
    theme::Node(empty
                    .Label("Text", ProjectLocalisationFacade::GetLocalisedText("ScreenMp.Waiting"), theme::Title(64),
                           {width - 320, 150})
                    .Object())
        .At(60, 0);
    _goNotInUse = &empty.Object();

    theme::Node taken = offset.Child("InUse");
    taken.Fill();
    theme::Slab(taken, theme::kCream, {.radius = 60, .lip = 12});
    theme::Node portrait = theme::Portrait(taken, "Portrait", kDefaultAvatar, 190);
    portrait.At(-width / 2 + 130, 0);
    ProfilePic& pic = AddProfilePic(portrait, true);
    // The player's banner lies behind the name, which is drawn white on it.
    theme::Node banner = taken.Child("Banner");
    banner.Fill(250, 30, 40, 42);
    auto& bannerPicture = banner.Object().AddComponent<Picture>();
    bannerPicture.SetPreserveAspect(true);
    bannerPicture.SetRaycastTarget(false);
    TextStyle nameStyle = theme::Title(64);
    nameStyle.wrap = false;
    nameStyle.autoSize = true;
    // At a width of 1100 the name is 680 wide around x = 145, from -195 to 485. The banner behind
    // it runs from -300 to 510, so the white text stays on it.
    auto& name = taken.Label("Name", "", nameStyle, {width - 420, 120});
    theme::Node(name.Object()).At(145, 6);
    name.SetPlain(true);
    auto& strip = taken.Object().AddComponent<PlayerInfoStrip>();
    strip._profilePic = &pic;
    strip._txtName = &name;
    strip._imgBanner = &bannerPicture;
    _infoStrip = &strip;
    _goInUse = &taken.Object();
    taken.Object().SetActive(false);
    _chat = &PlayerChatBubbles::Build(portrait, {1, 1});

    auto& animation = Object().AddComponent<ClipPlayer>();
    animation.AddClip(Punch(kActivateClip, 0.12f));
    animation.AddClip(Punch(kDeactivateClip, -0.08f));
    _animation = &animation;
    _animActivate = kActivateClip;
    _animDeactivate = kDeactivateClip;
}

// An unspawned record or an empty name counts as no name, so a caller that gets a value never gets
// an empty string.
std::optional<std::string> MpLobbySlot::_pPlayerName() const {
    NetworkPlayer* player = _netPlayer.Get();
    if (!player || !player->IsSpawned()) return std::nullopt;
    std::string name = player->_pPlayerName();
    if (name.empty()) return std::nullopt;
    return name;
}

// The record is stored first because UpdateVisualInfo reads it from the field. With `animate` the
// clip plays even if the slot was already in that state.
void MpLobbySlot::SetPlayer(NetworkPlayer* netPlayer, bool animate) {
    _netPlayer = netPlayer;
    const bool inUse = netPlayer != nullptr;
    // The bubbles sit under the taken face, so they are stopped before that face is switched off.
    if (PlayerChatBubbles* chat = _chat.Get(); chat && !inUse) chat->StopUse();
    if (_goInUse && _goInUse->IsActiveSelf() != inUse) _goInUse->SetActive(inUse);
    if (_goNotInUse && _goNotInUse->IsActiveSelf() == inUse) _goNotInUse->SetActive(!inUse);
    UpdateVisualInfo();
    if (ClipPlayer* animation = _animation.Get(); animation && animate) {
        animation->Stop(true);
        animation->Play(inUse ? _animActivate : _animDeactivate);
    }
}

void MpLobbySlot::ClearPlayer(bool animate) {
    SetPlayer(nullptr, animate);
}

void MpLobbySlot::UpdateVisualInfo() {
    NetworkPlayer* player = _netPlayer.Get();
    // Without a valid record the slot keeps what it last showed; only SetPlayer changes the face.
    if (!player || !player->_pIsValid()) return;
    PlayerInfoStrip* strip = _infoStrip.Get();
    if (std::string name = player->_pPlayerName(); strip && name != strip->_pName()) strip->_pName(name);
    const int number = static_cast<int>(player->_pPlayerNumber());
    // ClearPlayer leaves `_playerNumber` as it was. If player 2 leaves and another player 2 sits
    // down, the numbers match, and it is the chat's own in-use state that makes it start again.
    if (PlayerChatBubbles* chat = _chat.Get(); chat && (number != _playerNumber || !chat->_pInUse()))
        chat->StartUse(static_cast<eRemotePlayer>(number));
    _playerNumber = number;
    if (!strip) return;
    if (std::string avatar = player->_pPlayerAvatarId(); avatar != strip->_pAvatarID()) strip->_pAvatarID(avatar);
    if (std::string frame = player->_pPlayerFrameId(); frame != strip->_pFrameID()) strip->_pFrameID(frame);
    if (std::string banner = player->_pPlayerBannerId(); banner != strip->_pBannerID()) strip->_pBannerID(banner);
}

// The first update comes with no delay, then one each interval; OnDisable ends them, so a hidden
// slot does no polling.
void MpLobbySlot::OnEnable() {
    InvokeRepeating(&MpLobbySlot::UpdateVisualInfo, 0, VISUAL_INFO_UPDATE_INTERVAL);
}

void MpLobbySlot::OnDisable() {
    CancelInvoke(&MpLobbySlot::UpdateVisualInfo);
}
