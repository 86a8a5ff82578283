/*
 * Steps the main flow through its transitions and looks at it between frames: which screen is
 * current, what the history holds, which layers stay up and whose callbacks run. A transition runs
 * an OUT and an IN stage, in an order set by the incoming screen, and a new request may arrive in
 * either. Frame counts are picked from the tween lengths so that a check lands inside the wanted
 * stage or safely after it.
 */
#include "screen_fixture.h"

#include "platform/animation/clip.h"
#include "platform/scene/time.h"
#include "ui/screens/screen_animations.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST_F(ScreensTest, OutThenInChangesTheCurrentScreenOnlyWhenComplete) {
    auto& home = MakeScreen("Home", 0, 3);
    auto& map = MakeScreen("Map", 2, 0);
    Main().ShowScreen(&home, false, true);
    EXPECT_EQ(Main()._pCurrentScreen(), &home);
    EXPECT_TRUE(Main()._pScreenHistory().empty());  // an empty flow only shows

    int changed = 0;
    Main()._pOnScreenChanged.Subscribe(home, [&] { ++changed; });
    bool done = false;
    log.clear();
    Main().ShowScreen(&map, false, true, [&] { done = true; });
    EXPECT_TRUE(Main()._pIsTransitioningOut());
    EXPECT_EQ(Main()._pCurrentScreen(), &home);  // the OUT stage stands for the outgoing screen
    EXPECT_FALSE(map._pIsShowing());
    // Four frames cover Home's three-frame exit but leave Map's two-frame entry unfinished: Map is
    // showing, yet the request is not done until the next three frames have run.
    Frames(4);
    EXPECT_TRUE(map._pIsShowing());
    EXPECT_FALSE(home._pIsShowing());
    EXPECT_FALSE(done);
    Frames(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Main()._pCurrentScreen(), &map);
    // The outgoing screen joins the history, and the change is announced once for the whole
    // transition.
    ASSERT_EQ(Main()._pScreenHistory().size(), 1u);
    EXPECT_EQ(Main()._pScreenHistory()[0].Get(), &home);
    EXPECT_EQ(log, (Strings{"Home exit", "Home exited", "Map show", "Map shown"}));

    // Going back takes Home off the history and does not add Map, so the history ends up empty.
    Main().ShowPreviousScreen();
    Frames(4);
    EXPECT_EQ(Main()._pCurrentScreen(), &home);
    EXPECT_TRUE(Main()._pScreenHistory().empty());
}

// The clips move on in the frame's pass of tweens, after the screens' own updates: an outgoing screen whose exit
// clip ends in that pass completes its exit in the same frame, and the incoming screen shows in it, to be laid out
// and drawn in it, not on the frame after.
TEST_F(ScreensTest, AnExitClipThatEndsInAFrameShowsTheNextScreenInThatFrame) {
    // Clips do not move by themselves here, so the test adds the pass that advances them, in the
    // tween phase of the frame.
    engine.AddHook(FramePhase::Tweens, "clips", [] { ClipPlayer::UpdateAll(Time::Delta(), Time::UnscaledDelta()); });
    auto& splash = MakeScreen("Splash");
    auto& player = splash.Object().AddComponent<ClipPlayer>();
    player.AddClip(Clip{.name = "Exit", .length = 0.1f});
    splash.Object().AddComponent<ScreenAnimations>()._exitScreenAnimID = "Exit";
    auto& home = MakeScreen("Home");
    Main().ShowScreen(&splash, false, true);
    Main().ShowScreen(&home, false, true);
    ASSERT_TRUE(player.IsPlaying("Exit"));
    int frames = 0;
    // The limit of 60 makes a clip that does not end fail the test instead of hanging it.
    while (player.IsPlaying() && frames < 60) {
        EXPECT_FALSE(home._pIsShowing());
        Frames(1);
        ++frames;
    }
    // 0.1 s is six frames at 60 a second. No further frame runs before the checks below, so Home
    // must have been shown within the sixth.
    EXPECT_EQ(frames, 6);
    EXPECT_FALSE(splash._pIsShowing());
    EXPECT_TRUE(home._pIsShowing());
    EXPECT_EQ(Main()._pCurrentScreen(), &home);
}

