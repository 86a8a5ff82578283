#pragma once
// The factory of reward visuals: the visual of a reward's kind, built from its template under a parent and
// configured with the reward's count or item. The shared UI data hands rewards to it:
//
//     RewardBase* visual = RewardVisuals::Make(uiData, reward, panel, true, true);
class RewardBase;
class RewardDisplay;
class SceneObject;
class UIData;

namespace RewardVisuals {

// The visual from the UI data's template for the reward's kind; none, with an error logged, for a kind of reward
// that has no visual.
RewardBase* Make(const UIData& data, const RewardDisplay& reward, SceneObject& parent, bool showItemName,
                 bool showRarity);

}  // namespace RewardVisuals
