// The player's own progress: profile set-up and cosmetics, rewards and spending, story and season levels, daily
// features, medals, collections, lessons, settings and unlocked features.
#include "ads_analytics/analytics/project/project_analytics_facade.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_enums.h"
#include "content/collections/collection_item.h"
#include "content/config/card_set_types.h"
#include "content/config/game_data.h"
#include "content/config/game_enums.h"
#include "content/config/round_enums.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"

#include <cmath>

namespace {

using Facade = ProjectAnalyticsFacade;

// This helper is local to the file, and the multiplayer file has its own. A change to how names
// are written has to be made in both to keep the events alike.
std::string Name(auto value) {
    return std::string(EnumName(value));
}

// Read afresh for each event, so the value is the total play time at the moment of sending.
float GameTime() {
    return ControllerPlayerProfile::_pTotalSessionTime();
}

// Two decimal places, ties to the even digit, worked out in double precision.
float RoundTo2(float value) {
    // Widening to double first keeps the scaling by 100 from adding float error. In the default
    // rounding mode 0.125 becomes 12.5, then 12, and is sent as 0.12, while 0.375 becomes 37.5,
    // then 38, and is sent as 0.38.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace

void Facade::OnPlayerProfileSetup(int age, const std::string& avatarID, const std::vector<std::string>& filteredNames) {
    std::string names;
    // The separator is added only once there is text before it, so none leads or trails: "a" and
    // "b" give "a;b", a single name stands alone, and an empty list sends an empty text.
    for (const std::string& name : filteredNames) names += (names.empty() ? "" : ";") + name;
    SendCustomEvent("PlayerProfileSetup", {{"AgeNumber", age}, {"AvatarID", avatarID}, {"FilteredNames", names}});
}

void Facade::OnHavingFun(const std::string& answer) {
    SendCustomEvent("HavingFun", {{"Answer", answer}});
}

void Facade::OnItemEquipped(const std::string& itemID, eCollectionType type) {
    SendCustomEvent("ItemEquipped", {{"ItemID", itemID}, {"ItemType", Name(type)}});
}

void Facade::OnRewardReceived(eRewardSource source, eRewardType type, const std::optional<std::string>& id, int count) {
    // Rewards granted from the debug source send nothing, which keeps them out of the reward
    // figures.
    if (source == eRewardSource::DEBUG) return;
    AnalyticsEventData data{{"Placement", Name(source)}, {"Type", Name(type)}};
    // The ID pair is present even when the reward has no id; it then holds a default value, which
    // is not the same as leaving the key out. Both branches are made an AnalyticsValue because the
    // conditional needs one common type.
    data.Set("ID", id ? AnalyticsValue(*id) : AnalyticsValue());
    data.Set("Count", count);
    SendCustomEvent("RewardReceived", data);
}

// The balance must be the one from before the coins were taken: spending 30 out of 100 sends
// Amount 30 and BalanceBeforeSpend 100. Nothing is worked out or checked here, so a caller that
// has already deducted the coins has to pass the earlier figure.
void Facade::OnSpendCoins(int amount, int balanceBeforeSpend, eSpendCoinsPlacement placement,
                          const std::string& itemID) {
    SendCustomEvent("SpendCoins", {{"Amount", amount},
                                   {"BalanceBeforeSpend", balanceBeforeSpend},
                                   {"Placement", Name(placement)},
                                   {"ItemID", itemID}});
}

// Mirrors the coin event pair for pair, with a placement enumeration of its own; a change to the
// shape of one usually belongs in the other.
void Facade::OnSpendKeys(int amount, int balanceBeforeSpend, eSpendKeysPlacement placement, const std::string& itemID) {
    SendCustomEvent("SpendKeys", {{"Amount", amount},
                                  {"BalanceBeforeSpend", balanceBeforeSpend},
                                  {"Placement", Name(placement)},
                                  {"ItemID", itemID}});
}

void Facade::OnMapLevelStart(int levelNumber, const std::string& chapterID) {
    SendCustomEvent("MapLevelStart", {{"LevelNumber", levelNumber}, {"ChapterPortal", chapterID}});
    // The level's type is not known here, so each map level counts as Story, whatever
    // OnMapLevelEnd later reports as its type.
    OnAnyGameStarted(eAnyGameType::Story);
}

void Facade::OnMapLevelEnd(const MapLevelEnd& level) {
    // The last three keys start with a small letter, unlike the rest. Keys are matched as text
    // outside the game, so they must stay as they are. Only the two float values are rounded;
    // health, undo and keep-playing figures go out even where a level has no use for them, as zero
    // unless the caller filled them in.
    AnalyticsEventData data{{"LevelNumber", level.levelNumber},
                            {"ChapterPortal", level.chapterID},
                            {"LevelType", Name(level.levelType)},
                            {"Won", level.won},
                            {"Score", level.score},
                            {"Stars", level.stars},
                            {"PlayerMatches", level.playerMatches},
                            {"AIMatches", level.aiMatches},
                            {"PlayerHealth", level.playerHealth},
                            {"BossHealth", level.bossHealth},
                            {"UndosUsed", level.undosUsed},
                            {"KeepPlayingUsedCoins", level.keepPlayingUsedCoins},
                            {"KeepPlayingUsedAds", level.keepPlayingUsedAds},
                            {"aiReactionSpeed", RoundTo2(level.aiReactionSpeed)},
                            {"timeRemaining", RoundTo2(level.timeRemaining)},
                            {"coinsRemaining", level.coinsRemaining}};
    // A missing list and an empty one both add no pairs. Otherwise each power-up adds one in list
    // order, after the fixed ones: an id "X" used twice becomes "X_Used" with 2, and an entry with
    // a count of zero is still sent.
    if (level.powerUpsUsed)
        for (const auto& [id, used] : *level.powerUpsUsed) data.Set(id + "_Used", used);
    SendCustomEvent("MapLevelEnd", data);
}

void Facade::OnMapLevelQuit(int levelNumber, const std::string& chapterID, int playerMatches) {
    SendCustomEvent("MapLevelQuit",
                    {{"LevelNumber", levelNumber}, {"ChapterPortal", chapterID}, {"PlayerMatches", playerMatches}});
}

void Facade::OnQuitGame(eGameMode gameMode, int playerMatches) {
    SendCustomEvent("QuitGame", {{"GameMode", Name(gameMode)}, {"PlayerMatches", playerMatches}});
}

void Facade::OnSeasonEventBossStart(const std::string& seasonEvent, int collectables) {
    // The same kind of figure goes under a different key at the start and at the end of a boss
    // game, so the two events cannot share a builder as they stand.
    SendCustomEvent("SeasonEventBossStart", {{"SeasonEvent", seasonEvent}, {"CurrentCollectables", collectables}});
    OnAnyGameStarted(eAnyGameType::SeasonEventBoss);
}

void Facade::OnSeasonEventBossEnd(const std::string& seasonEvent, int collectables) {
    SendCustomEvent("SeasonEventBossEnd", {{"SeasonEvent", seasonEvent}, {"CollectablesCollected", collectables}});
}

void Facade::OnVaultChestOpened(int chestNumber) {
    SendCustomEvent("VaultChestOpened", {{"ChestNumber", chestNumber}});
}

// The templates in the header turn the difficulty into text before calling this, so this file
// needs no knowledge of the quests' difficulty type. Only the objective is still an enumeration
// here.
void Facade::SendDailyQuest(const char* eventID, eObjective objective, const std::string& difficulty) {
    SendCustomEvent(eventID, {{"QuestObjectiveID", Name(objective)}, {"GoalDifficulty", difficulty}});
}

void Facade::OnAllDailyQuestsCompleteBonusClaimed() {
    // The event has no pairs: its id alone carries the meaning, as with the daily spin and the
    // daily puzzle below.
    SendCustomEvent("AllDailyQuestsCompleteBonusClaimed", {});
}

void Facade::OnDailySpinPlayed() {
    SendCustomEvent("DailySpinPlayed", {});
}

void Facade::OnDailyPuzzlePlayed() {
    SendCustomEvent("DailyPuzzlePlayed", {});
}

void Facade::OnMedalUpgraded(const std::string& medalID, eMedalTier upgradeLevel) {
    // The tier goes under UpgradeLevel here but under MedalLevel when a medal is claimed, although
    // both come from the same enumeration.
    SendCustomEvent("MedalUpgraded", {{"MedalID", medalID}, {"UpgradeLevel", Name(upgradeLevel)}});
}

void Facade::OnMedalClaimed(const std::string& medalID, eMedalTier medalLevel) {
    SendCustomEvent("MedalClaimed", {{"MedalID", medalID}, {"MedalLevel", Name(medalLevel)}});
}

void Facade::OnDeckClaimed(eImageSet imageSet) {
    SendCustomEvent("DeckClaimed", {{"DeckType", Name(imageSet)}});
}

void Facade::OnDeckCompleted(const std::string& deckID) {
    SendCustomEvent("DeckCompleted", {{"DeckCompleted", deckID}});
}

void Facade::OnProfileVisited() {
    SendCustomEvent("Profile_Visited", {{"Gametime", GameTime()}});
}

void Facade::OnCollectionItemUnlocked(const CollectionItem& item) {
    // The collections as a whole and the item's own collection can each be null, and the first
    // must be checked before the second is asked for. In either case the unlock is still reported.
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectionData* collection = collections ? collections->GetCollection(item._pCollectionType()) : nullptr;
    // An item of a collection that the game data lacks counts none owned.
    const int owned = collection ? collection->GetNumOwned() : 0;
    // The total is read when the event is built, so any change to the owned count that it should
    // reflect has to be made before this call.
    SendCustomEvent("Profile_NewItemUnlocked", {{"ItemID", item._id},
                                                {"ItemType", Name(item._pCollectionType())},
                                                {"Gametime", GameTime()},
                                                {"TotalUnlocked", owned}});
}

void Facade::OnFtueComplete(int id, const std::string& name) {
    SendCustomEvent("FtueComplete", {{"FtueStepID", id}, {"FtueStepName", name}, {"Gametime", GameTime()}});
}

void Facade::OnVolumeMusic(float volume) {
    // Sent as given, without the rounding that the level times get.
    SendCustomEvent("VolumeMusic", {{"Volume", volume}});
}

void Facade::OnVolumeSfx(float volume) {
    SendCustomEvent("VolumeSfx", {{"Volume", volume}});
}

void Facade::OnVibrateToggle(bool newState) {
    // The value is the state after the switch, so the caller passes the new setting and not the
    // one being left.
    SendCustomEvent("VibrateToggle", {{"NewState", newState}});
}

void Facade::OnLocalPushNotificationsToggle(bool newState) {
    SendCustomEvent("LocalPushNotificationsToggle", {{"NewState", newState}});
}

void Facade::OnFeatureUnlocked(eFeature featureName) {
    // Nothing here remembers what was already reported, so a second call for the same feature
    // sends a second event; calling once per unlock is up to the caller.
    SendCustomEvent("FeatureUnlocked", {{"FeatureName", Name(featureName)}, {"Gametime", GameTime()}});
}
