#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "screen_fixture.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/screen_base_project.h"

#include <gtest/gtest.h>

namespace {

// A popup that scales its panel along a straight line from 0 to 1 in 0.3 s, and may wait for content.
struct Popup : ScreenBaseProject<Popup> {
    AssetReference content;
    Popup() {
        _isPopup = true;
        _popupInTime = 0.3f;
        _animCurvePopupIn = Curve::Linear(0, 0, 1, 1);
        _popupOutTime = 0.2f;
        _animCurvePopupOut = Curve::Linear(0, 1, 1, 0);
    }
    void SetOutDelay(float delay) { _popupOutDelayTime = delay; }
    void Panel(RectTransform& rect) { _rectPopup = &rect; }
    const AssetReference* GetAddressedAssetToLoadOnShowScreen() override { return &content; }
};

struct Plain : ScreenBaseProject<Plain> {};

class GameScreens : public ScreensTest {
protected:
    Popup& MakePopup(const std::string& name) {
        Popup& popup = MakeScreen<Popup>(name);
        auto& panel = popup.Object().AddChild("Panel").AddComponent<RectTransform>();
        popup.Panel(panel);
        return popup;
    }
    float Scale(Popup& popup) { return popup.Object().Find("Panel")->LocalScale().x; }
    float Alpha(Popup& popup) { return popup.GetComponent<CanvasGroup>()->Alpha(); }
};

TEST_F(GameScreens, APopupAnimatesInOverUnscaledTime) {
    Time::SetScale(0);  // game time stopped: popups move all the same
    Popup& popup = MakePopup("Popup");
    facade->ShowPopupOverlay(&popup);
    EXPECT_FLOAT_EQ(Scale(popup), 0);
    EXPECT_FLOAT_EQ(Alpha(popup), 0);
    EXPECT_FALSE(popup.IsPopupInteractable());
    RunSeconds(0.15);
    // Halfway, give or take the frame on which the timer starts; the alpha eases in and out with it.
    const float s = Scale(popup);
    EXPECT_NEAR(s, 0.5f, 0.06f);
    EXPECT_NEAR(Alpha(popup), s < 0.5f ? 2 * s * s : 1 - 2 * (1 - s) * (1 - s), 1e-4f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(popup), 1);
    EXPECT_FLOAT_EQ(Alpha(popup), 1);
    EXPECT_TRUE(popup.IsPopupInteractable());
    Time::SetScale(1);
}

TEST_F(GameScreens, TheFirstCloseWinsAndTheOutDelayHoldsThePose) {
    Popup& popup = MakePopup("Popup");
    facade->ShowPopupOverlay(&popup);
    RunSeconds(0.4);
    popup.SetOutDelay(0.2f);
    std::vector<std::string> ran;
    popup.ClosePopup([&] { ran.push_back("a " + std::to_string(popup._pIsShowing())); });
    popup.ClosePopup([&] { ran.push_back("b"); });
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(popup), 1);  // still waiting out the delay
    RunSeconds(0.4);
    EXPECT_EQ(ran, (std::vector<std::string>{"a 0"}));  // after the flow ended
    EXPECT_FALSE(ScreenBaseProject<>::ArePopupsShowing());
}

TEST_F(GameScreens, ContentByAddressHoldsThePopupAndNeverReopensAClosingOne) {
    Templates::Register("PopupContent", [](SceneObject& root) { root.AddComponent<RectTransform>(); });
    Popup& popup = MakePopup("Popup");
    popup.content = AssetReference(EAssetReferenceKind::TEMPLATE, "PopupContent");
    facade->ShowPopupOverlay(&popup);
    EXPECT_TRUE(popup._pIsLoadingAddressedAsset());
    Frames(3);
    EXPECT_FALSE(popup._pIsLoadingAddressedAsset());
    EXPECT_NE(popup.Object().Find("PopupContent"), nullptr);
    RunSeconds(0.4);
    popup.ClosePopupInstant();
    EXPECT_EQ(AddressedAssets::LoadedCount("PopupContent"), 0);

    // Shown again, then closed before its content arrives: the content is released and ignored.
    facade->ShowPopupOverlay(&popup);
    popup.ClosePopup();
    Frames(1);
    EXPECT_TRUE(popup._pIsPopupExiting());  // the arrival did not turn the close back into an opening
    RunSeconds(0.4);
    EXPECT_FALSE(popup._pIsShowing());
    EXPECT_EQ(AddressedAssets::LoadedCount("PopupContent"), 0);
}

TEST_F(GameScreens, KillPopUpsClosesEveryShowingPopupAtOnce) {
    Popup& a = MakePopup("A");
    Popup& b = MakePopup("B");
    facade->ShowPopupOverlay(&a);
    facade->ShowPopupOverlay(&b);
    EXPECT_EQ(ScreenBaseProject<>::_pPopups().size(), 2u);
    ScreenBaseProject<>::KillPopUps();
    EXPECT_FALSE(a._pIsShowing() || b._pIsShowing());
    EXPECT_EQ(ScreenBaseProject<Popup>::_pInstance(), &b);  // the last one registered
}

}  // namespace

#include "platform/animation/clip.h"
#include "ui/screens/screen_animations.h"

