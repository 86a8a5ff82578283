/*
 * Builds player-facing names for concrete rewards, applies served settings to the reward table and
 * answers the date and owner checks of codes. Served data enters at
 * RewardData::ConfigureRewardItems, which groups the lines by reward id, sizes each matching
 * reward's list and hands line i to item i; the item takes over the fields it can read and reports
 * whether anything changed. For display, a Reward passes its lines and chest id to RewardManager,
 * which fills a list of RewardDisplay entries.
 */
#include "content/collections/reward.h"
#include "content/profile/content_hooks.h"

#include "content/collections/collection_datas.h"
#include "content/collections/reward_manager.h"
#include "content/config/content_text.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/config/remote_key.h"
#include "core/utilities/text_compare.h"
#include "core/utilities/utils.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "services/time/internet_time.h"

#include <fmt/format.h>

// --- RewardDisplay ---

RewardDisplay::RewardDisplay(eRewardSource source, const CollectionItem& item, std::string chestId)
    : _rewardType(RewardManager::CollectionType2RewardType(item._pCollectionType())),
      _collectionItemID(item._id),
      _count(1),
      _rewardSource(source),
      _chestID(std::move(chestId)) {}

RewardDisplay::RewardDisplay(eRewardSource source, eRewardType type, std::string itemId, int count, std::string chestId)
    : _rewardType(type),
      _collectionItemID(std::move(itemId)),
      _count(count),
      _rewardSource(source),
      _chestID(std::move(chestId)) {}

// A power-up is told by its reward type alone, so _collectionItemID stays empty.
RewardDisplay::RewardDisplay(eRewardSource source, const PowerUp& powerUp, int count, std::string chestId)
    : _rewardType(RewardManager::PowerUpID2RewardType(powerUp._id)),
      _count(count),
      _rewardSource(source),
      _chestID(std::move(chestId)) {}

std::string RewardDisplay::GetDisplayName() const {
    // The plural key serves every count but 1, zero included, unless it is empty; power-ups pass
    // an empty one and keep a single name. Three coins give a small x, then 3 and the text of
    // Reward.Coins, while three hammers give 3 and the text of PowerUps.Hammer.Name.
    auto counted = [this](std::string_view singular, std::string_view plural) {
        const std::string_view key = (_count != 1 && !plural.empty()) ? plural : singular;
        return fmt::format("<size=60%>x</size>{} {}", _count, ContentText::Localised(key));
    };
    auto itemForm = [this](eCollectionType type) {
        const CollectionDatas* collections = GameData::_pCollections();
        const CollectionItem* item = collections ? collections->GetItem(_collectionItemID, type, true) : nullptr;
        // When the item or the whole collection data is absent, the raw id stands in for the name,
        // so the entry still has a text.
        std::string name = item ? item->_pName() : _collectionItemID;
        if (type == eCollectionType::SOCIAL_PHRASE) name = "\"" + name + "\"";
        return fmt::format("{}: {}", ContentText::CollectionName(EnumInt(type), true), name);
    };
    switch (_rewardType) {
        case eRewardType::COINS: return counted("Reward.Coin", "Reward.Coins");
        case eRewardType::KEY: return counted("Reward.Key", "Reward.Keys");
        case eRewardType::POWERUP_HAMMER: return counted("PowerUps.Hammer.Name", "");
        case eRewardType::POWERUP_WAND: return counted("PowerUps.Wand.Name", "");
        case eRewardType::POWERUP_FREEZE: return counted("PowerUps.Freeze.Name", "");
        case eRewardType::TICKET: return counted("Reward.Ticket", "Reward.Tickets");
        // The kinds from here to the daily coins are named without their count, so an entry of
        // several reads the same as an entry of one.
        case eRewardType::GOLDEN_TICKET: return ContentText::Localised("Reward.GoldenTicket");
        case eRewardType::TICKET_BOOSTER: return ContentText::Localised("ScreenPopupTicketBooster.TicketBooster");
        case eRewardType::DAILY_SPIN: return ContentText::Localised("DailySpin");
        case eRewardType::TAMSIS_DAILY_COINS: return ContentText::Localised("Reward.TamsisDailyCoins");
        case eRewardType::CUSTOMISATION_AVATAR: return itemForm(eCollectionType::AVATAR);
        case eRewardType::CUSTOMISATION_FRAME: return itemForm(eCollectionType::FRAME);
        case eRewardType::CUSTOMISATION_BANNER: return itemForm(eCollectionType::BANNER);
        case eRewardType::SOCIAL_EMOJI: return itemForm(eCollectionType::SOCIAL_EMOJI);
        case eRewardType::SOCIAL_PHRASE: return itemForm(eCollectionType::SOCIAL_PHRASE);
        case eRewardType::SOCIAL_CHAT_STYLE: return itemForm(eCollectionType::SOCIAL_CHAT_STYLE);
        case eRewardType::SOCIAL_FX: return itemForm(eCollectionType::SOCIAL_FX);
        case eRewardType::DECK: return itemForm(eCollectionType::DECK);
        default: return {};
    }
}

