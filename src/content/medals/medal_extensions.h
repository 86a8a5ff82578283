#pragma once
// A medal's progress, reached from the medal through its record: none, 0, -1 or false without a medal record.
//
//     if (CollectionItemSaveData_Medal_Extensions::CanClaim(medal)) ShowClaimButton();
#include <string>

class CollectionItemSaveData_Medal;
struct Medal;

namespace CollectionItemSaveData_Medal_Extensions {

CollectionItemSaveData_Medal* GetSaveData(const Medal& medal);
void AddProgress(const Medal& medal);
void ForceUpgrade(const Medal& medal);
void Claim(const Medal& medal, bool showRewardPopup);
int TotalProgress(const Medal& medal);
bool IsComplete(const Medal& medal);
bool CanClaim(const Medal& medal);
int ProgressNeededToUpgrade(const Medal& medal);
std::string GetUpgradeMessage(const Medal& medal);
int CurrentTier(const Medal& medal);
int NextTier(const Medal& medal);
int NextTarget(const Medal& medal);
int HighestClaimedTier(const Medal& medal);

}  // namespace CollectionItemSaveData_Medal_Extensions

// The first medal in collection order whose next tier can be claimed, or none.
const Medal* GetNextClaimableMedal();
