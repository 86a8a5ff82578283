#pragma once
// The factory of reward visuals: the visual of a reward's kind, built from its template under a parent and
// configured with the reward's count or item. The shared UI data hands rewards to it:
//
//     RewardBase* visual = RewardVisuals::Make(reward, panel, true, true);
class RewardBase;
class RewardDisplay;
class SceneObject;

namespace RewardVisuals {

// None, with an error logged, for a kind of reward that has no visual.
RewardBase* Make(const RewardDisplay& reward, SceneObject& parent, bool showItemName, bool showRarity);

}  // namespace RewardVisuals
