// The tutorial controller and the lesson base: the record, the list, the scan, starting, finishing, resetting, and
// the guarantees that no lesson can leave the game locked.
#include "ads_analytics/ads/ad_facade.h"
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "ftue_fixture.h"

#include <gtest/gtest.h>

namespace {

using Type = FtueModuleBase::eModuleType;

TEST_F(FtueTest, WithoutLessonsEveryTypeReadsCompleteAndNothingRuns) {
    ControllerFtue::SetModuleFactories({});
    ControllerFtue::_pInstance()->OnStartInitialising();
    Frames(3);
    EXPECT_TRUE(ControllerFtue::_pIsAllModulesComplete());
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::ONBOARDING));
    EXPECT_FALSE(ControllerFtue::IsFtueModuleWaitingToStart(Type::ONBOARDING));
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    EXPECT_TRUE(ControllerFtue::_pCompletedModulesLoaded());
    EXPECT_EQ(Stored(), "<none>");
}

TEST_F(FtueTest, TheStoredRecordDropsCompleteLessonsFromTheList) {
    // The record holds the types' enum numbers: 0 is ONBOARDING and 1 is INTRO, so of the three
    // lessons only COINSHOP stays in the list.
    SaveDataFacade::SetString("COMPLETEDFTUEMODULES", std::string(R"({"_completedModules":[0,1]})"));
    Start({Make(Type::ONBOARDING), Make(Type::INTRO), Make(Type::COINSHOP)});
    ASSERT_EQ(ControllerFtue::_pModules().size(), 1u);
    EXPECT_EQ(ControllerFtue::_pModules()[0]->_pModuleType(), Type::COINSHOP);
    // `lessons` keeps all three in the order given, while the controller's list holds only what is
    // left: lessons[2] here is the same lesson as _pModules()[0] above.
    EXPECT_EQ(lessons[0]->initialised, 0);  // a dropped lesson is not initialised
    EXPECT_EQ(lessons[2]->initialised, 1);
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::INTRO));
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::COINSHOP));
    EXPECT_TRUE(ControllerFtue::IsFtueModuleWaitingToStart(Type::COINSHOP));
    // This type is neither in the record nor among the lessons, and still reads complete.
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::DEFUNCT_TICKETS));
}

TEST_F(FtueTest, AnUnreadableRecordIsLoggedAndEveryLessonRunsAgain) {
    // Three ways to fail: no JSON at all, a string where the list belongs, and a bad element after
    // a good one. In the last the 0 must not be kept, or ONBOARDING would be dropped from the
    // list; a load takes the whole record or nothing.
    for (const char* text : {"not json", R"({"_completedModules":"0"})", R"({"_completedModules":[0,"x"]})"}) {
        SCOPED_TRACE(text);
        // The fixture resets the controller once per test, so each pass must do it again or it
        // would go on with the list and record of the pass before.
        ControllerFtue::ResetStatics();
        log.errors.clear();
        SaveDataFacade::SetString("COMPLETEDFTUEMODULES", std::string(text));
        Start({Make(Type::ONBOARDING), Make(Type::INTRO)});
        // Asserted, not expected, because back() on an empty list is undefined.
        ASSERT_FALSE(log.errors.empty());
        EXPECT_TRUE(log.errors.back().starts_with("[FtueController]  Load failed. ")) << log.errors.back();
        EXPECT_EQ(ControllerFtue::_pModules().size(), 2u);
        EXPECT_EQ(ControllerFtue::_pCompletedModules()->Count(), 0);
        EXPECT_EQ(Stored(), text);  // the bad text stays until a completion overwrites it
    }
}

// Traces one finish frame by frame. HoldAndFinishOnGo counts one step when it starts and another
// once `go` is set, so `steps` tells how far each lesson has come.
TEST_F(FtueTest, FinishingRecordsAndStoresTheTypeRaisesTheEventsAndWaitsAFrame) {
    auto first = Make(Type::ONBOARDING), second = Make(Type::INTRO);
    Start({first, second});
    std::vector<std::string> events;
    Tracked owner;
    ControllerFtue::_OnModuleStart().Subscribe(owner, [&](Type t) { events.push_back("start " + EnumName(t)); });
    ControllerFtue::_OnModuleComplete().Subscribe(owner, [&](Type t) { events.push_back("complete " + EnumName(t)); });
    ControllerFtue::_OnFinishModule().Subscribe(owner, [&](Type t) { events.push_back("finish " + EnumName(t)); });

    // Both may start: the earlier in the list wins, and the other waits.
    first->canStart = second->canStart = true;
    Frames(1);
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::ONBOARDING);
    EXPECT_TRUE(ControllerFtue::_pIsFtueActive());
    Frames(2);
    // Zero steps means that the second routine was never entered, not merely that it is waiting.
    EXPECT_EQ(second->steps, 0);

    // Releases the wait; the routine then calls Finish within the next frame. The "start" event in
    // the list below was already raised in the first frame, and "complete" must come before
    // "finish".
    first->go = true;
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"start ONBOARDING", "complete ONBOARDING", "finish ONBOARDING"}));
    EXPECT_EQ(Stored(), R"({"_completedModules":[0]})");
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::ONBOARDING));
    EXPECT_GT(ControllerFtue::_pTimeLastModuleEnd(), 0.0f);
    // The scan after a finish starts nothing; the next one does.
    Frames(1);
    // The frames count here: one to finish ONBOARDING, one in which nothing is active, and one
    // that starts INTRO, although INTRO could have started all along.
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::NULL_);
    Frames(1);
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::INTRO);

    // A second completion of the same type changes nothing.
    events.clear();
    // ONBOARDING is already in the record, so neither the events nor the stored text may change; a
    // second entry would read [0,0].
    ControllerFtue::CompleteModuleByType(Type::ONBOARDING);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stored(), R"({"_completedModules":[0]})");
}

