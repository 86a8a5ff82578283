/*
 * Stores the items of each kind by value in a typed vector and hands out raw pointers into it,
 * either with the concrete type or, through CollectionData, as CollectionItem pointers.
 * CollectionDataOf holds what the kinds share; the two templates under it add one default item or
 * a list of equipped ones. CollectionDatas holds the collections themselves, and OnLoaded indexes
 * them for code that knows the kind only at run time. The pointers own nothing, so one is good
 * only while its collection exists and the _items vector keeps its elements in place.
 */
#pragma once
// The collections of collectable items, one a kind, and their root. A collection lists its items in content order,
// its categories, and its default item (shown for an unknown id) or, for emojis and phrases, the items a new player
// has equipped. Lookups search from the last item back, so with two equal ids the later one wins.
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"

#include "platform/base/log.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Items name their category by id in CollectionItem::_categoryID, so renaming an _id here leaves
// them with a category that CollectionItem::GetWarnings reports as invalid.
struct CollectionItemCategory {
    std::string _id;
    std::string _nameLocNode;
    std::string _completionReward;  // a reward id; empty for none
    const std::string& _pID() const { return _id; }
    std::string _pName() const;
    const std::string& _pCompletionReward() const { return _completionReward; }
    static const CollectionItemCategory& _pMiscCategory();
    static void Describe(TypeBuilder<CollectionItemCategory>& type);
};

// The face of a collection for code that doesn't know the item type. The three item lists are
// returned by value, so a caller may keep or change the vector, but the pointers in it still lead
// to the collection's own items.
class CollectionData {
public:
    // Names the asset in the texts of CollectionItem::GetWarnings, so that the reader knows where
    // a missing item or category has to be added.
    std::string _assetName;
    std::vector<CollectionItemCategory> _categories;

    virtual ~CollectionData() = default;
    virtual eCollectionType _pCollectionType() const = 0;
    virtual std::vector<const CollectionItem*> _pCollectionItems() const = 0;
    virtual std::vector<const CollectionItem*> _pCollectionItemsOwnedByDefault() const = 0;
    virtual std::vector<const CollectionItem*> _pOwnedCollectionItems() const = 0;

    const std::vector<CollectionItemCategory>& _pCategories() const { return _categories; }
    const CollectionItem* GetCollectionItem(const std::string& id, bool log) const;
    int CountItems(bool mustBeOwned, bool mustNotBeHidden, bool mustBeInCoinShop, bool mustBeNotifying) const;
    int GetNumOwned() const { return CountItems(true, false, false, false); }
    // The flag is turned round on its way: includeHidden false becomes mustNotBeHidden true.
    // mustBeOwned stays false, so ownership is no condition of its own here.
    int GetNumNotifying(bool includeHidden) const { return CountItems(false, !includeHidden, false, true); }
    // Const although it resets something: CollectionItem::ResetProgress hands the work to the
    // installed records, and the content stays as loaded.
    void ResetProgress() const;
    // CollectionItem::GetWarnings takes null to mean an unknown category and passes log false,
    // since it reports the problem itself.
    const CollectionItemCategory* GetCategory(const std::string& id, bool log) const;
    std::vector<std::pair<const CollectionItemCategory*, std::vector<const CollectionItem*>>> GetCategoriesInUse()
        const;
    std::vector<const CollectionItem*> GetItemsInCategory(const std::string& categoryId) const;
};

// T has to derive from CollectionItem: the code reads _id, _ownedByDefault and _pIsOwned() from it
// and converts its pointers to the base. The kind is left to the derived classes, so this one
// stays abstract.
template <typename T>
class CollectionDataOf : public CollectionData {
public:
    // The cached lists and the results of GetItem point into this vector. Adding or removing items
    // later can move the elements and leave those pointers dangling, so it has to be complete
    // before the first request.
    std::vector<T> _items;

