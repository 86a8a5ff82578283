// The home screen and its settings popup, driven by real input through the driver: stacking, transitions, the
// back key and the game button's coin rules.
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "demo_screens.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "support/temp_folder.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_sounds.h"
#include "ui/theme/parts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test gets its own Driver and a fresh scene. Tests act through text commands, as a player
// would, then check the results on the screen objects held by pointer and in the counters below,
// which the hooks fill in.
class DrivenScreens : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        // A fixed day and hour, so that nothing in the run depends on when it runs.
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        options.game = false;
        options.width = 720;
        options.height = 1520;
        driver = std::make_unique<Driver>(options);
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so no
        // test goes on with null screen pointers.
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        facade = &BuildDemoScreens();
        driver->Frame();  // the facade registers its screens as it starts
        home = ScreenBaseProject<ScreenDemoHome>::_pInstance();
        settings = ScreenBaseProject<ScreenDemoSettings>::_pInstance();
        ASSERT_TRUE(home && settings);
        facade->ShowScreen(home, true, false);
        // Sounds are recorded by group name in the order they are played, and the second argument
        // is ignored. Nothing is heard; a test compares the list.
        UiSounds::SetPlayer([this](const std::string& group, float) { sounds.push_back(group); });
        // The hooks read and change the fixture's fields when they are called, so a test can
        // change the balance or the full-game flag halfway through and the button sees it. The
        // counters tell the possible outcomes of a press apart: charged, counted as a round's
        // spend, or refused.
        ProjectButton::SetHooks({.coins = [this] { return coins; },
                                 .spendCoins =
                                     [this](int cost, const std::string&, const std::string&) {
                                         coins -= cost;
                                         ++spends;
                                     },
                                 .fullGameUnlocked = [this] { return fullGame; },
                                 .onCoinsSpentWhenEnteringGameRound = [this] { ++seasonSpends; },
                                 .showOutOfCoins = [this] { ++outOfCoins; }});
    }
    // Both hooks are static and their lambdas capture this fixture, so they have to be cleared
    // before it is destroyed. Otherwise a later call would reach a dead object.
    void TearDown() override {
        UiSounds::SetPlayer({});
        ProjectButton::SetHooks({});
    }

    // Where the shots go when a developer asks for them.
    void Shot(const std::string& name) {
        // Without the environment variable this does nothing, and the tests leave no pictures
        // behind. The reply carries more fields after the first, so only its opening 11
        // characters, up to and including the comma, are compared.
        if (const char* dir = std::getenv("QUIBBO_SHOTS"))
            EXPECT_EQ(driver->Command(std::string("shot ") + dir + "/" + name + ".png").substr(0, 11),
                      R"({"ok":true,)");
    }
    // A reply that can't be parsed, or that has no "screens", is printed in full with the failure.
    JsonPtr State() {
        const std::string text = driver->Command("state");
        JsonPtr state = Json::Parse(text);
        if (!state || !state->Get("screens")) ADD_FAILURE() << text;
        EXPECT_TRUE(state && state->Get("screens"));
        return state;
    }
    // The names keep the order of the reply, so a comparison also checks the stacking: home first,
    // then the popup over it.
    std::vector<std::string> Screens() {
        std::vector<std::string> names;
        JsonPtr state = State();
        for (const auto& screen : state->Get("screens")->Elements()) names.push_back(screen->String());
        return names;
    }

    // Members are destroyed in reverse order, so the folder declared here outlives the driver that
    // keeps its data in it.
    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
    ScreenFacade* facade = nullptr;
    ScreenDemoHome* home = nullptr;
    ScreenDemoSettings* settings = nullptr;
    std::vector<std::string> sounds;
    // A press on the shop button costs 100, so 150 coins pay for one purchase and leave 50.
    int coins = 150, spends = 0, outOfCoins = 0, seasonSpends = 0;
    bool fullGame = false;
};