namespace {

TEST_F(GameScreens, AStateMachineTweenerEndsWithItsStateOrItsEvent) {
    engine.AddHook(FramePhase::Tweens, "clips", [] { ClipPlayer::UpdateAll(Time::Delta(), Time::UnscaledDelta()); });
    Plain& screen = MakeScreen<Plain>("Animated");
    SceneObject& object = screen.Object();
    auto& player = object.AddComponent<ClipPlayer>();
    player.AddClip(Clip{.name = "Hidden", .length = 0.1f});
    player.AddClip(Clip{.name = "In", .length = 0.2f});
    Clip out{.name = "Out", .length = 1.0f};
    out.events.push_back({0.1f, "ANIM_EVENT_EndTweenOut"});
    player.AddClip(out);
    auto& animator = object.AddComponent<Animator>();
    animator.AddState("Hidden", "Hidden");
    animator.AddState("Shown", "In");
    animator.AddState("Leaving", "Out");
    animator.AddTransition("", "Shown", "SHOW", true);
    animator.AddTransition("Shown", "Leaving", "SHOW", false);
    auto& tweener = object.AddComponent<ScreenAnimator>();
    tweener._isAutoTweenIn = tweener._isAutoTweenOut = true;
    tweener._isAutoTweenInBlocking = tweener._isAutoTweenOutBlocking = true;

    bool shown = false, exited = false;
    facade->ShowScreen(&screen, false, true, [&] { shown = true; });
    EXPECT_TRUE(tweener._pIsTweeningIn());
    RunSeconds(0.1);
    EXPECT_FALSE(shown);
    RunSeconds(0.2);
    EXPECT_TRUE(shown);

    // The exit ends at the clip's end event, long before the clip itself.
    facade->ShowNoScreen(false, false, [&] { exited = true; });
    RunSeconds(0.2);
    EXPECT_TRUE(exited);
    EXPECT_TRUE(player.IsPlaying());
}

// A game screen whose layout, two buttons, waits until the screen is first wanted.
struct Waiting : ScreenBaseProject<Waiting> {
    int builds = 0;
    void BuildLayout() {
        ++builds;
        for (const char* id : {"WAITING_CLAIM", "WAITING_CLOSE"}) {
            auto& object = Object().AddChild(id);
            object.AddComponent<RectTransform>();
            object.AddComponent<ProjectButton>()._id = id;
        }
    }
};

// Registers a waiting screen with the facade.
Waiting* LoadWaiting(ScreenFacade& facade) {
    Templates::Register("Waiting", [](SceneObject& root) {
        root.AddComponent<RectTransform>();
        auto& screen = root.AddComponent<Waiting>();
        screen.BuildWhenFirstWanted([&screen] { screen.BuildLayout(); });
    });
    facade.BeginRegisteringScreens();
    auto* waiting = static_cast<Waiting*>(facade.LoadScreenTemplate("Waiting"));
    facade.EndRegisteringScreens();
    return waiting;
}

// Whether a waiting screen shows, and its events, are had without building it; a button of it looked up by its
// id is found, and a hold on all buttons in force then takes it too, unless its id is one the hold spares.
TEST_F(GameScreens, AWaitingScreenIsBuiltForItsButtonsButNotToTellWhetherItShows) {
    Waiting* waiting = LoadWaiting(*facade);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(facade->FindRegisteredScreen("Waiting"), waiting);
    EXPECT_FALSE(facade->IsScreenShowing("Waiting"));
    EXPECT_FALSE(facade->IsScreenShowing(typeid(Waiting)));
    EXPECT_EQ(waiting->builds, 0);

    ProjectButton::DisableAllButtonsExcept(std::vector<std::string>{"WAITING_CLAIM"});
    ProjectButton* close = ProjectButton::GetButtonById("WAITING_CLOSE");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(waiting->builds, 1);
    ProjectButton* claim = ProjectButton::GetButtonById("WAITING_CLAIM");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(close->Interactable());
    EXPECT_TRUE(claim->Interactable());
    ProjectButton::EnableAllButtons();
    EXPECT_TRUE(close->Interactable());
    EXPECT_EQ(ProjectButton::GetButtonById("NOWHERE"), nullptr);
    EXPECT_EQ(waiting->builds, 1);
    EXPECT_TRUE(Log::Errors().empty());
}

// A game that ends while it holds all buttons leaves no hold on the buttons of the next game's screens.
TEST_F(GameScreens, AHoldThatAnEndedGameNeverLetGoOfHoldsNothingOfTheNextGame) {
    ProjectButton::DisableAllButtons(static_cast<ProjectButton*>(nullptr));
    facadeObject.Destroy();
    Frames(1);
    auto& next = SceneObject::Create("NextFacade");
    next.SetActive(false);
    ScreenFacade& nextFacade = next.AddComponent<ScreenFacade>();
    next.SetActive(true);
    ASSERT_EQ(ScreenFacade::Instance(), &nextFacade);
    ASSERT_NE(LoadWaiting(nextFacade), nullptr);
    ProjectButton* close = ProjectButton::GetButtonById("WAITING_CLOSE");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->Interactable());
    ProjectButton::EnableAllButtons();
}

}  // namespace
