#pragma once
// Routes the game's deeds to the medals that count them. At its creation it indexes the configured medals by their
// criteria; each event then adds one deed to every medal of its criteria that passes the event's filter, in
// collection order:
//
//     MedalsProgressManager::OnDailySpin();
//     MedalsProgressManager::OnSymbolMatchMade(isFastMatch);
//
// One component on an object kept across scene loads holds the index, for its game only; medals added to the
// content later are not counted. Tournament placings have no event, so such medals never progress.
#include "content/collections/collection_enums.h"
#include "content/config/game_enums.h"
#include "platform/scene/component.h"

#include <map>
#include <vector>

class CollectionItem;
struct Medal;
struct MedalCriteria;

class MedalsProgressManager : public Component {
public:
    static constexpr std::string_view LOG_TAG = "[MedalsProgressManager] ";

    // The medal's progress steps are raised one at a time until they pass the level's pass index.
    static void OnBossDefeated(eBoss boss, int mapPass);
    static void OnCollectionItemUnlocked(const CollectionItem& item);
    static void OnDailyQuestCompleted();
    static void OnVaultChestOpened();
    static void OnDailySpin();
    static void OnDailyPuzzle();
    static void OnStarItemPurchased();
    static void OnOnlineGamePlayed(eGameRules rules);
    static void OnFriendAdded();
    static void OnFriendGamePlayed();
    static void OnDeckCompleted();
    // Every match counts with false; a fast match is reported a second time with true.
    static void OnSymbolMatchMade(bool isFastMatch);
    static void AddDebugMenu() {}

    // Indexes the configured medals; the component does this when it is created.
    static void BuildIndex();

protected:
    void OnCreate() override;

private:
    static std::map<eMedalCriteria, std::vector<const Medal*>>& _medalsWithCriteria();
    template <typename Filter>
    static void AddProgress(eMedalCriteria criteria, Filter filter);
};

// The text that says what a medal's criteria ask for `count` deeds.
std::string GetCriteriaMessage(const MedalCriteria& criteria, int count);
