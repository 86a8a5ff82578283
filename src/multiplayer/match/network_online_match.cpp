/*
 * Answers the round's questions about the online match and passes its orders on to the session
 * controller, the running match, the overlay and the chaos and chat widgets. It keeps no state:
 * the session and match are looked up afresh on each call, while the widgets are built here,
 * handed out through the caller's references and passed back in later. Almost every path therefore
 * starts with a null test, and a missing object turns the call into a no-op or an empty answer.
 * The parts have to be built before the calls that show, start or stop them can have an effect.
 */
#include "multiplayer/match/network_online_match.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "flow/router/screen_helper.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/chaos/chaos_avatar_fx.h"
#include "multiplayer/chaos/chaos_bubble.h"
#include "multiplayer/chaos/chaos_button.h"
#include "multiplayer/chaos/chaos_controls.h"
#include "multiplayer/chat/chat_interface.h"
#include "multiplayer/chat/player_chat_bubbles.h"
#include "multiplayer/match/mp_in_game_remote_player.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"
#include "ui/theme/palette.h"

#include <optional>

namespace {

// How far below the bottom portrait's top its emoji's bubble stands: clear under the name's pill.
constexpr float kUnderThePill = 90;

// Null when there is no overlay or the overlay has no display for this player; RemotePlayerShown
// and PlayRemotePlayerMatch both rest on this.
MpInGameRemotePlayer* RemotePlayerDisplay(eRemotePlayer player) {
    MultiplayerGame* overlay = MultiplayerGame::_pInstance();
    return overlay ? overlay->GetRemotePlayerInfoDisplay(player) : nullptr;
}

}  // namespace

// --- The session ---

bool NetworkOnlineMatch::SessionExists() const {
    return ControllerNetwork::_pExists();
}

// True as soon as a match object exists, whatever the connection is doing; SessionInPlay is the
// stricter question.
bool NetworkOnlineMatch::InNetworkMatch() const {
    return NetworkGame::_pExists();
}

bool NetworkOnlineMatch::SessionInPlay() const {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // The match object can outlive its connection, so the runner must also be running, not shut
    // down and fully in session.
    return NetworkGame::_pExists() && network && network->_pIsRunning() && !network->_pIsShutdown() &&
           network->_pStatus() == ControllerNetwork::eConnectionStatus::IN_SESSION;
}

int NetworkOnlineMatch::LocalPlayerNumber() const {
    return ControllerNetwork::_pLocalPlayerNumber();
}

std::optional<OnlineMatch::Opponent> NetworkOnlineMatch::DuelOpponent() const {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    NetworkPlayer* rival = network ? network->GetOpponent2P() : nullptr;
    // No controller and no rival give the same empty answer, so the caller has one case to handle.
    if (!rival) return std::nullopt;
    return Opponent{.playerNumber = static_cast<int>(rival->_pPlayerNumber()),
                    .name = rival->_pPlayerName(),
                    .avatarID = rival->_pPlayerAvatarId(),
                    .frameID = rival->_pPlayerFrameId(),
                    .bannerID = rival->_pPlayerBannerId()};
}

Ref<NetworkPlayer> NetworkOnlineMatch::NetPlayer(int playerNumber) const {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // Without a match the reference is empty even if the controller still knows the player.
    if (!network || !NetworkGame::_pExists()) return {};
    return network->GetNetPlayerInstance(playerNumber);
}

eGameRules NetworkOnlineMatch::SessionRules() const {
    return NetworkSessionProperties::_pRuleType();
}

eImageSet NetworkOnlineMatch::SessionDeck() const {
    return NetworkSessionProperties::_imageSetTypeToUse();
}

void NetworkOnlineMatch::DescribeFriendsLobby(const FriendsLobby& lobby) {
    using Props = NetworkSessionProperties;
    // The call with an argument is the setter of each property. A friends' lobby takes from 2 to 4
    // players.
    Props::_pNumPlayersMin(2);
    Props::_pNumPlayersMax(4);
    Props::_pRuleType(lobby.rules);
    Props::_pImageSetTypeLocal(lobby.deck);
    // The deck goes both into the local choice and into the one in use, and the opponent's deck is
    // switched off, so the lobby's deck is the one played with.
    Props::_imageSetTypeToUse() = lobby.deck;
    Props::_pUseOpponentsDeck(false);
    Props::_pNumSymbolsPerCard(lobby.symbolsPerCard);
    Props::_pNumMatchesForWin(lobby.matchesToWin);
    Props::_pFriendsCanInviteFriends(lobby.friendsCanInvite);
    Props::_pPlayerBracket(MatchMakerBracket::_pBracket());
    // Turned off so that the controller does not go looking for strangers to fill a lobby meant
    // for friends.
    ControllerNetwork::_pAutoMatchmake(false);
}

