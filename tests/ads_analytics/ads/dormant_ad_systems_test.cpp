/*
 * Checks the ad systems that show no real ads: the no-ads system, which completes shows at once,
 * and the dormant networks, which mostly stay switched off. One test runs them under a facade to
 * see which is chosen. The others call the adapters directly, since the facade would not use them,
 * and check their start, consent, data options and refusals.
 */
#include "ads_analytics/ads/adapters/dormant_ad_systems.h"
#include "ads_analytics/ads/adapters/ad_system_no_ads.h"
#include "ads_analytics/ads/adapters/dormant_component_ad_systems.h"

#include "ad_fixture.h"
#include "services/identity/user_tracking_facade.h"

class DormantAdTest : public AdTest {};

TEST_F(DormantAdTest, WithOnlyTheNoAdsSystemEveryShowCompletesBeforeItReturns) {
    AdFacade::Settings authored = settings;
    Resources::Register("AdFacadeSettings", [authored] {
        auto asset = std::make_shared<AdFacade::SettingsAsset>();
        asset->_data = authored;
        return asset;
    });
    SceneObject& root = SceneObject::Create("AdFacade");
    root.SetActive(false);
    auto& facade = root.AddComponent<AdFacade>();
    SceneObject& noAds = root.AddChild("NoAds");
    noAds.AddComponent<AdSystem_NoAds>();
    // Dormant networks beside it are switched off and never chosen.
    SceneObject& tapdaq = root.AddChild("TapDaq");
    tapdaq.AddComponent<AdSystem_TapDaq>();
    SceneObject& tapjoy = root.AddChild("Tapjoy");
    tapjoy.AddComponent<AdSystem_Tapjoy>();
    // All three are offered to the facade. It leaves out those that do not want to be active and
    // deactivates their objects.
    facade._mainAdSystems = {&noAds, &tapdaq, &tapjoy};
    root.SetActive(true);
    facade.OnStartInitialising();
    // Gives the start two frames to finish. The show further down gets none, so its result must
    // come during the call.
    Frames(2);
    ASSERT_TRUE(facade._pIsInitialized());
    EXPECT_FALSE(tapdaq.IsActiveSelf());
    EXPECT_FALSE(tapjoy.IsActiveSelf());
    EXPECT_TRUE(AdFacade::IsPlacementReady("daily_spin"));
    std::vector<EAdResult> results;
    AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::OK_COMPLETED});
}

