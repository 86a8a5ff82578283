/*
 * Checks how screens come into being at startup: a loader builds them from named templates, a
 * screen may put off its layout until it is wanted, and a flow step can be kept from showing its
 * screen. A template is a callback that attaches a component to a new root object, after which the
 * facade finds the screen by name or class. Startup objects are filled in while inactive, switched
 * on last and then driven by frames until they report FINISHED. Switching flow steps off is static
 * state, so the request has to be withdrawn before the test ends.
 */
#include "screen_fixture.h"

#include "core/startup/initialisation.h"
#include "platform/scene/templates.h"
#include "ui/screens/screen_loader.h"

#include <gtest/gtest.h>

namespace {

TEST_F(ScreensTest, TheLoaderBuildsOneTemplateAFrameAndShowsTheFirstMarkedOneThatExists) {
    int built = 0;
    for (const char* name : {"LoadedHome", "LoadedMap"})
        Templates::Register(name, [&built](SceneObject& root) {
            ++built;
            root.AddComponent<LoggedScreen>();
        });
    auto& startup = SceneObject::Create("Startup");
    startup.SetActive(false);
    startup.AddComponent<InitialisationFacade>();
    auto& loader = startup.AddChild("Loader").AddComponent<ScreenLoader>();
    // "Missing" has no template, so although it is the first entry marked true, the choice passes
    // on to "LoadedMap". "LoadedHome" exists but is unmarked, so it is built and left inactive.
    loader.screensToLoad = {{"LoadedHome", false}, {"Missing", true}, {"LoadedMap", true}};
    startup.SetActive(true);

    int frames = 0;
    // The cap of 20 frames turns a loader that never finishes into a failed expectation instead of
    // a hang.
    while (loader._pInitialisationState() != InitialisationState::FINISHED && frames < 20) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(built, 2);
    ScreenBase<>* map = facade->FindScreen("LoadedMap");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->_pIsShowing());
    EXPECT_FALSE(facade->FindScreen("LoadedHome")->_pIsShowing());
    EXPECT_FALSE(facade->FindScreen("LoadedHome")->Object().IsActiveSelf());
    EXPECT_EQ(facade->FindScreen("LoadedHome")->Object().Parent(), &facadeObject);
}

// A screen that leaves its layout until it is first wanted, writing down what it hears.
struct LaterScreen : ScreenBase<LaterScreen> {
    std::vector<std::string> heard;
    void BuildLayout() {
        heard.push_back("built");
        Object().AddChild("Content");
    }
    void OnRegisterScreen() override {
        ScreenBase::OnRegisterScreen();
        heard.push_back("registered");
    }
    void OnNewScreensRegistered() override { heard.push_back("all registered"); }
    void OnShowScreen() override {
        ScreenBase::OnShowScreen();
        heard.push_back("show");
    }
};
// Adds no behaviour, but gives the second template a class of its own while load can still cast
// the result to LaterScreen.
struct LaterShownScreen : LaterScreen {};

// Registered by its class and name at once, the screen is built when first reached through either or shown, and
// hears of its registration and of the end of the batch then, once.
TEST_F(ScreensTest, AScreenLeftToBuildWhenFirstWantedHearsItsRegistrationOnceBuilt) {
    // The inner closure runs long after this call returns. That works because screen is a
    // reference to the component itself, so the component has to outlive its pending build.
    auto later = [](auto& screen) { screen.BuildWhenFirstWanted([&screen] { screen.BuildLayout(); }); };
    Templates::Register("LaterScreen", [later](SceneObject& root) { later(root.AddComponent<LaterScreen>()); });
    Templates::Register("LaterShown", [later](SceneObject& root) { later(root.AddComponent<LaterShownScreen>()); });
    // Makes a batch of one screen. The cast is unchecked, so the name must belong to a template
    // whose screen derives from LaterScreen.
    auto load = [&](const char* name) {
        facade->BeginRegisteringScreens();
        auto* screen = static_cast<LaterScreen*>(facade->LoadScreenTemplate(name));
        facade->EndRegisteringScreens();
        return screen;
    };
    const std::vector<std::string> registered{"built", "registered", "all registered"};
    LaterScreen* reached = load("LaterScreen");
    ASSERT_NE(reached, nullptr);
    EXPECT_FALSE(reached->_pIsBuilt());
    EXPECT_TRUE(reached->heard.empty());
    EXPECT_EQ(reached->Object().ChildCount(), 0u);
    // This access is itself what triggers the build, so the checks that nothing has happened yet
    // must stay above it.
    EXPECT_EQ(ScreenBase<LaterScreen>::_pInstance(), reached);
    EXPECT_TRUE(reached->_pIsBuilt());
    EXPECT_EQ(reached->heard, registered);
    EXPECT_NE(reached->Object().FindChild("Content"), nullptr);
    EXPECT_EQ(facade->FindScreen("LaterScreen"), reached);
    // The lookup by name is a second reach, and it must not repeat the build or the notices.
    EXPECT_EQ(reached->heard, registered);

    // Another, shown before anything reached it, is built before its show.
    LaterScreen* shown = load("LaterShown");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(reached->heard.size(), registered.size() + 1);  // the second batch's end
    EXPECT_TRUE(shown->heard.empty());
    Main().ShowScreen(shown, false, true);
    EXPECT_EQ(shown->heard, (std::vector<std::string>{"built", "registered", "all registered", "show"}));
    EXPECT_TRUE(shown->_pIsShowing());
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(ScreensTest, AFlowInitStepShowsItsScreenUnlessSwitchedOff) {
    auto& home = MakeScreen("Home");
    auto& startup = SceneObject::Create("Startup");
    startup.SetActive(false);
    startup.AddComponent<InitialisationFacade>();
    auto& init = startup.AddChild("Init").AddComponent<ScreenFlowInit>();
    init._screenName = "Home";
    BooleanStateRequests::Context loader("Loader");
    // Requested before the startup object is activated, so the step already finds itself switched
    // off when it runs. It still has to reach FINISHED, or a skipped screen would hold up the
    // startup.
    ScreenFlowInit::DisableAll(loader);
    startup.SetActive(true);
    Frames(3);
    EXPECT_EQ(init._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_FALSE(home._pIsShowing());
    // Withdrawn with the same context that made the request; otherwise the static switch would
    // stay on for later tests.
    ScreenFlowInit::ReenableAll(loader);
    EXPECT_FALSE(ScreenFlowInit::_pIsDisableAll());
}

}  // namespace
