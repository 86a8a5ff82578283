/*
 * Finds, counts, filters and groups collection items, first within one collection and then across
 * all kinds. CollectionDatas holds the collections by value and reaches them through a list and a
 * lookup by type, both made of pointers into itself. OnLoaded builds these and numbers the medal
 * tiers, so it has to run after construction, after a copy and after the contents change. Searches
 * answer null when nothing matches, and some of them log it as well.
 */
#include "content/collections/collection_datas.h"

#include "content/config/content_text.h"

void CollectionItemCategory::Describe(TypeBuilder<CollectionItemCategory>& type) {
    type.Field("_id", &CollectionItemCategory::_id);
    type.Field("_nameLocNode", &CollectionItemCategory::_nameLocNode);
    type.Field("_completionReward", &CollectionItemCategory::_completionReward);
}

std::string CollectionItemCategory::_pName() const {
    return ContentText::Localised(_nameLocNode);
}

// A static object, so the groups of GetCategoriesInUse can hold its address for as long as they
// like.
const CollectionItemCategory& CollectionItemCategory::_pMiscCategory() {
    static const CollectionItemCategory misc{"misc", "CollectionItemCategories.Misc", ""};
    return misc;
}

// Searches from the back, so of two items with the same id the later one wins. The result points
// at the collection's item, not at a copy.
const CollectionItem* CollectionData::GetCollectionItem(const std::string& id, bool log) const {
    const auto items = _pCollectionItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (*it && (*it)->_id == id) return *it;
    if (log) Log::Error("Couldn't get CollectionItem with id \"{}\"", id);
    return nullptr;
}

// Each flag that is set narrows the count, and an item must pass them all. With every flag false,
// all items that are not null are counted.
int CollectionData::CountItems(bool mustBeOwned, bool mustNotBeHidden, bool mustBeInCoinShop,
                               bool mustBeNotifying) const {
    int count = 0;
    for (const CollectionItem* item : _pCollectionItems()) {
        if (!item) continue;
        if (mustBeOwned && !item->_pIsOwned()) continue;
        if (mustNotBeHidden && item->_pIsHidden()) continue;
        if (mustBeInCoinShop && !item->_pShowInCoinShop()) continue;
        if (mustBeNotifying && !item->_pIsNotifying()) continue;
        ++count;
    }
    return count;
}

void CollectionData::ResetProgress() const {
    for (const CollectionItem* item : _pCollectionItems())
        if (item) item->ResetProgress();
}

// A collection without categories answers null quietly, even with `log` set. Unlike items, the
// first of two categories with the same id wins.
const CollectionItemCategory* CollectionData::GetCategory(const std::string& id, bool log) const {
    if (_categories.empty()) return nullptr;
    for (const CollectionItemCategory& category : _categories)
        if (category._id == id) return &category;
    if (log) Log::Error("Couldn't get CollectionItemCategory with id \"{}\"", id);
    return nullptr;
}

// Puts each visible item in exactly one group. Groups follow the order of `_categories`, empty
// ones are left out, and items whose category is unknown end up in a last group, "misc". With
// categories A and B and items of B, A and X, the groups are A, B and misc with one item each.
std::vector<std::pair<const CollectionItemCategory*, std::vector<const CollectionItem*>>>
CollectionData::GetCategoriesInUse() const {
    std::vector<const CollectionItem*> remaining;
    for (const CollectionItem* item : _pCollectionItems())
        if (item && !item->_pIsHidden()) remaining.push_back(item);
    std::vector<std::pair<const CollectionItemCategory*, std::vector<const CollectionItem*>>> groups;
    for (const CollectionItemCategory& category : _categories) {
        std::vector<const CollectionItem*> members;
        // A claimed item leaves `remaining` at once, so no later category can take it too, and
        // what is left at the end belongs to misc.
        std::erase_if(remaining, [&](const CollectionItem* item) {
            if (item->_categoryID != category._id) return false;
            members.push_back(item);
            return true;
        });
        if (!members.empty()) groups.emplace_back(&category, std::move(members));
    }
    if (!remaining.empty()) groups.emplace_back(&CollectionItemCategory::_pMiscCategory(), std::move(remaining));
    return groups;
}

