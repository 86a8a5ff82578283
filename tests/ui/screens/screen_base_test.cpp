/*
 * Takes single screens through show and exit and checks when each stage completes, then does the
 * same for their layers and for navigation through a flow. A screen without tweens finishes inside
 * the call; one with tweens finishes after enough Frames, and local flags set by the callbacks
 * tell which happened. The fixture's log and the error log are shared by the steps of a test, so
 * they are cleared where only the later entries matter.
 */
#include "screen_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST_F(ScreensTest, AScreenWithoutTweensCompletesItsShowInsideTheCall) {
    auto& home = MakeScreen("Home");
    Strings order;
    home._pOnShowScreen.Subscribe(home, [&] { order.push_back("event show"); });
    home._pOnShowComplete.Subscribe(home, [&] { order.push_back("event complete"); });
    // The callback passed to the call runs after the show event but before the completion event,
    // so subscribers to completion find the caller's work already done.
    home.ShowScreen(&Main(), false, [&] { order.push_back("hard"); });
    EXPECT_EQ(order, (Strings{"event show", "hard", "event complete"}));
    EXPECT_TRUE(home._pIsShowing());
    EXPECT_TRUE(home.Object().IsActiveSelf());
    EXPECT_EQ(home._pScreenFlow(), &Main());

    // Shown again in the same flow: the show hook runs, no tween restarts, and it completes at once.
    log.clear();
    bool again = false;
    home.ShowScreen(&Main(), false, [&] { again = true; });
    EXPECT_TRUE(again);
    EXPECT_EQ(log, (Strings{"Home show", "Home shown"}));
}

