// Applies the served configuration's game-data sections to the record in memory.
#include "content/config/content_ids.h"
#include "content/config/game_data.h"
#include "content/config/remote_key.h"
#include "content/profile/content_hooks.h"
#include "core/utilities/text_compare.h"
#include "platform/base/log.h"

#include <map>

namespace {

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
        if (k && k->IsString() && k->String() == key) return element->Get("Value");
    }
    return nullptr;
}

bool ReadIntPair(const JsonPtr& section, const std::string& minKey, const std::string& maxKey, IntPair& pair) {
    JsonPtr min = KeyValue(section, minKey);
    JsonPtr max = KeyValue(section, maxKey);
    int x = 0, y = 0;
    if (!min || !max || !RemoteValues::ReadInt(*min, x) || !RemoteValues::ReadInt(*max, y)) return false;
    pair = {x, y};
    return true;
}

// Each record takes the first element whose "_idForLookup" names it, letter case ignored.
template <typename T>
void ConfigureById(std::vector<T>& records, const JsonPtr& section,
                   const std::function<const std::string&(const T&)>& id) {
    if (!section || !section->IsArray()) return;
    for (T& record : records)
        for (const JsonPtr& element : section->Elements()) {
            if (!element || !element->IsObject()) continue;
            JsonPtr lookup = element->Get("_idForLookup");
            if (!lookup || !lookup->IsString() || !Utils::EqualsIgnoringCase(lookup->String(), id(record))) continue;
            RemoteValues::ApplyObject(TypeOf<T>(), &record, *element);
            break;
        }
}

}  // namespace

