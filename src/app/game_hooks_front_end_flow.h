#pragma once
// Gives the front end's lower folders what they need of the features above them: the flow its season screens,
// landing popups, shop and collections pages, quests' pips and the map's side column (`FeatureHooks`), the boards'
// popup its coin burst, rewards popup and reminders question (`LeaderboardHooks`), a chest its preview popup and
// the rewarded video its offer to equip the unlocked item.
namespace FrontEndFlowHooks {

void Install();

}  // namespace FrontEndFlowHooks
