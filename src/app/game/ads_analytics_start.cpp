#include "app/game/ads_analytics_start.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/adapters/ad_system_mediation_sdk.h"
#include "ads_analytics/ads/adapters/ad_system_no_ads.h"
#include "ads_analytics/ads/adapters/dormant_ad_systems.h"
#include "ads_analytics/ads/adapters/dormant_component_ad_systems.h"
#include "ads_analytics/ads/fake/ad_system_fake_ads.h"
#include "ads_analytics/ads/fake/fake_ads.h"
#include "ads_analytics/ads/house_kit/house_ad_kit.h"
#include "ads_analytics/ads/house_kit/screen_popup_house_ad.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "ads_analytics/analytics/adapters/analytics_system_dormant.h"
#include "ads_analytics/analytics/adapters/analytics_system_facebook_analytics.h"
#include "ads_analytics/analytics/adapters/analytics_system_game_stats_sdk.h"
#include "ads_analytics/analytics/analytics_facade.h"
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "core/singletons/resources.h"
#include "core/startup/initialisation.h"
#include "platform/scene/scene_object.h"

namespace AdsAnalyticsStart {

void StaticInit() {
    AnalyticsFacade::StaticInit();
    AdFacade::StaticInit();
    ProjectAdFacade::Init();
    ProjectAnalyticsFacade::Init();
}

namespace {

// The two adapters that take part, as the main ones, beside the dormant ones that the facade can find by id.
void AddAnalyticsAdapters(SceneObject& analytics, AnalyticsFacade& facade) {
    SceneObject& stats = analytics.AddChild("AnalyticsSystem_GameStatsSdk");
    stats.AddComponent<AnalyticsSystem_GameStatsSdk>()._checkConsentDenied = true;
    SceneObject& appEvents = analytics.AddChild("AnalyticsSystem_FacebookAnalytics");
    appEvents.AddComponent<AnalyticsSystem_FacebookAnalytics>()._manualLogAppEventsEnabled = true;
    facade._mainEventSystems = {Ref<SceneObject>(&stats), Ref<SceneObject>(&appEvents)};

    SceneObject& dormant = analytics.AddChild("DormantAnalyticsSystems");
    dormant.AddComponent<AnalyticsSystem_Adjust>();
    dormant.AddComponent<AnalyticsSystem_Amplitude>();
    dormant.AddComponent<AnalyticsSystem_AppsFlyer>();
    dormant.AddComponent<AnalyticsSystem_DeltaDNA>();
    dormant.AddComponent<AnalyticsSystem_Firebase>();
    dormant.AddComponent<AnalyticsSystem_Flurry>();
    dormant.AddComponent<AnalyticsSystem_GameAnalytics>();
    dormant.AddComponent<AnalyticsSystem_Internal>();
    dormant.AddComponent<AnalyticsSystem_LionKit>();
    dormant.AddComponent<AnalyticsSystem_LionSuite>();
    dormant.AddComponent<AnalyticsSystem_Singular>();
    dormant.AddComponent<AnalyticsSystem_EngineAnalytics>();
}

// The mediation adapter over the house-ad kit as the one main ad system, beside the others the facade can find.
void AddAdAdapters(SceneObject& ads, AdFacade& facade) {
    // The mediation adapter, over the house-ad kit, is the one main system; its card shows as a popup.
    HouseAdKit::SetCardPresenter(&ScreenPopupHouseAd::Present);
    SceneObject& mediation = ads.AddChild("AdSystem_MediationSdk");
    auto& mediationSdk = mediation.AddComponent<AdSystem_MediationSdk>();
    if (auto settings = Resources::Load<AdSystem_MediationSdk::SettingsAsset>("AdSystem_MediationSdkSettings"))
        mediationSdk._settings = settings->_data;
    facade._mainAdSystems = {&mediation};
    // The other systems the facade knows: the one that grants without ads, and the networks the game does not ship,
    // which the facade switches off. The one that would take part but never finish a show is left out.
    ads.AddChild("AdSystem_NoAds").AddComponent<AdSystem_NoAds>();
    ads.AddChild("AdSystem_AppLovin").AddComponent<AdSystem_AppLovin>();
    ads.AddChild("AdSystem_LionSuite").AddComponent<AdSystem_LionSuite>();
    ads.AddChild("AdSystem_Adincube").AddComponent<AdSystem_Adincube>();
    ads.AddChild("AdSystem_FacebookAudienceNetwork").AddComponent<AdSystem_FacebookAudienceNetwork>();
    ads.AddChild("AdSystem_OdeeoPlayOn").AddComponent<AdSystem_OdeeoPlayOn>();
    ads.AddChild("AdSystem_TapDaq").AddComponent<AdSystem_TapDaq>();
    ads.AddChild("AdSystem_Tapjoy").AddComponent<AdSystem_Tapjoy>();
    ads.AddChild("AdSystem_EngineAds").AddComponent<AdSystem_EngineAds>();
    SceneObject& fake = ads.AddChild("AdSystem_FakeAds");
    fake.AddComponent<FakeAds>();
    fake.AddComponent<AdSystem_FakeAds>();
}

}  // namespace

void BuildSteps(SceneObject& startup) {
    SceneObject& ads = startup.AddChild("AdFacade");
    ads.SetActive(false);
    auto& adFacade = ads.AddComponent<AdFacade>();
    ads.AddComponent<InitialisationProxy>()._targetScript = Ref<Component>(&adFacade);
    AddAdAdapters(ads, adFacade);

    SceneObject& analytics = startup.AddChild("AnalyticsFacade");
    analytics.SetActive(false);
    auto& analyticsFacade = analytics.AddComponent<AnalyticsFacade>();
    analytics.AddComponent<InitialisationProxy>()._targetScript = Ref<Component>(&analyticsFacade);
    AddAnalyticsAdapters(analytics, analyticsFacade);

    ads.SetActive(true);
    analytics.SetActive(true);
}

}  // namespace AdsAnalyticsStart
