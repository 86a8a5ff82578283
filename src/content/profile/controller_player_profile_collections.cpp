// The profile's collection-item records and the equipped cosmetics chosen from the collections.
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/collection_item_save_data.h"
#include "content/profile/content_hooks.h"
#include "content/profile/profile_values.h"
#include "core/collections/collection_extensions.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

// Keeps one save record per collection item and decides which items are equipped. A record is made
// at its first request, cached in V() under the item's type and then its id, and handed out by
// reference, so even a plain ownership question fills the cache. The extension functions forward
// to these records, and deleting one means the next request makes another. Equipped items are
// separate state: ids in V(), written through the player setters, with a random default drawn when
// a slot such as the avatar is deselected or found empty. Matched symbols go into the deck's
// record until its total is reached, which reports the deck as completed.
CollectionItemSaveData& ControllerPlayerProfile::GetCollectionItemSaveData(const CollectionItem& item) {
    auto& records = V()._collectionItemSaveDatas[item._pCollectionType()];
    auto& record = records[item._pId()];
    if (!record) record = CollectionItemSaveData::CreateSaveDataInstance(item);
    return *record;
}

// Looks the record up with find, not operator[], so that deleting an item nobody asked for does
// not create an empty entry. A reference obtained earlier from GetCollectionItemSaveData must not
// be used after this call.
void ControllerPlayerProfile::DeleteCollectionItemSaveData(const CollectionItem& item) {
    auto kind = V()._collectionItemSaveDatas.find(item._pCollectionType());
    if (kind == V()._collectionItemSaveDatas.end()) return;
    auto found = kind->second.find(item._pId());
    if (found == kind->second.end()) return;
    // The storage key comes from the record itself, so it has to be read before the erase on the
    // next line removes that record from the cache.
    SaveDataFacade::DeleteKey(found->second->_pSaveDataKey());
    kind->second.erase(found);
}

namespace CollectionItemSaveData_Extensions {

CollectionItemSaveData& GetSaveData(const CollectionItem& item) {
    return ControllerPlayerProfile::GetCollectionItemSaveData(item);
}
bool IsOwned(const CollectionItem& item) {
    return GetSaveData(item)._pIsOwned();
}
// The item's own flag is tested first, so an item without it is answered without a record being
// looked up or made.
bool IsHiddenDueToNotBeingOwned(const CollectionItem& item) {
    return item._pHiddenIfNotOwned() && !IsOwned(item);
}
// Ownership and the notifying mark are handed over in one call, so a caller that grants an item
// does not need a separate SetNotifying.
void SetOwned(const CollectionItem& item, bool owned, bool andSetNotifying) {
    GetSaveData(item).SetOwned(owned, andSetNotifying);
}
bool IsNotifying(const CollectionItem& item) {
    return GetSaveData(item)._pIsNotifying();
}
void SetNotifying(const CollectionItem& item, bool notifying) {
    GetSaveData(item)._pIsNotifying(notifying);
}
// Removes the cached record together with its stored key. The next GetSaveData for this item
// builds a new record, so callers should fetch it again rather than hold on to an old reference.
void ResetProgress(const CollectionItem& item) {
    ControllerPlayerProfile::DeleteCollectionItemSaveData(item);
}

}  // namespace CollectionItemSaveData_Extensions

namespace CollectionItemSaveData_Deck_Extensions {

// The cache holds records by their base type, so the cast can give null when the record made for
// this deck is of another type. The helpers below turn null into 0 matches, "not matched" or no
// write; a new caller has to test for it too.
CollectionItemSaveData_Deck* GetSaveData(const CollectableDeck& deck) {
    return dynamic_cast<CollectionItemSaveData_Deck*>(&ControllerPlayerProfile::GetCollectionItemSaveData(deck));
}
int NumSymbolsMatched(const CollectableDeck& deck) {
    auto* record = GetSaveData(deck);
    return record ? record->_pNumSymbolsMatched() : 0;
}
bool GetSymbolMatched(const CollectableDeck& deck, const std::string& symbolID) {
    auto* record = GetSaveData(deck);
    return record && record->GetSymbolMatched(symbolID);
}
void SetSymbolMatched(const CollectableDeck& deck, const std::string& symbolID, bool matched) {
    if (auto* record = GetSaveData(deck)) record->SetSymbolMatched(symbolID, matched);
}

}  // namespace CollectionItemSaveData_Deck_Extensions

