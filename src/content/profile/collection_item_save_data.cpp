/*
 * Turns each collection item's record into JSON text in the save store and back. A constructor
 * fills in the defaults, then Start loads the stored text and subscribes the record to the store's
 * load and save events. Load and Save handle the key, the parsing and the errors, while the
 * virtual ReadFromJsonData and WriteToJsonData handle the fields, with the deck and medal versions
 * calling the base one first. Writers leave out default values, so readers must put those defaults
 * back when an entry is missing.
 */
#include "content/profile/collection_item_save_data.h"
#include "content/profile/content_hooks.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/medals/medals_progress_manager.h"
#include "content/permissions/controller_permissions.h"
#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

// These words are part of the stored keys, so changing one would leave existing records unread
// under their old key.
std::string_view CollectionItemSaveData::KindSaveKey(const CollectionItem& item) {
    switch (item._pCollectionType()) {
        case eCollectionType::AVATAR: return "AVATAR";
        case eCollectionType::FRAME: return "FRAME";
        case eCollectionType::BANNER: return "BANNER";
        case eCollectionType::SOCIAL_EMOJI: return "SOCIALEMOJI";
        case eCollectionType::SOCIAL_PHRASE: return "SOCIALPHRASE";
        case eCollectionType::SOCIAL_CHAT_STYLE: return "SOCIALCHATSTYLE";
        case eCollectionType::SOCIAL_FX: return "SOCIALFX";
        case eCollectionType::DECK: return "DECK";
        case eCollectionType::MEDAL: return "MEDAL";
    }
    return "UNKNOWN";
}

// The casts are unchecked: an item that reports DECK or MEDAL must really be a CollectableDeck or
// a Medal.
std::unique_ptr<CollectionItemSaveData> CollectionItemSaveData::CreateSaveDataInstance(const CollectionItem& item) {
    switch (item._pCollectionType()) {
        case eCollectionType::DECK:
            return std::make_unique<CollectionItemSaveData_Deck>(static_cast<const CollectableDeck&>(item));
        case eCollectionType::MEDAL:
            return std::make_unique<CollectionItemSaveData_Medal>(static_cast<const Medal&>(item));
        default: return std::make_unique<CollectionItemSaveData>(item, KindSaveKey(item));
    }
}

CollectionItemSaveData::CollectionItemSaveData(const CollectionItem& item, std::string_view kindSaveKey, Deferred)
    : __pIsOwned(item._pOwnedByDefault()),
      _collectionItem(&item),
      _saveDataKey(std::string(KEY_PREFIX) + std::string(kindSaveKey) + "_" + item._pId()) {}

CollectionItemSaveData::CollectionItemSaveData(const CollectionItem& item, std::string_view kindSaveKey)
    : CollectionItemSaveData(item, kindSaveKey, Deferred{}) {
    // Safe to load here because the base class has no further fields to construct; subclasses use
    // the Deferred constructor instead.
    Start();
}

// Must run from the constructor body of the record's own class. During a base constructor, virtual
// calls reach the base versions, so a deck loaded there would miss its "so" list.
void CollectionItemSaveData::Start() {
    Load();
    SaveDataFacade::_pOnLoaded().Subscribe(*this, [this] { Load(); });
    SaveDataFacade::_pOnSave().Subscribe(*this, [this] { Save(); });
}

void CollectionItemSaveData::Load() {
    // With nothing stored, a new record keeps the values its constructor gave it.
    if (!SaveDataFacade::HasKey(_saveDataKey)) return;
    std::string text = SaveDataFacade::GetString(_saveDataKey, std::string()).value_or("");
    try {
        JsonPtr root = Json::ParseOrThrow(text);
        // Valid JSON that is not an object is ignored without a log entry; text that fails to
        // parse is logged, and the fields stay as they were.
        if (root && root->IsObject()) ReadFromJsonData(*root);
    } catch (const std::exception& error) {
        Log::Error("Error loading progress for {} \"{}\": {}", EnumName(_collectionItem->_pCollectionType()),
                   _collectionItem->_pId(), error.what());
    }
}

void CollectionItemSaveData::Save() {
    try {
        JsonPtr root = JsonNode::MakeObject();
        WriteToJsonData(*root);
        if (root->Count() == 0)
            SaveDataFacade::DeleteKey(_saveDataKey);
        else
            SaveDataFacade::SetString(_saveDataKey, Json::Write(*root));
    } catch (const std::exception& error) {
        Log::Error("Error saving progress for {} \"{}\": {}", EnumName(_collectionItem->_pCollectionType()),
                   _collectionItem->_pId(), error.what());
    }
}

namespace {

// True for the integer 1 alone: a missing entry, true, "1" or 2 all read as false.
bool IsOne(const JsonNode& data, std::string_view key) {
    JsonPtr node = data.Get(key);
    return node && node->IsInt() && node->Int() == 1;
}

}  // namespace

void CollectionItemSaveData::ReadFromJsonData(const JsonNode& data) {
    // The writer stores no flag for items owned by default, so their ownership has to come from
    // the item itself.
    __pIsOwned = IsOne(data, "ownd") || _collectionItem->_pOwnedByDefault();
    __pIsNotifying = IsOne(data, "ntfy");
}