std::string RewardDisplay::ToString() const {
    return fmt::format("RewardDisplay [{} = {}, {} = {}, {} = {}, {} = {}, {} = {}]", "_rewardType", _rewardType,
                       "_collectionItemID", _collectionItemID, "_count", _count, "_rewardSource", _rewardSource,
                       "_chestID", _chestID);
}

// --- RewardItem ---

int RewardItem::NumToAward::GetAmount() const {
    // _max counts only while _isRange is set, and a reversed range falls back to the minimum: 5 to
    // 3 gives 5.
    if (!_isRange || _max <= _min) return _min;
    // The upper bound of the draw is exclusive, hence the + 1: a line of 2 to 5 asks for Range(2,
    // 6) and can give 2, 3, 4 or 5.
    return Random::Range(_min, _max + 1);
}

void RewardItem::NumToAward::Describe(TypeBuilder<NumToAward>& type) {
    type.Field("_min", &NumToAward::_min);
    type.Field("_max", &NumToAward::_max);
    type.Field("_isRange", &NumToAward::_isRange);
}

void RewardItem::Describe(TypeBuilder<RewardItem>& type) {
    type.Field("_reward", &RewardItem::_reward);
    type.Field("_collectionItemID", &RewardItem::_collectionItemID);
    type.Field("_numToAward", &RewardItem::_numToAward);
    type.Field("_coinsValue", &RewardItem::_coinsValue);
    type.Field("_rewardPlacement", &RewardItem::_rewardPlacement);
}

namespace {

// Goes by the enum's integer values, so renumbering reward types changes the answer; DECK is
// tested apart from the run of 6 to 15.
bool IsCollectionItemType(eRewardType type) {
    const int value = EnumInt(type);
    return (value >= 6 && value <= 15) || type == eRewardType::DECK;
}

// These are the same kinds that GetDisplayName words through itemForm. A new kind that names an
// item has to be added in both places, since here it would fall to the default and answer false.
bool NamesItem(eRewardType type) {
    switch (type) {
        case eRewardType::CUSTOMISATION_AVATAR:
        case eRewardType::CUSTOMISATION_FRAME:
        case eRewardType::CUSTOMISATION_BANNER:
        case eRewardType::SOCIAL_EMOJI:
        case eRewardType::SOCIAL_PHRASE:
        case eRewardType::SOCIAL_CHAT_STYLE:
        case eRewardType::SOCIAL_FX:
        case eRewardType::DECK: return true;
        default: return false;
    }
}

}  // namespace

bool RewardItem::_pShowCollectionItemID() const {
    return NamesItem(_reward);
}

bool RewardItem::_pShowNumToAward() const {
    // Naming an item hides the amount, as the line then stands for that one item.
    return _collectionItemID.empty() && _reward != eRewardType::ALL_COLLECTION_ITEMS_WITH_SPECIFIED_PLACEMENT;
}

bool RewardItem::_pShowCoinsValue() const {
    return IsCollectionItemType(_reward);
}

bool RewardItem::_pShowRewardPlacement() const {
    const int value = EnumInt(_reward);
    // As with the amount, filling in an item id hides the placement. The kinds are compared as
    // integers and so depend on the enum's numbering.
    return _collectionItemID.empty() && ((value >= 6 && value <= 15) || value == 18 || value == 19);
}

