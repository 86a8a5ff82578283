// Applies the served configuration's game-data sections to the record in memory.
#include "content/config/content_ids.h"
#include "content/config/game_data.h"
#include "content/config/remote_key.h"
#include "content/profile/content_hooks.h"
#include "core/utilities/text_compare.h"
#include "platform/base/log.h"

#include <map>
#include <string_view>
#include <utility>

namespace {

// A root that is no object counts as having no sections; the appliers then receive none and leave
// the record as it is.
JsonPtr Section(const JsonPtr& root, std::string_view name) {
    if (!root || !root->IsObject()) return nullptr;
    return root->Get(name);
}

// The value of the first {"Key", "Value"} element of a key-value array with this key.
JsonPtr KeyValue(const JsonPtr& array, const std::string& key) {
    if (!array || !array->IsArray()) return nullptr;
    for (const JsonPtr& element : array->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr k = element->Get("Key");
        // The first matching key ends the search, so a later duplicate is never read. Unlike the
        // id lookups below, letter case counts here.
        if (k && k->IsString() && k->String() == key) return element->Get("Value");
    }
    return nullptr;
}

// Takes both ends or neither: a served minimum of 10 without a readable maximum leaves the pair at
// its earlier values.
bool ReadIntPair(const JsonPtr& section, const std::string& minKey, const std::string& maxKey, IntPair& pair) {
    JsonPtr min = KeyValue(section, minKey);
    JsonPtr max = KeyValue(section, maxKey);
    // The values are read into locals, so a failure on the second cannot leave the pair half
    // changed.
    int x = 0, y = 0;
    if (!min || !max || !RemoteValues::ReadInt(*min, x) || !RemoteValues::ReadInt(*max, y)) return false;
    pair = {x, y};
    return true;
}

// Each record takes the first element whose "_idForLookup" names it, letter case ignored.
template <typename T>
void ConfigureById(std::vector<T>& records, const JsonPtr& section,
                   const std::function<const std::string&(const T&)>& id) {
    // The outer loop runs over the records, so no record is added, removed or moved, and an
    // element that names no record has no effect. Two records with the same id would both take the
    // same element.
    if (!section || !section->IsArray()) return;
    for (T& record : records)
        for (const JsonPtr& element : section->Elements()) {
            if (!element || !element->IsObject()) continue;
            JsonPtr lookup = element->Get("_idForLookup");
            if (!lookup || !lookup->IsString() || !Utils::EqualsIgnoringCase(lookup->String(), id(record))) continue;
            RemoteValues::ApplyObject(TypeOf<T>(), &record, *element);
            // Stops at the first match; a second element for the same id is ignored for this
            // record.
            break;
        }
}

// --- The sections' appliers: each is given its section of the served root, none when the root has none ---

using VaultReward = GameData::VaultReward;
using DailyDealItemDiscountBracket = GameData::DailyDealItemDiscountBracket;

// Single values are found through the members' marks, with the callback looking each key up in the
// key-value array.
void ApplyGameData(GameData& data, const JsonPtr& section) {
    if (!section || !section->IsArray()) return;
    RemoteValues::ApplyMarked(TypeOf<GameData>(), &data,
                              [&](const std::string& key) { return KeyValue(section, key); });
    // A range is served under two keys, so it is read apart from the marked members. The result is
    // not needed: a failed read keeps the range already there.
    ReadIntPair(section, "DDD_ItDiPeMi", "DDD_ItDiPeMa", data._defaultDailyDealItemDiscountPercentRange);
    ReadIntPair(section, "DDD_PoDiPeMi", "DDD_PoDiPeMa", data._dailyDealPowerUpDiscountPercentRange);
}

// The rows are grouped by their chapter's id, and each chapter configures itself from its group.
void ApplyStoryModeLevels(GameData& data, const JsonPtr& section) {
    if (!section || !section->IsArray()) return;
    std::map<std::string, JsonPtr> groups;
    for (const JsonPtr& row : section->Elements()) {
        if (!row || !row->IsObject()) continue;
        JsonPtr id = row->Get("ChID");
        // Rows without a usable chapter id are dropped here, so that the map holds no group under
        // an empty id.
        if (!id || !id->IsString() || id->String().empty()) continue;
        JsonPtr& group = groups[id->String()];
        // The map makes a null entry for a new id, which becomes an array before the first row is
        // added. Rows with the ids A, B, A give A two rows and B one, in served order.
        if (!group) group = JsonNode::MakeArray();
        group->Add(row);
    }
    // The chapter's id must match exactly, letter case included. A chapter without rows is not
    // configured, and a group that matches no chapter is left unused.
    for (Chapter& chapter : data._chapters)
        if (auto found = groups.find(chapter._id); found != groups.end()) chapter.Configure(found->second);
}

// This section does not touch the record: it goes to the content hook as served, and no shape is
// checked here.
void ApplyMatchMakingData(GameData&, const JsonPtr& section) {
    if (section) ContentHooks::Report(&ContentHooks::applyMatchMakingData, section);
}

void ApplyPowerUps(GameData& data, const JsonPtr& section) {
    // The lambda must spell out its reference return type. Without it, it would return a copy of
    // the id, and the reference that std::function hands on would point to a destroyed string. The
    // template argument is written out because the type cannot be deduced through a lambda.
    ConfigureById<PowerUp>(data._powerUpData._powerUps, section,
                           [](const PowerUp& r) -> const std::string& { return r._id; });
}

// Matched on the quest's own id; the objective and the three goals are the members marked for
// serving.
void ApplyDailyQuests(GameData& data, const JsonPtr& section) {
    ConfigureById<DailyQuest>(data._dailyQuestData._dailyQuests, section,
                              [](const DailyQuest& r) -> const std::string& { return r._id; });
}

void ApplyDailySpin(GameData& data, const JsonPtr& section) {
    ConfigureById<DailySpin>(data._dailySpinData._dailySpins, section,
                             [](const DailySpin& r) -> const std::string& { return r._id; });
}

// Served values reach the marked members, which are the board's rules, scores and rewards; its
// titles, pictures and colours carry no mark.
void ApplyLeaderboards(GameData& data, const JsonPtr& section) {
    ConfigureById<Leaderboard>(data._leaderboardData._leaderboards, section,
                               [](const Leaderboard& r) -> const std::string& { return r._id; });
}

// Opponents' looks become stored ids on the player's side, so a served id holding a separator is refused.
void ApplyAIPlayers(GameData& data, const JsonPtr& section) {
    std::vector<AIPlayer>& players = data._aiPlayerData._aiPlayers;
    // A copy from before the change, so that a refused id can be put back.
    const std::vector<AIPlayer> before = players;
    ConfigureById<AIPlayer>(players, section, [](const AIPlayer& r) -> const std::string& { return r._id; });
    // Both lists can be walked by one index because ConfigureById changes the players in place and
    // keeps their number and order.
    for (size_t i = 0; i < before.size(); ++i) {
        AIPlayer& player = players[i];
        // Each of the three ids is checked alone: a bad frame id goes back to its earlier value
        // while the player's other served values stay.
        for (auto member : {&AIPlayer::_avatarID, &AIPlayer::_frameID, &AIPlayer::_bannerID})
            if (ContentIds::HoldsSeparator(player.*member)) {
                Log::Error("{}AIPlayers: the id \"{}\" of {} holds a separator and is refused",
                           GameData::DEBUG_LOG_PREFIX, player.*member, player._id);
                // Put back after the log line, which has to show the refused id.
                player.*member = before[i].*member;
            }
    }
}

void ApplyVaultRewards(GameData& data, const JsonPtr& section) {
    if (!section || !section->IsArray()) return;
    for (const JsonPtr& element : section->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr id = element->Get("_rewardIdForLookup");
        JsonPtr weight = element->Get("_chanceWeight");
        // The weight must be a JSON number; one written as text is skipped, and the reward keeps
        // its weight.
        if (!id || !id->IsString() || !weight || !(weight->IsInt() || weight->IsLong() || weight->IsDouble())) continue;
        const double value = weight->IsDouble() ? weight->Double()
                             : weight->IsInt()  ? weight->Int()
                                                : static_cast<double>(weight->Long());
        // Here the outer loop runs over the served elements, so of two elements with the same id
        // the later one wins, the reverse of ConfigureById. Within the table only the first reward
        // with that id changes.
        for (VaultReward& reward : data._vaultRewards)
            if (Utils::EqualsIgnoringCase(reward._rewardId, id->String())) {
                reward._chanceWeight = static_cast<float>(value);
                break;
            }
    }
}

// Served lines that would name an item or a reward with a separator are refused before they apply.
void ApplyRewardItems(GameData& data, const JsonPtr& served) {
    if (!served) return;
    JsonPtr section = served;
    if (section->IsArray()) {
        // Accepted lines go into a new array, so the served configuration itself is not altered.
        JsonPtr accepted = JsonNode::MakeArray();
        for (const JsonPtr& element : section->Elements()) {
            if (element && element->IsObject()) {
                JsonPtr id = element->Get("_rewardIdForLookup");
                JsonPtr item = element->Get("_collectionItemID");
                const bool badId = id && id->IsString() && ContentIds::HoldsSeparator(id->String());
                const bool badItem = item && item->IsString() && ContentIds::HoldsSeparator(item->String());
                if (badId || badItem) {
                    Log::Error("{}RewardItems: a line of \"{}\" names an id holding a separator and is refused",
                               GameData::DEBUG_LOG_PREFIX, id && id->IsString() ? id->String() : std::string());
                    continue;
                }
            }
            // Elements that are not objects are passed on too; only a line with a bad reward or
            // item id is left out.
            accepted->Add(element);
        }
        section = accepted;
    }
    data._rewardData.ConfigureRewardItems(section);
}

// The served codes, then every shipped code that none of them overrides.
void ApplyRewardCodes(GameData& data, const JsonPtr& section) {
    if (!section || !section->IsArray()) return;
    std::vector<RewardCode> codes;
    // Counted by index because the log line names a refused code by its place in the section.
    for (size_t i = 0; i < section->Count(); ++i) {
        JsonPtr element = section->At(i);
        if (!element || !element->IsObject()) continue;
        RewardCode code;
        RemoteValues::ApplyObject(TypeOf<RewardCode>(), &code, *element);
        if (!code._pIsDataValid()) continue;
        // A redeemed code is stored in the player's list of codes; one holding a separator would split there.
        if (ContentIds::HoldsSeparator(code._code) || ContentIds::HoldsSeparator(code._rewardID)) {
            Log::Error("{}RewardCode[{}] holds a separator and is refused", GameData::DEBUG_LOG_PREFIX, i);
            continue;
        }
        codes.push_back(std::move(code));
    }
    // Shipped codes go after the served ones, compared with letter case. With A and B shipped and
    // B and C served, the list becomes B, C, A. An empty served array therefore keeps every
    // shipped code that is not empty.
    for (const RewardCode& shipped : data._rewardCodes) {
        if (shipped._code.empty()) continue;
        const bool overridden = std::any_of(codes.begin(), codes.end(),
                                            [&](const RewardCode& code) { return code._code == shipped._code; });
        if (!overridden) codes.push_back(shipped);
    }
    // Replaced only now, since the loop above still reads the shipped codes.
    data._rewardCodes = std::move(codes);
}

// Replaces the whole table instead of retuning its rows: shipped brackets are not merged in, and
// an empty array leaves none.
void ApplyDailyDealItemDiscountBrackets(GameData& data, const JsonPtr& section) {
    if (!section || !section->IsArray()) return;
    std::vector<DailyDealItemDiscountBracket> brackets;
    for (const JsonPtr& element : section->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr max = element->Get("_maxItemCoinValue");
        JsonPtr lo = element->Get("_percentDiscountMin");
        JsonPtr hi = element->Get("_percentDiscountMax");
        DailyDealItemDiscountBracket bracket;
        // The three elements are tested before they are dereferenced, and a bracket with a missing
        // or unreadable number is left out whole.
        if (max && lo && hi && RemoteValues::ReadInt(*max, bracket._maxItemCoinValue) &&
            RemoteValues::ReadInt(*lo, bracket._percentDiscountRange.x) &&
            RemoteValues::ReadInt(*hi, bracket._percentDiscountRange.y))
            brackets.push_back(bracket);
    }
    data._dailyDealItemDiscountBrackets = std::move(brackets);
}

void ApplyEventSeasons(GameData& data, const JsonPtr& section) {
    if (!section || !section->IsArray()) return;
    for (const JsonPtr& element : section->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr id = element->Get("_eventID");
        JsonPtr start = element->Get("_dateStart");
        JsonPtr end = element->Get("_dateEnd");
        // Both dates are needed, so a season never gets a new start with its old end.
        if (!id || !id->IsString() || !start || !start->IsString() || !end || !end->IsString()) continue;
        // Matched by the enumeration member's name, letter case ignored: "easter_2024" finds
        // EASTER_2024. The dates are stored as text, without being parsed here.
        for (EventSeason& season : data._eventSeasons)
            if (Utils::EqualsIgnoringCase(EnumName(season._season), id->String())) {
                season._dateStart = start->String();
                season._dateEnd = end->String();
                break;
            }
    }
}

using SectionApplier = void (*)(GameData&, const JsonPtr& section);

// The sections in the order they apply.
constexpr std::pair<std::string_view, SectionApplier> kSections[] = {
    {"GameData", ApplyGameData},
    {"StoryModeLevels", ApplyStoryModeLevels},
    {"MatchMakingData", ApplyMatchMakingData},
    {"PowerUps", ApplyPowerUps},
    {"DailyQuests", ApplyDailyQuests},
    {"DailySpin", ApplyDailySpin},
    {"Leaderboards", ApplyLeaderboards},
    {"AIPlayers", ApplyAIPlayers},
    {"VaultRewards", ApplyVaultRewards},
    {"RewardItems", ApplyRewardItems},
    {"RewardCodes", ApplyRewardCodes},
    {"DailyDealItemDiscountBrackets", ApplyDailyDealItemDiscountBrackets},
    {"EventSeasons", ApplyEventSeasons},
};

}  // namespace

// Changes this record in place, so whoever holds it sees the new values. Pointers into the reward
// codes or the discount brackets do not outlast the call, because those lists are replaced. A
// section that is absent does not stop the ones after it.
void GameData::ApplyRemoteConfig(const JsonPtr& configRoot) {
    if (!configRoot) {
        Log::Error("{}Remote config data is not ready (RemoteConfigFacade._pIsConfigDataReady = false)",
                   DEBUG_LOG_PREFIX);
        return;
    }
    for (const auto& [name, apply] : kSections) apply(*this, Section(configRoot, name));
}
