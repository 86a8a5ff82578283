/*
 * Turns configured rewards into concrete displays, keeps them in a saved pending list and later
 * grants them to the player. Configured lines pass through `GetRewardDisplaysForRewardItem`, which
 * settles random picks and coin substitutes at that point, so what a popup shows is what a flush
 * gives. `AddRewardToList` merges equal entries, and `FlushRewards` pays them out, reports them
 * and removes them. The shared state is the pending list, loaded from save data on first use, and
 * the profile that receives the grants. Code that changes the list with `save` off must finish
 * with `SaveRewards`.
 */
#include "content/collections/reward_manager.h"
#include "content/profile/content_hooks.h"

#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/random.h"
#include "platform/scene/run_local.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>
#include <charconv>

namespace {

// Shared by the whole process, unlike the pending list, which belongs to a run. The profile is a
// borrowed pointer: whoever sets it must keep it alive or set it back to null.
struct State {
    IRewardProfile* profile = nullptr;
};

State& Shared() {
    static State state;
    return state;
}

// The pending list as this run read it from its own save data: a game started again in the process reads its
// profile's list afresh.
std::optional<std::vector<RewardDisplay>>& Cached() {
    // The optional separates two cases: no value means the save data has not been read yet, while
    // an empty vector means it was read and nothing is pending.
    static RunLocal<std::optional<std::vector<RewardDisplay>>> cached;
    return cached.Get();
}

// Empty fields are kept, which the stored form relies on: "a,,b" gives three parts with an empty
// middle one. Empty text gives one empty part, not zero parts. The parts are views, so the source
// text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Accepts the text only if the number uses all of it: "12" passes, while "12a", an empty field and
// a value too large for an int fail. `error` is written only on failure.
bool ParseInt(std::string_view text, int& value, std::string& error) {
    auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure == std::errc() && end == text.data() + text.size() && !text.empty()) return true;
    error = fmt::format("\"{}\" is not a whole number", text);
    return false;
}

// The collections a reward type may draw from, for both random picks and lookups by ID. Order
// matters: a lookup by ID uses the first entry alone. An empty result means the type gives no
// collection item, and `AddCollectionItemRewards` refuses it with an error.
std::vector<eCollectionType> TypesOf(eRewardType type) {
    using C = eCollectionType;
    switch (type) {
        case eRewardType::CUSTOMISATION_AVATAR: return {C::AVATAR};
        case eRewardType::CUSTOMISATION_FRAME: return {C::FRAME};
        case eRewardType::CUSTOMISATION_BANNER: return {C::BANNER};
        case eRewardType::SOCIAL_EMOJI: return {C::SOCIAL_EMOJI};
        case eRewardType::SOCIAL_PHRASE: return {C::SOCIAL_PHRASE};
        case eRewardType::SOCIAL_CHAT_STYLE: return {C::SOCIAL_CHAT_STYLE};
        case eRewardType::SOCIAL_FX: return {C::SOCIAL_FX};
        case eRewardType::DECK: return {C::DECK};
        case eRewardType::CUSTOMISATION_ANY: return {C::AVATAR, C::FRAME, C::BANNER};
        case eRewardType::SOCIAL_ANY: return {C::SOCIAL_CHAT_STYLE, C::SOCIAL_EMOJI, C::SOCIAL_PHRASE};
        case eRewardType::CUSTOMISATION_SOCIAL_ANY:
            return {C::AVATAR, C::FRAME, C::BANNER, C::SOCIAL_EMOJI, C::SOCIAL_PHRASE, C::SOCIAL_CHAT_STYLE};
        default: return {};
    }
}

// Looked up at each use, so a call to `SetProfile` takes effect from the next grant. With none
// set, the player's own profile receives the rewards.
IRewardProfile* Receiver() {
    return Shared().profile ? Shared().profile : &RewardManager::PlayerProfile();
}

}  // namespace

