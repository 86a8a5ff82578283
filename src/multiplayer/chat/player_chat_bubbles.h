#pragma once
// The two chat bubbles beside a picture that stands for an online player: a panel in a match, a lobby slot, a
// results portrait. While in use it answers the chat hub's messages from the player it shows, with the emoji or
// the phrase in the sender's style for the show time; a new message replaces the one showing. A bubble that the open
// chat panel would cover stands just above the panel while it shows, following it as it slides, and comes back down
// to the picture as it goes.
//
//     PlayerChatBubbles& chat = PlayerChatBubbles::Build(portrait, {1, 1});
//     chat.StartUse(eRemotePlayer::PLAYER_2);   // and StopUse() when the picture no longer shows them
#include "content/config/remote_player.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <functional>
#include <optional>

class ChatBubbleBase;
class EmojiBubble;
class PhraseBubble;
class RectTransform;
struct SocialChatStyle;
struct SocialEmoji;
struct SocialPhrase;
namespace theme {
class Node;
}

class PlayerChatBubbles : public Component {
public:
    // Both bubbles hidden, then listening for the player of that number.
    void StartUse(eRemotePlayer playerNumber);
    // Both bubbles hidden, and deaf.
    void StopUse();
    eRemotePlayer _pPlayerNumber() const { return _playerNumber; }
    bool _pInUse() const { return _inUse; }

    void OnEmojiRequested(eRemotePlayer player, const SocialEmoji* emoji);
    void OnPhraseRequested(eRemotePlayer player, const SocialPhrase* phrase, const SocialChatStyle* style);

    // The bubbles beside the picture `portrait`, towards `side` (x and y each -1 or 1: the bubble sits off that
    // corner, `away` across and up or down from it, its tail pointing back at the picture).
    static PlayerChatBubbles& Build(const theme::Node& portrait, Vector2 side, Vector2 away = {40, 40});
    // The emoji's bubble, a little smaller, beside the picture's right edge instead, its top `below` units under the
    // picture's top and its tail pointing back at the picture from its left edge.
    void StandEmojiBeside(float below);
    // The phrase's bubble, narrower, in the same place beside the picture: its words wrapped beside the style's icon.
    void StandPhraseBeside(float below);
    // Both bubbles stand in the room that `room` answers, in canvas units, asked again each frame one shows: at its
    // left end, level with the picture's middle as near as the room allows, their tails pointing back at the picture
    // from their left edges across what stands between; a phrase's bubble as narrow as the room and as tall as its
    // words need there. Where it answers none they keep their last place.
    void StandBesideIn(std::function<std::optional<Rect>()> room);

    Ref<EmojiBubble> _emojiBubble;
    Ref<PhraseBubble> _phraseBubble;
    // What holds both bubbles, over the picture; raised to clear the open chat panel.
    Ref<RectTransform> _transHolder;

protected:
    void OnLateUpdate() override;
    void OnDestroy() override { StopUse(); }

private:
    void HideBoth();
    // How far the holder must rise for the showing bubble to stand clear above the open chat panel, in its own units.
    float LiftClearOfChatPanel() const;
    // The showing bubble, if any.
    ChatBubbleBase* Showing() const;
    // Moves the showing bubble into the room `_room` answers, and shapes a phrase's to it.
    void StandInRoom();

    std::function<std::optional<Rect>()> _room;
    // The width and the tallest height the phrase's bubble was last shaped for in the room.
    Vector2 _phraseShapedFor{};

    eRemotePlayer _playerNumber = eRemotePlayer::UNKNOWN;
    bool _inUse = false;
};