TEST_F(DormantAdTest, TheDormantNetworksAnswerAsTheirRowsSay) {
    struct Case {
        // Held by pointer because the classes differ. These instances belong to no scene object,
        // so only calls that work without one are made on them.
        std::unique_ptr<IAdSystem> system;
        std::string id;
        bool wantActive;
    };
    Case cases[] = {{std::make_unique<AdSystem_AppLovin>(), "AppLovin", false},
                    {std::make_unique<AdSystem_LionSuite>(), "LionSuite", false},
                    {std::make_unique<AdSystem_Adincube>(), "AdinCube", false},
                    {std::make_unique<AdSystem_Homa>(), "Homa", true},
                    {std::make_unique<AdSystem_TapDaq>(), "TapDaq", false},
                    {std::make_unique<AdSystem_EngineAds>(), "EngineAds", false},
                    {std::make_unique<AdSystem_FacebookAudienceNetwork>(), "FacebookAudienceNetwork", false},
                    {std::make_unique<AdSystem_OdeeoPlayOn>(), "OdeeoPlayOn", false},
                    {std::make_unique<AdSystem_Tapjoy>(), "Tapjoy", false}};
    for (Case& c : cases) {
        EXPECT_EQ(c.system->_pAdSystemId(), c.id);
        EXPECT_EQ(c.system->_pWantActive(), c.wantActive) << c.id;
        // Only the one that takes part claims ad types; its network never answers, so it is not in the scene.
        EXPECT_EQ(c.system->SupportsAdType(EAdType::REWARD_VIDEO), c.id == "Homa") << c.id;
    }
    int completed = 0;
    // The two calls together complete once: a refused start returns false, while the accepted one
    // calls back before it returns.
    EXPECT_FALSE(AdSystem_LionSuite().Initialise([&] { ++completed; }));
    EXPECT_TRUE(AdSystem_Tapjoy().Initialise([&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    // The offer wall fails every show before the call returns.
    std::vector<EAdResult> results;
    AdSystem_Tapjoy tapjoy;
    EXPECT_FALSE(tapjoy.ShowAd("wall", [&](EAdResult r) { results.push_back(r); }));
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::ERROR_UNKNOWN});

    AdSystem_AppLovin appLovin;
    // Both entries are banners and the iOS one comes first, so a lookup by type alone would find
    // the wrong one. The tests run as Android, hence the second id.
    appLovin._settings._adUnits = {{ETargetPlatform::IOS, EAdType::BANNER, "ios-banner"},
                                   {ETargetPlatform::ANDROID, EAdType::BANNER, "android-banner"}};
    EXPECT_EQ(appLovin.FindAdUnitId(EAdType::BANNER), "android-banner");
    EXPECT_EQ(appLovin.FindAdUnitId(EAdType::INTERSTITIAL), std::nullopt);
}

TEST_F(DormantAdTest, TheConsentIsRecordedOnceThePlayerHasAnswered) {
    SceneObject& object = SceneObject::Create("Adincube");
    auto& adincube = object.AddComponent<AdSystem_Adincube>();
    const AdPlacementDefinition video{"daily_spin", EAdType::REWARD_VIDEO, false};
    // The consent state is shared between tests, so an answer left by an earlier one would spoil
    // the first check.
    UserTrackingFacade::ResetUserConsent();
    adincube.SetUserConsent(EnumInt(UserTrackingFacade::EUserConsentState::NOT_DETERMINED));
    adincube.PreparePlacement(video);
    EXPECT_FALSE(adincube._pHasAskedUserConsent());
    // The answer goes to the tracking service and not to the adapter, which picks it up at the
    // next PreparePlacement. A denial counts as an answer too.
    UserTrackingFacade::SetUserConsentDenied();
    adincube.PreparePlacement(video);
    EXPECT_TRUE(adincube._pHasAskedUserConsent());
}

TEST_F(DormantAdTest, TheAudienceNetworkLimitsDataUsageAndStartsOnlyByTimeOut) {
    SceneObject& object = SceneObject::Create("Fan");
    auto& fan = object.AddComponent<AdSystem_FacebookAudienceNetwork>();
    // The options are put together in Initialise, so these fields have to be set before it.
    fan._enableLimitedDataUsage = true;
    fan._lduGeolocate = true;
    fan._initTimeoutSecs = 2;
    int completed = 0;
    EXPECT_TRUE(fan.Initialise([&] { ++completed; }));
    // With geolocation on, country and state are both 0; the second object below leaves it off and
    // gets -1 for both.
    EXPECT_EQ(fan._pDataProcessingOptions().ToString(), "DataProcessingOptions: LDU\ncountry: 0\nstate: 0");
    // No age has been set yet, and the audience counts as mixed until one says otherwise; the age
    // of 13 further down turns it off.
    EXPECT_TRUE(fan._pMixedAudience());
    // 1.9 s is inside the 2 s time-out and 2.1 s is past it. The further 3 s show that the
    // callback is not repeated.
    RunSeconds(1.9);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.2);
    EXPECT_EQ(completed, 1);
    RunSeconds(3);
    EXPECT_EQ(completed, 1);
    // The time-out releases whoever waits for the start but does not claim that the network is
    // ready.
    EXPECT_FALSE(fan._pIsInitialized());

    auto& other = SceneObject::Create("Fan2").AddComponent<AdSystem_FacebookAudienceNetwork>();
    other._enableLimitedDataUsage = true;
    // An empty callback is accepted here.
    other.Initialise({});
    EXPECT_EQ(other._pDataProcessingOptions().ToString(), "DataProcessingOptions: LDU\ncountry: -1\nstate: -1");
    other.SetUserAge(13);
    EXPECT_FALSE(other._pMixedAudience());
}

TEST_F(DormantAdTest, TheRewardedBannerRefusesAPlacementItsMapDoesNotList) {
    auto& odeeo = SceneObject::Create("Odeeo").AddComponent<AdSystem_OdeeoPlayOn>();
    // Only menu_banner is listed, so the request for daily_spin has no id to translate to.
    odeeo._placementIdMap = {{"menu_banner", "odeeo_1"}};
    std::vector<EAdResult> results;
    odeeo.ShowPlacement({"daily_spin", EAdType::REWARD_BANNER, false}, [&](EAdResult r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::ERROR_PLACEMENT_ID});
    // The refused request leaves no placement id behind, and it is logged exactly once.
    EXPECT_EQ(odeeo._pBannerAdPlacementID(), std::nullopt);
    EXPECT_EQ(log.errors.size(), 1u);
}
