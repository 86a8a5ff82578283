/*
 * Runs the facade, the mediation adapter and the house-ad kit together, from a request down to the
 * kit and back to the caller. Start copies both sets of settings, so a test changes them first.
 * Loading and showing then take virtual time: a test runs the clock to let a load finish, shows
 * the ad, and runs it again to reach the end. Some tests also look directly into the kit, to see
 * what the adapter passed on or to raise reports that the adapter must translate.
 */
#include "ads_analytics/ads/adapters/ad_system_mediation_sdk.h"

#include "ad_fixture.h"
#include "ads_analytics/ads/house_kit/house_ad_kit.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "services/identity/user_tracking_facade.h"

#include <string>
#include <vector>

namespace {
// Looks for a fragment, so a test need not know the rest of the logged line.
bool Has(const std::vector<std::string>& lines, std::string_view text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

// The facade over the mediation adapter and the house-ad kit, with nothing drawn: the kit runs its ads by time.
class MediationTest : public AdTest {
protected:
    MediationTest() {
        ProjectAdFacade::ResetStatics();
        // The presenter is static and may be left over from another test; null lets the ads run
        // without a card.
        HouseAdKit::SetCardPresenter(nullptr);
        sdkSettings._initWaitTimeSecs = 4;
        sdkSettings._adTypes = {EAdType::REWARD_VIDEO, EAdType::INTERSTITIAL, EAdType::BANNER};
        // The limit is inclusive: a player of 12 is a child, one of 13 is not.
        sdkSettings._maxChildAge = 12;
    }

    AdSystem_MediationSdk& Start() {
        AdFacade::Settings authored = settings;
        Resources::Register("AdFacadeSettings", [authored] {
            auto asset = std::make_shared<AdFacade::SettingsAsset>();
            asset->_data = authored;
            return asset;
        });
        SceneObject& root = SceneObject::Create("AdFacade");
        root.SetActive(false);
        facade = &root.AddComponent<AdFacade>();
        SceneObject& child = root.AddChild("AdSystem_MediationSdk");
        sdk = &child.AddComponent<AdSystem_MediationSdk>();
        // Set while the root is inactive and before the start, because the app key and the ad
        // types are taken from these settings during the start.
        sdk->_settings = sdkSettings;
        facade->_mainAdSystems = {&child};
        root.SetActive(true);
        facade->OnStartInitialising();
        return *sdk;
    }

    // The kit's reports, in the order they came.
    void Record(HouseAdKit& kit) {
        // Builds one small recorder for each event name. The reward report carries an argument, so
        // it needs a handler of its own below.
        auto note = [this](const char* name) { return [this, name] { events.push_back(name); }; };
        kit._OnRewardedVideoOpened.Subscribe(note("opened"));
        kit._OnRewardedVideoStarted.Subscribe(note("started"));
        kit._OnRewardedVideoEnded.Subscribe(note("ended"));
        kit._OnRewardedVideoRewarded.Subscribe([this](const std::string&) { events.push_back("rewarded"); });
        kit._OnRewardedVideoClosed.Subscribe(note("closed"));
    }

    AdSystem_MediationSdk::Settings sdkSettings;
    AdFacade* facade = nullptr;
    AdSystem_MediationSdk* sdk = nullptr;
    std::vector<std::string> events;
};

TEST_F(MediationTest, ARewardedVideoPaysOnceWhenWatchedAndNothingWhenSkipped) {
    Start();
    // Gives the kit time to start and to load its first video, which happens without a request.
    RunSeconds(1);
    ASSERT_TRUE(facade->_pIsInitialized());
    ASSERT_TRUE(AdFacade::IsPlacementReady("daily_spin"));
    HouseAdKit& kit = HouseAdKit::Agent();
    Record(kit);

    int rewards = 0, answers = 0;
    // The bool adds 1 or 0 to the rewards, while the answers count each call. Keeping both apart
    // tells a missing answer from an answer without a reward.
    ProjectAdFacade::ShowRewardVideoAd("daily_spin", [&](bool reward) { rewards += reward, ++answers; });
    // Stops 0.2 s before the end, where the ad must still be running; the next 0.5 s goes 0.3 s
    // past it.
    RunSeconds(HouseAdKit::AD_LENGTH_SECS - 0.2);
    EXPECT_TRUE(kit._pIsShowingRewardedVideo());
    EXPECT_EQ(answers, 0);
    RunSeconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "started", "ended", "rewarded", "closed"}));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(rewards, 1);

    // The next video loads by itself; a skip midway pays nothing and still answers once.
    RunSeconds(1);
    ASSERT_TRUE(AdFacade::IsPlacementReady("daily_spin"));
    // The recorder stays subscribed, so the first video's events have to go before the second is
    // compared.
    events.clear();
    ProjectAdFacade::ShowRewardVideoAd("daily_spin", [&](bool reward) { rewards += reward, ++answers; });
    RunSeconds(2);
    kit.Skip();
    RunSeconds(0.5);
    // A skip closes the video without an end or a reward, in contrast to the five events of the
    // watched one.
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "started", "closed"}));
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(rewards, 1);
    // Leaves time for a stray second answer to show up.
    RunSeconds(10);
    EXPECT_EQ(answers, 2);
}

