#include "multiplayer/chat/player_chat_bubbles.h"

#include "content/config/game_data.h"
#include "features/collections/phrase_bubble.h"
#include "multiplayer/chat/controller_chat.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "platform/scene/scene_object.h"

void PlayerChatBubbles::HideBoth() {
    if (EmojiBubble* emoji = _emojiBubble.Get()) emoji->SetShowing(false, false);
    if (PhraseBubble* phrase = _phraseBubble.Get()) phrase->SetShowing(false, false);
}

void PlayerChatBubbles::StartUse(eRemotePlayer playerNumber) {
    StopUse();
    _playerNumber = playerNumber;
    _inUse = true;
    ControllerChat::_OnShowEmoji().Subscribe(this, &PlayerChatBubbles::OnEmojiRequested);
    ControllerChat::_OnShowPhrase().Subscribe(this, &PlayerChatBubbles::OnPhraseRequested);
}

void PlayerChatBubbles::StopUse() {
    HideBoth();
    if (!_inUse) return;
    _inUse = false;
    ControllerChat::_OnShowEmoji().UnsubscribeAll(*this);
    ControllerChat::_OnShowPhrase().UnsubscribeAll(*this);
}

void PlayerChatBubbles::OnEmojiRequested(eRemotePlayer player, const SocialEmoji* emoji) {
    EmojiBubble* bubble = _emojiBubble.Get();
    if (player != _playerNumber || !bubble || !emoji) return;
    // One message at a time beside a picture: the newest.
    if (PhraseBubble* phrase = _phraseBubble.Get()) phrase->SetShowing(false, false);
    bubble->SetEmoji(emoji);
    bubble->Show(true, GameData::_pTimeShowChat());
}

void PlayerChatBubbles::OnPhraseRequested(eRemotePlayer player, const SocialPhrase* phrase,
                                          const SocialChatStyle* style) {
    PhraseBubble* bubble = _phraseBubble.Get();
    if (player != _playerNumber || !bubble || !phrase || !style) return;
    if (EmojiBubble* emoji = _emojiBubble.Get()) emoji->SetShowing(false, false);
    bubble->_pPhrase(phrase);
    bubble->SetStyle(style);
    bubble->Show(true, GameData::_pTimeShowChat());
}