// Null goes back to the player's own profile. Entries already pending are not tied to a profile;
// they go to the one in place when they are flushed.
void RewardManager::SetProfile(IRewardProfile* profile) {
    Shared().profile = profile;
}

// Forgets the list in memory without granting or saving it; the next `Pending()` reads the save
// data again. References and pointers into the old list end here.
void RewardManager::ResetForNewRun() {
    Cached().reset();
}

// The way into the list for the rest of the class, so loading happens on first use whichever
// method comes first. `LoadRewards` puts a value in the cache before anything else, which makes
// the dereference valid even with nothing saved.
std::vector<RewardDisplay>& RewardManager::Pending() {
    if (!Cached()) LoadRewards();
    return *Cached();
}

const std::vector<RewardDisplay>* RewardManager::_pCachedRewards() {
    return &Pending();
}

// Begins a fresh batch. Whatever is still pending is granted first, so starting over never throws
// away a reward the player was already given.
void RewardManager::InitRewards() {
    FlushRewards(eRewardSource::INVALID);
    Cached() = std::vector<RewardDisplay>();
}

// Resolves a configured reward into the pending list without granting it; the grant comes with a
// later flush.
void RewardManager::ParseRewards(const std::string& rewardId, eRewardSource source) {
    const Reward* reward = GameData::GetReward(rewardId, true);
    if (!reward) {
        Log::Error("{}Couldn't find reward with id \"{}\"", DEBUG_LOG_PREFIX, rewardId);
        return;
    }
    for (const RewardItem& item : reward->_rewardItems) {
        // A fresh list for each line. Its picks reach the pending list before the next line is
        // resolved, and there the random pick finds them and passes over the same item.
        std::vector<RewardDisplay> displays;
        GetRewardDisplaysForRewardItem(&item, source, displays, false, reward->_chestId);
        AddRewards(displays, false);
    }
    // One write for the whole reward, which is why the adds above pass false.
    SaveRewards();
}

// Each new entry goes to the front of the pending list, so a run of new rewards ends up there in
// reverse order.
void RewardManager::AddRewards(const std::vector<RewardDisplay>& rewards, bool save) {
    for (const RewardDisplay& reward : rewards) AddReward(reward, false);
    if (save) SaveRewards();
}

void RewardManager::AddReward(const RewardDisplay& reward, bool save) {
    AddRewardToList(reward, Pending());
    if (save) SaveRewards();
}

// Keeps one entry for each combination of type, item and source: 50 coins plus 20 coins from the
// same source become one entry of 70, while coins from another source stay separate. The chest ID
// is not compared, so a merged entry keeps the chest it came with first. New entries go to the
// front, which is why the readers below walk backwards to get the oldest first.
void RewardManager::AddRewardToList(const RewardDisplay& reward, std::vector<RewardDisplay>& list) {
    for (RewardDisplay& existing : list)
        if (existing._pRewardType() == reward._pRewardType() &&
            existing._pCollectionItemID() == reward._pCollectionItemID() &&
            existing._pRewardSource() == reward._pRewardSource()) {
            existing._pCount(existing._pCount() + reward._pCount());
            return;
        }
    list.insert(list.begin(), reward);
}

// Appends to `output` and merges with what it already holds, so one list can gather several calls.
// The returned reference is that same list.
std::vector<RewardDisplay>& RewardManager::GetRewardDisplaysForRewardItems(const std::vector<RewardItem>& items,
                                                                           eRewardSource source,
                                                                           std::vector<RewardDisplay>& output,
                                                                           bool includeAny,
                                                                           const std::string& chestId) {
    for (const RewardItem& item : items) GetRewardDisplaysForRewardItem(&item, source, output, includeAny, chestId);
    return output;
}

