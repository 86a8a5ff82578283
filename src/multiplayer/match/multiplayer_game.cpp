/*
 * Drives the online overlay from the match object and the network controller. Each frame OnUpdate
 * runs the banner's countdown and moves the waiting pill's alpha toward a target read from the
 * match, while match events arrive as direct calls that fill labels and start the banner. The
 * widgets are Refs that BuildLayout fills, and the methods test them before use, so a missing one
 * drops just its own part of the work. SetUpForMatchStart binds the remote panels to the remote
 * players, so both must exist before it runs.
 */
#include "multiplayer/match/multiplayer_game.h"

#include "gameplay/cards/controller_deck.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/mp_in_game_remote_player.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/frame/ui_data.h"

#include <algorithm>

namespace {

Ref<MultiplayerGame>& Instance() {
    static Ref<MultiplayerGame> instance;
    return instance;
}

// How long the chaos banner stays up.
constexpr float kChaosEventSeconds = 3.0f;

// Fills the ability's localised name into the localised text under `key`. The name's own key is
// "ChaosAbility." followed by what EnumName returns, so the localisation table has to use those
// same spellings.
std::string AbilityText(const char* key, eChaosAbility ability) {
    std::string text = ProjectLocalisationFacade::GetLocalisedText(key);
    const std::string name =
        ProjectLocalisationFacade::GetLocalisedText(std::string("ChaosAbility.") + std::string(EnumName(ability)));
    constexpr std::string_view kSlot = "{CHAOS_ABILITY}";
    // The search resumes behind the inserted name: with the slot at 4 and a name of 8 characters
    // it goes on from 12. A name that itself held the slot text would otherwise be replaced
    // without end.
    for (auto at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + name.size()))
        text.replace(at, kSlot.size(), name);
    return text;
}

}  // namespace

MultiplayerGame* MultiplayerGame::_pInstance() {
    return Instance().Get();
}

// The overlay created last becomes the instance. BuildLayout calls this as its final step.
void MultiplayerGame::OnCreate() {
    Instance() = this;
}

void MultiplayerGame::OnDestroy() {
    // An overlay that has already been replaced must not clear its successor's registration.
    if (_pInstance() == this) Instance().Reset();
}

float MultiplayerGame::_pThinkingAlpha() const {
    CanvasGroup* group = _cgThinking.Get();
    return group ? group->Alpha() : 0;
}

bool MultiplayerGame::_pChaosEventShowing() const {
    SceneObject* banner = _animChaosEvent.Get();
    return banner && banner->IsActiveSelf() && _chaosEventTimer > 0;
}

void MultiplayerGame::OnUpdate() {
    const float dt = Time::Delta();
    // The countdown comes before the network checks below, so a banner still goes away after the
    // match or the connection has ended.
    if (_chaosEventTimer > 0) {
        _chaosEventTimer -= dt;
        // The timer may end a little below zero, for example 0.01 - 0.016 = -0.006. The test for
        // more than zero then keeps this block from running again until a new message sets it.
        if (SceneObject* banner = _animChaosEvent.Get(); banner && _chaosEventTimer <= 0) banner->SetActive(false);
    }
    NetworkGame* game = NetworkGame::_pInstance();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!game || !network || !ControllerNetwork::_pRunner()) return;
    if (CanvasGroup* group = _cgThinking.Get()) {
        // The pill stands where "Fast match!" shows between the deals: it waits until the banner has gone.
        auto* fastMatch = ScreenBaseProject<ScreenLayerGameFastMatch>::_pInstance();
        const bool banner = fastMatch && fastMatch->_pShowing();
        // The target is either fully shown or fully hidden; a showing "Fast match!" banner wins
        // over waiting.
        const float target = game->_pIsThinkingOrWaiting() && !banner ? 1.0f : 0.0f;
        const float alpha = group->Alpha();
        // The pill vanishes at once but fades in at 2 alpha units a second, so a full fade takes
        // half a second and a very short wait hardly shows. A frame of 0.1 s adds 0.2, and the
        // minimum stops it from passing the target.
        if (alpha > target)
            group->SetAlpha(target);
        else if (alpha < target)
            group->SetAlpha(std::min(target, alpha + SPEED_ALPHA_CHANGE_THINKING * dt));
    }
    if (SceneObject* debug = _goDebugInfo.Get(); debug && debug->IsActiveSelf()) debug->SetActive(false);
}