    const std::vector<T>& _pItems() const { return _items; }
    // Made on first request and kept for the run.
    const std::vector<const T*>& _pItemsOwnedByDefault() const {
        // The flag marks the work as done, not a non-empty list; a collection without such items
        // is thus scanned once and not at every call. Keeping the result works because
        // _ownedByDefault is content and not progress.
        if (!_itemsOwnedByDefault.filled) {
            for (const T& item : _items)
                if (item._ownedByDefault) _itemsOwnedByDefault.items.push_back(&item);
            _itemsOwnedByDefault.filled = true;
        }
        return _itemsOwnedByDefault.items;
    }
    // One list, refilled by every request: a caller that keeps it sees it change at the next one.
    const std::vector<const T*>& _pOwnedItems() const {
        // Ownership can change during play, so the list is built anew. Without the clear, a second
        // request would add to the first: 3 owned items would give 6 entries.
        _ownedItems.items.clear();
        for (const T& item : _items)
            if (item._pIsOwned()) _ownedItems.items.push_back(&item);
        return _ownedItems.items;
    }
    std::vector<const CollectionItem*> _pCollectionItems() const override { return Untyped(_items); }
    std::vector<const CollectionItem*> _pCollectionItemsOwnedByDefault() const override {
        return Untyped(_pItemsOwnedByDefault());
    }
    // Unlike _pOwnedItems, this gives the caller a list of its own, which later requests leave
    // alone.
    std::vector<const CollectionItem*> _pOwnedCollectionItems() const override { return Untyped(_pOwnedItems()); }

    // None for an empty id; the last item with the id; logged when asked and missing.
    const T* GetItem(const std::string& id, bool log) const;

protected:
    // A list of places in `_items`; a copied collection starts its own.
    struct ItemList {
        std::vector<const T*> items;
        bool filled = false;
        ItemList() = default;
        // Takes nothing over: the source's pointers lead into the source's _items, while the
        // copied collection has its own vector. As filled stays false, the next request builds the
        // list afresh. Declaring this also rules out an implicit move, so a moved collection
        // starts with empty lists too.
        ItemList(const ItemList&) {}
        // Assigning a collection replaces its _items, so the pointers gathered before are stale
        // and must go, together with the flag that would keep them in use.
        ItemList& operator=(const ItemList&) {
            items.clear();
            filled = false;
            return *this;
        }
    };
    // Mutable because the const getters above fill them on request.
    mutable ItemList _itemsOwnedByDefault;
    mutable ItemList _ownedItems;

    static std::vector<const CollectionItem*> Untyped(const std::vector<T>& items) {
        std::vector<const CollectionItem*> list;
        // The loop has to bind by reference: the address of a copy would be dead after its pass.
        for (const T& item : items) list.push_back(&item);
        return list;
    }
    static std::vector<const CollectionItem*> Untyped(const std::vector<const T*>& items) {
        // The range constructor converts each const T* to its CollectionItem base; order and
        // length stay the same.
        return {items.begin(), items.end()};
    }
};

// The collections with one default item.
template <typename T, eCollectionType Type>
class SingleDefaultCollection : public CollectionDataOf<T> {
public:
    std::string _defaultItem;
    eCollectionType _pCollectionType() const override { return Type; }
    // Null when _defaultItem is empty or names no item, and logged either way. The this-> is
    // needed because GetItem lives in a base that depends on T, where a bare name isn't looked up.
    const T* _pDefaultItem() const { return this->GetItem(_defaultItem, true); }
    static void Describe(TypeBuilder<SingleDefaultCollection>& type) {
        type.Field("_categories", &SingleDefaultCollection::_categories);
        type.Field("_items", &SingleDefaultCollection::_items);
        type.Field("_defaultItem", &SingleDefaultCollection::_defaultItem);
    }
};