// Resolves one configured line into displays and appends them to `output`. `includeAny` is for
// previews: the two undecided kinds are then listed as themselves instead of being drawn. Such a
// list must not be added to the pending rewards, because `FlushRewards` has no grant for those
// kinds.
std::vector<RewardDisplay>& RewardManager::GetRewardDisplaysForRewardItem(const RewardItem* item, eRewardSource source,
                                                                          std::vector<RewardDisplay>& output,
                                                                          bool includeAny, const std::string& chestId) {
    if (!item) return output;
    // For rewards without a collection item: the item ID stays empty, which is how later code
    // tells the two apart.
    auto add = [&](eRewardType type, int count) {
        AddRewardToList(RewardDisplay(source, type, "", count, chestId), output);
    };
    const eRewardType type = item->_reward;
    switch (type) {
        case eRewardType::COINS:
        case eRewardType::KEY:
        case eRewardType::POWERUP_HAMMER:
        case eRewardType::POWERUP_WAND:
        case eRewardType::POWERUP_FREEZE:
        case eRewardType::DAILY_SPIN: add(type, item->GetAmount()); break;
        case eRewardType::POWERUP: {
            const int amount = item->GetAmount();
            // Each unit is rolled separately and equal results merge: rolls of hammer, hammer and
            // wand give a hammer entry with count 2 and a wand entry with count 1.
            for (int i = 0; i < amount; ++i) AddRewardToList(GetRandomPowerUpReward(source, chestId), output);
            break;
        }
        case eRewardType::CUSTOMISATION_ANY:
        case eRewardType::SOCIAL_ANY:
            if (includeAny) {
                // The preview shows one undecided card whatever the amount of the line.
                add(type, 1);
                break;
            }
            // Outside a preview the undecided kinds are drawn like the item kinds below, from
            // every collection `TypesOf` lists for them.
            [[fallthrough]];
        case eRewardType::CUSTOMISATION_AVATAR:
        case eRewardType::CUSTOMISATION_FRAME:
        case eRewardType::CUSTOMISATION_BANNER:
        case eRewardType::SOCIAL_EMOJI:
        case eRewardType::SOCIAL_PHRASE:
        case eRewardType::SOCIAL_CHAT_STYLE:
        case eRewardType::SOCIAL_FX:
        case eRewardType::DECK:
        case eRewardType::CUSTOMISATION_SOCIAL_ANY: {
            const std::vector<eCollectionType> types = TypesOf(type);
            AddCollectionItemRewards(*item, source, output, chestId, &types);
            break;
        }
        case eRewardType::TICKET:
        case eRewardType::TICKET_BOOSTER: {
            const int amount = item->GetAmount();
            IRewardProfile* profile = Receiver();
            // Tickets are of no use once the full game is unlocked, so their worth in coins is
            // given instead: 3 tickets at 50 coins each become one entry of 150 coins. The choice
            // is made now, not when the reward is flushed.
            if (profile->FullGameUnlocked())
                add(eRewardType::COINS, amount * item->_coinsValue);
            else
                add(type, amount);
            break;
        }
        case eRewardType::GOLDEN_TICKET:
        // One-off rewards: the line's amount is ignored and the count is 1.
        case eRewardType::TAMSIS_DAILY_COINS: add(type, 1); break;
        case eRewardType::ALL_COLLECTION_ITEMS_WITH_SPECIFIED_PLACEMENT: {
            // Gives one entry for each item whose placement matches the line's; nothing is added
            // when there are no collections.
            const CollectionDatas* collections = GameData::_pCollections();
            if (!collections) break;
            for (const CollectionItem* candidate : collections->GetItems())
                if (candidate->IsInPlacement(item->_rewardPlacement))
                    AddRewardToList(RewardDisplay(source, *candidate, chestId), output);
            break;
        }
        default:
            Log::Error("{}{}() - Unhandled reward type: {}", DEBUG_LOG_PREFIX, "GetRewardDisplaysForRewardItem", type);
            break;
    }
    return output;
}