// Hidden items are included here, unlike in GetCategoriesInUse. The id is compared with the item's
// own, so "misc" does not find the items that were grouped there for want of a known category.
std::vector<const CollectionItem*> CollectionData::GetItemsInCategory(const std::string& categoryId) const {
    std::vector<const CollectionItem*> items;
    for (const CollectionItem* item : _pCollectionItems())
        if (item && item->_categoryID == categoryId) items.push_back(item);
    return items;
}

// If several decks use the image set, the first one listed is returned.
const CollectableDeck* CollectableDeckData::GetDeckForImageSet(eImageSet imageSet) const {
    for (const CollectableDeck& deck : _items)
        if (deck._imageSetType == imageSet) return &deck;
    return nullptr;
}

// Compares addresses, not ids, so `item` must be the very object the reward refers to; another
// copy with the same id does not match. The reward's type is checked first, so the item is only
// asked of rewards that name a specific one.
const CollectableDeck* CollectableDeckData::GetDeckThatUnlocksItem(const CollectionItem* item) const {
    if (!item) return nullptr;
    for (const CollectableDeck& deck : _items)
        for (const CollectionItemRewardDefinition& reward : deck._completionRewards)
            if (reward._type == CollectionItemRewardDefinition::eType::SPECIFIC_COLLECTION_ITEM &&
                reward._pItem() == item)
                return &deck;
    return nullptr;
}

// Sets `tier` on every path: the place of the tier that gives the item, or NOT_OWNED along with a
// null result. The place is counted as in ConfigureTiers, so a reward of the second tier gives the
// value 1. Items are matched by address here too.
const Medal* MedalData::GetMedalThatUnlocksItem(const CollectionItem& item, eMedalTier& tier) const {
    for (const Medal& medal : _items)
        for (size_t i = 0; i < medal._tiers.size(); ++i)
            for (const CollectionItemRewardDefinition& reward : medal._tiers[i]._rewards)
                if (reward._type == CollectionItemRewardDefinition::eType::SPECIFIC_COLLECTION_ITEM &&
                    reward._pItem() == &item) {
                    tier = static_cast<eMedalTier>(i);
                    return &medal;
                }
    tier = eMedalTier::NOT_OWNED;
    return nullptr;
}

void ChestVisual::Describe(TypeBuilder<ChestVisual>& type) {
    type.Field("_id", &ChestVisual::_id);
    type.Field("_sprClosed", &ChestVisual::_sprClosed);
    type.Field("_sprOpen", &ChestVisual::_sprOpen);
    type.Field("_sprPortalButton", &ChestVisual::_sprPortalButton);
}

void ChestVisualData::Describe(TypeBuilder<ChestVisualData>& type) {
    type.Field("_chestVisuals", &ChestVisualData::_chestVisuals);
}

// Takes no `log` flag: an unknown id is logged every time.
const ChestVisual* ChestVisualData::GetChestVisual(const std::string& id) const {
    for (const ChestVisual& chest : _chestVisuals)
        if (chest._id == id) return &chest;
    Log::Error("Couldn't get chest visual with id \"{}\"", id);
    return nullptr;
}

// Even before any content is loaded, the list and lookup are complete and point at empty
// collections.
CollectionDatas::CollectionDatas() {
    OnLoaded();
}

CollectionDatas::CollectionDatas(const CollectionDatas& other) {
    *this = other;
}

// The list and the lookup are not copied, since their pointers would lead into `other`; OnLoaded
// makes new ones. A new collection has to be added here as well as in Describe and OnLoaded, or
// copies will lack its items.
CollectionDatas& CollectionDatas::operator=(const CollectionDatas& other) {
    if (this == &other) return *this;
    _avatarData = other._avatarData;
    _frameData = other._frameData;
    _bannerData = other._bannerData;
    _emojiData = other._emojiData;
    _phraseData = other._phraseData;
    _chatStyleData = other._chatStyleData;
    _fxData = other._fxData;
    _deckData = other._deckData;
    _medalData = other._medalData;
    OnLoaded();
    return *this;
}