void NetworkOnlineMatch::SetLocalPlayerFlag(int flag, bool set) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network || !NetworkGame::_pExists()) return;
    // This only changes the record's local mask. NetworkPlayer writes it to the networked word on
    // its next network tick, and the other devices see it after that.
    if (NetworkPlayer* local = network->_pLocalNetworkPlayer()) local->SetFlag(flag, set);
}

void NetworkOnlineMatch::ReportQuitMatch() {
    // Only matches against strangers are reported; leaving a friends' match sends nothing.
    if (!ControllerNetwork::_pIsPlayingOnlineAnonymous()) return;
    NetworkGame* match = NetworkGame::_pInstance();
    // The spell counts come from the match object, so this must be called before the match is torn
    // down.
    if (!match) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    ProjectAnalyticsFacade::OnFinishRandomMpGame(
        NetworkSessionProperties::_pRuleType() == eGameRules::CLASSIC, !match->_pIsSinglePlayer(), false, true,
        match->_pNumSpellsCastByLocalPlayer(), match->_pNumSpellsHitLocalPlayer(),
        network ? network->_pNumPlayersInSessionIncAi() : 0);
}

void NetworkOnlineMatch::ShowLostConnection() {
    auto* popup = ScreenPopupLostConnectionMp::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    // Players who already have their results on screen are not told about a lost connection, since
    // the match is over for them.
    if (!popup || !facade || ScreenHelper::IsScreenShowing("ScreenPopupResultsOnline")) return;
    // The popup is one shared instance, so both options are written before each showing, or those
    // of an earlier use could still apply.
    popup->_pAllowRetry(false);
    popup->_pDesynced(false);
    facade->ShowPopupOverlay(popup);
}

// --- The table's online parts ---

void NetworkOnlineMatch::BuildTableParts(const theme::Node& root, Ref<ChaosBubble>& bubble, Ref<ChaosButton>& button,
                                         Ref<SceneObject>& overlayObject, Ref<MultiplayerGame>& overlay) {
    ChaosControls::Build(root, bubble, button);
    // The online overlay, over the cards; it only acts during an online match.
    theme::Node node = root.Child("MultiplayerGame");
    // The caller receives the object and its component separately, so it can switch the whole
    // overlay on and off as well as call it.
    overlayObject = &node.Object();
    MultiplayerGame& game = node.Object().AddComponent<MultiplayerGame>();
    overlay = &game;
    game.BuildLayout();
    // Online only: it switches itself off elsewhere. Upright its panel opens above the player's own panel at the
    // bottom left and its name, which stands a little above the rest of it; in a landscape window it stands beside it.
    ChatInterface::Build(root, {-130, 420}, "CHAT", 390);
}

void NetworkOnlineMatch::ResetChaosControls(ChaosBubble* bubble, ChaosButton* button) {
    if (bubble) bubble->Hide();
    if (button) {
        button->Object().SetActive(false);
        button->Initialise();
    }
}

void NetworkOnlineMatch::SpawnChaosBubble(ChaosBubble* bubble, ChaosButton* button) {
    // One chaos offer at a time: no new bubble comes while one is afloat or while the button still
    // shows an ability to use.
    if (bubble && button && !bubble->_pIsActive() && !button->_pIsShowing()) bubble->Initialise(nullptr, true);
}

void NetworkOnlineMatch::ActivateChaosButton(ChaosButton* button, Vector2 screenPos, eChaosAbility ability) {
    if (button) button->Activate(screenPos, ability);
}

bool NetworkOnlineMatch::ChaosBubbleActive(const ChaosBubble* bubble) const {
    return bubble && bubble->_pIsActive();
}

bool NetworkOnlineMatch::ChaosButtonShowing(const ChaosButton* button) const {
    return button && button->_pIsShowing();
}

void NetworkOnlineMatch::ShowOverlay(MultiplayerGame* overlay) {
    if (overlay) overlay->OnShowScreen();
}

void NetworkOnlineMatch::ExitOverlay(MultiplayerGame* overlay) {
    if (overlay) overlay->OnExitScreen();
}

