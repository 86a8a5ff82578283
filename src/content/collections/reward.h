#pragma once
// What rewards are made of. A `Reward` is a named list of lines (`RewardItem`): coins, keys, power-ups, tickets,
// a specific collection item or random ones drawn from a placement. The reward pipeline expands lines into concrete
// `RewardDisplay` entries, keeps them pending and grants them. Medal tiers and deck completions carry their own
// lines (`CollectionItemRewardDefinition`). A `RewardCode` is a code the player types to receive a reward.
#include "content/collections/collection_enums.h"
#include "content/collections/reward_placement.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/json.h"

#include <string>
#include <vector>

class CollectionItem;
struct PowerUp;

// One concrete reward: what, which item, how many, from where, in which chest.
class RewardDisplay {
public:
    RewardDisplay() = default;
    RewardDisplay(eRewardSource source, const CollectionItem& item, std::string chestId);
    RewardDisplay(eRewardSource source, eRewardType type, std::string itemId, int count, std::string chestId);
    RewardDisplay(eRewardSource source, const PowerUp& powerUp, int count, std::string chestId);

    eRewardType _pRewardType() const { return _rewardType; }
    void _pRewardType(eRewardType value) { _rewardType = value; }
    const std::string& _pCollectionItemID() const { return _collectionItemID; }
    void _pCollectionItemID(std::string value) { _collectionItemID = std::move(value); }
    int _pCount() const { return _count; }
    void _pCount(int value) { _count = value; }
    eRewardSource _pRewardSource() const { return _rewardSource; }
    void _pRewardSource(eRewardSource value) { _rewardSource = value; }
    const std::string& _pChestID() const { return _chestID; }
    void _pChestID(std::string value) { _chestID = std::move(value); }

    // The entry's one-line name for the player.
    std::string GetDisplayName() const;
    // For developer logs.
    std::string ToString() const;

    bool operator==(const RewardDisplay&) const = default;

private:
    eRewardType _rewardType = eRewardType::INVALID;
    std::string _collectionItemID;
    int _count = 0;
    eRewardSource _rewardSource = eRewardSource::INVALID;
    std::string _chestID;
};

class RewardItem {
public:
    struct NumToAward {
        int _min = 1;
        int _max = 1;
        bool _isRange = false;
        // A uniform draw in [_min, _max] when a range, else _min; every call draws anew.
        int GetAmount() const;
        static void Describe(TypeBuilder<NumToAward>& type);
    };

    eRewardType _reward = eRewardType::COINS;
    std::string _collectionItemID;
    NumToAward _numToAward;
    int _coinsValue = 10;
    RewardPlacement _rewardPlacement;

    static void Describe(TypeBuilder<RewardItem>& type);

    eRewardType _pReward() const { return _reward; }
    const std::string& _pCollectionItemID() const { return _collectionItemID; }
    int _pCoinsValue() const { return _coinsValue; }
    RewardPlacement _pRewardPlacement() const { return _rewardPlacement; }
    int GetAmount() const { return _numToAward.GetAmount(); }

    bool _pShowCollectionItemID() const;
    bool _pShowNumToAward() const;
    bool _pShowCoinsValue() const;
    bool _pShowRewardPlacement() const;

    // Applies one served line; true when a field changed. `prefix` names the line in messages.
    bool Configure(const std::string& prefix, const JsonPtr& data);
};

class Reward {
public:
    std::string _id;
    std::vector<RewardItem> _rewardItems;
    std::string _chestId;

    static void Describe(TypeBuilder<Reward>& type);

    const std::string& _pID() const { return _id; }
    const std::vector<RewardItem>& _pRewardItems() const { return _rewardItems; }
    const std::string& _pChestID() const { return _chestId; }
    bool MatchesSearch(std::string_view search) const;

    const RewardItem* GetFirstRewardItemOfType(eRewardType type) const;
    // The reward's lines expanded with its chest id; with `includeAny` the random kinds stay placeholders.
    std::vector<RewardDisplay> GetRewardDisplays(eRewardSource source, bool includeAny) const;
    void Configure(const std::string& id);
    void SetRewardItemsCount(size_t count);
    bool ConfigureRewardItem(size_t index, const JsonPtr& data);
    // Logs the id and every entry of an expansion, for the developer pages.
    void ListRewardDisplays() const;
};

class RewardData {
public:
    std::vector<Reward> _rewards;
    static void Describe(TypeBuilder<RewardData>& type);

    const std::vector<Reward>& _pRewards() const { return _rewards; }
    const Reward* GetReward(const std::string& id, bool logErrorIfNotFound) const;
    // The served "RewardItems" section: lines by reward id, new rewards for ids the table lacks. True when
    // anything changed.
    bool ConfigureRewardItems(const JsonPtr& section);
    // Registers the developer page "REWARDS", a button for each reward that grants it.
    void AddDebugMenu() const;
};

class RewardCode {
public:
    std::string _code;
    std::string _rewardID;
    std::string _validFromDate;  // empty: always
    std::string _expiryDate;     // empty: never
    std::string _userID;         // empty: everyone

    static void Describe(TypeBuilder<RewardCode>& type);

    const std::string& _pCode() const { return _code; }
    const std::string& _pRewardID() const { return _rewardID; }
    const std::string& _pUserID() const { return _userID; }
    DateTime _pValidFromDate() const;
    DateTime _pExpiryDate() const;
    bool _pIsExpired() const;
    bool _pIsValidYet() const;
    bool _pIsValidForCurrentUser() const;
    bool _pIsDataValid() const { return !_code.empty() && !_rewardID.empty(); }
};

// One reward line of a medal tier or of a deck's completion.
class CollectionItemRewardDefinition {
public:
    QUIBBO_NESTED_ENUM(eType, int, SPECIFIC_COLLECTION_ITEM = 0, RANDOM_COLLECTION_ITEM_RARITY = 1,
                       RANDOM_COLLECTION_ITEM_TYPE = 10, COINS = 2, KEYS = 3, TICKETS = 4, POWERUPS = 5)

    eType _type = eType::SPECIFIC_COLLECTION_ITEM;
    eCollectionType _itemType = eCollectionType::AVATAR;
    // The item of a SPECIFIC_COLLECTION_ITEM line, by kind and id.
    eCollectionType _collectionItemType = eCollectionType::AVATAR;
    std::string _collectionItem;
    eRarity _rarity = eRarity::COMMON;
    int _count = 1;
    int _fallbackCoinsValue = 10;
    std::string _chestID;

    static void Describe(TypeBuilder<CollectionItemRewardDefinition>& type);

    eType _pType() const { return _type; }
    const CollectionItem* _pItem() const;
    // Adds this line's entries to the list with the merge rule.
    void GetRewardDisplays(std::vector<RewardDisplay>& output, eRewardSource source) const;
    void GetWarnings(std::vector<std::string>& warnings, const std::string& prefix) const;
};

namespace RedeemCodes {

// Judges a code the player typed. A good code is recorded as redeemed and its reward made pending under
// REDEEMED_CODE, and the answer is empty: the reward popup of that source shows next. Otherwise the answer is the
// text key of the message to show. Typed codes are never logged.
std::string Redeem(const std::string& typed);

}  // namespace RedeemCodes