// FinishAtOnce never waits, so Finish is called while the controller is still starting the lesson.
// Had the controller marked the lesson active after that call, the tutorial would stay active with
// nothing left to end it.
TEST_F(FtueTest, ALessonThatFinishesInItsFirstStepIsCompleteWhenStartReturns) {
    auto lesson = Make(Type::COINSHOP, FinishAtOnce);
    Start({lesson});
    lesson->canStart = true;
    Frames(1);
    EXPECT_EQ(lesson->steps, 1);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    EXPECT_EQ(ControllerFtue::_pActiveModule(), nullptr);
    EXPECT_TRUE(ControllerFtue::_pIsAllModulesComplete());
    EXPECT_EQ(Stored(), R"({"_completedModules":[4]})");
}

// CompleteEarly records its type before its first wait, so the lesson is out of the list while its
// routine still runs. Something must keep the lesson alive until then, because the routine uses it
// through a plain pointer.
TEST_F(FtueTest, AnEarlyCompletionCountsOnceAndTheLessonLivesUntilItsRoutineEnds) {
    std::weak_ptr<Lesson> watch;
    {
        auto lesson = Make(Type::KEYREWARD, CompleteEarly);
        watch = lesson;
        Start({lesson});
        lesson->canStart = true;
        // Drops the fixture's reference; the local one goes at the end of this block. `watch` then
        // shows whether the controller and the factory still hold the lesson.
        lessons.clear();
    }
    // Subscribed before the first frame, as the lesson completes itself in its first step and that
    // completion has to be counted.
    int completions = 0;
    Tracked owner;
    ControllerFtue::_OnModuleComplete().Subscribe(owner, [&](Type) { ++completions; });
    Frames(1);
    EXPECT_TRUE(ControllerFtue::_pIsAllModulesComplete());  // it left the list at once
    EXPECT_TRUE(ControllerFtue::_pIsFtueActive());
    ASSERT_FALSE(watch.expired());
    watch.lock()->go = true;
    Frames(1);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    EXPECT_EQ(completions, 1);  // at the first step, not again at the finish
    EXPECT_EQ(Stored(), R"({"_completedModules":[28]})");
    ControllerFtue::SetModuleFactories({});  // the test's factory held it too
    Frames(2);
    EXPECT_TRUE(watch.expired());  // let go of once its routine has ended
}

// Runs one lesson through three endings: finished, reset, and a routine that simply runs out. Each
// must give the buttons back, but only the first may leave a record.
TEST_F(FtueTest, HeldButtonsAndTheBackButtonComeBackAsTheyWereWhenALessonEnds) {
    SceneObject::Create("AdFacade").AddComponent<AdFacade>();
    AdFacade::ActivateInterstitials();
    ASSERT_NE(AdFacade::_pInstance(), nullptr);
    auto& play = Button("PLAY");
    auto& locked = Button("LOCKED");
    auto& close = Button("FTUE_CLOSE");
    // Disabled before any lesson starts. A release that enabled every button, instead of restoring
    // what each one was, would fail on this one.
    locked.SetInteractable(false);
    struct Case {
        Lesson::Body body;
        bool recorded;
    };
    int round = 0;
    for (Case c : {Case{HoldAndFinishOnGo, true}, Case{HoldAndResetOnGo, false}, Case{EndWithoutFinishing, false}}) {
        SCOPED_TRACE(++round);
        ControllerFtue::ResetStatics();
        // The first pass records HOMESCREEN. Left in the store, that record would drop the lesson
        // from the next pass's list, and it would never start.
        SaveDataFacade::DeleteKey("COMPLETEDFTUEMODULES");
        auto lesson = Make(Type::HOMESCREEN, c.body);
        Start({lesson});
        lesson->canStart = true;
        Frames(1);
        ASSERT_TRUE(ControllerFtue::_pIsFtueActive());
        // No interstitial interrupts a lesson.
        EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::FTUE_ACTIVE);
        EXPECT_FALSE(play.Interactable());
        EXPECT_FALSE(ControllerFtue::_pAllowsBackButtonDuringFtue());
        // Cleared before the lesson ends: one that is not recorded stays in the list and must not
        // be able to start again before the checks below.
        lesson->canStart = false;
        lesson->go = true;
        Frames(2);
        EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
        EXPECT_NE(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::FTUE_ACTIVE);
        EXPECT_TRUE(play.Interactable());
        EXPECT_FALSE(locked.Interactable());
        EXPECT_TRUE(close.Interactable());
        EXPECT_EQ(ControllerFtue::IsModuleComplete(Type::HOMESCREEN), c.recorded);
        if (!c.recorded) {
            // Kept in the list: it runs again when it next can.
            lesson->go = false;
            // `go` was put back first, as a routine that found it still set would have nothing to
            // wait for and would not hold.
            lesson->canStart = true;
            Frames(2);
            EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::HOMESCREEN);
            // Ends the restarted lesson, which waits on `go` again, before the next pass resets
            // the controller.
            lesson->ForceFinish();
        }
    }
}

