/*
 * Fills an opponent's panel from their network record and keeps its connection state current while
 * in use. SetUpAndShow copies the name and the avatar, frame and banner ids out of the record,
 * zeroes the score and starts the chat bubbles; ShutDown stops them and hides the panel. In
 * between, OnUpdate looks the record up again by player number and derives _lostPlayer from it,
 * which sets the marker and the dimming and also blocks target choice and the tutorial finger.
 * Scores take another path: RefreshScore pulls them from the running game.
 */
#include "multiplayer/match/mp_in_game_remote_player.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "features/results/profile_pic_results.h"
#include "multiplayer/chaos/chaos_avatar_fx.h"
#include "multiplayer/chaos/chaos_button.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/animation/particles.h"
#include "platform/animation/tweens.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/sound/sound_facade.h"

namespace {

void SetLabelColour(Label& label, Color colour) {
    // The colour is one field of the style, so the whole style is copied and set back to keep the
    // rest.
    TextStyle style = label.Style();
    style.color = colour;
    label.SetStyle(style);
}

float SquaredDistance(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void MpInGameRemotePlayer::_pScore(int score) {
    // An unchanged score leaves the label untouched, so RefreshScore can be called often at little
    // cost.
    if (score == _score) return;
    _score = score;
    if (Label* text = _txtScore.Get()) text->SetText(std::to_string(score));
}

SceneObject* MpInGameRemotePlayer::_pRecTransVisualCentre() const {
    return _recTransCentre ? _recTransCentre.Get() : &Object();
}

void MpInGameRemotePlayer::SetUpAndShow(eRemotePlayer netPlayerNumber) {
    _playerNumber = netPlayerNumber;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network) return;
    _netPlayer = network->GetNetPlayerInstance(static_cast<int>(netPlayerNumber));
    // Without a record the panel is still shown below, with whatever name and pictures it had
    // before.
    if (NetworkPlayer* player = _netPlayer.Get()) {
        _idAvatar = player->_pPlayerAvatarId();
        _idFrame = player->_pPlayerFrameId();
        _idBanner = player->_pPlayerBannerId();
        _name = player->_pPlayerName();
        if (ProfilePicResults* pic = _profilePic.Get()) {
            pic->_pAvatarID(_idAvatar);
            pic->_pFrameID(_idFrame);
        }
        if (Picture* banner = _imgBanner.Get()) {
            const CollectionDatas* collections = GameData::_pCollections();
            const Banner* item = collections ? collections->GetBanner(_idBanner, true) : nullptr;
            // An id that finds no banner gets one picked at random from those owned by default, so
            // the pick can differ from one set-up to the next. If that list is empty too, the
            // picture stays as it is.
            if (!item && collections) {
                const auto& defaults = collections->_pBanners()->_pItemsOwnedByDefault();
                if (!defaults.empty())
                    item = defaults[static_cast<size_t>(Random::Range(0, static_cast<int>(defaults.size())))];
            }
            if (item) banner->SetPicture(item->_pSpriteAssetRef());
        }
        if (Label* name = _txtName.Get()) name->SetText(_name);
        if (Label* score = _txtScore.Get()) score->SetText("0");
    }
    if (ChaosAvatarFx* fx = _chaosAvatarFx.Get()) fx->SetUpForPlayer(netPlayerNumber);
    Object().SetActive(true);
    _inUse = true;
    // Set directly, with the label written beside it: _pScore(0) would return early when the score
    // is already 0 and leave the label's text alone.
    _score = 0;
    if (Label* score = _txtScore.Get()) score->SetText("0");
    if (PlayerChatBubbles* chat = _chat.Get()) chat->StartUse(netPlayerNumber);
    // Clears what a match animation from an earlier use may have left behind: a scale caught
    // mid-punch and sparks still in the air.
    if (SceneObject* bubble = _animMatchBubble.Get()) bubble->SetLocalScale(1.0f);
    if (ParticleSystem* sparks = _psMatchBubble.Get()) {
        sparks->Stop(true);
        sparks->Object().SetActive(false);
    }
    ShowFtueFinger(false);
}

void MpInGameRemotePlayer::ShutDown() {
    _netPlayer.Reset();
    if (ChaosAvatarFx* fx = _chaosAvatarFx.Get()) fx->ShutDown();
    if (PlayerChatBubbles* chat = _chat.Get()) chat->StopUse();
    Object().SetActive(false);
    _inUse = false;
    ShowFtueFinger(false);
}

void MpInGameRemotePlayer::RefreshScore() {
    NetworkGame* game = NetworkGame::_pInstance();
    // In other game modes the panel keeps the score it has.
    if (!game || game->_pGameMode() != eGameMode::MULTIPLAYER_3PLUS) return;
    _pScore(game->GetScoreFromPlayerNumber(_playerNumber));
}

void MpInGameRemotePlayer::OnBtnSelect() {
    if (_lostPlayer) return;
    // A tap counts as choosing this player only while the chaos button is showing and waiting for
    // a target; at other times it does nothing.
    if (ChaosButton* button = ChaosButton::_pInstance(); button && button->_pIsShowing() && button->_pIsPendingTarget())
        button->OnPlayerTargetChosen(_playerNumber);
}

void MpInGameRemotePlayer::ShowFtueFinger(bool show) {
    // Only showing is refused for a lost player; hiding goes through, so ShutDown can clear the
    // finger in either state.
    if (show && _lostPlayer) return;
    if (SceneObject* finger = _goFtueFinger.Get()) finger->SetActive(show);
}

void MpInGameRemotePlayer::DoMatchAnim() {
    if (SceneObject* bubble = _animMatchBubble.Get()) {
        // Back to full size first, so that the punch starts from 1 whatever scale the last one had
        // reached.
        bubble->SetLocalScale(1.0f);
        Tweens::PunchScale(*bubble, Vector3(0.35f, 0.35f, 0), 0.4);
    }
    if (ParticleSystem* sparks = _psMatchBubble.Get()) {
        sparks->Object().SetActive(true);
        sparks->Play();
    }
}

Vector2 MpInGameRemotePlayer::GetMatchScreenPos() const {
    const SceneObject* target = _rectTransMatchBubble ? _rectTransMatchBubble.Get() : _pRecTransVisualCentre();
    const Vector3 world = target ? target->Position() : Vector3(0, 0, 0);
    return {world.x, world.y};
}

void MpInGameRemotePlayer::OnUpdate() {
    if (!_inUse) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // The network controller can go while the panel is in use; the panel then closes itself.
    if (!network) {
        ShutDown();
        return;
    }
    _netPlayer = network->GetNetPlayerInstance(static_cast<int>(_playerNumber));
    // A missing record counts as a lost player only while a game mode is active.
    _lostPlayer = NetworkGame::_pGameModeActive() && !_netPlayer;
    // Acts only when the marker's state differs from _lostPlayer, so the leaving sound plays once
    // as the marker appears, not on each frame the player is away.
    if (SceneObject* marker = _goLostConnection.Get(); marker && marker->IsActiveSelf() != _lostPlayer) {
        marker->SetActive(_lostPlayer);
        if (_lostPlayer) SoundFacade::PlayOneShot("GUI_MP_LOBBY_LEAVE");
    }
    const float alpha = _lostPlayer ? ALPHA_LOST_PLAYER : 1.0f;
    if (CanvasGroup* group = _cnvsGrp.Get(); group && group->Alpha() != alpha) group->SetAlpha(alpha);
    NetworkPlayer* player = _netPlayer.Get();
    _colourNameText = player && player->_pIsFrozenOut() ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1};
    // Restyles the label only on a real change of colour: white to red gives 0 + 1 + 1 + 0 = 2,
    // far over the limit, while rounding noise stays under it.
    if (Label* name = _txtName.Get(); name && SquaredDistance(name->Style().color, _colourNameText) >= 1e-10f)
        SetLabelColour(*name, _colourNameText);
}
