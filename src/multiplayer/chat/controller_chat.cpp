/*
 * Turns the item ids that arrive with a networked player into records from the collections and
 * raises an event for whoever draws the bubbles. A request passes its checks one by one and ends
 * silently at the first that fails, so subscribers always receive records that are not null. The
 * hub is a single object made on demand, while the events belong to no instance.
 */
#include "multiplayer/chat/controller_chat.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "multiplayer/match/network_player.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace {

Ref<ControllerChat>& Instance() {
    static Ref<ControllerChat> instance;
    return instance;
}

}  // namespace

ControllerChat* ControllerChat::_pInstance() {
    if (!Instance()) {
        SceneObject& object = SceneObject::Create("ControllerChat");
        // Kept across scene loads, so the hub is not lost when a match's scene changes.
        Scenes::KeepAcrossScenes(object);
        Instance() = &object.AddComponent<ControllerChat>();
    }
    return Instance().Get();
}

Event<eRemotePlayer, const SocialEmoji*>& ControllerChat::_OnShowEmoji() {
    // A static of the function, so listeners can subscribe before any hub has been made.
    static Event<eRemotePlayer, const SocialEmoji*> event;
    return event;
}

Event<eRemotePlayer, const SocialPhrase*, const SocialChatStyle*>& ControllerChat::_OnShowPhrase() {
    static Event<eRemotePlayer, const SocialPhrase*, const SocialChatStyle*> event;
    return event;
}

void ControllerChat::OnShowEmojiRequest(const std::string& emojiId, NetworkPlayer* netPlayer) {
    const CollectionDatas* collections = GameData::_pCollections();
    if (!netPlayer || !collections) return;
    const SocialEmoji* emoji = collections->GetEmoji(emojiId, true);
    if (!emoji) return;
    _OnShowEmoji().Raise(netPlayer->_pPlayerNumber(), emoji);
}

void ControllerChat::OnShowChatPhraseRequest(const std::string& phraseId, NetworkPlayer* netPlayer) {
    const CollectionDatas* collections = GameData::_pCollections();
    if (!netPlayer || !collections) return;
    const SocialPhrase* phrase = collections->GetPhrase(phraseId, true);
    if (!phrase) return;
    // The style is the sender's, so every device draws the phrase in the same one whoever looks at
    // it.
    const SocialChatStyle* style = collections->GetChatStyle(netPlayer->_pPlayerChatStyleId(), true);
    if (!style) return;
    _OnShowPhrase().Raise(netPlayer->_pPlayerNumber(), phrase, style);
}
