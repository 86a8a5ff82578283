#pragma once
// The ad and analytics facades as steps of the start-up graph, with their adapters as children of their objects.
class SceneObject;

namespace AdsAnalyticsStart {

// Once, when the app loads: the analytics queue's app-open and app-close hooks and the game's ad layer.
void StaticInit();
// Adds both facades under the start-up graph's object.
void BuildSteps(SceneObject& startup);

}  // namespace AdsAnalyticsStart