namespace {

// A uniformly random item that every player owns from the start, or none.
std::string RandomDefaultItemID(eCollectionType type) {
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectionData* collection = collections ? collections->GetCollection(type) : nullptr;
    if (!collection) return {};
    // An empty result is possible twice here: without collection data, and without default items.
    // Callers store it as an empty id, which GiveDefaultCosmetics takes as a slot still to be
    // filled.
    std::vector<const CollectionItem*> items = collection->_pCollectionItemsOwnedByDefault();
    if (items.empty()) return {};
    // The size is the upper bound and the result is used directly as an index, so this relies on
    // the bound being exclusive: three items must give 0, 1 or 2. The empty check above keeps an
    // empty list from being indexed.
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))]->_pId();
}

// Changes the list just when membership differs from what is wanted. Selecting an equipped emoji
// again therefore adds no duplicate, and deselecting an absent one writes nothing.
void SetListHolds(SaveDataStringList& list, const std::string& id, bool holds) {
    bool present = list.Contains(id);
    if (holds && !present) list.Add(id);
    if (!holds && present) list.Remove(id);
}

}  // namespace

// Single-slot types are overwritten whatever they hold at the moment, so pass false for the item
// that is equipped: deselecting another avatar would still replace the current one. Emojis and
// phrases can be equipped several at a time and are added or removed one by one.
void ControllerPlayerProfile::SetCollectionItemSelected(const CollectionItem& item, bool selected) {
    eCollectionType type = item._pCollectionType();
    // On deselection this is the replacement, not the item. The draw does not exclude the item
    // being deselected, so a default avatar can be drawn again and stay equipped. Without default
    // items the id is empty and the slot is cleared.
    std::string id = selected ? item._pId() : RandomDefaultItemID(type);
    switch (type) {
        case eCollectionType::AVATAR: _pPlayerAvatarID(id); break;
        case eCollectionType::FRAME: _pPlayerFrameID(id); break;
        case eCollectionType::BANNER: _pPlayerBannerID(id); break;
        case eCollectionType::SOCIAL_CHAT_STYLE: _pPlayerChatStyleID(id); break;
        case eCollectionType::SOCIAL_FX: _pPlayerSocialFxID(id); break;
        // The lists need the item's own id: on deselection the local id is a random default, and
        // removing that would leave this item in the list.
        case eCollectionType::SOCIAL_EMOJI: SetListHolds(V()._equippedEmojiIDs, item._pId(), selected); break;
        case eCollectionType::SOCIAL_PHRASE: SetListHolds(V()._equippedPhraseIDs, item._pId(), selected); break;
        case eCollectionType::DECK: break;
        // A showcase medal has no default to fall back on, so deselecting it leaves the slot
        // empty.
        case eCollectionType::MEDAL: _pPlayerShowcaseMedalID(selected ? item._pId() : std::string()); break;
        default: Log::Error("{}Unhandled collection type: \"{}\"", LOG_TAG, static_cast<int>(type));
    }
}

