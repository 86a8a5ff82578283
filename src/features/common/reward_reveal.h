#pragma once
// How a daily feature hands its prize to the player once the reward pipeline holds it as pending: the rewards
// popup of that source reveals it and grants it when the player collects there. Every daily feature reveals its
// prizes through here, so that they all behave alike.
//
//     RewardManager::InitRewards();
//     RewardManager::ParseRewards("DAILY_QUEST_EASY", eRewardSource::DAILY_QUEST_EASY);
//     RewardReveal::Show(eRewardSource::DAILY_QUEST_EASY);
#include "content/collections/collection_enums.h"

#include <string>

namespace RewardReveal {

// Reveals and grants the source's pending rewards; `chestBox` reveals them from a chest.
void Show(eRewardSource source, const std::string& titleOverride = {}, bool chestBox = false);
// Whether the rewards popup shows now.
bool IsShowing();
// Whether the source has anything pending.
bool HasPending(eRewardSource source);

}  // namespace RewardReveal
