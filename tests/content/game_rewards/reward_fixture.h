/*
 * Sets up and takes down the shared state the reward tests run on. The constructor builds a
 * catalogue of three avatars and one effect, publishes it, and points both RewardManager and
 * CollectionItem at one fake profile. Tests then add rewards to the published table, parse and
 * flush them, and read the result from the profile's counters or from the stored string.
 */
#pragma once
// A published configuration with a few collection items and rewards, save data in memory, and a profile that
// records what the pipeline grants, for the reward tests.
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "storage/storage_fixture.h"

#include <map>
#include <set>

// One object plays both roles, so an item the pipeline grants is seen as owned by the very next
// IsOwned call.
class FakeProfile : public IRewardProfile, public ICollectionItemRecords {
public:
    int coins = 0, keys = 0, spins = 0;
    bool fullGame = false;
    std::map<std::string, int> powerUps;
    std::set<std::string> owned;

    void AddCoins(int count) override { coins += count; }
    void AddKeys(int count) override { keys += count; }
    void IncreasePowerUpCount(const std::string& id, int count) override { powerUps[id] += count; }
    bool FullGameUnlocked() const override { return fullGame; }
    void UnlockFullGame() override { fullGame = true; }
    void AddDailySpinExtraSpins(int count) override { spins += count; }
    void InitialiseTamsisDailyCoins() override {}

    bool IsOwned(const CollectionItem& item) const override { return owned.count(item._id) > 0; }
    // Ownership is keyed by _id alone, so test items need ids that differ across kinds too.
    void SetOwned(const CollectionItem& item, bool isOwned, bool) override {
        if (isOwned)
            owned.insert(item._id);
        else
            owned.erase(item._id);
    }
    bool IsNotifying(const CollectionItem&) const override { return false; }
    void ResetProgress(const CollectionItem& item) override { owned.erase(item._id); }
    bool IsSelected(const CollectionItem&) const override { return false; }
    void SetSelected(const CollectionItem&, bool) override {}
};

class RewardTest : public StoreTest {
protected:
    RewardTest() {
        StartSaveData();
        auto data = std::make_shared<GameData>();
        for (const char* id : {"AV_A", "AV_B", "AV_C"}) {
            Avatar avatar;
            avatar._id = id;
            avatar._rewardPlacements = {RewardPlacement(eRewardPlacement::GENERIC_REWARD_DROP)};
            data->_collections._avatarData._items.push_back(avatar);
        }
        SocialFx effect;
        effect._id = "FX_SPARK";
        effect._rewardPlacements = {RewardPlacement(eRewardPlacement::TREASURE_VAULT)};
        data->_collections._fxData._items.push_back(effect);
        // The item lists are filled before OnLoaded runs and the data is published.
        data->_collections.OnLoaded();
        GameData::Publish(data);
        RewardManager::ResetForNewRun();
        RewardManager::SetProfile(&profile);
        CollectionItem::SetRecords(&profile);
    }
    // The profile member is still alive while this body runs, so the two raw pointers to it are
    // taken back here, before it goes.
    ~RewardTest() override {
        RewardManager::SetProfile(nullptr);
        CollectionItem::SetRecords(nullptr);
        RewardManager::ResetForNewRun();
        GameData::Publish(nullptr);
    }

    // Adds a reward to the published table.
    static void AddReward(const std::string& id, std::vector<RewardItem> items, std::string chest = "") {
        Reward reward;
        reward._id = id;
        reward._rewardItems = std::move(items);
        reward._chestId = std::move(chest);
        // Equal ids are not looked for, so a test that reuses an id clears the table first.
        GameData::_pInstance()->_rewardData._rewards.push_back(reward);
    }
    static RewardItem Line(eRewardType type, int amount, std::string itemId = "", int coinsValue = 10) {
        RewardItem item;
        item._reward = type;
        // Equal bounds make the amount exact: Line(COINS, 100) awards 100, with no random spread.
        item._numToAward._min = amount;
        item._numToAward._max = amount;
        item._collectionItemID = std::move(itemId);
        item._coinsValue = coinsValue;
        return item;
    }
    static std::string Stored() {
        auto value = SaveDataFacade::GetString(std::string(RewardManager::SAVEKEY_CACHEDREWARDS), std::nullopt);
        return value ? *value : "<none>";
    }

    FakeProfile profile;
};
