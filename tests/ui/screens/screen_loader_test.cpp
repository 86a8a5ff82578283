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
    loader.screensToLoad = {{"LoadedHome", false}, {"Missing", true}, {"LoadedMap", true}};
    startup.SetActive(true);

    int frames = 0;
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

TEST_F(ScreensTest, AFlowInitStepShowsItsScreenUnlessSwitchedOff) {
    auto& home = MakeScreen("Home");
    auto& startup = SceneObject::Create("Startup");
    startup.SetActive(false);
    startup.AddComponent<InitialisationFacade>();
    auto& init = startup.AddChild("Init").AddComponent<ScreenFlowInit>();
    init._screenName = "Home";
    BooleanStateRequests::Context loader("Loader");
    ScreenFlowInit::DisableAll(loader);
    startup.SetActive(true);
    Frames(3);
    EXPECT_EQ(init._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_FALSE(home._pIsShowing());
    ScreenFlowInit::ReenableAll(loader);
    EXPECT_FALSE(ScreenFlowInit::_pIsDisableAll());
}

}  // namespace
