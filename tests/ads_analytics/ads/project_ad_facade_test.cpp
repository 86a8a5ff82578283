/*
 * Checks how the ad facade turns an adapter's result into a reward or a finished callback, and
 * that sound is muted during an ad and given back afterwards. Each test starts the facade, asks
 * for an ad, and then answers through the fixture's adapter or lets the time run out.
 * Interstitials must also pass the remotely configured switches and limits before one is shown.
 */
#include "ads_analytics/ads/project_ad_facade.h"

#include "ad_fixture.h"
#include "services/sound/sound_volume_handler.h"

class ProjectAdTest : public AdTest {
protected:
    ProjectAdTest() {
        // The facade keeps static state, which could otherwise carry over from one test to the
        // next.
        ProjectAdFacade::ResetStatics();
        SceneObject& object = SceneObject::Create("SoundVolumeHandler");
        volumes = &object.AddComponent<SoundVolumeHandler>();
        volumes->OnStartInitialising();
        // Half volume is neither silent nor full, so a mute written into the settings would show
        // in the check at the end of the reward test.
        volumes->SetMusicVolume(0.5f);
    }
    SoundVolumeHandler* volumes = nullptr;
};

TEST_F(ProjectAdTest, ARewardIsGrantedOnlyForAVideoWatchedToTheEnd) {
    StartFacade();
    struct Case {
        EAdResult answer;
        bool reward;
    };
    for (Case c : {Case{EAdResult::OK_COMPLETED, true}, Case{EAdResult::OK_SKIPPED, false},
                   Case{EAdResult::ERROR_NO_AD, false}, Case{EAdResult::OK_CLICKED, false}}) {
        // Optional, so that a callback that never ran can be told from one that refused the
        // reward.
        std::optional<bool> reward;
        ProjectAdFacade::ShowRewardVideoAd("daily_spin", [&](bool r) { reward = r; });
        EXPECT_TRUE(volumes->_pIsMutedByRequest());
        adapter->Answer(c.answer);
        RunSeconds(0.1);  // the no-ad answer waits for the network check
        ASSERT_TRUE(reward.has_value()) << EnumName(c.answer);
        EXPECT_EQ(*reward, c.reward) << EnumName(c.answer);
        EXPECT_FALSE(volumes->_pIsMutedByRequest());
    }
    // The mute never reached the player's settings.
    float music = 0, sfx = 0;
    volumes->GetVolumeSliderValues(music, sfx);
    EXPECT_FLOAT_EQ(music, 0.5f);
}

TEST_F(ProjectAdTest, AShowThatTimesOutGivesTheSoundBack) {
    settings._fullScreenAdTimeOutSecs = 5;
    StartFacade();
    adapter->honoursErrors = false;
    std::optional<bool> reward;
    ProjectAdFacade::ShowRewardVideoAd("daily_spin", [&](bool r) { reward = r; });
    RunSeconds(5.1);
    // An empty optional does not equal false, so this also proves that the callback ran. Nothing
    // was answered, so the result comes from the five-second limit.
    EXPECT_EQ(reward, false);
    EXPECT_FALSE(volumes->_pIsMutedByRequest());
}

TEST_F(ProjectAdTest, InterstitialsStayOffUntilRemoteConfigurationSwitchesThemOn) {
    using P = ProjectAdFacade::eInterstitialPlacement;
    settings._interstitialSettings._activatedFromStart = true;
    StartFacade();
    bool done = false;
    // A refused show returns false but still runs the callback before returning, so the caller's
    // flow goes on either way.
    EXPECT_FALSE(ProjectAdFacade::TryShowInterstitial(P::POST_GAME_PRE_REWARDS, 0, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(adapter->shows, 0);

    // The second value is the number 1, not a boolean, and does not switch its placement on. A
    // query for combined flags needs both of them on, hence the false below.
    ProjectAdFacade::ApplyConfigData(*Json::Parse(R"({"ADF_IP_PoGaPrRe": true, "ADF_IP_PoGaPoRe": 1})"));
    EXPECT_TRUE(ProjectAdFacade::GetInterstitialPlacementEnabled(P::POST_GAME_PRE_REWARDS));
    EXPECT_FALSE(
        ProjectAdFacade::GetInterstitialPlacementEnabled(P::POST_GAME_PRE_REWARDS | P::POST_GAME_POST_REWARDS));

    ProjectAdFacade::ApplyConfigData(*Json::Parse(R"({"ADF_MNRPBSI": 3})"));
    done = false;
    EXPECT_FALSE(ProjectAdFacade::TryShowInterstitial(P::POST_GAME_PRE_REWARDS, 0, [&] { done = true; }));
    EXPECT_TRUE(done);  // too few rounds played
    // Applying one key leaves the others as they were: the placement switched on above is still on
    // for the next show.
    ProjectAdFacade::ApplyConfigData(*Json::Parse(R"({"ADF_MNRPBSI": 0})"));

    done = false;
    // The second argument is a delay in seconds. The call returns true at once, and the show comes
    // between 0.9 and 1.1 seconds later.
    EXPECT_TRUE(ProjectAdFacade::TryShowInterstitial(P::POST_GAME_PRE_REWARDS, 1, [&] { done = true; }));
    RunSeconds(0.9);
    EXPECT_EQ(adapter->shows, 0);
    RunSeconds(0.2);
    EXPECT_EQ(adapter->shows, 1);
    EXPECT_TRUE(volumes->_pIsMutedByRequest());
    adapter->Answer(EAdResult::OK_COMPLETED);
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(volumes->_pIsMutedByRequest());
}