TEST_F(MediationTest, AnInterstitialRunsItsLengthAndEndsCompleted) {
    Start();
    RunSeconds(1);
    std::vector<EAdResult> results;
    // The interstitial is requested explicitly and then given a second to load.
    AdFacade::PreparePlacement("post_game_pre_rewards");
    RunSeconds(1);
    AdFacade::ShowPlacement("post_game_pre_rewards", [&](EAdResult r) { results.push_back(r); });
    RunSeconds(1);
    EXPECT_TRUE(AdFacade::_pIsShowingFullScreenAd());
    // One second of the ad has already run, so the clock stops about a second after its end.
    RunSeconds(HouseAdKit::AD_LENGTH_SECS);
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::OK_COMPLETED});
    EXPECT_FALSE(AdFacade::_pIsShowingFullScreenAd());
}

TEST_F(MediationTest, AVideoThatCannotBeShownReportsAnErrorAndNoReward) {
    sdkSettings._manualLoadRvs = true;
    Start();
    RunSeconds(1);
    // Nothing was loaded in manual mode: the facade is told at once, or the kit fails the show; never a hang.
    std::optional<bool> reward;
    ProjectAdFacade::ShowRewardVideoAd("daily_spin", [&](bool r) { reward = r; });
    RunSeconds(2);
    ASSERT_TRUE(reward.has_value());
    EXPECT_FALSE(*reward);
    // A card that cannot be put on screen fails the show as well, and the video stays loaded.
    HouseAdKit::SetCardPresenter([] { return false; });
    // In manual mode a video is loaded only on request, so this call is what makes it available.
    AdFacade::PreparePlacement("daily_spin");
    RunSeconds(1);
    ASSERT_TRUE(HouseAdKit::Agent().IsRewardedVideoAvailable());
    std::vector<EAdResult> results;
    AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { results.push_back(r); });
    RunSeconds(0.5);
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::ERROR_UNKNOWN});
    EXPECT_TRUE(HouseAdKit::Agent().IsRewardedVideoAvailable());
    // Puts the static presenter back for tests that do not use this fixture's constructor.
    HouseAdKit::SetCardPresenter(nullptr);
}

TEST_F(MediationTest, InitialisesEachListedTypeInOrderAndSkipsTheOthers) {
    // The unexpected type stands in the middle, so the start has to get past it and still finish.
    sdkSettings._adTypes = {EAdType::REWARD_VIDEO, EAdType::OFFERWALL, EAdType::INTERSTITIAL};
    Start();
    // The error is already logged when Start returns, before any time has run.
    EXPECT_TRUE(Has(log.errors, "Unexpected ad type: OFFERWALL"));
    EXPECT_TRUE(sdk->SupportsAdType(EAdType::REWARD_VIDEO));
    // The two refusals differ: BANNER is not listed, while OFFERWALL is listed but not accepted.
    EXPECT_FALSE(sdk->SupportsAdType(EAdType::BANNER));
    EXPECT_FALSE(sdk->SupportsAdType(EAdType::OFFERWALL));
    RunSeconds(1);
    EXPECT_TRUE(facade->_pIsInitialized());
    EXPECT_TRUE(HouseAdKit::Agent()._pIsInitialised());
}