namespace {

// One served field: logged and refused when of the wrong kind; true when it changed.
template <typename T>
bool SetServed(const JsonPtr& data, std::string_view key, T& field, const std::string& name) {
    JsonPtr value = data->Get(key);
    // A missing key is no error: the field keeps its value and no change is reported, so a served
    // line may carry just the fields it wants to alter.
    if (!value) return false;
    T before = field;
    bool read = false;
    // The field's type picks the reading rule at compile time: int goes through ReadInt, a string
    // must be served as a string, and any other type is treated as an enum.
    if constexpr (std::is_same_v<T, int>) {
        read = RemoteValues::ReadInt(*value, field);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value->IsString()) field = value->String(), read = true;
    } else {
        // An enum may be served by name or by number. A name that does not parse leaves the field
        // as it was and ends in the error below.
        if (value->IsString()) {
            if (auto parsed = EnumParse<T>(value->String(), true)) field = *parsed, read = true;
        } else if (int number = 0; RemoteValues::ReadInt(*value, number)) {
            field = static_cast<T>(number);
            read = true;
        }
    }
    if (!read) Log::Error("[RemoteConfig] {}: the value of {} cannot be used", name, key);
    // Comparing with the earlier value means that serving the same value again does not count as a
    // change.
    return read && !(before == field);
}

}  // namespace

// Only data that is not an object is refused whole. Otherwise the fields stand alone: one that
// SetServed cannot use is logged and skipped while the others still apply.
bool RewardItem::Configure(const std::string& prefix, const JsonPtr& data) {
    if (!data || !data->IsObject()) return false;
    bool changed = false;
    // The |= evaluates its right side every time; a short-circuiting || would stop applying fields
    // after the first change.
    changed |= SetServed(data, "_reward", _reward, prefix + "._reward");
    changed |= SetServed(data, "_minToAward", _numToAward._min, prefix + "._numToAward._min");
    int max = 0;
    JsonPtr served = data->Get("_maxToAward");
    // The minimum has to be applied first, because a served maximum makes a range only when it is
    // greater. With a minimum of 2, a maximum of 5 gives a range of 2 to 5, while a maximum of 2
    // gives the fixed amount 2.
    if (served && RemoteValues::ReadInt(*served, max) && max > _numToAward._min) {
        changed |= max != _numToAward._max || !_numToAward._isRange;
        _numToAward._max = max;
        _numToAward._isRange = true;
    } else {
        // Unlike the other fields, a missing maximum has an effect: it turns an earlier range back
        // into a fixed amount. _max keeps its old number, which GetAmount ignores while _isRange
        // is false.
        changed |= _numToAward._isRange;
        _numToAward._isRange = false;
    }
    changed |= SetServed(data, "_coinsValue", _coinsValue, prefix + "._coinsValue");
    changed |= SetServed(data, "_placement", _rewardPlacement._placement, prefix + "._rewardPlacement._placement");
    changed |= SetServed(data, "_chapterID", _rewardPlacement._chapterID, prefix + "._rewardPlacement._chapterID");
    changed |=
        SetServed(data, "_levelNumber", _rewardPlacement._levelNumber, prefix + "._rewardPlacement._levelNumber");
    changed |= SetServed(data, "_tournamentSeason", _rewardPlacement._tournamentSeason,
                         prefix + "._rewardPlacement._tournamentSeason");
    changed |= SetServed(data, "_tournamentPosition", _rewardPlacement._tournamentPosition,
                         prefix + "._rewardPlacement._tournamentPosition");
    changed |=
        SetServed(data, "_eventSeason", _rewardPlacement._eventSeason, prefix + "._rewardPlacement._eventSeason");
    changed |= SetServed(data, "_tier", _rewardPlacement._tier, prefix + "._rewardPlacement._tier");
    changed |= SetServed(data, "_collectionItemID", _collectionItemID, prefix + "._collectionItemID");
    return changed;
}

// --- Reward ---

