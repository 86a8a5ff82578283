#include "app/game/ads_analytics_start.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "ads_analytics/analytics/analytics_facade.h"
#include "core/startup/initialisation.h"
#include "platform/scene/scene_object.h"

namespace AdsAnalyticsStart {

void StaticInit() {
    AnalyticsFacade::StaticInit();
    AdFacade::StaticInit();
    ProjectAdFacade::Init();
}

void BuildSteps(SceneObject& startup) {
    SceneObject& ads = startup.AddChild("AdFacade");
    ads.SetActive(false);
    auto& adFacade = ads.AddComponent<AdFacade>();
    ads.AddComponent<InitialisationProxy>()._targetScript = Ref<Component>(&adFacade);
    // PENDING: MediationAdSystem (the house-ad adapter joins here as the one main system)

    SceneObject& analytics = startup.AddChild("AnalyticsFacade");
    analytics.SetActive(false);
    auto& analyticsFacade = analytics.AddComponent<AnalyticsFacade>();
    analytics.AddComponent<InitialisationProxy>()._targetScript = Ref<Component>(&analyticsFacade);

    ads.SetActive(true);
    analytics.SetActive(true);
}

}  // namespace AdsAnalyticsStart
