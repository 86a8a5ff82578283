// The lookups of the game configuration over its published tables.
#include "content/config/game_data.h"

#include "content/collections/collection_datas.h"
#include "core/extensions/utf16.h"
#include "core/utilities/text_compare.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/device/device_locale.h"

#include <cstdint>

// Scans in table order and returns the first match as a pointer into the published record's own
// list, not a copy, so it must not be used after that record is gone.
const Chapter* GameData::GetChapter(const std::string& id) {
    if (Published())
        for (const Chapter& chapter : Published()->_chapters)
            if (chapter._id == id) return &chapter;
    // This is reached both when the id is unknown and when no record is published yet, so the
    // message alone does not tell the two apart.
    Log::Error("{}Chapter with ID \"{}\" not found", DEBUG_LOG_PREFIX, id);
    return nullptr;
}

const Chapter* GameData::GetChapterForBoss(eBoss boss) {
    // If several chapters name the same boss, the one listed first wins.
    if (Published())
        for (const Chapter& chapter : Published()->_chapters)
            if (chapter._boss == boss) return &chapter;
    Log::Error("{}Chapter with boss \"{}\" not found", DEBUG_LOG_PREFIX, boss);
    return nullptr;
}

// `levelIndex` is set to -1 before anything else, so it is defined on every failure path. With no
// published record this returns null without logging, while an unmatched feature is logged.
const Chapter* GameData::GetChapterAndLevel(eFeature feature, int& levelIndex) {
    levelIndex = -1;
    if (!Published()) return nullptr;
    for (const Chapter& chapter : Published()->_chapters)
        for (const Level& level : chapter._levels)
            if (std::find(level._unlockFeatures.begin(), level._unlockFeatures.end(), feature) !=
                level._unlockFeatures.end()) {
                // The index comes from the level itself, not from its position in this loop.
                levelIndex = level._pLevelIndex();
                return &chapter;
            }
    Log::Error("{}Chapter with feature \"{}\" not found", DEBUG_LOG_PREFIX, feature);
    return nullptr;
}

// A set whose `_designs` is empty counts as not found: the scan passes over it, and a later entry
// of the same type that has designs can still be returned.
const CardSet* GameData::GetCardSet(eCardSet value) {
    if (Published())
        for (const CardSet& set : Published()->_cardSets._cardSets)
            if (set._cardSetType == value && !set._designs.empty()) return &set;
    Log::Error("{}Couldn't get card set for {}.{} - please ensure it has been added to the CardSets data asset",
               DEBUG_LOG_PREFIX, "eCardSet", value);
    return nullptr;
}

// A failed lookup is logged inside GetCardSet, and the caller gets INVALID.
eImageSet GameData::GetImageSetFromCardSet(eCardSet value) {
    const CardSet* set = GetCardSet(value);
    return set ? set->_imageSet : eImageSet::INVALID;
}

int GameData::GetMaxCardSetCount() {
    return Published() ? Published()->_cardSets.GetMaxCardSetCount() : 1;
}

const ImageRemapData* GameData::GetImageRemapData(eCardSet value) {
    if (Published())
        for (const ImageRemapData& remap : Published()->_imageRemaps)
            if (remap._cardSet == value) return &remap;
    Log::Error("{}Couldn't get image remap data for {}.{} - please ensure it has been added to the Image Remaps array",
               DEBUG_LOG_PREFIX, "eCardSet", value);
    return nullptr;
}

// With `logErrorIfNotFound` false a miss is silent, for callers that treat absence as normal; the
// result is null either way.
const ImageDefinitionData* GameData::GetImageDefinitionData(eImageSet value, bool logErrorIfNotFound) {
    if (Published())
        for (const ImageDefinitionData& data : Published()->_imageDefinitions)
            if (data._imageSet == value) return &data;
    if (logErrorIfNotFound)
        Log::Error(
            "{}Couldn't get image definition data for {}.{} - please ensure it has been added to the Image "
            "Definitions array",
            DEBUG_LOG_PREFIX, "eImageSet", value);
    return nullptr;
}

// Logs one error per failure: a missing image set is reported by GetImageDefinitionData, a missing
// id within the set is reported here.
const ImageDefinition* GameData::GetImageDefinition(eImageSet value, const std::string& id) {
    const ImageDefinitionData* data = GetImageDefinitionData(value, true);
    if (!data) return nullptr;
    for (const ImageDefinition& definition : data->_imageDefinition)
        if (definition._id == id) return &definition;
    Log::Error("{}Couldn't find image definition with ID \"{}\" in the {} ImageDefinition object", DEBUG_LOG_PREFIX, id,
               EnumName(value));
    return nullptr;
}

