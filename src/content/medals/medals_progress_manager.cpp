/*
 * Turns each game event into a lookup in a map from criteria to medals, followed by a step on the
 * save record of each medal that matches. BuildIndex fills the map, so an event that comes before
 * it counts for nothing. Except for boss defeats, which may add several steps at once, events go
 * through the AddProgress template with a filter. The map holds plain pointers into the configured
 * content, which must outlive it. The search for a claimable medal does not use the map but walks
 * the collection itself.
 */
#include "content/medals/medals_progress_manager.h"

#include "content/collections/collectable_deck.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/collection_item_save_data.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

std::map<eMedalCriteria, std::vector<const Medal*>>& MedalsProgressManager::_medalsWithCriteria() {
    // It points into the content one game published, so each game indexes its own.
    static RunLocal<std::map<eMedalCriteria, std::vector<const Medal*>>> medals;
    return medals.Get();
}

void MedalsProgressManager::OnCreate() {
    Scenes::KeepAcrossScenes(Object());
    BuildIndex();
}

void MedalsProgressManager::BuildIndex() {
    auto& index = _medalsWithCriteria();
    // Emptied first so that a second build does not list a medal twice, which would make one deed
    // count double.
    index.clear();
    // Naming the key is enough to create its empty list, so each criteria has an entry even when
    // no medal uses it or no content is published.
    for (eMedalCriteria criteria : EnumValues<eMedalCriteria>()) index[criteria];
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections) return;
    // The loop variable must stay a reference, because its address is what the index keeps.
    for (const Medal& medal : collections->_pMedals()->_pItems())
        index[medal._pMedalCriteria()._type].push_back(&medal);
}

template <typename Filter>
void MedalsProgressManager::AddProgress(eMedalCriteria criteria, Filter filter) {
    auto& index = _medalsWithCriteria();
    // Looks up with find, which adds no entry, so an index that was never built stays empty.
    auto found = index.find(criteria);
    if (found == index.end()) return;
    for (const Medal* medal : found->second)
        if (filter(*medal)) CollectionItemSaveData_Medal_Extensions::AddProgress(*medal);
}

namespace {

constexpr auto kAll = [](const Medal&) { return true; };

}  // namespace

// Raises the record until its total is one more than the pass index. With mapPass 2 and a total of
// 0, the loop steps at 0, 1 and 2 and stops at 3. Beating the same boss again on pass 2 or a lower
// one then adds nothing.
void MedalsProgressManager::OnBossDefeated(eBoss boss, int mapPass) {
    auto& index = _medalsWithCriteria();
    for (const Medal* medal : index[eMedalCriteria::DEFEAT_BOSS]) {
        if (medal->_pMedalCriteria()._boss != boss) continue;
        auto* record = CollectionItemSaveData_Medal_Extensions::GetSaveData(*medal);
        // One step at a time, so that each tier passed on the way is reached as it would be by single wins; a
        // complete medal stops counting.
        while (record && record->_pTotalProgress() <= mapPass && !record->_pIsComplete()) record->AddProgress();
    }
}

void MedalsProgressManager::OnCollectionItemUnlocked(const CollectionItem& item) {
    // The filter holds the item by reference, which is sound because AddProgress runs it before
    // returning and does not keep it.
    AddProgress(eMedalCriteria::UNLOCK_COLLECTION_ITEMS, [&](const Medal& medal) {
        return medal._pMedalCriteria()._collectionItemType == item._pCollectionType();
    });
}

void MedalsProgressManager::OnDailyQuestCompleted() {
    AddProgress(eMedalCriteria::COMPLETE_DAILY_QUESTS, kAll);
}
void MedalsProgressManager::OnVaultChestOpened() {
    AddProgress(eMedalCriteria::OPEN_VAULT_CHESTS, kAll);
}
void MedalsProgressManager::OnDailySpin() {
    AddProgress(eMedalCriteria::DO_DAILY_SPINS, kAll);
}
void MedalsProgressManager::OnDailyPuzzle() {
    AddProgress(eMedalCriteria::PLAY_DAILY_PUZZLE, kAll);
}
void MedalsProgressManager::OnStarItemPurchased() {
    AddProgress(eMedalCriteria::MAKE_STAR_SHOP_PURCHASES, kAll);
}

void MedalsProgressManager::OnOnlineGamePlayed(eGameRules rules) {
    AddProgress(eMedalCriteria::PLAY_ONLINE_GAME_MODE,
                [&](const Medal& medal) { return medal._pMedalCriteria()._gameRules == rules; });
}

void MedalsProgressManager::OnFriendAdded() {
    AddProgress(eMedalCriteria::ADD_FRIENDS, kAll);
}
void MedalsProgressManager::OnFriendGamePlayed() {
    AddProgress(eMedalCriteria::PLAY_AGAINST_FRIENDS, kAll);
}
void MedalsProgressManager::OnDeckCompleted() {
    AddProgress(eMedalCriteria::COMPLETE_DECKS, kAll);
}

// One call feeds one criteria alone: true does not count as an ordinary match as well.
void MedalsProgressManager::OnSymbolMatchMade(bool isFastMatch) {
    AddProgress(isFastMatch ? eMedalCriteria::MAKE_FAST_MATCHES : eMedalCriteria::MAKE_MATCHES, kAll);
}

// Answers the first claimable medal in collection order, or null when there is none or no content.
// The pointer leads into the content, so the caller does not own it.
const Medal* GetNextClaimableMedal() {
    const CollectionDatas* collections = GameData::_pCollections();
    if (!collections) return nullptr;
    for (const Medal& medal : collections->_pMedals()->_pItems())
        if (CollectionItemSaveData_Medal_Extensions::CanClaim(medal)) return &medal;
    return nullptr;
}