// The emoji and phrase collections: what a new player has equipped, and how many can be.
template <typename T, eCollectionType Type, int MaxEquipped>
class EquippableCollection : public CollectionDataOf<T> {
public:
    // The template argument is only the starting value, 5 for emojis and 6 for phrases. The field
    // is described as content too, so the limit has to be read from here and not from MaxEquipped.
    int _maxAllowedEquipped = MaxEquipped;
    std::vector<std::string> _defaultItems;
    eCollectionType _pCollectionType() const override { return Type; }
    int _pMaxAllowedEquipped() const { return _maxAllowedEquipped; }
    std::vector<const T*> _pDefaultItems() const {
        std::vector<const T*> items;
        // Keeps the order of _defaultItems and skips an id without an item after logging it: three
        // ids with one unknown give two items. An id listed twice comes out twice, and the result
        // isn't cut to _maxAllowedEquipped.
        for (const std::string& id : _defaultItems)
            if (const T* item = this->GetItem(id, true)) items.push_back(item);
        return items;
    }
    static void Describe(TypeBuilder<EquippableCollection>& type) {
        type.Field("_categories", &EquippableCollection::_categories);
        type.Field("_items", &EquippableCollection::_items);
        type.Field("_maxAllowedEquipped", &EquippableCollection::_maxAllowedEquipped);
        type.Field("_defaultItems", &EquippableCollection::_defaultItems);
    }
};

using AvatarData = SingleDefaultCollection<Avatar, eCollectionType::AVATAR>;
using FrameData = SingleDefaultCollection<Frame, eCollectionType::FRAME>;
using BannerData = SingleDefaultCollection<Banner, eCollectionType::BANNER>;
using SocialEmojiData = EquippableCollection<SocialEmoji, eCollectionType::SOCIAL_EMOJI, 5>;
using SocialPhraseData = EquippableCollection<SocialPhrase, eCollectionType::SOCIAL_PHRASE, 6>;
using SocialChatStyleData = SingleDefaultCollection<SocialChatStyle, eCollectionType::SOCIAL_CHAT_STYLE>;
using SocialFxData = SingleDefaultCollection<SocialFx, eCollectionType::SOCIAL_FX>;

// A class and not an alias like its neighbours, as decks can also be looked up by image set or by
// the item they unlock.
class CollectableDeckData : public SingleDefaultCollection<CollectableDeck, eCollectionType::DECK> {
public:
    const CollectableDeck* GetDeckForImageSet(eImageSet imageSet) const;
    const CollectableDeck* GetDeckThatUnlocksItem(const CollectionItem* item) const;
    static void Describe(TypeBuilder<CollectableDeckData>& type) {
        // Brings in _categories, _items and _defaultItem; a field added to this class needs its
        // own line here.
        type.Base<SingleDefaultCollection<CollectableDeck, eCollectionType::DECK>>();
    }
};

// Medals have no default item, so this derives from CollectionDataOf directly and states its kind
// itself.
class MedalData : public CollectionDataOf<Medal> {
public:
    eCollectionType _pCollectionType() const override { return eCollectionType::MEDAL; }
    // The medal whose tier rewards give this item, and that tier; none when no medal does.
    const Medal* GetMedalThatUnlocksItem(const CollectionItem& item, eMedalTier& tier) const;
    static void Describe(TypeBuilder<MedalData>& type) {
        type.Field("_categories", &MedalData::_categories);
        type.Field("_items", &MedalData::_items);
    }
};

struct ChestVisual {
    std::string _id;
    std::string _sprClosed, _sprOpen, _sprPortalButton;
    const std::string& _pId() const { return _id; }
    const std::string& _pSprClosed() const { return _sprClosed; }
    const std::string& _pSprOpen() const { return _sprOpen; }
    const std::string& _pSprPortalButton() const { return _sprPortalButton; }
    static void Describe(TypeBuilder<ChestVisual>& type);
};

// Stands apart from the collections: a chest visual is no CollectionItem, so it has no ownership,
// rarity or placements, and CollectionDatas has no member for it.
struct ChestVisualData {
    std::vector<ChestVisual> _chestVisuals;
    const std::vector<ChestVisual>& _pChestVisuals() const { return _chestVisuals; }
    const ChestVisual* GetChestVisual(const std::string& id) const;
    static void Describe(TypeBuilder<ChestVisualData>& type);
};