void Reward::Describe(TypeBuilder<Reward>& type) {
    type.Field("_id", &Reward::_id);
    type.Field("_rewardItems", &Reward::_rewardItems);
    type.Field("_chestId", &Reward::_chestId);
}

// Slides a window of the search's length along the id and compares without regard to case. An
// empty search matches every id; one longer than the id matches none, because the loop does not
// run.
bool Reward::MatchesSearch(std::string_view search) const {
    for (size_t at = 0; at + search.size() <= _id.size(); ++at)
        if (Utils::EqualsIgnoringCase(std::string_view(_id).substr(at, search.size()), search)) return true;
    return false;
}

// Takes the first match in list order, or null when there is none. The pointer leads into
// _rewardItems and must not be kept once that list is resized or cleared.
const RewardItem* Reward::GetFirstRewardItemOfType(eRewardType type) const {
    for (const RewardItem& item : _rewardItems)
        if (item._reward == type) return &item;
    return nullptr;
}

std::vector<RewardDisplay> Reward::GetRewardDisplays(eRewardSource source, bool includeAny) const {
    std::vector<RewardDisplay> displays;
    RewardManager::GetRewardDisplaysForRewardItems(_rewardItems, source, displays, includeAny, _chestId);
    return displays;
}

// Starts the reward afresh under the given id with no lines; _chestId is left as it was.
void Reward::Configure(const std::string& id) {
    _id = id;
    _rewardItems.clear();
}

// Items at the front keep their settings when the list grows or shrinks, so fields that a served
// line leaves out retain their earlier values. Added items start from the defaults of RewardItem:
// COINS, amount 1, coins value 10.
void Reward::SetRewardItemsCount(size_t count) {
    if (_rewardItems.size() != count) _rewardItems.resize(count);
}

// SetRewardItemsCount has to make room first, as an index past the end is refused. The prefix
// built here, such as Reward[abc].Item[0], is what names the line in SetServed's error messages.
bool Reward::ConfigureRewardItem(size_t index, const JsonPtr& data) {
    if (index >= _rewardItems.size()) return false;
    return _rewardItems[index].Configure(fmt::format("Reward[{}].Item[{}]", _id, index), data);
}

void Reward::ListRewardDisplays() const {
    Log::Info("{}:", _id);
    for (const RewardDisplay& display : GetRewardDisplays(eRewardSource::INVALID, false))
        Log::Info("   {}", display.ToString());
}

// --- RewardData ---

void RewardData::Describe(TypeBuilder<RewardData>& type) {
    type.Field("_rewards", &RewardData::_rewards);
}

// The id must match exactly, case included, and the first match wins. The pointer leads into
// _rewards, so it must not be kept across ConfigureRewardItems, which can append to that vector
// and move its elements.
const Reward* RewardData::GetReward(const std::string& id, bool logErrorIfNotFound) const {
    for (const Reward& reward : _rewards)
        if (reward._id == id) return &reward;
    if (logErrorIfNotFound) Log::Error("Couldn't find a Reward with ID \"{}\"", id);
    return nullptr;
}

// Works in two passes: the first adds rewards for unknown ids, the second fills in the lines. Both
// skip elements that are not objects or have no string id, so one unusable element does not stop
// the rest.
bool RewardData::ConfigureRewardItems(const JsonPtr& section) {
    if (!section || !section->IsArray()) return false;
    const size_t before = _rewards.size();
    bool changed = false;
    for (const JsonPtr& element : section->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr id = element->Get("_rewardIdForLookup");
        if (!id || !id->IsString()) continue;
        bool known = false;
        for (size_t i = 0; i < before; ++i) known |= _rewards[i]._id == id->String();
        if (known) continue;
        Reward created;
        created.Configure(id->String());
        _rewards.push_back(std::move(created));
        changed = true;
    }
    for (Reward& reward : _rewards) {
        // Lines are gathered in served order, and a line's place among those of the same id
        // decides which item it configures. If elements 0, 2 and 3 carry one id, they configure
        // its items 0, 1 and 2.
        std::vector<JsonPtr> lines;
        for (const JsonPtr& element : section->Elements()) {
            if (!element || !element->IsObject()) continue;
            JsonPtr id = element->Get("_rewardIdForLookup");
            if (id && id->IsString() && Utils::EqualsIgnoringCase(id->String(), reward._id)) lines.push_back(element);
        }
        // A reward the section does not mention keeps its lines; without this check it would be
        // cut down to none.
        if (lines.empty()) continue;
        // The sizes have to be compared before the resize makes them equal. Dropping a line may
        // alter no field of the remaining ones, so the count is a change in its own right.
        if (reward._rewardItems.size() != lines.size()) changed = true;
        reward.SetRewardItemsCount(lines.size());
        for (size_t i = 0; i < lines.size(); ++i) changed |= reward.ConfigureRewardItem(i, lines[i]);
    }
    return changed;
}

