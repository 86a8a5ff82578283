#pragma once
// The player's record of one collection item: whether it is owned and whether it shows its new-item badge; a deck
// also remembers which of its symbols have been matched, and a medal its progress and highest claimed tier. It is
// stored as one compact JSON text under "CI_" + the item kind's save key + "_" + the item's id in the save store's
// global group, holding only what differs from the item's defaults:
//
//     CI_AVATAR_owl      {"ownd":1,"ntfy":1}
//     CI_DECK_ocean      {"so":"fish,crab"}
//     CI_MEDAL_matches   {"ownd":1,"tprog":12,"hcti":0}
//
// A record with nothing to keep deletes its key, so ownership by default is never stored. The profile makes each
// record at its first request (`CreateSaveDataInstance` picks the class for the item's kind) and keeps it for the
// run; a record loads itself then, again after every whole-store load, and writes itself at every whole-store
// save. Setters that change something save at once.
#include "platform/base/json.h"
#include "platform/base/ref.h"

#include <memory>
#include <string>
#include <vector>

class CollectionItem;
struct CollectableDeck;
struct Medal;
struct MedalTier;

class CollectionItemSaveData : public Tracked {
public:
    static constexpr std::string_view KEY_PREFIX = "CI_";

    CollectionItemSaveData(const CollectionItem& item, std::string_view kindSaveKey);
    ~CollectionItemSaveData() override = default;
    CollectionItemSaveData(const CollectionItemSaveData&) = delete;
    CollectionItemSaveData& operator=(const CollectionItemSaveData&) = delete;

    // The record of the item's kind: decks and medals have their own.
    static std::unique_ptr<CollectionItemSaveData> CreateSaveDataInstance(const CollectionItem& item);
    // "AVATAR", "SOCIALEMOJI", ...: the kind's part of the record key.
    static std::string_view KindSaveKey(const CollectionItem& item);

    void Load();
    void Save();

    const std::string& _pSaveDataKey() const { return _saveDataKey; }
    const CollectionItem& _pCollectionItem() const { return *_collectionItem; }
    bool _pIsOwned() const { return __pIsOwned; }
    void _pIsOwned(bool owned);
    bool _pIsNotifying() const { return __pIsNotifying; }
    void _pIsNotifying(bool notifying);
    // Granting tells analytics and the medals, and opens the collections feature.
    void SetOwned(bool owned, bool andSetNotifying);

protected:
    virtual void ReadFromJsonData(const JsonNode& data);
    virtual void WriteToJsonData(JsonNode& data) const;
    // For subclasses: the record loads once they are complete.
    struct Deferred {};
    CollectionItemSaveData(const CollectionItem& item, std::string_view kindSaveKey, Deferred);
    void Start();

private:
    bool __pIsOwned = false;
    bool __pIsNotifying = false;
    const CollectionItem* _collectionItem;
    std::string _saveDataKey;
};

class CollectionItemSaveData_Deck : public CollectionItemSaveData {
public:
    explicit CollectionItemSaveData_Deck(const CollectableDeck& deck);

    int _pNumSymbolsMatched() const { return static_cast<int>(_matchedSymbols.size()); }
    bool _pAllSymbolsMatched() const;
    bool GetSymbolMatched(const std::string& symbolID) const;
    // Adds or removes the symbol and saves, when that changes anything.
    void SetSymbolMatched(const std::string& symbolID, bool matched);

protected:
    void ReadFromJsonData(const JsonNode& data) override;
    void WriteToJsonData(JsonNode& data) const override;

private:
    const CollectableDeck* _deck;
    std::vector<std::string> _matchedSymbols;  // in the order matched
};

// A medal's record also counts its deeds and the tiers claimed; the progress arithmetic is with the medals.
class CollectionItemSaveData_Medal : public CollectionItemSaveData {
public:
    explicit CollectionItemSaveData_Medal(const Medal& medal);

    const Medal& _pMedal() const { return *_medal; }
    int _pTotalProgress() const { return _totalProgress; }
    void _pTotalProgress(int progress) { _totalProgress = progress; }
    // -1: nothing claimed.
    int _pHighestClaimedTierIndex() const { return _highestClaimedTierIndex; }
    void _pHighestClaimedTierIndex(int index) { _highestClaimedTierIndex = index; }

    // The highest tier reached, -1 for none; tiers are indexed from 0.
    int _pCurrentTierIndex() const;
    const MedalTier* _pCurrentTier() const;
    int _pNextTierIndex() const { return _pCurrentTierIndex() + 1; }
    const MedalTier* _pNextTier() const;
    bool _pIsComplete() const;
    int _pNextTarget() const;
    int _pProgressNeededToUpgrade() const;
    const MedalTier* _pNextTierData() const { return _pIsComplete() ? nullptr : _pNextTier(); }
    std::string _pUpgradeMessage() const;
    bool _pCanClaim() const { return _highestClaimedTierIndex < _pCurrentTierIndex(); }
    int _pTierIndexToClaim() const { return _pCanClaim() ? _highestClaimedTierIndex + 1 : -1; }
    const MedalTier* _pTierDataToClaim() const;
    int _pHighestClaimedTier() const { return _highestClaimedTierIndex; }

    // One deed: a tier reached gives the medal, marks it new and may make it the showcase medal.
    void AddProgress();
    // Deeds up to the next tier.
    void ForceUpgrade();
    // Claims the next unclaimed tier's rewards, through the rewards popup when asked and possible.
    void Claim(bool showRewardPopup);

protected:
    void ReadFromJsonData(const JsonNode& data) override;
    void WriteToJsonData(JsonNode& data) const override;

private:
    const Medal* _medal;
    int _totalProgress = 0;
    int _highestClaimedTierIndex = -1;
};