// One roll decides: up to 40 gives a hammer, above 40 and up to 80 a freeze, the rest a wand. That
// is a chance of about 40, 40 and 20 in a hundred; a roll of 63 gives a freeze.
RewardDisplay RewardManager::GetRandomPowerUpReward(eRewardSource source, const std::string& chestId) {
    const float r = Random::Range(0.0f, 100.0f);
    const eRewardType type = r <= 40   ? eRewardType::POWERUP_HAMMER
                             : r <= 80 ? eRewardType::POWERUP_FREEZE
                                       : eRewardType::POWERUP_WAND;
    return RewardDisplay(source, type, "", 1, chestId);
}

// Two modes. Without an item ID it draws as many random items as the amount asks for; with one it
// gives that very item, and the amount plays no part. Coins worth `_coinsValue` take the place of
// an item that cannot be given.
void RewardManager::AddCollectionItemRewards(const RewardItem& item, eRewardSource source,
                                             std::vector<RewardDisplay>& output, const std::string& chestId,
                                             const std::vector<eCollectionType>* types) {
    if (!types || types->empty()) {
        Log::Error("{}AddCollectionItemRewards() - types is {}", DEBUG_LOG_PREFIX, types ? "empty" : "null");
        return;
    }
    const CollectionDatas* collections = GameData::_pCollections();
    if (item._collectionItemID.empty()) {
        const int amount = item.GetAmount();
        for (int i = 0; i < amount; ++i) {
            // The line's own earlier picks count as taken, so one line never gives the same item twice.
            auto pick = GetRandomCollectionItemReward(source, item._rewardPlacement, types, chestId, &output);
            // Falls back in steps: the line's own placement, then the general drop pool, then
            // coins. With an amount of 3, one free item and a coin value of 100, the result is
            // that item and one coin entry that grows from 100 to 200.
            if (!pick)
                pick = GetRandomCollectionItemReward(source, RewardPlacement(eRewardPlacement::GENERIC_REWARD_DROP),
                                                     types, chestId, &output);
            if (!pick) pick = RewardDisplay(source, eRewardType::COINS, "", item._coinsValue, chestId);
            AddRewardToList(*pick, output);
        }
        return;
    }
    // Only the first type is searched. Missing collections, a missing collection and an unknown ID
    // all leave `found` null and lead to the coins.
    const CollectionData* collection = collections ? collections->GetCollection(types->front()) : nullptr;
    const CollectionItem* found = collection ? collection->GetCollectionItem(item._collectionItemID, true) : nullptr;
    if (!found) {
        Log::Error("{}{}() - {} specified {} with ID \"{}\", which doesn't exist - rewarding coins instead",
                   DEBUG_LOG_PREFIX, "AddCollectionItemRewards", "RewardItem", types->front(), item._collectionItemID);
        AddRewardToList(RewardDisplay(source, eRewardType::COINS, "", item._coinsValue, chestId), output);
    } else if (found->_pIsOwned()) {
        AddRewardToList(RewardDisplay(source, eRewardType::COINS, "", item._coinsValue, chestId), output);
    } else {
        AddRewardToList(RewardDisplay(source, *found, chestId), output);
    }
}

