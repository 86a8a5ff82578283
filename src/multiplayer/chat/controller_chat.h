#pragma once
// The hub of the in-match chat. Players talk with the emojis and phrases they have put on, never free text: a
// chosen item travels as its id to every player of the session, the sender's own device included, and arrives
// here through the sender's networked player. The hub looks the id up and raises an event with the sender's
// number, which every picture standing for that player answers with a bubble.
//
//     ControllerChat::_OnShowEmoji().Subscribe(*this, [this](eRemotePlayer player, const SocialEmoji* emoji) { ... });
//
// An id the collections do not hold is dropped, as is a phrase from a player whose chat style is unknown.
#include "content/config/remote_player.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

#include <string>

class NetworkPlayer;
struct SocialChatStyle;
struct SocialEmoji;
struct SocialPhrase;

class ControllerChat : public Component {
public:
    // Made on first use, on an object of its own that outlives scene loads.
    static ControllerChat* _pInstance();

    static Event<eRemotePlayer, const SocialEmoji*>& _OnShowEmoji();
    static Event<eRemotePlayer, const SocialPhrase*, const SocialChatStyle*>& _OnShowPhrase();

    void OnShowEmojiRequest(const std::string& emojiId, NetworkPlayer* netPlayer);
    void OnShowChatPhraseRequest(const std::string& phraseId, NetworkPlayer* netPlayer);
};