class CollectionDatas {
public:
    AvatarData _avatarData;
    FrameData _frameData;
    BannerData _bannerData;
    SocialEmojiData _emojiData;
    SocialPhraseData _phraseData;
    SocialChatStyleData _chatStyleData;
    SocialFxData _fxData;
    CollectableDeckData _deckData;
    MedalData _medalData;

    CollectionDatas();
    static void Describe(TypeBuilder<CollectionDatas>& type);
    // A memberwise copy would take over the pointers in _collections and _collectionLookup as they
    // are, still leading to the other object's collections.
    CollectionDatas(const CollectionDatas& other);
    CollectionDatas& operator=(const CollectionDatas& other);
    // Builds the list and the lookup by kind; runs when the asset has been loaded.
    void OnLoaded();

    // These getters return the address of a member, so the result is never null and stays valid as
    // long as this object exists.
    const AvatarData* _pAvatars() const { return &_avatarData; }
    const FrameData* _pFrames() const { return &_frameData; }
    const BannerData* _pBanners() const { return &_bannerData; }
    const SocialEmojiData* _pEmojis() const { return &_emojiData; }
    const SocialPhraseData* _pPhrases() const { return &_phraseData; }
    const SocialChatStyleData* _pChatStyles() const { return &_chatStyleData; }
    const SocialFxData* _pFx() const { return &_fxData; }
    const CollectableDeckData* _pDecks() const { return &_deckData; }
    const MedalData* _pMedals() const { return &_medalData; }
    const std::vector<const CollectionData*>& _pCollections() const { return _collections; }

    const CollectionData* GetCollection(eCollectionType type) const;
    // The default filter is an empty std::function, which has to be tested before use: calling it
    // would throw std::bad_function_call.
    std::vector<const CollectionItem*> GetItems(
        const std::function<bool(const CollectionItem&)>& filter = nullptr) const;
    const CollectionItem* GetItem(const std::string& id, eCollectionType type, bool log) const;
    // The typed getters go straight to their member, without the lookup by kind, and spare the
    // caller a cast from CollectionItem.
    const Avatar* GetAvatar(const std::string& id, bool log) const { return _avatarData.GetItem(id, log); }
    const Frame* GetFrame(const std::string& id, bool log) const { return _frameData.GetItem(id, log); }
    const Banner* GetBanner(const std::string& id, bool log) const { return _bannerData.GetItem(id, log); }
    const SocialEmoji* GetEmoji(const std::string& id, bool log) const { return _emojiData.GetItem(id, log); }
    const SocialPhrase* GetPhrase(const std::string& id, bool log) const { return _phraseData.GetItem(id, log); }
    const SocialChatStyle* GetChatStyle(const std::string& id, bool log) const {
        return _chatStyleData.GetItem(id, log);
    }
    const SocialFx* GetFX(const std::string& id, bool log) const { return _fxData.GetItem(id, log); }
    const CollectableDeck* GetDeck(const std::string& id, bool log) const { return _deckData.GetItem(id, log); }
    const Medal* GetMedal(const std::string& id, bool log) const { return _medalData.GetItem(id, log); }
    int GetNumItemsNotifying(bool includeHidden) const;
    void ResetProgress() const;

private:
    std::vector<const CollectionData*> _collections;
    std::map<eCollectionType, const CollectionData*> _collectionLookup;
};

// The kind's name, as lookups' messages give it.
std::string_view CollectionKindName(eCollectionType type);

template <typename T>
const T* CollectionDataOf<T>::GetItem(const std::string& id, bool log) const {
    // An empty id skips the search, so an item whose own _id is empty can't be found this way.
    if (!id.empty())
        for (auto it = _items.rbegin(); it != _items.rend(); ++it)
            if (it->_id == id) return &*it;
    // Reached for an empty id as well, so a caller for whom having no item is normal passes log
    // false.
    if (log) Log::Error("Couldn't get {} with id \"{}\"", CollectionKindName(this->_pCollectionType()), id);
    return nullptr;
}
