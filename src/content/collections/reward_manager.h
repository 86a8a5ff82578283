#pragma once
// The reward pipeline. A feature that gives something starts a batch (`InitRewards`), expands a reward into
// pending entries (`ParseRewards`, or `AddRewards` with entries it built), lets the reward popup of that source show
// `GetCachedRewards` and grants them with `FlushRewards`. The pending list is saved the moment it grows and shrinks
// only when rewards are granted, so rewards won just before the app closes are handed over next time.
//
// The pending list is read from the save data the first time anything needs it, so an early save of the store can
// never replace stored rewards with an empty list.
//
// Stored form under "RM_CACHEDREWARDS": one record an entry, newest first, joined by "#"; a record is the type
// number, the item id, the count, the source number and the chest id, joined by ",". Ids never hold either
// separator: content and served configuration that would give one are refused when applied.
#include "content/collections/reward.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CollectionItem;

// What the pipeline grants into: the player's profile.
class IRewardProfile {
public:
    virtual ~IRewardProfile() = default;
    virtual void AddCoins(int count) = 0;
    virtual void AddKeys(int count) = 0;
    virtual void IncreasePowerUpCount(const std::string& powerUpId, int count) = 0;
    virtual bool FullGameUnlocked() const = 0;
    virtual void UnlockFullGame() = 0;
    virtual void AddDailySpinExtraSpins(int count) = 0;
    virtual void InitialiseTamsisDailyCoins() = 0;
};

class RewardManager {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "[RewardManager] ";
    static constexpr std::string_view SAVEKEY_CACHEDREWARDS = "RM_CACHEDREWARDS";

    // What flushed rewards go to: the player's profile, unless another receiver is set (none restores it).
    static void SetProfile(IRewardProfile* profile);
    static IRewardProfile& PlayerProfile();

    static void InitRewards();
    static void ParseRewards(const std::string& rewardId, eRewardSource source);
    static void AddRewards(const std::vector<RewardDisplay>& rewards, bool save);
    static void AddReward(const RewardDisplay& reward, bool save);
    // The merge rule: an entry of the same type, item and source takes the count; otherwise the new one goes first.
    static void AddRewardToList(const RewardDisplay& reward, std::vector<RewardDisplay>& list);

    static std::vector<RewardDisplay>& GetRewardDisplaysForRewardItems(const std::vector<RewardItem>& items,
                                                                       eRewardSource source,
                                                                       std::vector<RewardDisplay>& output,
                                                                       bool includeAny, const std::string& chestId);
    static std::vector<RewardDisplay>& GetRewardDisplaysForRewardItem(const RewardItem* item, eRewardSource source,
                                                                      std::vector<RewardDisplay>& output,
                                                                      bool includeAny, const std::string& chestId);
    static RewardDisplay GetRandomPowerUpReward(eRewardSource source, const std::string& chestId);
    static void AddCollectionItemRewards(const RewardItem& item, eRewardSource source,
                                         std::vector<RewardDisplay>& output, const std::string& chestId,
                                         const std::vector<eCollectionType>* types);
    // A random unowned item of the placement that is not pending already, nor among `alsoExcluded`.
    static std::optional<RewardDisplay> GetRandomCollectionItemReward(
        eRewardSource source, const RewardPlacement& placement, const std::vector<eCollectionType>* types,
        const std::string& chestId, const std::vector<RewardDisplay>* alsoExcluded = nullptr);
    static const RewardDisplay* GetCachedRewardThatGivesCollectionItem(const CollectionItem& item);

    // The pending entries of a source (INVALID for all), oldest first.
    static std::vector<RewardDisplay> GetCachedRewards(eRewardSource source);
    // The sources pending, oldest first; none when nothing is.
    static std::optional<std::vector<eRewardSource>> GetCachedRewardSources();
    static int _pNumCachedRewards();
    static const std::vector<RewardDisplay>* _pCachedRewards();

    static void SaveRewards();
    static void LoadRewards();
    static void FlushRewards(eRewardSource source);
    static int GetNumTicketsInReward(const std::string& rewardId);

    static eRewardType CollectionType2RewardType(eCollectionType type);
    static eRewardType PowerUpID2RewardType(const std::string& powerUpId);
    // The stored form of entries, and back; a part that does not parse is skipped and logged.
    static std::string ToStoredForm(const std::vector<RewardDisplay>& rewards);
    static std::vector<RewardDisplay> FromStoredForm(const std::string& stored);

    // Forgets the pending list, as a new run starts with none.
    static void ResetForNewRun();

private:
    // The pending list, read from the save data on first use.
    static std::vector<RewardDisplay>& Pending();
};
