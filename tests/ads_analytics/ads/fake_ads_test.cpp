/*
 * Drives the fake ad kit through its adapter, from preparing a placement to the result callback,
 * with frames stepped by hand. The fixture puts both components on one scene object, and a helper
 * presses the full-screen overlay until it closes. Results are read from the adapter's callback
 * and state from the fake, so the tests also show that the two agree. An ad has to be prepared,
 * and about a second has to pass, before a show can start.
 */
#include "ads_analytics/ads/fake/fake_ads.h"

#include "ad_fixture.h"
#include "ads_analytics/ads/fake/ad_system_fake_ads.h"

#include <string>
#include <vector>

class FakeAdsTest : public AdTest {
protected:
    FakeAdsTest() {
        SceneObject& object = SceneObject::Create("FakeAds");
        // Both components are added while the object is inactive, so neither goes active before
        // the other is in place.
        object.SetActive(false);
        fake = &object.AddComponent<FakeAds>();
        adapter = &object.AddComponent<AdSystem_FakeAds>();
        object.SetActive(true);
        Frames(1);
    }
    // Presses the overlay until it closes, noting the captions on the way.
    void PressThrough() {
        // A normal countdown closes in about 120 frames; the cap of 400 only ends the loop if the
        // overlay never closes.
        for (int frame = 0; frame < 400 && fake->_pIsShowingFullScreenAdGUI(); ++frame) {
            // Read before the press, so the last caption kept is the one on which the ad closed.
            captions.push_back(fake->_pFullScreenAdGUICaption());
            fake->OnFullScreenAdGUIPressed();
            Frames(1);
        }
    }
    FakeAds* fake = nullptr;
    AdSystem_FakeAds* adapter = nullptr;
    std::vector<std::string> captions;
};

TEST_F(FakeAdsTest, AnInterstitialCountsDownTwoSecondsBeforeAPressClosesIt) {
    const AdPlacementDefinition placement{"post_game_pre_rewards", EAdType::INTERSTITIAL, false};
    EXPECT_FALSE(adapter->_pWantActive());
    EXPECT_FALSE(adapter->SupportsAdType(EAdType::REWARD_VIDEO));
    adapter->PreparePlacement(placement);
    // Preparing takes one second: still busy at 0.9, ready at 1.1.
    RunSeconds(0.9);
    EXPECT_EQ(fake->_pInterstitialState(), EAdState::PREPARING);
    RunSeconds(0.2);
    EXPECT_EQ(adapter->GetAdState(placement), EAdState::READY);
    std::vector<EAdResult> results;
    adapter->ShowPlacement(placement, [&](EAdResult r) { results.push_back(r); });
    Frames(1);
    EXPECT_TRUE(fake->_pInterstitialShowing());
    PressThrough();
    // Three for about half a second, two for a second, one for about half a second, then the caption alone.
    auto seen = [&](const std::string& caption) { return std::count(captions.begin(), captions.end(), caption); };
    // One caption is kept per frame, so the counts are durations: 30 + 60 + 30 frames make the two
    // seconds at 60 frames a second. The tolerance covers a change of caption falling a frame
    // early or late.
    EXPECT_NEAR(seen("interstitial: 3"), 30, 2);
    EXPECT_NEAR(seen("interstitial: 2"), 60, 2);
    EXPECT_NEAR(seen("interstitial: 1"), 30, 2);
    EXPECT_EQ(captions.back(), "interstitial");
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::OK_COMPLETED});
    // Still ready for another show, with no new prepare.
    EXPECT_TRUE(fake->_pInterstitialReady());
}

TEST_F(FakeAdsTest, ARewardedVideoEndsRewardedAndAShowThatCannotStartReportsItsError) {
    const AdPlacementDefinition video{"daily_spin", EAdType::REWARD_VIDEO, false};
    const AdPlacementDefinition other{"post_game_pre_rewards", EAdType::INTERSTITIAL, false};
    std::vector<EAdResult> results;
    // Not prepared: the show cannot start and says so.
    adapter->ShowPlacement(video, [&](EAdResult r) { results.push_back(r); });
    Frames(2);
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::ERROR_NO_AD});
    adapter->PreparePlacement(video);
    adapter->PreparePlacement(other);
    RunSeconds(1.1);
    adapter->ShowPlacement(video, [&](EAdResult r) { results.push_back(r); });
    Frames(1);
    // A second full-screen ad while the first is up is refused with an error and stays ready.
    adapter->ShowPlacement(other, [&](EAdResult r) { results.push_back(r); });
    Frames(2);
    // The last result belongs to the refused interstitial, as the video is still up and has not
    // answered yet.
    EXPECT_EQ(results.back(), EAdResult::ERROR_NO_AD);
    EXPECT_TRUE(fake->_pInterstitialReady());
    PressThrough();
    Frames(2);
    EXPECT_EQ(results.back(), EAdResult::OK_COMPLETED);
    // Three shows give three results, so no callback ran twice.
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(FakeAdsTest, TheBannerSitsAtItsEdgeAndReportsEachPress) {
    fake->_bannerPos = FakeAds::EBannerPos::TOP;
    // The banner is 400 by 80 and centred: (600 - 400) / 2 gives x = 100, and at the bottom 1000 -
    // 80 gives y = 920.
    Rect top = fake->BannerRect(600, 1000);
    EXPECT_FLOAT_EQ(top.height, 80);
    EXPECT_FLOAT_EQ(top.width, 400);
    EXPECT_FLOAT_EQ(top.y, 0);
    EXPECT_FLOAT_EQ(top.x, 100);
    fake->_bannerPos = FakeAds::EBannerPos::BOTTOM;
    EXPECT_FLOAT_EQ(fake->BannerRect(600, 1000).y, 920);

    int shown = 0, clicks = 0;
    fake->ShowBanner([&] { ++shown; }, [&] { ++clicks; });
    EXPECT_EQ(shown, 0);  // not ready yet
    fake->PrepareBanner({});
    RunSeconds(1.1);
    fake->ShowBanner([&] { ++shown; }, [&] { ++clicks; });
    fake->OnBannerPressed();
    fake->OnBannerPressed();
    fake->HideBanner();
    fake->OnBannerPressed();
    // The banner can be shown again after hiding without a new prepare.
    fake->ShowBanner([&] { ++shown; }, [&] { ++clicks; });
    fake->OnBannerPressed();
    EXPECT_EQ(shown, 2);
    // Two presses before hiding and one after the second show; the press on the hidden banner is
    // not reported.
    EXPECT_EQ(clicks, 3);
}