// A stopped routine must not be resumed: its next step would call Finish while another lesson is
// the active one.
TEST_F(FtueTest, ForceFinishStopsTheRoutineSoItsLaterStepsCannotEndAnotherLesson) {
    auto first = Make(Type::BOSS), second = Make(Type::BOSSGAMEPLAY);
    Start({first, second});
    first->canStart = true;
    Frames(1);
    first->ForceFinish();
    EXPECT_FALSE(first->_pIsRoutineRunning());
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::BOSS));
    second->canStart = true;
    Frames(2);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), Type::BOSSGAMEPLAY);
    // Were the first routine still waiting, this would wake it, taking `steps` to 2 and calling
    // Finish in the middle of BOSSGAMEPLAY.
    first->go = true;
    Frames(2);
    EXPECT_EQ(first->steps, 1);  // the step after its wait never ran
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::BOSSGAMEPLAY);
    // Nor does a stray finish of a lesson that no longer runs.
    first->Finish();
    EXPECT_TRUE(ControllerFtue::_pIsFtueActive());
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::BOSSGAMEPLAY));
}

// The medal lesson's canStart stays false throughout, so only a forced start can explain its
// becoming active.
TEST_F(FtueTest, ForceStartSkipsTheConditionButNeverInterruptsOrRepeats) {
    auto medal = Make(Type::MEDALUNLOCKED), intro = Make(Type::INTRO);
    Start({intro, medal});
    intro->canStart = true;
    Frames(1);
    // Refused because INTRO is running; the call does not replace it.
    ControllerFtue::ForceStartModule(Type::MEDALUNLOCKED);
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::INTRO);
    intro->go = true;
    intro->canStart = false;
    Frames(1);
    // Takes effect within the call, with no frame run in between, even though a lesson has only
    // just finished.
    ControllerFtue::ForceStartModule(Type::MEDALUNLOCKED);
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::MEDALUNLOCKED);
    medal->go = true;
    Frames(1);
    // Neither call may start anything: the medal lesson is already recorded, and the other type
    // has no lesson in this test.
    ControllerFtue::ForceStartModule(Type::MEDALUNLOCKED);
    ControllerFtue::ForceStartModule(Type::DEFUNCT_PROFILE);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
}

TEST_F(FtueTest, TheDeveloperPageSkipsEveryTypeOrBringsEveryLessonBack) {
    auto running = Make(Type::ONBOARDING), waiting = Make(Type::INTRO);
    Start({running, waiting});
    running->canStart = true;
    Frames(1);
    std::shared_ptr<VornDebugMenu> page;
    for (const auto& menu : VornDebugMenuManager::_pRootMenus())
        if (menu->_pName() == "FTUE") page = menu;
    ASSERT_TRUE(page);
    // FAIL() returns from the lambda alone, so after a missing button the test goes on and the
    // checks that follow fail too.
    auto press = [&](const std::string& text) {
        for (const auto& button : page->_pButtons())
            if (button->_pButtonText() == text) return button->Press();
        FAIL() << "no button " << text;
    };

    press("Skip All");
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    // Far more than the two lessons made here: skipping records the types themselves, whether or
    // not a lesson exists for them. The running lesson is ended as well.
    EXPECT_EQ(ControllerFtue::_pCompletedModules()->Count(), 33);
    EXPECT_TRUE(ControllerFtue::_pIsAllModulesComplete());
    EXPECT_TRUE(Stored().starts_with(R"({"_completedModules":[0,1,2,3,)"));

    press("Reset Modules");
    EXPECT_EQ(ControllerFtue::_pCompletedModules()->Count(), 0);
    // Both lessons are back, including the one that was running when everything was skipped.
    EXPECT_EQ(ControllerFtue::_pModules().size(), 2u);
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::ONBOARDING));
}

}  // namespace