TEST_F(DrivenScreens, APopupStacksOverHomeAndTheBackKeyClosesIt) {
    EXPECT_EQ(driver->Command("until ScreenDemoHome 2"), R"({"ok":true})");
    Shot("demo-home");
    EXPECT_EQ(driver->Command("tap HOME_SETTINGS"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("until ScreenDemoSettings 2"), R"({"ok":true})");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ScreenDemoHome", "ScreenDemoSettings"}));
    // The location joins the screen and the popup over it with a dot.
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>("Home.Settings"));
    Shot("demo-settings");

    // The popup covers the home's buttons: a tap on one names what it hit instead.
    std::string covered = driver->Command("tap HOME_PLAY");
    // Two things are checked: the command reports the failure, and the covered button's listener
    // did not run.
    EXPECT_NE(covered.find(R"("ok":false)"), std::string::npos) << covered;
    EXPECT_EQ(home->plays, 0);
    std::string state = driver->Command("state");
    // The state lists the popup's button but not the covered one, in agreement with the refused
    // tap above.
    EXPECT_NE(state.find(R"("id":"SETTINGS_CLOSE")"), std::string::npos);
    EXPECT_EQ(state.find(R"("id":"HOME_PLAY")"), std::string::npos);

    // Clears what the earlier taps recorded, so that the check below sees the back key alone.
    sounds.clear();
    EXPECT_EQ(driver->Command("back"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("until ScreenDemoHome 2"), R"({"ok":true})");
    EXPECT_EQ(settings->closes, 1);
    EXPECT_FALSE(settings->_pIsShowing());
    EXPECT_TRUE(sounds.empty()) << "the back key runs the click's listeners alone";
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ScreenDemoHome"}));

    // Tapped, the same close button plays its own sound.
    driver->Command("tap HOME_SETTINGS");
    driver->Command("until ScreenDemoSettings 2");
    sounds.clear();
    EXPECT_EQ(driver->Command("tap SETTINGS_CLOSE"), R"({"ok":true})");
    EXPECT_EQ(sounds, (std::vector<std::string>{"GUI_BACK"}));
    EXPECT_EQ(driver->Command("until ScreenDemoHome 2"), R"({"ok":true})");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list. The same form is used at the end of the next test.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(DrivenScreens, ScreensChangeThroughTheirTransitionsAndTheBackKeyGoesBack) {
    driver->Command("until ScreenDemoHome 2");
    auto* map = ScreenBaseProject<ScreenDemoMap>::_pInstance();
    EXPECT_EQ(driver->Command("tap HOME_PLAY"), R"({"ok":true})");
    // The tap starts the change; one more frame lets the fade get under way, so that the checks
    // below catch it in the middle.
    driver->Frame();
    EXPECT_TRUE(map->_pIsTweening());  // fading in
    EXPECT_LT(map->_pAlpha(), 1);
    EXPECT_EQ(facade->_pCurrentScreen(), home);  // not before the change completes
    EXPECT_EQ(driver->Command("until ScreenDemoMap 2"), R"({"ok":true})");
    EXPECT_FLOAT_EQ(map->_pAlpha(), 1);
    EXPECT_FALSE(home->_pIsShowing());
    EXPECT_EQ(facade->_pCurrentLocation(), std::optional<std::string>("Map"));
    Shot("demo-map");

    EXPECT_EQ(driver->Command("back"), R"({"ok":true})");
    EXPECT_TRUE(map->_pIsTweening());  // fading out
    EXPECT_EQ(driver->Command("until ScreenDemoHome 2"), R"({"ok":true})");
    EXPECT_FALSE(map->_pIsShowing());
    // Going back leaves no entry in the history, so repeated trips do not pile up.
    EXPECT_TRUE(facade->_pMainScreenFlow()->_pScreenHistory().empty());
    // The screen just left becomes the previous location even when it was left by going back.
    EXPECT_EQ(facade->_pPreviousLocation(), std::optional<std::string>("Map"));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// First come four single presses in a table, then an acceptance that arrives after the press, and
// last a press that is dragged away.
TEST_F(DrivenScreens, ACoinButtonChargesOnceAndOnlyWhenItsActionIsAccepted) {
    driver->Command("until ScreenDemoHome 2");
    // The first fields set the conditions of the press; the fields from spends onwards are what it
    // must lead to.
    struct Case {
        const char* name;
        int coins;
        bool accept, fullGame;
        int spends, purchases, outOfCoins, seasonSpends;
        std::vector<std::string> sounds;
    };
    // The price is 100. With 150 coins an accepted press is charged and an ignored one is not.
    // With 90 coins the press is declined before the handler counts a purchase. With the full game
    // the same 90 coins are enough: there is a purchase and a season spend, but no charge.
    for (const Case& c : {Case{"accepted", 150, true, false, 1, 1, 0, 1, {"GUI_SPEND_COINS"}},
                          Case{"ignored by its handler", 150, false, false, 0, 0, 0, 0, {"GUI_SELECT"}},
                          Case{"unaffordable", 90, true, false, 0, 0, 1, 0, {"GUI_BUTTON_DECLINE"}},
                          Case{"waived by the full game", 90, true, true, 0, 1, 0, 1, {"GUI_SELECT"}}}) {
        // The counters live in the fixture and on the home screen, so they carry over between
        // cases unless they are reset here.
        coins = c.coins, spends = 0, outOfCoins = 0, seasonSpends = 0, home->purchases = 0;
        fullGame = c.fullGame;
        home->acceptPurchases = c.accept;
        driver->Frame();  // the cost label follows the full-game flag
        sounds.clear();
        EXPECT_EQ(driver->Command("tap HOME_SHOP"), R"({"ok":true})") << c.name;
        // Skipped when the handler ignored the press, because a late acceptance would then be the
        // first one and would charge. In the unaffordable case the call shows that a declined
        // press can't be accepted afterwards: spends stays at 0.
        if (c.accept) home->_btnShop->AcceptCoinSpend();  // accepted again: still one charge
        EXPECT_EQ(spends, c.spends) << c.name;
        EXPECT_EQ(home->purchases, c.purchases) << c.name;
        EXPECT_EQ(outOfCoins, c.outOfCoins) << c.name;
        EXPECT_EQ(seasonSpends, c.seasonSpends) << c.name;
        EXPECT_EQ(sounds, c.sounds) << c.name;
    }
    // The last case left the full game on, which would waive the price below. The frame lets the
    // cost label follow.
    fullGame = false;
    driver->Frame();
    // Accepted later, after the press (a confirmation): charged then, and once.
    coins = 150, spends = 0;
    home->acceptPurchases = false;
    driver->Command("tap HOME_SHOP");
    EXPECT_EQ(spends, 0);
    home->_btnShop->AcceptCoinSpend();
    home->_btnShop->AcceptCoinSpend();
    EXPECT_EQ(spends, 1);
    // 150 - 100 = 50; a second charge would have left -50.
    EXPECT_EQ(coins, 50);

    // Pressed, dragged off and released back over it: nothing happens and the button is at rest again.
    JsonPtr state = State();
    // The pointer commands take coordinates, so the button's place is looked up in the state
    // instead of being fixed in the test.
    auto pos = state->Get("buttons");
    int x = 0, y = 0;
    for (const auto& button : pos->Elements())
        if (button->Get("id")->String() == "HOME_PLAY") x = button->Get("x")->Int(), y = button->Get("y")->Int();
    driver->Command(fmt::format("down {} {}", x, y));
    // 400 is far enough to leave the button, which cancels the press. Coming back before the
    // release must not revive it.
    driver->Command(fmt::format("move {} {}", x, y - 400));
    driver->Command(fmt::format("move {} {}", x, y));
    driver->Command("up");
    EXPECT_EQ(home->plays, 0);
    // Gives the press animation time to run out before the scale is read.
    driver->Command("run 0.5");
    EXPECT_FLOAT_EQ(home->_btnPlay->Object().LocalScale().x, 1.0f);
    EXPECT_EQ(driver->Command("tap HOME_SETTINGS"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("until ScreenDemoSettings 2"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("tap SETTINGS_OK"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("until ScreenDemoHome 2"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("tap HOME_PLAY"), R"({"ok":true})");
    // The count is 1, so the dragged press was not delivered late, and the button still works
    // after it.
    EXPECT_EQ(home->plays, 1);
}

}  // namespace

namespace {

// A screen with no behaviour of its own. One test makes two of them, so the tests use the
// references they get from MakePlain and not the type's shared instance.
struct Plain : ScreenBaseProject<Plain> {};

class DrivenBack : public DrivenScreens {
protected:
    // Makes a button that takes the device's back key and logs its name when clicked. The order of
    // the calls matters, since a newer handler is tried before an older one. The name is captured
    // by value because the listener outlives the argument.
    ProjectButton& HandlerButton(ScreenBase<>& screen, const std::string& name, float y) {
        theme::Node root(screen.Object());
        auto& button = theme::Button(root, name, theme::kCoral, {.text = name, .width = 400});
        theme::Node(button.Object()).At(0, y);
        button._isDeviceBackButtonHandler = true;
        button._OnClick.Subscribe(button, [this, name] { clicks.push_back(name); });
        return button;
    }
    // The object is left inactive under the facade's object; showing it is up to the facade, once
    // the test has registered it.
    Plain& MakePlain(const std::string& name) {
        auto& object = SceneObject::Create(name, &facade->Object());
        object.SetActive(false);
        theme::Node(object).Fill();
        return object.AddComponent<Plain>();
    }
    // The command answers ok even when the key is blocked and no button takes it, so the tests
    // judge by the clicks.
    void Back() { EXPECT_EQ(driver->Command("back"), R"({"ok":true})"); }
    std::vector<std::string> clicks;
};

TEST_F(DrivenBack, TheNewestUsableHandlerTakesTheKeyThenTheLayers) {
    Plain& screen = MakePlain("Plain");
    auto& a = HandlerButton(screen, "A", 300);
    auto& b = HandlerButton(screen, "B", -300);
    facade->RegisterScreen(&screen);
    facade->ShowScreen(&screen, true, false);
    driver->Command("run 0.2");
    Back();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
    // B is passed over in two ways, first inactive and then active but not interactable. Each time
    // the key falls to the older A, hence B, A, A.
    b.Object().SetActive(false);
    Back();
    b.Object().SetActive(true);
    b.SetInteractable(false);
    Back();
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A", "A"}));

    // Covered by a popup, A is not touchable; the key goes to the popup, the current screen, anyway.
    b.SetInteractable(true);
    Plain& bar = MakePlain("Bar");
    HandlerButton(bar, "BarBack", -900);
    facade->RegisterScreen(&bar);
    // With both of the screen's own handlers unusable, only the layer's button is left to take the
    // key.
    a.SetInteractable(false);
    b.SetInteractable(false);
    screen.AddLayer(&bar);
    driver->Command("run 0.1");
    Back();
    EXPECT_EQ(clicks.back(), "BarBack");

    // A destroyed handler is dropped and the next older one tried.
    a.SetInteractable(true);
    b.Object().Destroy();
    driver->Command("run 0.1");
    Back();
    EXPECT_EQ(clicks.back(), "A");
}

// Blocks belong to their source and are not counted. Second blocks twice but needs only one
// release, and releasing First does not lift the block that Second still holds.
TEST_F(DrivenBack, BlocksPerSourceAndTheTutorialsHold) {
    Plain& screen = MakePlain("Plain");
    HandlerButton(screen, "A", 0);
    facade->RegisterScreen(&screen);
    facade->ShowScreen(&screen, true, false);
    driver->Command("run 0.2");
    BooleanStateRequests::Context first("First"), second("Second");
    BackButtonHandler::BlockBackButton(true, first);
    BackButtonHandler::BlockBackButton(true, second);
    BackButtonHandler::BlockBackButton(true, second);
    Back();
    BackButtonHandler::BlockBackButton(false, first);
    Back();
    EXPECT_TRUE(clicks.empty());
    BackButtonHandler::BlockBackButton(false, second);
    Back();
    EXPECT_EQ(clicks.size(), 1u);

    bool lessonHolds = true;
    // The gate lets the key through when it returns true. It refers to a local variable, so it has
    // to be removed before the test returns.
    ScreenBase<>::SetBackButtonGate([&] { return !lessonHolds; });
    Back();
    lessonHolds = false;
    driver->Command("run 0.1");
    EXPECT_EQ(clicks.size(), 1u);  // dropped, not kept for later
    ScreenBase<>::SetBackButtonGate({});
}

}  // namespace

namespace {

TEST_F(DrivenScreens, TheGalleryDrawsEveryScreenAndPopup) {
    // The pictures go to a folder of their own, apart from the driver's data.
    TempFolder pictures;
    std::string error;
    auto written = DriveScreens::Gallery(*driver, pictures.Path(), error);
    // Skips only when there is an error and not a single picture. If some were written before the
    // error, the comparison below fails and prints it.
    if (!error.empty() && written.empty()) GTEST_SKIP() << "nothing can be drawn here: " << error;
    EXPECT_EQ(written, (std::vector<std::string>{"ScreenDemoHome", "ScreenDemoMap", "ScreenDemoSettings"})) << error;
    for (const std::string& name : written) EXPECT_TRUE(std::filesystem::exists(pictures.Path() / (name + ".png")));
    EXPECT_FALSE(settings->_pIsShowing());  // each popup is closed again after its picture
}

}  // namespace
