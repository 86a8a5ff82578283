/*
 * Checks how the adapter base class links the facade to a network that reports by separate
 * notifications. The test network records the ids it is asked to show and reports nothing by
 * itself, so a test calls the notifications in the order it wants to try. The base turns them into
 * one result for the caller, and it also ends the wait for a network that stays silent at the
 * start.
 */
#include "ads_analytics/ads/ad_system_base.h"

#include "ad_fixture.h"

namespace {
// An adapter over a network that reports through the base's notifications when the test says so.
class TestNetworkAdSystem : public AdSystemBase {
public:
    std::string _pAdSystemId() const override { return "TestNetwork"; }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return revenue; }
    bool Initialise(std::function<void()> onComplete) override {
        // The callback is handed to the base, which calls it on OnInitComplete or once the
        // configured wait has run out.
        WaitForInitComplete(std::move(onComplete));
        return true;
    }
    void SetUserAge(int) override {}
    void SetUserConsent(int) override {}
    // Only rewarded videos are supported, which is why the other two controller factories below
    // can return null.
    bool SupportsAdType(EAdType type) const override { return type == EAdType::REWARD_VIDEO; }

    Settings settings;
    AdRevenueEvent revenue;
    std::vector<PlacementId> shownIds;

    using AdSystemBase::OnInitComplete;
    using AdSystemBase::OnRewardVideoAdClosed;
    using AdSystemBase::OnRewardVideoAdCompleted;
    using AdSystemBase::OnRewardVideoAdShown;

protected:
    const Settings& _pSettings() const override { return settings; }
    EAdControllerBinding _pAdControllerBinding() const override { return EAdControllerBinding::PER_TYPE; }
    std::unique_ptr<InterstitialAdController> CreateInterstitalAdController(const PlacementId&) override {
        return nullptr;
    }
    std::unique_ptr<BannerAdController> CreateBannerAdController(const PlacementId&) override { return nullptr; }
    std::unique_ptr<RewardVideoAdController> CreateRewardVideoAdController(const PlacementId&) override {
        auto controller = std::make_unique<RewardVideoAdController>();
        controller->_pAdReady = [](const PlacementId&) { return true; };
        // The id arrives as the facade knows it and is translated here, so daily_spin is recorded
        // as rv_main.
        controller->_pShowAd = [this](const PlacementId& id) { shownIds.push_back(ValidatePlacementId(id)); };
        return controller;
    }
};
}  // namespace

class AdSystemBaseTest : public AdTest {
protected:
    // Follows StartFacade with a different component. The fixture's own adapter pointer stays null
    // here, so the Show helper cannot be used with this network.
    TestNetworkAdSystem& StartWithNetwork(float initWait) {
        AdFacade::Settings authored = settings;
        Resources::Register("AdFacadeSettings", [authored] {
            auto asset = std::make_shared<AdFacade::SettingsAsset>();
            asset->_data = authored;
            return asset;
        });
        SceneObject& root = SceneObject::Create("AdFacade");
        root.SetActive(false);
        facade = &root.AddComponent<AdFacade>();
        SceneObject& child = root.AddChild("TestNetwork");
        auto& network = child.AddComponent<TestNetworkAdSystem>();
        network.settings._initWaitTimeSecs = initWait;
        network.settings._placementIdMap = {{"daily_spin", "rv_main"}};
        facade->_mainAdSystems = {&child};
        root.SetActive(true);
        facade->OnStartInitialising();
        return network;
    }
    AdFacade* facade = nullptr;
};

TEST_F(AdSystemBaseTest, ANetworkThatNeverFinishesStartingIsReleasedAfterItsWait) {
    StartWithNetwork(3);
    // 2.9 s is inside the 3 s wait and 3.1 s is past it. The start then counts as finished
    // although the network never reported.
    RunSeconds(2.9);
    EXPECT_EQ(facade->_pInitialisationState(), InitialisationState::INITIALISING);
    RunSeconds(0.2);
    EXPECT_EQ(facade->_pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(AdSystemBaseTest, ARewardedVideoGoesFromTheFacadeToTheNetworkAndBack) {
    TestNetworkAdSystem& network = StartWithNetwork(10);
    // Reported well before the 10 s wait is over, so it is this call and not the time-out that
    // finishes the start.
    network.OnInitComplete();
    ASSERT_TRUE(facade->_pIsInitialized());
    for (bool completed : {true, false}) {
        std::vector<EAdResult> results;
        AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { results.push_back(r); });
        network.OnRewardVideoAdShown();
        // The close comes before the completion on purpose. The base must not settle on a skip at
        // once, but leave time until the next frame for the completion to arrive; without one, the
        // same close becomes OK_SKIPPED.
        network.OnRewardVideoAdClosed();
        if (completed) network.OnRewardVideoAdCompleted();
        Frames(1);
        EXPECT_EQ(results, std::vector<EAdResult>{completed ? EAdResult::OK_COMPLETED : EAdResult::OK_SKIPPED});
        EXPECT_FALSE(AdFacade::_pIsShowingFullScreenAd());
    }
    // The network is asked for its own id of the placement.
    EXPECT_EQ(network.shownIds, (std::vector<PlacementId>{"rv_main", "rv_main"}));
    // A placement that the map does not list has no network id.
    EXPECT_EQ(network.ValidatePlacementId("unknown"), std::nullopt);
}