// --- RewardCode ---

void RewardCode::Describe(TypeBuilder<RewardCode>& type) {
    type.Field("_code", &RewardCode::_code).Attribute(RemoteKey("_code"));
    type.Field("_rewardID", &RewardCode::_rewardID).Attribute(RemoteKey("_rewardID"));
    type.Field("_validFromDate", &RewardCode::_validFromDate).Attribute(RemoteKey("_validFromDate"));
    type.Field("_expiryDate", &RewardCode::_expiryDate).Attribute(RemoteKey("_expiryDate"));
    type.Field("_userID", &RewardCode::_userID).Attribute(RemoteKey("_userID"));
}

DateTime RewardCode::_pValidFromDate() const {
    // With the earliest date as fallback, a code without a start date passes _pIsValidYet at once.
    return Utils::ParseDateTime(_validFromDate, DateTime::MinValue());
}

DateTime RewardCode::_pExpiryDate() const {
    return Utils::ParseDateTime(_expiryDate, DateTime::MaxValue());
}

bool RewardCode::_pIsExpired() const {
    // The comparison is strict, so a code still works at the exact moment of its expiry. With the
    // >= in _pIsValidYet, both ends of the period belong to it.
    return InternetTime::_pFallbackNowUtc() > _pExpiryDate();
}

bool RewardCode::_pIsValidYet() const {
    return InternetTime::_pFallbackNowUtc() >= _pValidFromDate();
}

bool RewardCode::_pIsValidForCurrentUser() const {
    if (_userID.empty()) return true;
    // A code made for one player is good only for that player, signed in.
    const ContentHooks& hooks = ContentHooks::Get();
    // Without the hook the player id is empty, and as _userID is not empty here, the comparison
    // fails and the personal code is refused.
    const std::string playerId = hooks.friendsPlayerID ? hooks.friendsPlayerID() : "";
    return Utils::EqualsIgnoringCase(_userID, playerId);
}

// --- CollectionItemRewardDefinition ---

void CollectionItemRewardDefinition::Describe(TypeBuilder<CollectionItemRewardDefinition>& type) {
    type.Field("_type", &CollectionItemRewardDefinition::_type);
    type.Field("_itemType", &CollectionItemRewardDefinition::_itemType);
    type.Field("_collectionItemType", &CollectionItemRewardDefinition::_collectionItemType);
    type.Field("_collectionItem", &CollectionItemRewardDefinition::_collectionItem);
    type.Field("_rarity", &CollectionItemRewardDefinition::_rarity);
    type.Field("_count", &CollectionItemRewardDefinition::_count);
    type.Field("_fallbackCoinsValue", &CollectionItemRewardDefinition::_fallbackCoinsValue);
    type.Field("_chestID", &CollectionItemRewardDefinition::_chestID);
}

// Null when the collection data is absent or the line has no item id, so a caller has to test the
// result.
const CollectionItem* CollectionItemRewardDefinition::_pItem() const {
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections || _collectionItem.empty()) return nullptr;
    return collections->GetItem(_collectionItem, _collectionItemType, false);
}

void CollectionItemRewardDefinition::GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const {
    // Only this kind needs an item. The test is on the lookup and not on the text, so an id that
    // is filled in but leads to no item is warned about too.
    if (_type == eType::SPECIFIC_COLLECTION_ITEM && !_pItem())
        warnings.push_back(prefix + "_collectionItem is not set");
}