// Gathers every visible, unowned item of the given types in the placement, shuffles them and
// returns the first that is not already promised. No value means that nothing is left to give, and
// the caller chooses the substitute.
std::optional<RewardDisplay> RewardManager::GetRandomCollectionItemReward(
    eRewardSource source, const RewardPlacement& placement, const std::vector<eCollectionType>* types,
    const std::string& chestId, const std::vector<RewardDisplay>* alsoExcluded) {
    if (!types) return std::nullopt;
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections) return std::nullopt;
    std::vector<const CollectionItem*> candidates;
    for (eCollectionType type : *types) {
        const CollectionData* collection = collections->GetCollection(type);
        if (!collection) continue;
        for (const CollectionItem* item : collection->_pCollectionItems())
            if (item && !item->_pIsHidden() && !item->_pIsOwned() && item->IsInPlacement(placement))
                candidates.push_back(item);
    }
    // A Fisher-Yates shuffle: each position from the last down swaps with a random one at or
    // before it. The signed index matters, since an empty list starts at -1 and skips the loop.
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 1; --i)
        std::swap(candidates[static_cast<size_t>(i)], candidates[static_cast<size_t>(Random::Range(0, i + 1))]);
    for (const CollectionItem* candidate : candidates) {
        // An item waiting in the pending list is not owned yet, so the ownership test above lets
        // it through; this check stops it from being given twice, whatever its source.
        if (GetCachedRewardThatGivesCollectionItem(*candidate)) continue;
        RewardDisplay entry(source, *candidate, chestId);
        // Compares type and item but not the source, so an item taken for another source counts as
        // taken too.
        if (alsoExcluded && std::any_of(alsoExcluded->begin(), alsoExcluded->end(), [&](const RewardDisplay& taken) {
                return taken._pRewardType() == entry._pRewardType() &&
                       taken._pCollectionItemID() == entry._pCollectionItemID();
            }))
            continue;
        return entry;
    }
    return std::nullopt;
}

// The returned pointer leads into the pending list and is good only until the list next changes.
const RewardDisplay* RewardManager::GetCachedRewardThatGivesCollectionItem(const CollectionItem& item) {
    for (const RewardDisplay& entry : Pending()) {
        // The range test works on the numbers of `eRewardType`, with both bounds excluded.
        // Reordering that enum or adding item types to it means checking these bounds.
        const int type = EnumInt(entry._pRewardType());
        if (entry._pCollectionItemID() == item._id && type > 5 && type < 14) return &entry;
    }
    return nullptr;
}

// Copies, oldest entry first, so the caller may keep them across a flush. `INVALID` works as a
// wildcard for every source, as it does in `FlushRewards`.
std::vector<RewardDisplay> RewardManager::GetCachedRewards(eRewardSource source) {
    std::vector<RewardDisplay> rewards;
    const auto& pending = Pending();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (source == eRewardSource::INVALID || it->_pRewardSource() == source) rewards.push_back(*it);
    return rewards;
}

// Each source once, in the order of its oldest pending entry. Nothing pending gives no value
// instead of an empty list.
std::optional<std::vector<eRewardSource>> RewardManager::GetCachedRewardSources() {
    const auto& pending = Pending();
    if (pending.empty()) return std::nullopt;
    std::vector<eRewardSource> sources;
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (std::find(sources.begin(), sources.end(), it->_pRewardSource()) == sources.end())
            sources.push_back(it->_pRewardSource());
    return sources;
}

int RewardManager::_pNumCachedRewards() {
    return static_cast<int>(Pending().size());
}

// Joins entries with "#" and the five fields with ",": type, item, count, source, chest. Nothing
// is escaped, so item and chest IDs must contain neither character. The enums are written as
// numbers, so changing their values changes what existing saves mean.
std::string RewardManager::ToStoredForm(const std::vector<RewardDisplay>& rewards) {
    std::string stored;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardDisplay& entry = rewards[i];
        if (i > 0) stored += '#';
        stored += fmt::format("{},{},{},{},{}", EnumInt(entry._pRewardType()), entry._pCollectionItemID(),
                              entry._pCount(), EnumInt(entry._pRewardSource()), entry._pChestID());
    }
    return stored;
}