TEST_F(ScreensTest, TweensHoldTheShowAndTheExitUntilTheyEnd) {
    // Three frames in and two out. The tests step a few frames more than that, so they do not
    // depend on the exact frame in which the screen notices the end.
    auto& home = MakeScreen("Home", 3, 2);
    bool shown = false, exited = false;
    home.ShowScreen(&Main(), false, [&] { shown = true; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(home._pCurrentTweenType(), ScreenBase<>::ScreenTweenType::TweenIn);
    Frames(5);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(home._pIsTweening());

    home.ExitScreen(false, false, [&] { exited = true; });
    EXPECT_FALSE(exited);
    // A screen that is tweening out still counts as showing. The flag, the active object and the
    // flow are given up together once the exit completes.
    EXPECT_TRUE(home._pIsShowing());
    Frames(4);
    EXPECT_TRUE(exited);
    EXPECT_FALSE(home._pIsShowing());
    EXPECT_FALSE(home.Object().IsActiveSelf());
    // With its flow cleared the screen is free to be shown by another one.
    EXPECT_EQ(home._pScreenFlow(), nullptr);
}

TEST_F(ScreensTest, AForcedExitAndTheExitOfAHiddenScreenCompleteAtOnce) {
    auto& home = MakeScreen("Home", 0, 30);
    home.ShowScreen(&Main(), false, {});
    bool exited = false;
    // The second argument forces the exit: the 30-frame out-tween is cut short and the callback
    // runs inside the call.
    home.ExitScreen(false, true, [&] { exited = true; });
    EXPECT_TRUE(exited);

    // A hidden screen's tweens would never move: its exit must not wait for them.
    exited = false;
    home.ExitScreen(false, false, [&] { exited = true; });
    EXPECT_TRUE(exited);
    // Idle shows that no out-tween was begun on the hidden screen.
    EXPECT_EQ(home._pCurrentTweenType(), ScreenBase<>::ScreenTweenType::Idle);
}

TEST_F(ScreensTest, AShowInAnotherFlowIsRefusedButReleasesTheTransitionWaitingForIt) {
    auto& popup = MakeScreen("Popup");
    // The popup opens in a flow of its own, which makes the request from the main flow below a
    // clash.
    facade->ShowPopupOverlay(&popup);
    ASSERT_TRUE(popup._pIsShowing());
    Log::ClearErrors();
    bool done = false;
    // The refusal logs one error and still runs the callback. Without that the main flow would go
    // on waiting for a show that cannot happen and count as transitioning.
    Main().ShowScreen(&popup, false, true, [&] { done = true; });
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("already has a different screen flow set"), std::string::npos);
    EXPECT_TRUE(done);  // the main flow is not stuck
    EXPECT_FALSE(Main()._pIsTransitioning());

    auto& home = MakeScreen("Home");
    // A later request going through proves that the flow works again after the refusal.
    facade->ShowScreen(&home, false, true);
    EXPECT_TRUE(home._pIsShowing());
}

TEST_F(ScreensTest, LayersShowAndExitWithTheirScreen) {
    auto& home = MakeScreen("Home");
    auto& bar = MakeScreen("Bar");
    home.AddLayer(&bar);
    // Adding the same layer again is ignored, so the list keeps one entry.
    home.AddLayer(&bar);
    EXPECT_EQ(home._pLayers().size(), 1u);
    home.ShowScreen(&Main(), false, {});
    auto& coins = MakeScreen("Coins");
    home.AddLayer(&coins);  // added while showing: shown at once
    EXPECT_TRUE(coins._pIsShowing());

    Strings visited;
    // The first argument includes the screen itself, ahead of its layers. The filter applies to
    // each of them: Home passes, Bar is dropped, Coins passes.
    home.ForEachLayer(
        true, [&](ScreenBase<>& s) { visited.push_back(s._pScreenName()); },
        [](const ScreenBase<>& s) { return s._pScreenName() != "Bar"; });
    EXPECT_EQ(visited, (Strings{"Home", "Coins"}));
    // Without the screen itself and without a filter, the first layer added is found. In the next
    // line Home is looked at too but fails the filter.
    EXPECT_EQ(home.FindLayer(false), &bar);
    EXPECT_EQ(home.FindLayer(true, [](const ScreenBase<>& s) { return s._pScreenName() == "Coins"; }), &coins);

    // Removing a layer from a showing screen also exits it, so nothing stays up without an owner.
    home.RemoveLayer(&coins);
    EXPECT_FALSE(coins._pIsShowing());
    home.RemoveAllLayers();
    EXPECT_FALSE(bar._pIsShowing());
    EXPECT_TRUE(home._pLayers().empty());
}

TEST_F(ScreensTest, ForEachLayerAsyncCompletesOnceWhenEveryScreenIsDone) {
    auto& home = MakeScreen("Home");
    auto& bar = MakeScreen("Bar");
    home.AddLayer(&bar);
    // The done callbacks are kept so the test can choose when each screen reports. Home is
    // included, so there are two: Home's first, then Bar's.
    std::vector<ScreenBase<>::Callback> pending;
    int completed = 0;
    auto counter = home.ForEachLayerAsync(
        true, [&](ScreenBase<>&, ScreenBase<>::Callback done) { pending.push_back(std::move(done)); },
        [&] { ++completed; });
    // A counter comes back because both reports are outstanding. They go from 2 to 1, stay at 1 on
    // the repeated report, and reach 0 with Bar's, which is when the completion runs.
    ASSERT_NE(counter, nullptr);
    pending[0]();
    pending[0]();  // a second report from the same screen ends nothing
    EXPECT_EQ(completed, 0);
    pending[1]();
    EXPECT_EQ(completed, 1);

    // Done inside the call: the counter is not handed back.
    EXPECT_EQ(home.ForEachLayerAsync(
                  true, [](ScreenBase<>&, ScreenBase<>::Callback done) { done(); }, [&] { ++completed; }),
              nullptr);
    EXPECT_EQ(completed, 2);
}

TEST_F(ScreensTest, NavigationWithoutAFlowLogsAndEndFlowOfAnEndedPopupTouchesNoFlow) {
    auto& lone = MakeScreen("Lone");
    // The screen was never shown, so it has no flow to go back in. The call logs under the
    // screen's name and does nothing else the test can see.
    lone.NavigateBack();
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("Lone: NavigateBack: Null _screenFlowForNavigateEndFlow"), std::string::npos);

    auto& first = MakeScreen("First");
    auto& second = MakeScreen("Second");
    int ends = 0;
    // The second argument is the shown callback, left empty; the third runs when the popup's flow
    // ends.
    facade->ShowPopupOverlay(&first, {}, [&] { ++ends; });
    first.EndFlow();
    EXPECT_FALSE(first._pIsShowing());
    first.EndFlow();  // its flow has ended: nothing ends twice
    EXPECT_EQ(ends, 1);
    // The pooled flow is handed to the next popup; the first one's late EndFlow must leave it alone.
    facade->ShowPopupOverlay(&second);
    bool ran = false;
    // There is nothing left to end for this screen, yet its callback still runs so that a waiting
    // caller is not left hanging.
    first.EndFlow([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(second._pIsShowing());
}

TEST_F(ScreensTest, ColoursAcrossAnArrayAndDebugNames) {
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
    struct Case {
        float progress;
        Color expected;
    };
    // The results fit one equal segment per colour, wrapping at the end. 0.1 * 2 = 0.2, a fifth of
    // the way from red to blue; 0.6 * 2 = 1.2, a fifth of the way from blue back to red. At 1.0
    // the result is white, and a negative progress gives the first colour.
    for (const Case& c : {Case{0.1f, Color(0.8f, 0, 0.2f, 1)}, Case{0.6f, Color(0.2f, 0, 0.8f, 1)},
                          Case{1.0f, Color::White()}, Case{-0.5f, red}}) {
        Color got = ScreenBase<>::GetColourFromArray({red, blue}, c.progress);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4) << c.progress;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4) << c.progress;
    }
    // One colour leaves nothing to blend, and the result is white, not that colour.
    EXPECT_EQ(ScreenBase<>::GetColourFromArray({red}, 0.3f), Color::White());
    EXPECT_EQ(ScreenBase<>::formatCamelCaseForDebug("screenHome"), "Screen Home");
}

TEST_F(ScreensTest, TheClassInstanceIsSetAtRegistrationAndOutlivesIt) {
    auto& other = MakeScreen<OtherScreen>("Other");
    EXPECT_EQ(ScreenBase<OtherScreen>::_pInstance(), &other);
    EXPECT_EQ(facade->GetScreenInstance<OtherScreen>(), &other);
    // Unregistering takes the screen out of the lookup by name but leaves the class's static
    // pointer set, so that pointer does not tell whether a screen is registered.
    facade->UnregisterScreen(&other);
    EXPECT_EQ(ScreenBase<OtherScreen>::_pInstance(), &other);
    EXPECT_EQ(facade->FindScreen("Other"), nullptr);
}

}  // namespace