// Appends to `images` without clearing it, so results from earlier calls stay in front. The order
// follows the candidate ids, and an id listed twice can add its sprite twice.
void GameData::GetMatchingSymbols(eObjective objective, eCardSet cardSet, eImageSet imageSet,
                                  std::vector<std::string>& images) {
    std::vector<std::string> candidates;
    // A remap for the card set restricts the candidates to its ids. Without one, which
    // GetImageRemapData logs as an error, every definition of the image set is a candidate.
    if (const ImageRemapData* remap = GetImageRemapData(cardSet)) {
        candidates = remap->_imageRemap._ids;
    } else if (const ImageDefinitionData* data = GetImageDefinitionData(imageSet, true)) {
        for (const ImageDefinition& definition : data->_imageDefinition) candidates.push_back(definition._id);
    }
    for (const std::string& id : candidates) {
        // Remap ids are resolved against `imageSet`, so an id that the set lacks is logged and
        // skipped instead of ending the search.
        const ImageDefinition* definition = GetImageDefinition(imageSet, id);
        if (definition && std::find(definition->_matchingObjectives.begin(), definition->_matchingObjectives.end(),
                                    EnumInt(objective)) != definition->_matchingObjectives.end())
            images.push_back(definition->_sprite);
    }
}

// Computes the card set from the numeric enum values, five per image set, so renumbering either
// enum breaks the mapping. For example, image set 3 with 5 symbols gives offset 2 and card set 5 *
// 3 + 2 = 17.
eCardSet GameData::GetSelectedCardSet(eImageSet imageSet, int symbolsPerCard) {
    // Counts 3 to 6 map to offsets 0 to 3; any other count, such as 2 or 8, takes offset 4.
    const int offset = symbolsPerCard >= 3 && symbolsPerCard <= 6 ? symbolsPerCard - 3 : 4;
    const int set = EnumInt(imageSet);
    // Image sets 0 to 9 cover card set values 0 to 49. HALLOWEEN does not follow the formula and
    // has its own block, 55 to 59.
    if (set >= 0 && set <= 9) return static_cast<eCardSet>(5 * set + offset);
    if (imageSet == eImageSet::HALLOWEEN) return static_cast<eCardSet>(55 + offset);
    Log::Error("Unhandled image set \"{}\" - returning classic card set", imageSet);
    return static_cast<eCardSet>(offset);
}

namespace {

// Returns 0 for a null list or an index outside it: with three speeds, 0 to 2 are valid and 3
// gives 0. The null list is how the callers below pass on that no record is published.
float SpeedAt(const std::vector<float>* list, int speed) {
    if (!list || speed < 0 || static_cast<size_t>(speed) >= list->size()) return 0;
    return (*list)[static_cast<size_t>(speed)];
}

}  // namespace

float GameData::GetCardRotationSpeed(int speed) {
    return SpeedAt(Published() ? &Published()->_cardRotationSpeeds : nullptr, speed);
}

float GameData::GetSymbolRotationSpeed(int speed) {
    return SpeedAt(Published() ? &Published()->_symbolRotationSpeeds : nullptr, speed);
}

float GameData::GetSymbolPulseSpeed(int speed) {
    return SpeedAt(Published() ? &Published()->_symbolPulseSpeeds : nullptr, speed);
}

// Unlike the chapter and card set lookups, a miss here is not logged, so the caller has to handle
// null.
const Objective* GameData::GetObjective(eObjective objective) {
    if (Published())
        for (const Objective& record : Published()->_objectiveData._Objective)
            if (record._objectiveType == objective) return &record;
    return nullptr;
}

const AIPlayer* GameData::GetAIPlayer(const std::string& id) {
    if (Published())
        for (const AIPlayer& player : Published()->_aiPlayerData._aiPlayers)
            if (player._id == id) return &player;
    return nullptr;
}

const PowerUp* GameData::GetPowerUp(const std::string& id) {
    if (Published())
        for (const PowerUp& powerUp : Published()->_powerUpData._powerUps)
            if (powerUp._id == id) return &powerUp;
    return nullptr;
}

// The index is the position in the `_powerUps` table, so reordering the data changes it. -1 means
// unknown id or no record.
int GameData::GetPowerUpIndex(const std::string& id) {
    if (Published()) {
        const auto& list = Published()->_powerUpData._powerUps;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]._id == id) return static_cast<int>(i);
    }
    return -1;
}

// Appends copies to `list` and keeps what it already holds; changing them does not affect the
// published table.
void GameData::GetPowerUps(std::vector<PowerUp>& list) {
    if (Published())
        list.insert(list.end(), Published()->_powerUpData._powerUps.begin(), Published()->_powerUpData._powerUps.end());
}