TEST_F(ScreensTest, InThenOutShowsOverTheOldScreenAndSoftCompletionReleasesTheExitEarly) {
    auto& home = MakeScreen("Home");
    auto& shop = MakeScreen("Shop", 2, 0);
    // A second, non-blocking in-tween that runs longer.
    auto& slow = shop.Object().AddChild("Slow").AddComponent<FrameTweener>();
    slow.inFrames = 6, slow.inBlocking = false;
    // This flag on the incoming screen turns the order round: it comes in over the old one, which
    // leaves afterwards.
    shop._pIsShowPreviousScreenWhileTweeningIn(true);
    Main().ShowScreen(&home, false, true);
    log.clear();
    Main().ShowScreen(&shop, false, true);
    EXPECT_TRUE(home._pIsShowing());
    // In this order the incoming screen is current from the start of the transition, unlike
    // out-then-in, where the old one stays current until the end.
    EXPECT_EQ(Main()._pCurrentScreen(), &shop);
    // After four frames the two-frame blocking tween is over and the six-frame one is not. Five
    // more bring the total to nine, past both.
    Frames(4);
    // The blocking tween has ended: the soft show released the OUT stage while the slow tween still runs.
    EXPECT_FALSE(home._pIsShowing());
    EXPECT_TRUE(shop._pIsTweening());
    EXPECT_EQ(Main()._pCurrentScreen(), &shop);
    Frames(5);
    EXPECT_FALSE(shop._pIsTweening());
    EXPECT_FALSE(Main()._pIsTransitioning());
    // Going back leaves the shop in the same order.
    Main().ShowPreviousScreen();
    EXPECT_TRUE(home._pIsShowing());
}

TEST_F(ScreensTest, SharedLayersStayUpAcrossAChange) {
    auto& home = MakeScreen("Home");
    auto& map = MakeScreen("Map");
    auto& bar = MakeScreen("Bar");
    auto& tip = MakeScreen("Tip");
    home.SetLayers({&bar, &tip});
    map.AddLayer(&bar);
    Main().ShowScreen(&home, false, true);
    EXPECT_TRUE(bar._pIsShowing() && tip._pIsShowing());
    log.clear();
    Main().ShowScreen(&map, false, true);
    // Bar is missing from the log because both screens have it, so it neither exits nor shows
    // again. Tip belongs to Home alone and leaves right after it.
    EXPECT_EQ(log, (Strings{"Home exit", "Home exited", "Tip exit", "Tip exited", "Map show", "Map shown"}));
    EXPECT_TRUE(bar._pIsShowing());

    // Showing the current screen again exits and shows it, its layers all kept.
    log.clear();
    Main().ShowScreen(&map, false, false);
    EXPECT_EQ(log, (Strings{"Map exit", "Map exited", "Map show", "Map shown"}));
}

TEST_F(ScreensTest, ARequestDuringTheOutStageRedirectsTheTransition) {
    auto& home = MakeScreen("Home", 0, 3);
    auto& map = MakeScreen("Map");
    auto& shop = MakeScreen("Shop");
    // Bar gets an out-tween of its own so that its leaving can be caught in progress.
    auto& bar = MakeScreen("Bar", 0, 3);
    home.AddLayer(&bar);
    map.AddLayer(&bar);
    Main().ShowScreen(&home, false, true);
    bool first = false, second = false;
    Main().ShowScreen(&map, false, true, [&] { first = true; });
    // Home is still going out, so the flow keeps that exit and swaps the target. Bar had been
    // spared for Map, but Shop lacks it, so it has to start leaving now.
    Main().ShowScreen(&shop, false, true, [&] { second = true; });
    EXPECT_EQ(bar._pCurrentTweenType(), ScreenBase<>::ScreenTweenType::TweenOut);  // kept for Map, not for Shop
    Frames(5);
    // The replaced request is dropped for good: its callback does not run, and Map is not shown
    // even briefly.
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(Main()._pCurrentScreen(), &shop);
    EXPECT_FALSE(bar._pIsShowing());
    EXPECT_FALSE(map._pIsShowing());
    EXPECT_EQ(Main()._pScreenHistory().size(), 1u);  // the redirected request added nothing
}