void CollectionDatas::Describe(TypeBuilder<CollectionDatas>& type) {
    type.Field("_avatarData", &CollectionDatas::_avatarData);
    type.Field("_frameData", &CollectionDatas::_frameData);
    type.Field("_bannerData", &CollectionDatas::_bannerData);
    type.Field("_emojiData", &CollectionDatas::_emojiData);
    type.Field("_phraseData", &CollectionDatas::_phraseData);
    type.Field("_chatStyleData", &CollectionDatas::_chatStyleData);
    type.Field("_fxData", &CollectionDatas::_fxData);
    type.Field("_deckData", &CollectionDatas::_deckData);
    type.Field("_medalData", &CollectionDatas::_medalData);
}

// Can be run any number of times: the list is assigned afresh and the lookup cleared before it is
// filled. The order of `_collections` is the order in which GetItems returns the kinds.
void CollectionDatas::OnLoaded() {
    _avatarData._assetName = "AvatarData";
    _frameData._assetName = "FrameData";
    _bannerData._assetName = "BannerData";
    _emojiData._assetName = "SocialEmojiData";
    _phraseData._assetName = "SocialPhraseData";
    _chatStyleData._assetName = "SocialChatStyleData";
    _fxData._assetName = "SocialFxData";
    _deckData._assetName = "CollectableDeckData";
    _medalData._assetName = "MedalData";
    _collections = {&_avatarData,    &_frameData, &_bannerData, &_emojiData, &_phraseData,
                    &_chatStyleData, &_fxData,    &_deckData,   &_medalData};
    _collectionLookup.clear();
    // Each collection states its own type, so two of the same type would leave only the later one
    // in the lookup.
    for (const CollectionData* collection : _collections)
        _collectionLookup[collection->_pCollectionType()] = collection;
    // The tiers' numbers and parent pointers are not part of the described fields, so they are set
    // here.
    for (Medal& medal : _medalData._items) medal.ConfigureTiers();
}

const CollectionData* CollectionDatas::GetCollection(eCollectionType type) const {
    auto found = _collectionLookup.find(type);
    if (found == _collectionLookup.end()) {
        Log::Error("Couldn't collection for type {}", type);
        return nullptr;
    }
    return found->second;
}

// An empty `filter` lets every item through. Hidden items are not left out unless the filter does
// so.
std::vector<const CollectionItem*> CollectionDatas::GetItems(
    const std::function<bool(const CollectionItem&)>& filter) const {
    std::vector<const CollectionItem*> items;
    for (const CollectionData* collection : _collections)
        for (const CollectionItem* item : collection->_pCollectionItems())
            if (item && (!filter || filter(*item))) items.push_back(item);
    return items;
}

// An unknown type gives null without a log line, whatever `log` says; the flag only covers a
// missing id.
const CollectionItem* CollectionDatas::GetItem(const std::string& id, eCollectionType type, bool log) const {
    auto found = _collectionLookup.find(type);
    if (found == _collectionLookup.end()) return nullptr;
    return found->second->GetCollectionItem(id, log);
}

int CollectionDatas::GetNumItemsNotifying(bool includeHidden) const {
    int count = 0;
    for (const CollectionData* collection : _collections) count += collection->GetNumNotifying(includeHidden);
    return count;
}

void CollectionDatas::ResetProgress() const {
    for (const CollectionData* collection : _collections) collection->ResetProgress();
}

// Each name with "Data" added is the asset name that OnLoaded gives that collection, such as
// "SocialFx" and "SocialFxData". Keep the two in step.
std::string_view CollectionKindName(eCollectionType type) {
    switch (type) {
        case eCollectionType::AVATAR: return "Avatar";
        case eCollectionType::FRAME: return "Frame";
        case eCollectionType::BANNER: return "Banner";
        case eCollectionType::SOCIAL_EMOJI: return "SocialEmoji";
        case eCollectionType::SOCIAL_PHRASE: return "SocialPhrase";
        case eCollectionType::SOCIAL_CHAT_STYLE: return "SocialChatStyle";
        case eCollectionType::SOCIAL_FX: return "SocialFx";
        case eCollectionType::DECK: return "CollectableDeck";
        case eCollectionType::MEDAL: return "Medal";
    }
    // Reached only for a value with no case above.
    return "CollectionItem";
}