// Must cover the same types as SetCollectionItemSelected. A type without a case leaves the switch,
// is logged and counts as not selected; a deck is answered with false and no log entry.
bool ControllerPlayerProfile::GetCollectionItemSelected(const CollectionItem& item) {
    const std::string& id = item._pId();
    switch (item._pCollectionType()) {
        case eCollectionType::AVATAR: return _pPlayerAvatarID() == id;
        case eCollectionType::FRAME: return _pPlayerFrameID() == id;
        case eCollectionType::BANNER: return _pPlayerBannerID() == id;
        case eCollectionType::SOCIAL_CHAT_STYLE: return _pPlayerChatStyleID() == id;
        case eCollectionType::SOCIAL_FX: return _pPlayerSocialFxID() == id;
        case eCollectionType::MEDAL: return _pPlayerShowcaseMedalID() == id;
        case eCollectionType::SOCIAL_EMOJI: return V()._equippedEmojiIDs.Contains(id);
        case eCollectionType::SOCIAL_PHRASE: return V()._equippedPhraseIDs.Contains(id);
        case eCollectionType::DECK: return false;
    }
    Log::Error("{}Unhandled collection type: \"{}\"", LOG_TAG, static_cast<int>(item._pCollectionType()));
    return false;
}

const Avatar* ControllerPlayerProfile::_pPlayerAvatar() {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->GetAvatar(_pPlayerAvatarID(), false) : nullptr;
}
// Null empties the slot through the same setter as a normal equip. The next SessionStart then
// finds it empty and GiveDefaultCosmetics draws a default; frame, banner and chat style behave
// alike.
void ControllerPlayerProfile::_pPlayerAvatar(const Avatar* item) {
    _pPlayerAvatarID(item ? item->_pId() : "");
}

const Frame* ControllerPlayerProfile::_pPlayerFrame() {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->GetFrame(_pPlayerFrameID(), false) : nullptr;
}
void ControllerPlayerProfile::_pPlayerFrame(const Frame* item) {
    _pPlayerFrameID(item ? item->_pId() : "");
}

const Banner* ControllerPlayerProfile::_pPlayerBanner() {
    const CollectionDatas* collections = GameData::_pCollections();
    return collections ? collections->GetBanner(_pPlayerBannerID(), false) : nullptr;
}
void ControllerPlayerProfile::_pPlayerBanner(const Banner* item) {
    _pPlayerBannerID(item ? item->_pId() : "");
}

const SocialChatStyle* ControllerPlayerProfile::_pPlayerChatStyle() {
    const CollectionDatas* collections = GameData::_pCollections();
    // An empty id gives null without a lookup, whereas the avatar, frame and banner getters pass
    // their id on even when it is empty.
    if (!collections || _pPlayerChatStyleID().empty()) return nullptr;
    return collections->GetChatStyle(_pPlayerChatStyleID(), true);
}
void ControllerPlayerProfile::_pPlayerChatStyle(const SocialChatStyle* item) {
    _pPlayerChatStyleID(item ? item->_pId() : "");
}

const Medal* ControllerPlayerProfile::_pPlayerShowcaseMedal() {
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections || _pPlayerShowcaseMedalID().empty()) return nullptr;
    return collections->GetMedal(_pPlayerShowcaseMedalID(), true);
}
// Null clears the showcase, and it stays clear: GiveDefaultCosmetics does not fill this slot.
void ControllerPlayerProfile::_pPlayerShowcaseMedal(const Medal* medal) {
    _pPlayerShowcaseMedalID(medal ? medal->_pId() : "");
}

namespace {

// Builds the storage key for both the read and the write of a claim. Changing the prefix, the
// separator or an enumerator's name makes old claims unreadable, and they would then read as not
// claimed. If EnumName gives "AVATAR", category "birds" becomes "ColCatRewCl_AVATAR_birds".
std::string CategoryRewardKey(eCollectionType collection, const std::string& categoryID) {
    return "ColCatRewCl_" + EnumName(collection) + "_" + categoryID;
}

}  // namespace

bool ControllerPlayerProfile::GetHasClaimedCollectionCategoryReward(eCollectionType collection,
                                                                    const std::string& categoryID) {
    return PlayerPrefsFacade::GetBool(CategoryRewardKey(collection, categoryID), false);
}