TEST_F(MediationTest, ChildFlagsAndTheChildAppKeyFollowTheAge) {
    sdkSettings._isEnableChildAppKeys = true;
    sdkSettings._appKeyAndroid = "adult-key";
    sdkSettings._appKeyAndroid_Child = "child-key";
    sdkSettings._extraChildFlags = {"extra_a", "extra_b"};
    // The child key is expected below although both keys are set, because an unknown age is
    // treated as a child's for the key.
    AdSystem_MediationSdk& adapter = Start();
    // No age yet: a child for the app key, and no flag sent.
    EXPECT_EQ(HouseAdKit::Agent()._pAppKey(), "child-key");
    EXPECT_TRUE(HouseAdKit::Agent()._pMetaData().empty());
    adapter.SetUserAge(12);
    using Flags = std::vector<std::pair<std::string, std::string>>;
    // Three fixed flags come first, then the extra ones in the order of the settings.
    EXPECT_EQ(HouseAdKit::Agent()._pMetaData(), (Flags{{"is_deviceid_optout", "true"},
                                                       {"is_child_directed", "true"},
                                                       {"Google_Family_Self_Certified_SDKS", "true"},
                                                       {"extra_a", "true"},
                                                       {"extra_b", "true"}}));
    adapter.SetUserAge(13);
    // Entries 0 and 4 are the first fixed flag and the last extra one. Both change to false in
    // place, so a later age overrides the earlier flags.
    EXPECT_EQ(HouseAdKit::Agent()._pMetaData()[0].second, "false");
    EXPECT_EQ(HouseAdKit::Agent()._pMetaData()[4].second, "false");
    // Asked of the adapter, which works the key out from the current age; the kit's own key was
    // read before an age was known.
    EXPECT_EQ(adapter._pAppKey(), "adult-key");

    // Only given consent is sent as true. The denial comes last, so it also has to undo the
    // consent sent just before it.
    for (auto [state, sent] : {std::pair{UserTrackingFacade::EUserConsentState::NOT_DETERMINED, false},
                               std::pair{UserTrackingFacade::EUserConsentState::CONSENT_GIVEN, true},
                               std::pair{UserTrackingFacade::EUserConsentState::CONSENT_DENIED, false}}) {
        adapter.SetUserConsent(EnumInt(state));
        EXPECT_EQ(HouseAdKit::Agent()._pConsent(), sent) << EnumName(state);
    }
}

TEST_F(MediationTest, TheBannerLoadsOnceAndIsDisplayedAgainAfterAHide) {
    settings._adPlacements.push_back({"menu_banner", EAdType::BANNER, false});
    AdSystem_MediationSdk& adapter = Start();
    RunSeconds(1);
    std::vector<EAdResult> results;
    AdFacade::ShowPlacement("menu_banner", [&](EAdResult r) { results.push_back(r); });
    // Three states: empty while the load is under way, then true once it has succeeded.
    EXPECT_EQ(adapter._pIsBannerLoaded(), std::nullopt);
    RunSeconds(1);
    EXPECT_EQ(adapter._pIsBannerLoaded(), true);
    EXPECT_TRUE(HouseAdKit::Agent()._pIsBannerShowing());
    AdFacade::HideBanner("menu_banner");
    EXPECT_FALSE(HouseAdKit::Agent()._pIsBannerShowing());
    AdFacade::ShowPlacement("menu_banner", [&](EAdResult r) { results.push_back(r); });
    // No time has run since the second request, so the banner comes back from the loaded state and
    // not from a new load.
    EXPECT_TRUE(HouseAdKit::Agent()._pIsBannerShowing());
    EXPECT_EQ(adapter._pIsBannerLoaded(), true);
}

TEST_F(MediationTest, ImpressionsReportNoRevenueAndTheirAdType) {
    AdSystem_MediationSdk& adapter = Start();
    RunSeconds(1);
    std::vector<std::pair<EAdType, bool>> reports;
    adapter._pOnAdRevenue().Subscribe(
        [&](std::string platform, std::string currency, std::optional<double> value, AdRevenueExtraData extra) {
            EXPECT_EQ(platform, AdSystem_MediationSdk::AD_SYSTEM_ID);
            EXPECT_EQ(currency, "USD");
            reports.emplace_back(extra._adType, value.has_value());
        });
    HouseAdKit::ImpressionData unknown;
    // A unit name that the adapter does not map to an ad type; the report must still arrive, with
    // the type NULL_.
    unknown.adUnit = "offerwall";
    HouseAdKit::Agent()._OnImpressionDataReady.Raise(unknown);
    // Called on the kit directly, past the facade. The impression is reported during the call, as
    // no time runs before the check.
    HouseAdKit::Agent().ShowRewardedVideo(std::nullopt);
    EXPECT_EQ(reports,
              (std::vector<std::pair<EAdType, bool>>{{EAdType::NULL_, false}, {EAdType::REWARD_VIDEO, false}}));
}
