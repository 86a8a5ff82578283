// The progress arithmetic of a medal's record: tiers reached, the deed that reaches one, and the claim.
#include "content/collections/collectable_deck.h"
#include "content/collections/reward_manager.h"
#include "content/medals/medal_extensions.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/collection_item_save_data.h"
#include "content/profile/content_hooks.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/log.h"
#include "services/localisation/project_localisation_facade.h"

// The list is a member that each call rebuilds, so the returned reference shows only the latest
// call's rewards. A caller that needs them longer must copy them.
const std::vector<RewardDisplay>& MedalTier::GetRewardDisplays() const {
    // Without the clear, a second call would hand out the tier's rewards twice, as the loop below
    // adds to whatever the list holds.
    _rewardDisplayList.clear();
    for (const CollectionItemRewardDefinition& reward : _rewards)
        reward.GetRewardDisplays(_rewardDisplayList, eRewardSource::MEDAL);
    return _rewardDisplayList;
}

// Scans from the last tier down and stops at the first whose target is met, which relies on
// targets that rise with the index. With targets 5, 20 and 50 and a progress of 23, tier 2 fails
// (50 > 23) and tier 1 answers. A progress of 4 meets none and gives -1.
int CollectionItemSaveData_Medal::_pCurrentTierIndex() const {
    const auto& tiers = _medal->_pTiers();
    for (int i = static_cast<int>(tiers.size()) - 1; i >= 0; --i)
        if (tiers[static_cast<size_t>(i)]._targetCount <= _totalProgress) return i;
    return -1;
}

