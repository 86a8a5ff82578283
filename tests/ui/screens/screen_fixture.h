/*
 * Builds the scene that the screen tests run on. The fixture puts a facade on one object, and
 * MakeScreen hangs each screen below it, with a frame-counting tweener if asked, and registers it.
 * Frames moves the tweeners on, and the screens' hooks write to one shared log, which gives the
 * order of events across screens.
 */
#pragma once
// Screens built in code for the framework's tests: a tweener that runs for a set number of frames, a screen that
// writes down its hooks, and a facade over them.
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/screen_tweener.h"

#include <string>
#include <vector>

// One countdown serves both directions and state tells which is running, so beginning one replaces
// the other. A count of 0 means there is no automatic tween that way.
struct FrameTweener : Component, IScreenTweener {
    int inFrames = 0, outFrames = 0;
    bool inBlocking = true, outBlocking = true;
    int left = 0;
    int state = 0;  // 1 in, 2 out
    bool _pIsAutoTweenIn() const override { return inFrames > 0; }
    bool _pIsAutoTweenOut() const override { return outFrames > 0; }
    bool _pIsAutoTweenInBlocking() const override { return inBlocking; }
    bool _pIsAutoTweenOutBlocking() const override { return outBlocking; }
    // The state stays set after the countdown ends, so the remaining frames have to be checked as
    // well.
    bool _pIsTweeningIn() const override { return state == 1 && left > 0; }
    bool _pIsTweeningOut() const override { return state == 2 && left > 0; }
    void BeginAutoTweenIn() override { state = 1, left = inFrames; }
    void BeginAutoTweenOut() override { state = 2, left = outFrames; }
    void ForceEndTween() override { state = 0, left = 0; }
    // Nothing is called when the count reaches zero; the end shows in the queries above. With
    // inFrames at 3, the third update makes _pIsTweeningIn false.
    void OnUpdate() override {
        if (left > 0) --left;
    }
};

struct LoggedScreen : ScreenBase<LoggedScreen> {
    // Points at the fixture's vector and does not own it; while null, nothing is noted.
    std::vector<std::string>* log = nullptr;
    void Note(const std::string& what) {
        if (log) log->push_back(_pScreenName() + " " + what);
    }
    void OnShowScreen() override {
        ScreenBase::OnShowScreen();
        Note("show");
    }
    void OnScreenShowComplete() override {
        ScreenBase::OnScreenShowComplete();
        Note("shown");
    }
    // A show without a non-blocking tween leaves no such note, so plain shows log just "show" and
    // "shown".
    void OnScreenSoftShowComplete() override { Note("soft shown"); }
    void OnExitScreen() override {
        ScreenBase::OnExitScreen();
        Note("exit");
    }
    // Noted before the base runs the exit's one-shots, which may already begin the next stage.
    void OnScreenExitComplete() override {
        Note("exited");
        ScreenBase::OnScreenExitComplete();
    }
};

// A second class, for the registry's one-instance-per-class entries.
struct OtherScreen : ScreenBase<OtherScreen> {};

class ScreensTest : public FramesTest {
protected:
    void SetUp() override {
        Log::ClearErrors();
        // Inactive while the facade is added, so that it starts up with its object complete.
        facadeObject.SetActive(false);
        facade = &facadeObject.AddComponent<ScreenFacade>();
        facadeObject.SetActive(true);
    }

    // Registration comes last, when the tweener child is already in place. The object is left
    // inactive, so a screen has to be shown through a flow or the facade.
    template <typename S = LoggedScreen>
    S& MakeScreen(const std::string& name, int inFrames = 0, int outFrames = 0, bool inBlocking = true,
                  bool outBlocking = true) {
        auto& object = SceneObject::Create(name, &facadeObject);
        object.SetActive(false);
        auto& screen = object.AddComponent<S>();
        // Compiled for LoggedScreen alone, since the other class has no log member.
        if constexpr (std::is_same_v<S, LoggedScreen>) screen.log = &log;
        // With both counts zero there is no tweener, and the screen shows and exits inside the
        // call.
        if (inFrames || outFrames) {
            auto& tweener = object.AddChild("Tweener").AddComponent<FrameTweener>();
            tweener.inFrames = inFrames, tweener.outFrames = outFrames;
            tweener.inBlocking = inBlocking, tweener.outBlocking = outBlocking;
        }
        facade->RegisterScreen(&screen);
        return screen;
    }

    ScreenFlow& Main() { return *facade->_pMainScreenFlow(); }

    std::vector<std::string> log;
    // Created with the fixture, after its FramesTest base and before SetUp, which needs it.
    SceneObject& facadeObject = SceneObject::Create("Facade");
    ScreenFacade* facade = nullptr;
};
