/*
 * Drives start-up steps through a facade placed above them: once its object wakes, the frames that
 * follow start the steps whose dependencies are met and update those under way, until all have
 * finished. Dependencies come from number prefixes in the object names or from explicit lists. The
 * tree is built switched off, so that the steps are in place when the facade wakes.
 */
#include "core/startup/initialisation.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

// A step that finishes after a number of its own frames, and writes down when it started.
struct Step : InitialisationObject {
    std::vector<std::string>* log;
    int frames;
    Step(std::vector<std::string>& log, int frames) : log(&log), frames(frames) {}
    void startInitialising() override {
        log->push_back("start " + Object().Name());
        _currentState = frames == 0 ? InitialisationState::FINISHED : InitialisationState::INITIALISING;
    }
    InitialisationState updateInitialisation() override {
        // Counts down before testing, so 1 finishes on the first update and 1000 stays under way
        // for the whole test. A count of 0 is already finished by startInitialising.
        return --frames <= 0 ? InitialisationState::FINISHED : _currentState;
    }
};

// Holds the state that the proxy reads and drives; it finishes only once a test sets ready.
struct Service : Component, InitialisationProxy::ITarget {
    InitialisationState state = InitialisationState::WAITING_TO_START;
    bool ready = false;
    InitialisationState _pInitialisationState() const override { return state; }
    void _pInitialisationState(InitialisationState s) override { state = s; }
    void OnStartInitialising() override { state = InitialisationState::INITIALISING; }
    InitialisationState OnUpdateInitialising() override {
        if (ready) state = InitialisationState::FINISHED;
        return state;
    }
};

class Startup : public FramesTest {};

TEST_F(Startup, NumberedChildrenRunAsAChainBesideTheUnnumbered) {
    EXPECT_LT(InitialisationFacade::CompareNumberPrefixes("Loader", "1 Save"), 0);
    EXPECT_LT(InitialisationFacade::CompareNumberPrefixes("2 Config", "2.1 Remote"), 0);
    EXPECT_LT(InitialisationFacade::CompareNumberPrefixes("2.1 Remote", "10 Game"), 0);
    EXPECT_LT(InitialisationFacade::CompareNumberPrefixes("1", "1.5"), 0);
    // Ties: a missing part counts as 0, leading zeros and the text after the number are ignored,
    // and two names without a number are equal.
    for (auto [a, b] : {std::pair{"2", "2.0"}, {"01", "1"}, {"1a", "1b"}, {"Intro", "Loader"}})
        EXPECT_EQ(InitialisationFacade::CompareNumberPrefixes(a, b), 0) << a << " " << b;

    auto& root = SceneObject::Create("Startup");
    root.SetActive(false);
    auto& facade = root.AddComponent<InitialisationFacade>();
    facade.SetOrderByNumberPrefix(true);
    std::vector<std::string> log;
    for (const char* name : {"2 B", "1 A", "Free", "3 C"}) root.AddChild(name).AddComponent<Step>(log, 1);
    int finished = 0;
    facade._pOnFinished().Subscribe([&] {
        ++finished;
        // Were this late handler called, finished would be 101 instead of 1.
        facade._pOnFinished().Subscribe([&] { finished += 100; });  // dropped with the others, uncalled
    });
    root.SetActive(true);
    EXPECT_TRUE(log.empty()) << "nothing starts before the facade's first frame";
    for (int i = 0; i < 10 && !facade._pHasFinished(); ++i) Frames(1);
    // Free has no number and waits for nothing, so it starts alongside 1 A; 2 B waits for 1 A to
    // finish, and 3 C for 2 B.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1 A", "start Free", "start 2 B", "start 3 C"}));
    Frames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(Startup, AProxyRunsItsServiceAndAStepsDeathReleasesItsDependants) {
    auto& root = SceneObject::Create("Startup");
    root.SetActive(false);
    root.AddComponent<InitialisationFacade>();
    auto& services = root.AddChild("Services");
    auto& service = services.AddComponent<Service>();
    auto& proxy = services.AddComponent<InitialisationProxy>();
    proxy._targetScript = &service;
    std::vector<std::string> log;
    auto& doomed = root.AddChild("Doomed");
    auto& hostage = doomed.AddComponent<Step>(log, 1000);
    auto& waiting = root.AddChild("Waiting").AddComponent<Step>(log, 0);
    waiting._initDepends = {&proxy, &hostage};
    root.SetActive(true);
    Frames(3);
    EXPECT_TRUE(InitialisationProxy::IsProxied(service));
    EXPECT_EQ(service.state, InitialisationState::INITIALISING);
    service.ready = true;
    Frames(1);
    EXPECT_EQ(proxy._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_EQ(log, std::vector<std::string>{"start Doomed"});
    // Waiting is held by two dependencies. The proxy has finished, so this step, far from its 1000
    // frames, is the last one; once destroyed it no longer counts, for Waiting or for the facade.
    doomed.Destroy();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"start Doomed", "start Waiting"}));
    EXPECT_TRUE(InitialisationFacade::_pInstance()->_pHasFinished());
}

}  // namespace