void GameData::ApplyRemoteConfig(const JsonPtr& configRoot) {
    if (!configRoot) {
        Log::Error("{}Remote config data is not ready (RemoteConfigFacade._pIsConfigDataReady = false)",
                   DEBUG_LOG_PREFIX);
        return;
    }
    if (JsonPtr section = Section(configRoot, "GameData"); section && section->IsArray()) {
        RemoteValues::ApplyMarked(TypeOf<GameData>(), this,
                                  [&](const std::string& key) { return KeyValue(section, key); });
        ReadIntPair(section, "DDD_ItDiPeMi", "DDD_ItDiPeMa", _defaultDailyDealItemDiscountPercentRange);
        ReadIntPair(section, "DDD_PoDiPeMi", "DDD_PoDiPeMa", _dailyDealPowerUpDiscountPercentRange);
    }
    if (JsonPtr section = Section(configRoot, "StoryModeLevels"); section && section->IsArray()) {
        std::map<std::string, JsonPtr> groups;
        for (const JsonPtr& row : section->Elements()) {
            if (!row || !row->IsObject()) continue;
            JsonPtr id = row->Get("ChID");
            if (!id || !id->IsString() || id->String().empty()) continue;
            JsonPtr& group = groups[id->String()];
            if (!group) group = JsonNode::MakeArray();
            group->Add(row);
        }
        for (Chapter& chapter : _chapters)
            if (auto found = groups.find(chapter._id); found != groups.end()) chapter.Configure(found->second);
    }
    if (JsonPtr section = Section(configRoot, "MatchMakingData"))
        ContentHooks::Report(&ContentHooks::applyMatchMakingData, section);
    ConfigureById<PowerUp>(_powerUpData._powerUps, Section(configRoot, "PowerUps"),
                           [](const PowerUp& r) -> const std::string& { return r._id; });
    ConfigureById<DailyQuest>(_dailyQuestData._dailyQuests, Section(configRoot, "DailyQuests"),
                              [](const DailyQuest& r) -> const std::string& { return r._id; });
    ConfigureById<DailySpin>(_dailySpinData._dailySpins, Section(configRoot, "DailySpin"),
                             [](const DailySpin& r) -> const std::string& { return r._id; });
    ConfigureById<Leaderboard>(_leaderboardData._leaderboards, Section(configRoot, "Leaderboards"),
                               [](const Leaderboard& r) -> const std::string& { return r._id; });
    {
        // Opponents' looks become stored ids on the player's side, so a served id holding a separator is refused.
        std::vector<AIPlayer> before = _aiPlayerData._aiPlayers;
        ConfigureById<AIPlayer>(_aiPlayerData._aiPlayers, Section(configRoot, "AIPlayers"),
                                [](const AIPlayer& r) -> const std::string& { return r._id; });
        for (size_t i = 0; i < before.size(); ++i) {
            AIPlayer& player = _aiPlayerData._aiPlayers[i];
            for (auto member : {&AIPlayer::_avatarID, &AIPlayer::_frameID, &AIPlayer::_bannerID})
                if (ContentIds::HoldsSeparator(player.*member)) {
                    Log::Error("{}AIPlayers: the id \"{}\" of {} holds a separator and is refused", DEBUG_LOG_PREFIX,
                               player.*member, player._id);
                    player.*member = before[i].*member;
                }
        }
    }
    if (JsonPtr section = Section(configRoot, "VaultRewards"); section && section->IsArray())
        for (const JsonPtr& element : section->Elements()) {
            if (!element || !element->IsObject()) continue;
            JsonPtr id = element->Get("_rewardIdForLookup");
            JsonPtr weight = element->Get("_chanceWeight");
            if (!id || !id->IsString() || !weight || !(weight->IsInt() || weight->IsLong() || weight->IsDouble()))
                continue;
            const double value = weight->IsDouble() ? weight->Double()
                                 : weight->IsInt()  ? weight->Int()
                                                    : static_cast<double>(weight->Long());
            for (VaultReward& reward : _vaultRewards)
                if (Utils::EqualsIgnoringCase(reward._rewardId, id->String())) {
                    reward._chanceWeight = static_cast<float>(value);
                    break;
                }
        }
    if (JsonPtr section = Section(configRoot, "RewardItems")) {
        // Served lines that would name an item or a reward with a separator are refused before they apply.
        JsonPtr accepted = JsonNode::MakeArray();
        if (section->IsArray()) {
            for (const JsonPtr& element : section->Elements()) {
                if (element && element->IsObject()) {
                    JsonPtr id = element->Get("_rewardIdForLookup");
                    JsonPtr item = element->Get("_collectionItemID");
                    const bool badId = id && id->IsString() && ContentIds::HoldsSeparator(id->String());
                    const bool badItem = item && item->IsString() && ContentIds::HoldsSeparator(item->String());
                    if (badId || badItem) {
                        Log::Error("{}RewardItems: a line of \"{}\" names an id holding a separator and is refused",
                                   DEBUG_LOG_PREFIX, id && id->IsString() ? id->String() : std::string());
                        continue;
                    }
                }
                accepted->Add(element);
            }
            section = accepted;
        }
        _rewardData.ConfigureRewardItems(section);
    }
    if (JsonPtr section = Section(configRoot, "RewardCodes"); section && section->IsArray()) {
        std::vector<RewardCode> codes;
        for (size_t i = 0; i < section->Count(); ++i) {
            JsonPtr element = section->At(i);
            if (!element || !element->IsObject()) continue;
            RewardCode code;
            RemoteValues::ApplyObject(TypeOf<RewardCode>(), &code, *element);
            if (!code._pIsDataValid()) continue;
            // A redeemed code is stored in the player's list of codes; one holding a separator would split there.
            if (ContentIds::HoldsSeparator(code._code) || ContentIds::HoldsSeparator(code._rewardID)) {
                Log::Error("{}RewardCode[{}] holds a separator and is refused", DEBUG_LOG_PREFIX, i);
                continue;
            }
            codes.push_back(std::move(code));
        }
        for (const RewardCode& shipped : _rewardCodes) {
            if (shipped._code.empty()) continue;
            const bool overridden = std::any_of(codes.begin(), codes.end(),
                                                [&](const RewardCode& code) { return code._code == shipped._code; });
            if (!overridden) codes.push_back(shipped);
        }
        _rewardCodes = std::move(codes);
    }
    if (JsonPtr section = Section(configRoot, "DailyDealItemDiscountBrackets"); section && section->IsArray()) {
        std::vector<DailyDealItemDiscountBracket> brackets;
        for (const JsonPtr& element : section->Elements()) {
            if (!element || !element->IsObject()) continue;
            JsonPtr max = element->Get("_maxItemCoinValue");
            JsonPtr lo = element->Get("_percentDiscountMin");
            JsonPtr hi = element->Get("_percentDiscountMax");
            DailyDealItemDiscountBracket bracket;
            if (max && lo && hi && RemoteValues::ReadInt(*max, bracket._maxItemCoinValue) &&
                RemoteValues::ReadInt(*lo, bracket._percentDiscountRange.x) &&
                RemoteValues::ReadInt(*hi, bracket._percentDiscountRange.y))
                brackets.push_back(bracket);
        }
        _dailyDealItemDiscountBrackets = std::move(brackets);
    }
    if (JsonPtr section = Section(configRoot, "EventSeasons"); section && section->IsArray())
        for (const JsonPtr& element : section->Elements()) {
            if (!element || !element->IsObject()) continue;
            JsonPtr id = element->Get("_eventID");
            JsonPtr start = element->Get("_dateStart");
            JsonPtr end = element->Get("_dateEnd");
            if (!id || !id->IsString() || !start || !start->IsString() || !end || !end->IsString()) continue;
            for (EventSeason& season : _eventSeasons)
                if (Utils::EqualsIgnoringCase(EnumName(season._season), id->String())) {
                    season._dateStart = start->String();
                    season._dateEnd = end->String();
                    break;
                }
        }
}