void MultiplayerGame::SetUpForMatchStart() {
    NetworkGame* game = NetworkGame::_pInstance();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!game || !network) return;
    const eGameMode mode = game->_pGameMode();
    // The two-player form needs no party row. A mode other than these two leaves the row as it
    // was.
    if (mode == eGameMode::MULTIPLAYER) {
        if (SceneObject* area = _go3PlusPlayers.Get()) area->SetActive(false);
    } else if (mode == eGameMode::MULTIPLAYER_3PLUS) {
        // A missing list counts as an empty one, which hides the panels below.
        std::vector<NetworkPlayer*> remotes =
            network->GetAllRemotePlayers(true).value_or(std::vector<NetworkPlayer*>{});
        // Sorting by player number makes the panel order independent of the order in which the
        // network lists the players.
        std::sort(remotes.begin(), remotes.end(), [](NetworkPlayer* a, NetworkPlayer* b) {
            return static_cast<int>(a->_pPlayerNumber()) < static_cast<int>(b->_pPlayerNumber());
        });
        // With three panels and two remote players, panels 0 and 1 are set up and panel 2 is
        // hidden.
        for (size_t i = 0; i < _mpRemotePlayers.size(); ++i) {
            MpInGameRemotePlayer* panel = _mpRemotePlayers[i].Get();
            if (!panel) continue;
            if (i < remotes.size())
                panel->SetUpAndShow(remotes[i]->_pPlayerNumber());
            else
                panel->Object().SetActive(false);
        }
        if (SceneObject* area = _go3PlusPlayers.Get()) area->SetActive(true);
    }
    ShowPlayerButtonSelectionFtue(false);
}

void MultiplayerGame::ShutDownForMatchEnd() {
    for (const Ref<MpInGameRemotePlayer>& panel : _mpRemotePlayers)
        if (panel) panel->ShutDown();
}

void MultiplayerGame::ShowPlayerButtonSelectionFtue(bool show) {
    for (const Ref<MpInGameRemotePlayer>& panel : _mpRemotePlayers)
        if (panel) panel->ShowFtueFinger(show);
}

MpInGameRemotePlayer* MultiplayerGame::GetRemotePlayerInfoDisplay(eRemotePlayer playerNumber) const {
    // A panel's number counts only while the panel is in use; a player without such a panel gives
    // null, which GetTransformForPlayerInfoDisplay passes on.
    for (const Ref<MpInGameRemotePlayer>& ref : _mpRemotePlayers)
        if (MpInGameRemotePlayer* panel = ref.Get();
            panel && panel->_pInUse() && panel->_pPlayerNumber() == playerNumber)
            return panel;
    return nullptr;
}

SceneObject* MultiplayerGame::GetTransformForPlayerInfoDisplay(eRemotePlayer playerNumber) const {
    MpInGameRemotePlayer* panel = GetRemotePlayerInfoDisplay(playerNumber);
    return panel ? panel->_pRecTransVisualCentre() : nullptr;
}

void MultiplayerGame::RefreshScores() {
    for (const Ref<MpInGameRemotePlayer>& panel : _mpRemotePlayers)
        if (panel) panel->RefreshScore();
}

void MultiplayerGame::ShowChaosControls(bool show) {
    // This is the "ChaosControls" object that BuildLayout looks up beside the overlay, not the
    // banner, which is _animChaosEvent.
    if (SceneObject* controls = _goChaosEvent.Get()) controls->SetActive(show);
}

void MultiplayerGame::OnRemotePlayerGainedChaos(const std::string& name, eChaosAbility ability) {
    // The ability's integer value is also the index into the icon, material and colour tables of
    // UIData, so their order must follow the enum.
    ShowChaosEventMessage(name, AbilityText("ChaosAbility.Received", ability), static_cast<int>(ability));
}