void CollectionItemSaveData::WriteToJsonData(JsonNode& data) const {
    if (__pIsOwned && !_collectionItem->_pOwnedByDefault()) data.Set("ownd", JsonNode::Make(1));
    if (__pIsNotifying) data.Set("ntfy", JsonNode::Make(1));
}

// Changes and saves the flag alone; the unlock report, medal progress and feature permission
// belong to SetOwned.
void CollectionItemSaveData::_pIsOwned(bool owned) {
    if (owned == __pIsOwned) return;
    __pIsOwned = owned;
    Save();
}

void CollectionItemSaveData::_pIsNotifying(bool notifying) {
    if (notifying == __pIsNotifying) return;
    __pIsNotifying = notifying;
    Save();
}

void CollectionItemSaveData::SetOwned(bool owned, bool andSetNotifying) {
    // A repeated grant stops here, so an unlock is not reported or counted towards medals twice.
    if (owned == __pIsOwned) return;
    // Set before the calls below, so that code they reach already sees the item as owned.
    __pIsOwned = owned;
    if (owned) {
        if (andSetNotifying) __pIsNotifying = true;
        ContentHooks::Report(&ContentHooks::onCollectionItemUnlocked, *_collectionItem);
        MedalsProgressManager::OnCollectionItemUnlocked(*_collectionItem);
        ControllerPermissions::SetPermission(eFeature::NAVIGATION_COLLECTIONS, true, true);
    }
    // One save covers both flags. Taking ownership away leaves the new-item badge as it was.
    Save();
}

CollectionItemSaveData_Deck::CollectionItemSaveData_Deck(const CollectableDeck& deck)
    : CollectionItemSaveData(deck, "DECK", Deferred{}), _deck(&deck) {
    Start();
}

// Compares counts, not symbol ids: with 5 symbols in total, 5 or more matched entries make the
// deck complete.
bool CollectionItemSaveData_Deck::_pAllSymbolsMatched() const {
    return _pNumSymbolsMatched() >= _deck->_pNumSymbolsTotal();
}

bool CollectionItemSaveData_Deck::GetSymbolMatched(const std::string& symbolID) const {
    return std::find(_matchedSymbols.begin(), _matchedSymbols.end(), symbolID) != _matchedSymbols.end();
}

void CollectionItemSaveData_Deck::SetSymbolMatched(const std::string& symbolID, bool matched) {
    // Also keeps a symbol from being added twice, which would inflate the matched count.
    if (GetSymbolMatched(symbolID) == matched) return;
    if (matched)
        _matchedSymbols.push_back(symbolID);
    else
        std::erase(_matchedSymbols, symbolID);
    Save();
}

void CollectionItemSaveData_Deck::ReadFromJsonData(const JsonNode& data) {
    CollectionItemSaveData::ReadFromJsonData(data);
    // Load runs again after each store load, so without this the symbols would pile up. It comes
    // before the early return, so a record without "so" ends with an empty list.
    _matchedSymbols.clear();
    JsonPtr symbols = data.Get("so");
    if (!symbols || !symbols->IsString() || symbols->String().empty()) return;
    std::string_view text = symbols->String();
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        // For "fish,crab" the first pass takes 4 characters from 0 and the second starts at 5.
        // There comma is npos, and substr cuts the oversized length to the end of the text, giving
        // "crab".
        _matchedSymbols.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
}

void CollectionItemSaveData_Deck::WriteToJsonData(JsonNode& data) const {
    CollectionItemSaveData::WriteToJsonData(data);
    if (_matchedSymbols.empty()) return;
    std::string joined;
    // Symbol ids are joined unescaped, so they must not contain a comma.
    for (const std::string& symbol : _matchedSymbols) joined += (joined.empty() ? "" : ",") + symbol;
    data.Set("so", JsonNode::Make(joined));
}

CollectionItemSaveData_Medal::CollectionItemSaveData_Medal(const Medal& medal)
    : CollectionItemSaveData(medal, "MEDAL", Deferred{}), _medal(&medal) {
    Start();
}

// A missing or non-integer entry resets its field to 0 or -1, matching what the writer leaves out.
void CollectionItemSaveData_Medal::ReadFromJsonData(const JsonNode& data) {
    CollectionItemSaveData::ReadFromJsonData(data);
    JsonPtr progress = data.Get("tprog");
    _totalProgress = progress && progress->IsInt() ? progress->Int() : 0;
    JsonPtr claimed = data.Get("hcti");
    _highestClaimedTierIndex = claimed && claimed->IsInt() ? claimed->Int() : -1;
}

void CollectionItemSaveData_Medal::WriteToJsonData(JsonNode& data) const {
    CollectionItemSaveData::WriteToJsonData(data);
    if (_totalProgress > 0) data.Set("tprog", JsonNode::Make(_totalProgress));
    // Tier 0 is a real claimed tier, so it is stored; -1 is not.
    if (_highestClaimedTierIndex >= 0) data.Set("hcti", JsonNode::Make(_highestClaimedTierIndex));
}