// Reads what `ToStoredForm` writes and keeps its order, without merging. A bad entry is dropped
// and the others survive.
std::vector<RewardDisplay> RewardManager::FromStoredForm(const std::string& stored) {
    std::vector<RewardDisplay> rewards;
    for (std::string_view part : Split(stored, '#')) {
        const auto fields = Split(part, ',');
        // Also covers an empty save: it splits into one part with one empty field, which is
        // skipped, and the list comes out empty. Four fields are enough because the chest ID may
        // be absent.
        if (fields.size() < 4) continue;
        int source = 0, type = 0, count = 0;
        std::string error;
        // The numbers are checked before any entry is built; the item ID in field 1 is text and is
        // taken as it is.
        if (!ParseInt(fields[3], source, error) || !ParseInt(fields[0], type, error) ||
            !ParseInt(fields[2], count, error)) {
            Log::Error("{}LoadRewards() - error parsing reward string \"{}\": {}", DEBUG_LOG_PREFIX, part, error);
            continue;
        }
        rewards.emplace_back(static_cast<eRewardSource>(source), static_cast<eRewardType>(type), std::string(fields[1]),
                             count, fields.size() >= 5 ? std::string(fields[4]) : "");
    }
    return rewards;
}

// Writes the whole list each time, so an emptied list overwrites the old one in the save data.
void RewardManager::SaveRewards() {
    SaveDataFacade::SetString(std::string(SAVEKEY_CACHEDREWARDS), ToStoredForm(Pending()));
}

void RewardManager::LoadRewards() {
    // Comes first so that the early return below leaves a loaded, empty list; without it
    // `Pending()` would have nothing to return.
    Cached() = std::vector<RewardDisplay>();
    const std::string key(SAVEKEY_CACHEDREWARDS);
    if (!SaveDataFacade::HasKey(key)) return;
    const NullableText stored = SaveDataFacade::GetString(key, NullableText(std::string()));
    *Cached() = FromStoredForm(stored ? *stored : std::string());
}