void MultiplayerGame::OnRemotePlayerUsedChaos(const std::string& name, eChaosAbility ability) {
    ShowChaosEventMessage(name, AbilityText("ChaosAbility.Used", ability), static_cast<int>(ability));
}

void MultiplayerGame::ShowChaosEventMessage(const std::string& txtEvent, const std::string& txtType, int iconIndex) {
    // An index outside a table leaves the picture, material or colour of the earlier message in
    // place; the words are set regardless.
    if (const std::vector<std::string>* icons = UIData::_pSprChaosIcons();
        icons && iconIndex >= 0 && iconIndex < static_cast<int>(icons->size()))
        for (const Ref<Picture>& image : _imgChaosEventIcons)
            if (image) image->SetPicture((*icons)[static_cast<size_t>(iconIndex)]);
    if (Label* name = _txtChaosName.Get()) name->SetText(txtEvent);
    if (Label* type = _txtChaosType.Get()) {
        type->SetText(txtType);
        if (const std::vector<Material>* materials = UIData::_pMaterialChaosText();
            materials && iconIndex >= 0 && iconIndex < static_cast<int>(materials->size()))
            type->SetMaterial((*materials)[static_cast<size_t>(iconIndex)]);
    }
    if (Label* copy = _txtChaosTypeCopy.Get()) {
        copy->SetText(txtType);
        if (const std::vector<Color>* colours = UIData::_pColorChaosText();
            colours && iconIndex >= 0 && iconIndex < static_cast<int>(colours->size())) {
            // The style is read, changed and written back so that size and wrapping survive the
            // new colour.
            TextStyle style = copy->Style();
            style.color = (*colours)[static_cast<size_t>(iconIndex)];
            copy->SetStyle(style);
        }
    }
    // A newer message replaces the one on screen: the banner starts again, placed for the window it shows in.
    if (SceneObject* banner = _animChaosEvent.Get()) {
        // The timer is set before PlaceChaosEvent, which hands it to the blizzard prompt as the
        // time to give way. The labels are filled before that too, because the narrow form
        // measures their words.
        _chaosEventTimer = kChaosEventSeconds;
        PlaceChaosEvent();
        banner->SetActive(false);
        banner->SetActive(true);
    }
}

void MultiplayerGame::OnCloseResolution(eRemotePlayer winner, int playerLocalTick, int playerRemoteTick) {
    _closeResolution = "CLOSE RESOLUTION\nWINNER: " + std::string(EnumName(winner)) +
                       "\nLOCAL TICK: " + std::to_string(playerLocalTick) +
                       "\nREMOTE TICK: " + std::to_string(playerRemoteTick);
    if (Label* text = _txtCloseResolution.Get()) text->SetText(_closeResolution);
}

void MultiplayerGame::SetDeckInfo() {
    ScreenGame* screen = ScreenGame::_pInstance();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // The text is rebuilt on each call from up to three parts: the screen's log, one line per
    // spawned player with the deck index of the bottom card, and the deck's log. A part whose
    // source is missing is left out.
    _deckInfo = screen ? screen->LogMpInfo() : std::string();
    if (network)
        for (const auto& [id, record] : network->_pNetPlayers())
            if (NetworkPlayer* player = record.Get(); player && player->IsSpawned())
                _deckInfo += "\n" + std::string(EnumName(player->_pPlayerNumber())) + " " +
                             std::to_string(player->_pBottomCardDeckIndex());
    if (ControllerDeck* deck = ControllerDeck::_pInstance()) _deckInfo += "\n" + deck->LogDeckInfo();
    if (Label* text = _txtDeckInfo.Get()) text->SetText(_deckInfo);
}

void MultiplayerGame::OnShowScreen() {
    if (SceneObject* banner = _animChaosEvent.Get()) banner->SetActive(false);
    // With the timer at zero, neither OnUpdate nor _pChaosEventShowing treats the hidden banner as
    // running.
    _chaosEventTimer = 0;
}

void MultiplayerGame::OnExitScreen() {
    // Leaving needs the same clearing as entering, so no banner from one match is still up in the
    // next.
    OnShowScreen();
}