TEST_F(ScreensTest, AnInterruptedTransitionLeavesOnlyTheNewScreenAndItsLayers) {
    struct Case {
        const char* name;
        bool inOut;
        int framesBeforeInterrupting;
    };
    // Home leaves in 2 frames and Map enters in 3. Out-then-in after 3 frames is past Home's exit
    // and inside Map's entry. In-then-out is inside Map's entry at 0 frames, and after 4 it is
    // past that and inside Home's exit.
    for (const Case& c : {Case{"OUT_IN in its IN stage", false, 3}, Case{"IN_OUT in its IN stage", true, 0},
                          Case{"IN_OUT in its OUT stage", true, 4}}) {
        // The cases share one facade, so the case name keeps the screen names distinct.
        auto& home = MakeScreen(std::string("Home ") + c.name, 0, 2);
        auto& bar = MakeScreen(std::string("Bar ") + c.name);
        auto& map = MakeScreen(std::string("Map ") + c.name, 3, 0);
        auto& shop = MakeScreen(std::string("Shop ") + c.name, 0, 0);
        home.AddLayer(&bar);
        map.AddLayer(&bar);
        map._pIsShowPreviousScreenWhileTweeningIn(c.inOut);
        // The last case's screen is still up. It is forced out before the flow is reset, so the
        // new case starts with nothing showing and no history.
        if (ScreenBase<>* current = Main()._pCurrentScreen()) current->ExitScreen(false, true, {});
        Main().Reset();
        Main().ShowScreen(&home, false, true);
        bool first = false, second = false;
        Main().ShowScreen(&map, false, true, [&] { first = true; });
        Frames(c.framesBeforeInterrupting);
        Main().ShowScreen(&shop, false, true, [&] { second = true; });
        // Eight frames outlast whatever tweens the interruption left running.
        Frames(8);
        EXPECT_FALSE(first) << c.name;
        EXPECT_TRUE(second) << c.name;
        EXPECT_EQ(Main()._pCurrentScreen(), &shop) << c.name;
        EXPECT_TRUE(shop._pIsShowing()) << c.name;
        EXPECT_FALSE(map._pIsShowing()) << c.name;
        EXPECT_FALSE(home._pIsShowing()) << c.name;
        // Bar was kept up for Map, so the interruption has to take it down: Shop does not have it.
        EXPECT_FALSE(bar._pIsShowing()) << c.name;
    }
}

TEST_F(ScreensTest, AScreenExitedBehindItsFlowsBackStillHandsOverInThatFlow) {
    auto& home = MakeScreen("Home");
    auto& map = MakeScreen("Map");
    Main().ShowScreen(&home, false, true);
    // Exited directly, not through the flow, which still has Home as its current screen. A
    // completed exit clears the screen's own flow, so the handover must take the flow from the
    // transition and not from Home.
    home.ExitScreen(false, true, {});
    Main().ShowScreen(&map, false, true);
    EXPECT_EQ(map._pScreenFlow(), &Main());
    EXPECT_EQ(Main()._pCurrentScreen(), &map);
}

TEST_F(ScreensTest, HistoryRulesOfTheEntryPoints) {
    auto& home = MakeScreen("Home");
    auto& map = MakeScreen("Map");
    bool ran = false;
    Main().ShowPreviousScreen([&] { ran = true; });  // nothing to go back to: only the callback
    EXPECT_TRUE(ran);
    Main().ShowScreen(&home, false, true);
    // True as the second argument keeps the outgoing screen out of the history.
    Main().ShowScreen(&map, true, true);
    EXPECT_TRUE(Main()._pScreenHistory().empty());
    // A null screen is logged and the request dropped; Map stays current, as the end of the flow
    // below shows.
    Main().ShowScreen(nullptr, false, true);
    EXPECT_NE(Log::Errors().back().find("Null nextScreen"), std::string::npos);

    Strings order;
    Main()._pOnScreenChanged.Subscribe(map, [&] { order.push_back("changed"); });
    Main()._pOnEnd.Subscribe([&] { order.push_back("end"); });
    Main().End([&] { order.push_back("callback"); });
    // Subscribers hear of the screen change before the end of the flow, and the caller's callback
    // comes last.
    EXPECT_EQ(order, (Strings{"changed", "end", "callback"}));
    EXPECT_EQ(Main()._pCurrentScreen(), nullptr);
    // Ending the flow puts its last screen into the history even though no other screen follows
    // it.
    EXPECT_EQ(Main()._pScreenHistory().back().Get(), &map);
}

}  // namespace
