/*
 * Fills the two tabs with a button for each item the player has put on and sends an item when its
 * button is pressed. Registering the screen creates a tab's pool, each show empties and refills it
 * from the profile, and the screen's exit takes the buttons back. A press goes from the button to
 * the tab above it, and from there to the local networked player as the item's id. The emoji and
 * phrase sides run alike, except that emoji buttons also load and release a picture.
 */
#include "multiplayer/chat/chat_interface_tabs.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "multiplayer/chat/emoji_bubble.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/pools/template_pool_helper.h"

namespace {

const CollectionDatas* Collections() {
    return GameData::_pCollections();
}

// Every button back in the pool, and the empty list's words shown exactly when nothing is on.
void Clear(TemplatePool* pool, Label* noneEquipped, bool empty) {
    if (pool) pool->ReturnAllToPool();
    if (noneEquipped) noneEquipped->Object().SetActive(empty);
}

// Gives null when the pool hands out nothing or the object lacks the wanted component, so callers
// check it.
template <typename T>
T* Take(TemplatePool& pool) {
    SceneObject* object = pool.AllocateFromPool();
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// --- The item buttons ---

void ChatInterfaceEmojiButton::LoadAssets() {
    // Reads the emoji set beforehand, so `_pEmoji` must be called first; with none set, nothing
    // loads.
    if (!_emoji || !_imgEmoji) return;
    AssetAddressLoader::SetAddressedSprite(_imgEmoji.Get(), &EmojiBubble::PictureOf(*_emoji));
}

void ChatInterfaceEmojiButton::UnloadAssets() {
    if (Picture* image = _imgEmoji.Get()) AssetAddressLoader::UnsetAddressedSprite(image);
}

// Subscribes when the button is made and not when it is taken from the pool, so a button used many
// times still sends once per press. The tab is looked up at the press itself.
void ChatInterfaceEmojiButton::OnInstantiated(TemplatePool&) {
    _OnClick.Subscribe(*this, [this] {
        if (auto* tab = GetComponentInParent<ChatInterfaceEmojisTab>(true)) tab->OnBtnEmoji(this);
    });
}

void ChatInterfaceEmojiButton::OnReturnToPool() {
    // A button in the pool holds no emoji, so a late press on it is dropped by the tab, and its
    // picture is released until it is used again.
    _emoji = nullptr;
    UnloadAssets();
}

void ChatInterfacePhraseButton::_pPhrase(const SocialPhrase* phrase) {
    _phrase = phrase;
    // Null clears the phrase but leaves the old words on the label; the next phrase writes over
    // them.
    if (phrase && _txtPhrase) _txtPhrase->SetText(phrase->_pName());
}

void ChatInterfacePhraseButton::OnInstantiated(TemplatePool&) {
    _OnClick.Subscribe(*this, [this] {
        if (auto* tab = GetComponentInParent<ChatInterfacePhrasesTab>(true)) tab->OnBtnPhrase(this);
    });
}

// --- The tabs ---

void ChatInterfaceTabBase::OnScreenExitComplete() {
    // The tab stays without buttons until PopulateFromProfile fills it at the next show.
    if (TemplatePool* pool = _buttonPool.Get()) pool->ReturnAllToPool();
}

void ChatInterfaceEmojisTab::OnRegisterScreen() {
    const CollectionDatas* collections = Collections();
    // A second registration keeps the pool it has. Without the template or the collections no pool
    // is made, and filling the tab then does nothing.
    if (_buttonPool || !_buttonTemplate || !collections) return;
    // Sized for the most emojis a player may put on at once.
    _buttonPool =
        &TemplatePoolHelper::CreatePool(*_buttonTemplate, Object(), collections->_pEmojis()->_pMaxAllowedEquipped());
}

void ChatInterfaceEmojisTab::PopulateFromProfile() {
    TemplatePool* pool = _buttonPool.Get();
    if (!pool) return;
    const std::vector<std::string> equipped = ControllerPlayerProfile::_pEquippedEmojiIDs();
    // Returning every button first keeps a second show from adding the same items again.
    Clear(pool, _txtNoneEquipped.Get(), equipped.empty());
    const CollectionDatas* collections = Collections();
    for (const std::string& id : equipped) {
        const SocialEmoji* emoji = collections ? collections->GetEmoji(id, true) : nullptr;
        // An id the collections do not know takes no button, so the items after it close the gap.
        if (!emoji) continue;
        if (auto* button = Take<ChatInterfaceEmojiButton>(*pool)) {
            button->_pEmoji(emoji);
            button->LoadAssets();
        }
    }
}

// Does nothing without a session or a local player. No bubble is shown from here: that follows
// when the id arrives through the networked player.
void ChatInterfaceEmojisTab::OnBtnEmoji(ChatInterfaceEmojiButton* button) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    NetworkPlayer* local = network ? network->_pLocalNetworkPlayer() : nullptr;
    if (!button || !button->_pEmoji() || !local) return;
    local->Rpc_ShowEmoji(button->_pEmoji()->_pId());
}

void ChatInterfacePhrasesTab::OnRegisterScreen() {
    const CollectionDatas* collections = Collections();
    if (_buttonPool || !_buttonTemplate || !collections) return;
    _buttonPool =
        &TemplatePoolHelper::CreatePool(*_buttonTemplate, Object(), collections->_pPhrases()->_pMaxAllowedEquipped());
}

// Works like the emoji tab's, but the setter writes the words at once, so there are no assets to
// load.
void ChatInterfacePhrasesTab::PopulateFromProfile() {
    TemplatePool* pool = _buttonPool.Get();
    if (!pool) return;
    const std::vector<std::string> equipped = ControllerPlayerProfile::_pEquippedPhraseIDs();
    Clear(pool, _txtNoneEquipped.Get(), equipped.empty());
    const CollectionDatas* collections = Collections();
    for (const std::string& id : equipped) {
        const SocialPhrase* phrase = collections ? collections->GetPhrase(id, true) : nullptr;
        if (!phrase) continue;
        if (auto* button = Take<ChatInterfacePhraseButton>(*pool)) button->_pPhrase(phrase);
    }
}

void ChatInterfacePhrasesTab::OnBtnPhrase(ChatInterfacePhraseButton* button) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    NetworkPlayer* local = network ? network->_pLocalNetworkPlayer() : nullptr;
    if (!button || !button->_pPhrase() || !local) return;
    // Sends only the id; the words are looked up again on each receiving device.
    local->Rpc_ShowChatPhrase(button->_pPhrase()->_pId());
}
