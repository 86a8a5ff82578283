#pragma once
// What the round, its in-game screen and the players' panels need of an online match: the session and its players,
// the description the session was made from, and the online parts of the table (the chaos bubble and button, the
// online overlay with the remote players' displays, the in-game chat, and each panel's chat bubbles and chaos
// effects). The online match stands above the round, so the session implements this and `app/` installs it once
// (`OnlineMatch::Install`). Until then the round plays offline: there is no session, no match and no remote player,
// the online parts are not built, and what would act on them does nothing.
//
//     OnlineMatch& online = OnlineMatch::Get();
//     if (online.InNetworkMatch()) ...
#include "content/config/ai_player.h"
#include "content/config/card_set_types.h"
#include "content/config/remote_player.h"
#include "content/config/round_enums.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

#include <optional>
#include <string>

class ChaosAvatarFx;
class ChaosBubble;
class ChaosButton;
class MultiplayerGame;
class NetworkPlayer;
class PlayerChatBubbles;
class SceneObject;

namespace theme {
class Node;
}

class OnlineMatch {
public:
    // The duel's opponent as the panels show them.
    struct Opponent {
        int playerNumber = -1;
        std::string name, avatarID, frameID, bannerID;
    };
    // A friends' lobby as the game setup describes it before the player is taken there.
    struct FriendsLobby {
        eGameRules rules = eGameRules::CLASSIC;
        eImageSet deck = eImageSet::CLASSIC;
        int symbolsPerCard = 0;
        int matchesToWin = 0;
        bool friendsCanInvite = false;
    };

    virtual ~OnlineMatch() = default;

    // The installed match, or the offline one; installing none goes back to the offline one.
    static OnlineMatch& Get();
    static void Install(OnlineMatch* match);

    // --- The session ---
    virtual bool SessionExists() const { return false; }
    // A networked match exists.
    virtual bool InNetworkMatch() const { return false; }
    // A networked match exists and its session runs, is not shut down and is in session.
    virtual bool SessionInPlay() const { return false; }
    virtual int LocalPlayerNumber() const { return -1; }
    virtual std::optional<Opponent> DuelOpponent() const { return std::nullopt; }
    // The networked record of a player while a networked match exists.
    virtual Ref<NetworkPlayer> NetPlayer(int /*playerNumber*/) const { return {}; }
    // The description of the session: its rules and the deck every player plays with.
    virtual eGameRules SessionRules() const { return eGameRules::CLASSIC; }
    virtual eImageSet SessionDeck() const { return eImageSet::CLASSIC; }
    // Describes the friends' lobby the player is about to host.
    virtual void DescribeFriendsLobby(const FriendsLobby& /*lobby*/) {}
    // Sets or clears a flag of the local player's networked record while a networked match exists.
    virtual void SetLocalPlayerFlag(int /*flag*/, bool /*set*/) {}
    // A match from automatic matchmaking reports its end to the analytics, as quit and lost.
    virtual void ReportQuitMatch() {}
    // Tells the player the connection was lost, unless the match's results show.
    virtual void ShowLostConnection() {}

    // --- The table's online parts ---
    virtual void BuildTableParts(const theme::Node& /*root*/, Ref<ChaosBubble>& /*bubble*/,
                                 Ref<ChaosButton>& /*button*/, Ref<SceneObject>& /*overlayObject*/,
                                 Ref<MultiplayerGame>& /*overlay*/) {}
    // Hides the bubble and readies the button for a new round.
    virtual void ResetChaosControls(ChaosBubble* /*bubble*/, ChaosButton* /*button*/) {}
    // Floats a chaos bubble in, unless one floats or its button shows.
    virtual void SpawnChaosBubble(ChaosBubble* /*bubble*/, ChaosButton* /*button*/) {}
    virtual void ActivateChaosButton(ChaosButton* /*button*/, Vector2 /*screenPos*/, eChaosAbility /*ability*/) {}
    virtual bool ChaosBubbleActive(const ChaosBubble* /*bubble*/) const { return false; }
    virtual bool ChaosButtonShowing(const ChaosButton* /*button*/) const { return false; }
    // The overlay as the in-game screen shows and leaves, and as a match starts and ends.
    virtual void ShowOverlay(MultiplayerGame* /*overlay*/) {}
    virtual void ExitOverlay(MultiplayerGame* /*overlay*/) {}
    virtual void StartMatch(MultiplayerGame* /*overlay*/, ChaosBubble* /*bubble*/) {}
    virtual void EndMatch(MultiplayerGame* /*overlay*/) {}
    // Where a card flies to a remote player: the holder of their display, none without one.
    virtual SceneObject* RemotePlayerCardHolder(eRemotePlayer /*player*/) const { return nullptr; }
    virtual bool RemotePlayerShown(eRemotePlayer /*player*/) const { return false; }
    // Plays a remote player's match on their display and gives where on the screen it shows.
    virtual Vector2 PlayRemotePlayerMatch(eRemotePlayer /*player*/) { return {0, 0}; }

    // --- A player's panel's online parts, on its portrait ---
    virtual void BuildPanelParts(const theme::Node& /*portrait*/, bool /*top*/, Ref<PlayerChatBubbles>& /*chat*/,
                                 Ref<ChaosAvatarFx>& /*chaos*/) {}
    virtual void StartChat(PlayerChatBubbles* /*chat*/, int /*playerNumber*/) {}
    // The panel shows another player: the chat in use and the chaos effects follow them.
    virtual void FollowPlayer(PlayerChatBubbles* /*chat*/, ChaosAvatarFx* /*chaos*/, int /*playerNumber*/) {}
    virtual void StopPanelParts(PlayerChatBubbles* /*chat*/, ChaosAvatarFx* /*chaos*/) {}
};