// Grants every pending entry of one source, or of all sources for `INVALID`. Each entry is
// granted, reported and removed in turn, and the shortened list is saved once at the end.
void RewardManager::FlushRewards(eRewardSource source) {
    auto& pending = Pending();
    IRewardProfile* profile = Receiver();
    const CollectionDatas* collections = GameData::_pCollections();
    // Runs from the back for two reasons: the oldest reward is granted first, and erasing entry
    // `i` does not shift those still to be visited.
    for (int i = static_cast<int>(pending.size()) - 1; i >= 0; --i) {
        // A copy, since the code below still reads the entry's fields while the list itself may
        // change.
        const RewardDisplay entry = pending[static_cast<size_t>(i)];
        if (source != eRewardSource::INVALID && entry._pRewardSource() != source) continue;
        const int count = entry._pCount();
        const CollectionItem* item = nullptr;
        // Starts as true and is cleared by the types that are not collection items; an item type
        // instead sets `item` for the ownership step after the switch.
        bool isItem = true;
        switch (entry._pRewardType()) {
            case eRewardType::COINS:
                if (profile) profile->AddCoins(count);
                isItem = false;
                break;
            case eRewardType::KEY:
                if (profile) profile->AddKeys(count);
                isItem = false;
                break;
            case eRewardType::POWERUP_HAMMER:
            case eRewardType::POWERUP_WAND:
            case eRewardType::POWERUP_FREEZE: {
                const char* id = entry._pRewardType() == eRewardType::POWERUP_HAMMER ? "HAMMER"
                                 : entry._pRewardType() == eRewardType::POWERUP_WAND ? "WAND"
                                                                                     : "FREEZE";
                if (profile) profile->IncreasePowerUpCount(id, count);
                isItem = false;
                break;
            }
            case eRewardType::CUSTOMISATION_AVATAR:
                item = collections ? collections->GetAvatar(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::CUSTOMISATION_FRAME:
                item = collections ? collections->GetFrame(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::CUSTOMISATION_BANNER:
                item = collections ? collections->GetBanner(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::SOCIAL_EMOJI:
                item = collections ? collections->GetEmoji(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::SOCIAL_PHRASE:
                item = collections ? collections->GetPhrase(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::SOCIAL_CHAT_STYLE:
                item = collections ? collections->GetChatStyle(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::SOCIAL_FX:
                item = collections ? collections->GetFX(entry._pCollectionItemID(), true) : nullptr;
                break;
            case eRewardType::DECK:
                item = collections ? collections->GetDeck(entry._pCollectionItemID(), true) : nullptr;
                break;
            // Tickets change nothing on the profile here; the report below is what announces them.
            case eRewardType::TICKET:
            case eRewardType::TICKET_BOOSTER: isItem = false; break;
            case eRewardType::GOLDEN_TICKET:
                if (profile) profile->UnlockFullGame();
                isItem = false;
                break;
            case eRewardType::DAILY_SPIN:
                if (profile) profile->AddDailySpinExtraSpins(count);
                isItem = false;
                break;
            case eRewardType::TAMSIS_DAILY_COINS:
                if (profile) profile->InitialiseTamsisDailyCoins();
                isItem = false;
                break;
            default:
                // An entry of an unhandled type is logged, then reported and removed like the
                // others, so it does not come back at the next flush.
                Log::Error("{}FlushRewards() - unhandled reward type: {}", DEBUG_LOG_PREFIX, entry._pRewardType());
                isItem = false;
                break;
        }
        // An ID that is no longer in the collections leaves `item` null: nothing becomes owned,
        // yet the entry is still cleared.
        if (isItem && item) item->SetOwned(true, false);
        const std::string& itemID = entry._pCollectionItemID();
        // Sent after the grant, so listeners see the new state. An empty item ID is passed as no
        // value, so they need not test for empty text.
        ContentHooks::Report(&ContentHooks::onRewardReceived, entry._pRewardSource(), entry._pRewardType(),
                             itemID.empty() ? std::nullopt : std::optional<std::string>(itemID), count);
        pending.erase(pending.begin() + i);
    }
    SaveRewards();
}

// Adds up the ticket lines as configured, before any exchange for coins; booster tickets are not
// counted. An empty ID, an unknown reward and a reward without lines each log an error and give 0,
// so 0 without an error means a reward that holds no tickets.
int RewardManager::GetNumTicketsInReward(const std::string& rewardId) {
    if (rewardId.empty()) {
        Log::Error("{}Null or empty reward id", DEBUG_LOG_PREFIX);
        return 0;
    }
    const Reward* reward = GameData::GetReward(rewardId, false);
    if (!reward) {
        Log::Error("{}Couldn't find reward with id \"{}\"", DEBUG_LOG_PREFIX, rewardId);
        return 0;
    }
    if (reward->_rewardItems.empty()) {
        Log::Error("{}Reward with id \"{}\" has no Reward Items", DEBUG_LOG_PREFIX, rewardId);
        return 0;
    }
    int tickets = 0;
    for (const RewardItem& item : reward->_rewardItems)
        if (item._reward == eRewardType::TICKET) tickets += item.GetAmount();
    return tickets;
}

// The reverse of `TypesOf` for the types that name a single collection. A new collection type
// needs an entry in both, as well as a case in `FlushRewards`.
eRewardType RewardManager::CollectionType2RewardType(eCollectionType type) {
    switch (type) {
        case eCollectionType::AVATAR: return eRewardType::CUSTOMISATION_AVATAR;
        case eCollectionType::FRAME: return eRewardType::CUSTOMISATION_FRAME;
        case eCollectionType::BANNER: return eRewardType::CUSTOMISATION_BANNER;
        case eCollectionType::SOCIAL_EMOJI: return eRewardType::SOCIAL_EMOJI;
        case eCollectionType::SOCIAL_PHRASE: return eRewardType::SOCIAL_PHRASE;
        case eCollectionType::SOCIAL_CHAT_STYLE: return eRewardType::SOCIAL_CHAT_STYLE;
        case eCollectionType::SOCIAL_FX: return eRewardType::SOCIAL_FX;
        case eCollectionType::DECK: return eRewardType::DECK;
        default:
            Log::Error("{}CollectionType2RewardType() - unhandled collection type: {}", DEBUG_LOG_PREFIX, type);
            return eRewardType::INVALID;
    }
}

// The match is exact and in capitals, with the same IDs that `FlushRewards` passes to the profile.
// Other text logs an error and gives `INVALID`.
eRewardType RewardManager::PowerUpID2RewardType(const std::string& powerUpId) {
    if (powerUpId == "FREEZE") return eRewardType::POWERUP_FREEZE;
    if (powerUpId == "HAMMER") return eRewardType::POWERUP_HAMMER;
    if (powerUpId == "WAND") return eRewardType::POWERUP_WAND;
    Log::Error("{}PowerUpID2RewardType() - unhandled power up ID: {}", DEBUG_LOG_PREFIX, powerUpId);
    return eRewardType::INVALID;
}

// --- Collection reward definitions: medal tiers and deck completions ---

void CollectionItemRewardDefinition::GetRewardDisplays(std::vector<RewardDisplay>& output, eRewardSource source) const {
    const CollectionDatas* collections = GameData::_pCollections();
    // Takes the candidates by value because it removes each one it picks, so a prize never repeats
    // an item. Once they run out, each remaining pick turns into fallback coins: a count of 3 with
    // one candidate and a fallback of 50 gives the item and 100 coins.
    auto randomPicks = [&](std::vector<const CollectionItem*> candidates) {
        for (int i = 0; i < _count; ++i) {
            if (candidates.empty()) {
                RewardManager::AddRewardToList(
                    RewardDisplay(source, eRewardType::COINS, "", _fallbackCoinsValue, _chestID), output);
                continue;
            }
            const size_t at = static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())));
            RewardManager::AddRewardToList(RewardDisplay(source, *candidates[at], _chestID), output);
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        }
    };
    // The same conditions as for reward lines: not owned, not hidden and open to general drops.
    auto eligible = [](const CollectionItem& item) {
        return !item._pIsOwned() && !item._pIsHidden() && item.IsInPlacement(eRewardPlacement::GENERIC_REWARD_DROP);
    };
    switch (_type) {
        case eType::SPECIFIC_COLLECTION_ITEM:
            // A null item adds nothing, not even the fallback coins.
            if (const CollectionItem* item = _pItem())
                RewardManager::AddRewardToList(RewardDisplay(source, *item, _chestID), output);
            break;
        case eType::RANDOM_COLLECTION_ITEM_RARITY:
            // Draws across all collections by rarity. Without collections the empty list turns the
            // whole count into coins.
            randomPicks(collections ? collections->GetItems([&](const CollectionItem& item) {
                return eligible(item) && item._rarity == _rarity;
            })
                                    : std::vector<const CollectionItem*>());
            break;
        case eType::RANDOM_COLLECTION_ITEM_TYPE: {
            std::vector<const CollectionItem*> candidates;
            // Draws from one collection whatever the rarity; a missing collection likewise ends in
            // coins.
            const CollectionData* collection = collections ? collections->GetCollection(_itemType) : nullptr;
            if (collection)
                for (const CollectionItem* item : collection->_pCollectionItems())
                    if (item && eligible(*item)) candidates.push_back(item);
            randomPicks(candidates);
            break;
        }
        case eType::COINS:
            RewardManager::AddRewardToList(RewardDisplay(source, eRewardType::COINS, "", _count, _chestID), output);
            break;
        case eType::KEYS:
            RewardManager::AddRewardToList(RewardDisplay(source, eRewardType::KEY, "", _count, _chestID), output);
            break;
        case eType::TICKETS:
            RewardManager::AddRewardToList(RewardDisplay(source, eRewardType::TICKET, "", _count, _chestID), output);
            break;
        case eType::POWERUPS:
            // Rolled one at a time, so a count of 3 may give a mix of kinds; equal ones merge into
            // one entry.
            for (int i = 0; i < _count; ++i)
                RewardManager::AddRewardToList(RewardManager::GetRandomPowerUpReward(source, _chestID), output);
            break;
    }
}
