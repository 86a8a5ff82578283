#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/chat/player_chat_bubbles.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "multiplayer/match/network_player.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/theme/parts.h"

namespace {

constexpr const char* kDefaultAvatar = "noto/fox";

std::string AvatarPicture(const std::string& avatarId) {
    const CollectionDatas* items = GameData::_pCollections();
    const Avatar* item = items ? items->GetAvatar(avatarId, false) : nullptr;
    return item && !item->_pSpriteAssetRef().empty() ? item->_pSpriteAssetRef() : kDefaultAvatar;
}

}  // namespace

void MpLobbySlot::BuildLayout(float width) {
    theme::Node root(Object());
    root.Size(width, 240);
    theme::Node offset = root.Child("Offset");
    offset.Fill();
    _positionOffsetter = &offset.Object();

    theme::Node empty = offset.Child("NotInUse");
    empty.Fill();
    theme::Slab(empty, theme::kSky, {.radius = 60, .lip = 12});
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
    if (SceneObject* avatar = portrait.Object().FindChild("Avatar")) _imgAvatar = avatar->GetComponent<Picture>();
    _txtName = &taken.Label("Name", "", theme::Strong(72), {width - 380, 150});
    theme::Node(_txtName->Object()).At(110, 0);
    _goInUse = &taken.Object();
    taken.Object().SetActive(false);
    _chat = &PlayerChatBubbles::Build(portrait, {1, 1});
}

std::optional<std::string> MpLobbySlot::_pPlayerName() const {
    NetworkPlayer* player = _netPlayer.Get();
    if (!player || !player->IsSpawned()) return std::nullopt;
    std::string name = player->_pPlayerName();
    if (name.empty()) return std::nullopt;
    return name;
}

void MpLobbySlot::SetPlayer(NetworkPlayer* netPlayer, bool animate) {
    _netPlayer = netPlayer;
    const bool inUse = netPlayer != nullptr;
    if (PlayerChatBubbles* chat = _chat.Get(); chat && !inUse) chat->StopUse();
    if (_goInUse && _goInUse->IsActiveSelf() != inUse) _goInUse->SetActive(inUse);
    if (_goNotInUse && _goNotInUse->IsActiveSelf() == inUse) _goNotInUse->SetActive(!inUse);
    _shownName.clear();
    _shownAvatar.reset();
    UpdateVisualInfo();
    if (animate && _positionOffsetter) {
        SceneObject& face = *_positionOffsetter;
        Tweens::Kill(face);
        face.SetLocalScale(1);
        Tweens::PunchScale(face, Vector3(inUse ? 0.12f : -0.08f), 0.35);
    }
}

void MpLobbySlot::ClearPlayer(bool animate) {
    SetPlayer(nullptr, animate);
}

void MpLobbySlot::UpdateVisualInfo() {
    NetworkPlayer* player = _netPlayer.Get();
    if (!player || !player->_pIsValid()) return;
    if (std::string name = player->_pPlayerName(); name != _shownName) {
        _shownName = name;
        if (_txtName) _txtName->SetText(name);
    }
    const int number = static_cast<int>(player->_pPlayerNumber());
    if (PlayerChatBubbles* chat = _chat.Get(); chat && (number != _playerNumber || !chat->_pInUse()))
        chat->StartUse(static_cast<eRemotePlayer>(number));
    _playerNumber = number;
    if (std::string avatar = player->_pPlayerAvatarId(); avatar != _shownAvatar) {
        if (_imgAvatar) _imgAvatar->SetPicture(AvatarPicture(avatar));
        _shownAvatar = std::move(avatar);
    }
    // PENDING: AssetAddressLoader (the frame's and the banner's pictures)
}

void MpLobbySlot::OnEnable() {
    InvokeRepeating(&MpLobbySlot::UpdateVisualInfo, 0, VISUAL_INFO_UPDATE_INTERVAL);
}

void MpLobbySlot::OnDisable() {
    CancelInvoke(&MpLobbySlot::UpdateVisualInfo);
}