void ControllerPlayerProfile::SetHasClaimedCollectionCategoryReward(eCollectionType collection,
                                                                    const std::string& categoryID, bool hasClaimed) {
    PlayerPrefsFacade::SetBool(CategoryRewardKey(collection, categoryID), hasClaimed);
}

// Records a symbol's first match for the deck that uses this image set. Without collection data, a
// deck or a deck record, nothing happens.
void ControllerPlayerProfile::NotifySymbolMatched(eImageSet imageSet, const std::string& symbolID) {
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectableDeck* deck = collections ? collections->_pDecks()->GetDeckForImageSet(imageSet) : nullptr;
    if (!deck) return;
    auto* record = CollectionItemSaveData_Deck_Extensions::GetSaveData(*deck);
    // A symbol that was already matched ends here, which also keeps a finished deck from being
    // reported again with every later match.
    if (!record || record->GetSymbolMatched(symbolID)) return;
    record->SetSymbolMatched(symbolID, true);
    // The count is read after the symbol is stored, so it includes this match. With a total of 8,
    // the eighth different symbol gives 8 and goes on to the reports, while the seventh returns
    // here.
    if (record->_pNumSymbolsMatched() != deck->_pNumSymbolsTotal()) return;
    ContentHooks::Report(&ContentHooks::onDeckCompleted, deck->_pId());
    MedalsProgressManager::OnDeckCompleted();
    ContentHooks::Report(&ContentHooks::onDeckCompletedPopup, deck);
}

namespace {

template <typename Data>
void FillIfAbsent(SaveDataStringList& list, const Data* collection) {
    // Tests for the stored key, not for an empty list, so a list that was saved empty stays empty.
    // Without collection data the list is left untouched and a later start can still fill it.
    if (SaveDataFacade::HasKey(list._pKey()) || !collection) return;
    list.Clear();
    for (const auto* item : collection->_pDefaultItems())
        if (item->_pIsReferencedInCollectionData()) list.Add(item->_pId());
}

}  // namespace

// Fills empty slots and leaves the rest alone, so it can run at every session start without
// replacing a choice.
void ControllerPlayerProfile::GiveDefaultCosmetics() {
    using T = eCollectionType;
    // The first three go through their equip, which also loads the picture and tells the services.
    std::pair<T, void (*)(const std::string&)> equipped[] = {
        {T::AVATAR, [](const std::string& id) { _pPlayerAvatarID(id); }},
        {T::FRAME, [](const std::string& id) { _pPlayerFrameID(id); }},
        {T::BANNER, [](const std::string& id) { _pPlayerBannerID(id); }},
    };
    for (auto [type, equip] : equipped) {
        // The last branch stands for the banner without naming it. Another type added to the table
        // needs its own branch here, or it would be judged by the banner's slot.
        bool empty = type == T::AVATAR  ? _pPlayerAvatarID().empty()
                     : type == T::FRAME ? _pPlayerFrameID().empty()
                                        : _pPlayerBannerID().empty();
        if (empty) equip(RandomDefaultItemID(type));
    }
    // These slots are written directly, so the second player's avatar, frame and banner cause no
    // image hold, report or leaderboard push. The table stores pointers because the loop copies
    // its pairs, yet the write must reach V().
    std::pair<T, SaveDataStringValue*> plain[] = {
        {T::SOCIAL_CHAT_STYLE, &V()._playerChatStyleID},
        {T::SOCIAL_FX, &V()._playerSocialFxID},
        {T::AVATAR, &V()._player2AvatarID},
        {T::FRAME, &V()._player2FrameID},
        {T::BANNER, &V()._player2BannerID},
    };
    for (auto [type, slot] : plain)
        if (slot->_pValue().empty()) slot->_pValue(RandomDefaultItemID(type));
    if (const CollectionDatas* collections = GameData::_pCollections()) {
        FillIfAbsent(V()._equippedEmojiIDs, collections->_pEmojis());
        FillIfAbsent(V()._equippedPhraseIDs, collections->_pPhrases());
    }
}
