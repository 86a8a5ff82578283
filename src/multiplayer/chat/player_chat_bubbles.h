#pragma once
// The two chat bubbles beside a picture that stands for an online player: a panel in a match, a lobby slot, a
// results portrait. While in use it answers the chat hub's messages from the player it shows, with the emoji or
// the phrase in the sender's style for the show time; a new message replaces the one showing.
//
//     PlayerChatBubbles& chat = PlayerChatBubbles::Build(portrait, {1, 1});
//     chat.StartUse(eRemotePlayer::PLAYER_2);   // and StopUse() when the picture no longer shows them
#include "content/config/remote_player.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class EmojiBubble;
class PhraseBubble;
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
    // corner, its tail pointing back at the picture).
    static PlayerChatBubbles& Build(const theme::Node& portrait, Vector2 side);

    Ref<EmojiBubble> _emojiBubble;
    Ref<PhraseBubble> _phraseBubble;

protected:
    void OnDestroy() override { StopUse(); }

private:
    void HideBoth();

    eRemotePlayer _playerNumber = eRemotePlayer::UNKNOWN;
    bool _inUse = false;
};