// An empty id is logged even when `logErrorIfNotFound` is false, because the flag is passed on
// only for the table lookup.
const Reward* GameData::GetReward(const std::string& id, bool logErrorIfNotFound) {
    if (id.empty()) {
        Log::Error("{}GetReward: Null or empty reward id", DEBUG_LOG_PREFIX);
        return nullptr;
    }
    return Published() ? Published()->_rewardData.GetReward(id, logErrorIfNotFound) : nullptr;
}

// The empty table is ruled out before the weighted draw, so an empty string means there was
// nothing to draw from.
std::string GameData::GetRandomVaultRewardID() {
    if (!Published() || Published()->_vaultRewards.empty()) return {};
    return ExtensionMethods::GetRandomWeighted(Published()->_vaultRewards)._rewardId;
}

// Both sides are trimmed and compared without regard to case, so " gift10 " matches a stored
// "GIFT10". Stored entries with an empty code are passed over, and a miss is not logged.
const RewardCode* GameData::GetRewardCode(const std::string& code) {
    if (!Published() || code.empty()) return nullptr;
    const std::string_view typed = Utils::TrimWhiteSpace(code);
    for (const RewardCode& stored : Published()->_rewardCodes)
        if (!stored._code.empty() && Utils::EqualsIgnoringCase(Utils::TrimWhiteSpace(stored._code), typed))
            return &stored;
    return nullptr;
}

// Takes the first bracket whose maximum is at least the cost, so brackets must be listed in
// ascending order. With maximums 100 and 500, a cost of 100 uses the first, 101 the second, and
// 501 falls through to the default range. Were 500 listed first, it would also take a cost of 50.
IntPair GameData::GetDailyDealCollectionItemPercentDiscountRange(int itemCoinCost) {
    if (!Published()) return {};
    for (const DailyDealItemDiscountBracket& bracket : Published()->_dailyDealItemDiscountBrackets)
        if (bracket._maxItemCoinValue >= itemCoinCost) return bracket._percentDiscountRange;
    return Published()->_defaultDailyDealItemDiscountPercentRange;
}

IntPair GameData::GetDailyDealPowerUpPercentDiscountRange() {
    return Published() ? Published()->_dailyDealPowerUpDiscountPercentRange : IntPair{};
}

// Without a record this returns 0 before touching `random`, so the generator's state is unchanged.
// Otherwise the result depends on that state, and so on earlier draws from the same generator.
int GameData::GetDailyDealCollectionItemPercentDiscount(int itemCoinCost, RandomGenerator& random) {
    if (!Published()) return 0;
    const IntPair range = GetDailyDealCollectionItemPercentDiscountRange(itemCoinCost);
    return ExtensionMethods::NextRoundedToNearest(random, range.x, range.y, 5);
}

int GameData::GetDailyDealPowerUpPercentDiscount(RandomGenerator& random) {
    if (!Published()) return 0;
    const IntPair range = GetDailyDealPowerUpPercentDiscountRange();
    return ExtensionMethods::NextRoundedToNearest(random, range.x, range.y, 5);
}

// The pointer is not const: changes made through it alter the published record that the other
// season lookups read.
EventSeason* GameData::GetEventSeason(eEventSeason season) {
    if (Published())
        for (EventSeason& record : Published()->_eventSeasons)
            if (record._season == season) return &record;
    Log::Error("{}Event season \"{}\" not found", DEBUG_LOG_PREFIX, season);
    return nullptr;
}

// A season absent from the table counts as inactive, but GetEventSeason still logs it as an error.
bool GameData::IsEventSeasonActive(eEventSeason season) {
    const EventSeason* record = GetEventSeason(season);
    return record && record->_pIsActive();
}

// If several seasons are active at once, the earliest in the table is returned. Having none is not
// logged.
EventSeason* GameData::GetActiveEventSeason() {
    if (Published())
        for (EventSeason& season : Published()->_eventSeasons)
            if (season._pIsActive()) return &season;
    return nullptr;
}

EventSeason* GameData::GetEventSeasonWithin7DaysAfterEnded() {
    if (Published())
        for (EventSeason& season : Published()->_eventSeasons)
            if (season._pIsWithin7DaysAfterEnded()) return &season;
    return nullptr;
}

// Visits every season, passing true for the requested one and false for the rest. A season that is
// not in the table therefore forces all of them to false.
void GameData::ForceOnlyEventSeasonActive(eEventSeason season) {
    if (!Published()) return;
    for (EventSeason& record : Published()->_eventSeasons) record.ForceActiveState(record._season == season);
}

// The game runs as a desktop build that is neither the Windows one nor the web one, so the region decides.
bool GameData::IsMarvikLocale() {
    // The region has to equal a list entry exactly; no trimming or case folding is done here.
    const std::string region = DeviceLocale::Get().region;
    const auto& locales = _pMarvikLocales();
    return std::find(locales.begin(), locales.end(), region) != locales.end();
}