void NetworkOnlineMatch::StartMatch(MultiplayerGame* overlay, ChaosBubble* bubble) {
    if (overlay) {
        overlay->SetUpForMatchStart();
        // Set in both directions, so a classic match played after a chaos match hides the controls
        // again.
        overlay->ShowChaosControls(NetworkSessionProperties::_pRuleType() == eGameRules::CHAOS);
    }
    // Reset whatever the rules are, and even without an overlay, so nothing of an earlier match's
    // bubble carries over.
    if (bubble) bubble->ResetForMatch();
}

void NetworkOnlineMatch::EndMatch(MultiplayerGame* overlay) {
    if (overlay) overlay->ShutDownForMatchEnd();
}

SceneObject* NetworkOnlineMatch::RemotePlayerCardHolder(eRemotePlayer player) const {
    MultiplayerGame* overlay = MultiplayerGame::_pInstance();
    return overlay ? overlay->GetTransformForPlayerInfoDisplay(player) : nullptr;
}

bool NetworkOnlineMatch::RemotePlayerShown(eRemotePlayer player) const {
    return RemotePlayerDisplay(player) != nullptr;
}

Vector2 NetworkOnlineMatch::PlayRemotePlayerMatch(eRemotePlayer player) {
    MpInGameRemotePlayer* display = RemotePlayerDisplay(player);
    // {0, 0} is also a possible place on the screen, so a caller that must tell the two apart asks
    // RemotePlayerShown first.
    if (!display) return {0, 0};
    display->DoMatchAnim();
    return display->GetMatchScreenPos();
}

// --- A player's panel's online parts ---

void NetworkOnlineMatch::BuildPanelParts(const theme::Node& portrait, bool top, Ref<PlayerChatBubbles>& chat,
                                         Ref<ChaosAvatarFx>& chaos) {
    // The player's bubbles stand beside their portrait, under the name's pill (which ends 65 units below the
    // portrait's top), where above the pill they stood on the player's card; the open chat panel stands above them.
    // The newest message replaces the one showing, so the two never show at once.
    chat = top ? &PlayerChatBubbles::Build(portrait, {1, -1}) : &PlayerChatBubbles::Build(portrait, {1, 1}, {40, 95});
    if (!top) {
        chat->StandEmojiBeside(kUnderThePill);
        chat->StandPhraseBeside(kUnderThePill);
    } else {
        // The opponent's stand beside their name's pill along the window's top, above both cards, where off the
        // portrait's corner they stood on the top card's rim.
        SceneObject* panel = portrait.Object().Parent();
        // The callback works the place out anew whenever it is asked, because the pill can be
        // hidden or moved by a new layout. It holds a plain pointer to the portrait's parent, so
        // that panel has to live as long as the chat uses the callback. An empty result means
        // there is no pill to stand beside at the moment.
        chat->StandBesideIn([panel]() -> std::optional<Rect> {
            ScreenGame* screen = ScreenGame::_pInstance();
            SceneObject* pill = panel ? panel->FindChild("Ribbon") : nullptr;
            if (!screen || !pill || !pill->IsActiveInHierarchy()) return std::nullopt;
            const Rect name = pill->GetComponent<RectTransform>()->WorldBounds();
            // The bounds leave out the outline, so it is added to the width. For a pill at x 100
            // with a width of 200 and an outline of 4, the room starts at 304 and not at 300.
            return screen->TopRoomBeside({name.x, name.y, name.width + theme::kOutline, name.height});
        });
    }
    chaos = &ChaosAvatarFx::Build(portrait, 220);
}

void NetworkOnlineMatch::StartChat(PlayerChatBubbles* chat, int playerNumber) {
    if (chat) chat->StartUse(static_cast<eRemotePlayer>(playerNumber));
}

void NetworkOnlineMatch::FollowPlayer(PlayerChatBubbles* chat, ChaosAvatarFx* chaos, int playerNumber) {
    // A chat that is not in use stays off: only StartChat switches it on, and this merely points a
    // running one at another player. The chaos effects follow the new number in either case.
    if (chat && chat->_pInUse()) chat->StartUse(static_cast<eRemotePlayer>(playerNumber));
    if (chaos) chaos->SetUpForPlayer(static_cast<eRemotePlayer>(playerNumber));
}

void NetworkOnlineMatch::StopPanelParts(PlayerChatBubbles* chat, ChaosAvatarFx* chaos) {
    if (chat) chat->StopUse();
    if (chaos) chaos->ShutDown();
}
