/*
 * Declares the online side of the interface through which the gameplay code reaches multiplayer,
 * so that the round and its panels need not know the session classes. The calls fall into
 * questions about the session, orders to it, and the building and driving of the table's and
 * panels' widgets.
 */
#pragma once
// The online match as the round, its in-game screen and the players' panels see it: the session controller, the
// networked match and its players, the session's description, and the online parts of the table. `app/` installs
// one for the whole run (`OnlineMatch::Install`).
#include "gameplay/round/online_match.h"

// Has no fields of its own: the widgets belong to the caller, which passes them back in as
// pointers that may be null.
class NetworkOnlineMatch : public OnlineMatch {
public:
    bool SessionExists() const override;
    bool InNetworkMatch() const override;
    bool SessionInPlay() const override;
    int LocalPlayerNumber() const override;
    // Empty while there is no rival, so test it before use.
    std::optional<Opponent> DuelOpponent() const override;
    Ref<NetworkPlayer> NetPlayer(int playerNumber) const override;
    eGameRules SessionRules() const override;
    eImageSet SessionDeck() const override;
    void DescribeFriendsLobby(const FriendsLobby& lobby) override;
    void SetLocalPlayerFlag(int flag, bool set) override;
    void ReportQuitMatch() override;
    void ShowLostConnection() override;

    // The four references are outputs, filled during the call.
    void BuildTableParts(const theme::Node& root, Ref<ChaosBubble>& bubble, Ref<ChaosButton>& button,
                         Ref<SceneObject>& overlayObject, Ref<MultiplayerGame>& overlay) override;
    void ResetChaosControls(ChaosBubble* bubble, ChaosButton* button) override;
    void SpawnChaosBubble(ChaosBubble* bubble, ChaosButton* button) override;
    void ActivateChaosButton(ChaosButton* button, Vector2 screenPos, eChaosAbility ability) override;
    bool ChaosBubbleActive(const ChaosBubble* bubble) const override;
    bool ChaosButtonShowing(const ChaosButton* button) const override;
    void ShowOverlay(MultiplayerGame* overlay) override;
    void ExitOverlay(MultiplayerGame* overlay) override;
    void StartMatch(MultiplayerGame* overlay, ChaosBubble* bubble) override;
    void EndMatch(MultiplayerGame* overlay) override;
    SceneObject* RemotePlayerCardHolder(eRemotePlayer player) const override;
    bool RemotePlayerShown(eRemotePlayer player) const override;
    // Starts the animation and returns its place on the screen, so it is not a mere query.
    Vector2 PlayRemotePlayerMatch(eRemotePlayer player) override;

    void BuildPanelParts(const theme::Node& portrait, bool top, Ref<PlayerChatBubbles>& chat,
                         Ref<ChaosAvatarFx>& chaos) override;
    // Switches the chat on; FollowPlayer only redirects one already in use.
    void StartChat(PlayerChatBubbles* chat, int playerNumber) override;
    void FollowPlayer(PlayerChatBubbles* chat, ChaosAvatarFx* chaos, int playerNumber) override;
    void StopPanelParts(PlayerChatBubbles* chat, ChaosAvatarFx* chaos) override;
};