namespace {

// Turns an index outside the list into null, so the -1 of a medal without a reached tier can be
// passed straight in.
const MedalTier* TierAt(const Medal& medal, int index) {
    const auto& tiers = medal._pTiers();
    return index >= 0 && index < static_cast<int>(tiers.size()) ? &tiers[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

const MedalTier* CollectionItemSaveData_Medal::_pCurrentTier() const {
    return TierAt(*_medal, _pCurrentTierIndex());
}
const MedalTier* CollectionItemSaveData_Medal::_pNextTier() const {
    return TierAt(*_medal, _pNextTierIndex());
}

// A medal without tiers counts as complete: its current index is -1 and so is its size less one.
// AddProgress therefore never moves such a medal.
bool CollectionItemSaveData_Medal::_pIsComplete() const {
    return _pCurrentTierIndex() >= static_cast<int>(_medal->_pTiers().size()) - 1;
}

int CollectionItemSaveData_Medal::_pNextTarget() const {
    const MedalTier* next = _pNextTierData();
    return next ? next->_targetCount : 0;
}

// Completion is tested first because _pNextTarget answers 0 when there is no next tier, and 0 less
// the progress would be negative.
int CollectionItemSaveData_Medal::_pProgressNeededToUpgrade() const {
    return _pIsComplete() ? 0 : _pNextTarget() - _totalProgress;
}

std::string CollectionItemSaveData_Medal::_pUpgradeMessage() const {
    const MedalTier* next = _pNextTierData();
    return next ? next->_pCriteriaMessage() : std::string();
}

// Claims go up one tier at a time from the lowest unclaimed one. With tier 0 claimed and tier 2
// reached, this answers tier 1, and tier 2 only after that claim.
const MedalTier* CollectionItemSaveData_Medal::_pTierDataToClaim() const {
    return _pCanClaim() ? TierAt(*_medal, _highestClaimedTierIndex + 1) : nullptr;
}

void CollectionItemSaveData_Medal::AddProgress() {
    if (_pIsComplete()) return;
    // The index is taken before the step so that the comparison after it tells whether this very
    // step reached a tier. With a target of 20, the step from 19 to 20 does and the step from 20
    // to 21 does not.
    int before = _pCurrentTierIndex();
    ++_totalProgress;
    if (_pCurrentTierIndex() > before) {
        if (!_pIsOwned()) CollectionItemSaveData_Extensions::SetOwned(*_medal, true, true);
        // Only an empty showcase is filled, so a medal the player already shows is not replaced by
        // a later upgrade.
        if (ControllerPlayerProfile::_pPlayerShowcaseMedalID().empty())
            ControllerPlayerProfile::_pPlayerShowcaseMedalID(_medal->_pId());
        if (!_pIsNotifying()) _pIsNotifying(true);
        ContentHooks::Report(&ContentHooks::onMedalUpgraded, _medal->_pId(),
                             static_cast<eMedalTier>(_pCurrentTierIndex()));
    }
    // Stands outside the tier branch because a step that reaches no tier must be stored too.
    Save();
}

void CollectionItemSaveData_Medal::ForceUpgrade() {
    if (_pIsComplete()) return;
    // The step count is fixed before the first step, so the loop ends on the next tier and does
    // not run on to the one after it. From 17 with a target of 20 it makes 3 steps, each with the
    // full effects and the save of an ordinary deed.
    for (int steps = _pProgressNeededToUpgrade(); steps > 0; --steps) AddProgress();
}

void CollectionItemSaveData_Medal::Claim(bool showRewardPopup) {
    // Also refuses a medal with no tier reached, where both indices are -1. Past this check there
    // is at least one reached tier left to claim.
    if (_highestClaimedTierIndex >= _pCurrentTierIndex()) {
        Log::Error("Can't claim - have already claimed up to the current tier");
        return;
    }
    if (_pIsNotifying()) _pIsNotifying(false);
    RewardManager::InitRewards();
    RewardManager::AddRewards(_pTierDataToClaim()->GetRewardDisplays(), true);
    const MedalTier* tier = _pTierDataToClaim();
    const ContentHooks& hooks = ContentHooks::Get();
    bool shown = false;
    // The popup needs the caller's wish, an installed hook, a cached reward and a tier to name; if
    // one of them is lacking, the rewards are flushed below without it.
    if (showRewardPopup && hooks.showRewards && RewardManager::_pNumCachedRewards() > 0 && tier) {
        // The popup reveals the tier's rewards and grants them as the player collects them.
        const std::string title = ProjectLocalisationFacade::GetLocalisedText(
                                      _highestClaimedTierIndex < 0 ? "MedalUnlocked" : "MedalUpgraded") +
                                  "<size=30%>\n\n<size=75%><color=white>" + _medal->_pName() +
                                  "<size=30%>\n\n<size=50%><color=yellow>" + tier->_pCriteriaMessage();
        shown = hooks.showRewards(eRewardSource::MEDAL, title, tier);
    }
    // Reached with shown false also when the hook itself answers false, so the rewards are still
    // paid out when the popup did not open.
    if (!shown) RewardManager::FlushRewards(eRewardSource::MEDAL);
    // Must follow the steps above: the tier to claim and the title are both worked out from the
    // old index. The report below needs the new one, which is the tier just claimed.
    ++_highestClaimedTierIndex;
    ContentHooks::Report(&ContentHooks::onMedalClaimed, _medal->_pId(),
                         static_cast<eMedalTier>(_highestClaimedTierIndex));
    Save();
}

namespace CollectionItemSaveData_Medal_Extensions {

// The pointer form of dynamic_cast gives null when the profile's record is of another type. The
// functions below then do nothing or answer a neutral value.
CollectionItemSaveData_Medal* GetSaveData(const Medal& medal) {
    return dynamic_cast<CollectionItemSaveData_Medal*>(&ControllerPlayerProfile::GetCollectionItemSaveData(medal));
}
void AddProgress(const Medal& medal) {
    if (auto* record = GetSaveData(medal)) record->AddProgress();
}
void ForceUpgrade(const Medal& medal) {
    if (auto* record = GetSaveData(medal)) record->ForceUpgrade();
}
void Claim(const Medal& medal, bool showRewardPopup) {
    if (auto* record = GetSaveData(medal)) record->Claim(showRewardPopup);
}
int TotalProgress(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pTotalProgress() : 0;
}
bool IsComplete(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record && record->_pIsComplete();
}
bool CanClaim(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record && record->_pCanClaim();
}
int ProgressNeededToUpgrade(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pProgressNeededToUpgrade() : 0;
}
std::string GetUpgradeMessage(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pUpgradeMessage() : std::string();
}
// The -1 for a missing record is the same answer as for a medal whose first tier is not reached
// yet, so callers cannot tell the two apart.
int CurrentTier(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pCurrentTierIndex() : -1;
}
int NextTier(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pNextTierIndex() : -1;
}
int NextTarget(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pNextTarget() : 0;
}
int HighestClaimedTier(const Medal& medal) {
    auto* record = GetSaveData(medal);
    return record ? record->_pHighestClaimedTier() : -1;
}

}  // namespace CollectionItemSaveData_Medal_Extensions
