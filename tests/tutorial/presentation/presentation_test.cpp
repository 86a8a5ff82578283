// The tutorial popup, finger and speech bubble in the whole game: pages and taps, the back button as a lesson
// allows it, text filling, and how the finger and the bubble come and go.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/ftue_text.h"
#include "tutorial/presentation/screen_popup_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include "platform/graphics/fonts.h"
#include "platform/widgets/ui_system.h"

#include <gtest/gtest.h>

namespace {

// A lesson that speaks three pages in the popup, holding every button but the popup's own.
class PopupLesson : public FtueModuleBase {
public:
    // INTRO is the type under which StartLesson finds the running lesson and the first test finds
    // the completed one.
    eModuleType _pModuleType() const override { return eModuleType::INTRO; }
    std::string _pDescription() const override { return "Intro"; }
    bool CanStart() override { return go; }
    // Static, since the module is built by a factory and the tests hold no pointer to it. It
    // outlives a single test, so StartLesson lowers it again once the lesson runs; left raised,
    // CanStart would go on saying yes after the lesson had finished.
    static inline bool go = false;
    // Read once, when the routine begins, so it has to be set before `go` is raised.
    static inline bool allowBack = false;

protected:
    // The routine is a static coroutine that keeps a plain pointer to the lesson, so the lesson
    // must stay alive until Finish has been called.
    Routine Module() override { return Run(this); }
    static Routine Run(PopupLesson* lesson) {
        FtueModuleBase::_pAllowsDeviceBackButtonDuringFtue(allowBack);
        // The id here must match the one the tests tap; any other id would leave the popup's own
        // button disabled and the pages stuck.
        ProjectButton::DisableAllButtonsExcept(std::vector<std::string>{"FTUE_CLOSE"});
        ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
        // The pair is the position that the first test reads back from the parent of the
        // character's transform.
        popup->Initialise(60, {1050, 100});
        // Placeholders are filled from the player's profile, {0} with the name and {1} with the
        // coins. The third page is a table key with no entry: it shows an empty text but still
        // counts as a page and needs its own tap.
        popup->AddText("Welcome, {0}!", eFtueCharacter::QUIBBY_JOY);
        popup->AddText("You have {1} coins.", eFtueCharacter::QUIBBY_STANDARD);
        popup->AddText("Ftue.NoSuchKey.01", eFtueCharacter::TAMSI_STANDARD);
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        // The lesson ends as soon as the popup starts on its way out, not when it has gone. The
        // wait also ends on ClosePopupInstant, which the back button test uses to finish a lesson
        // with pages left.
        co_await Until([] { return ScreenPopupFtue::IsExitingOrExited(); });
        lesson->Finish();
    }
};

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The factories are set before the driver starts the app, so that the app's modules come
        // from this list.
        ControllerFtue::SetModuleFactories({[] { return std::make_shared<PopupLesson>(); }});
        // Saved data goes to the test's own temporary folder, so that one test's profile and
        // completed lessons do not reach the next.
        options.data = folder.Path();
        options.width = 540;
        options.height = 960;
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
    }
    // Runs until the popup waits for a tap.
    void UntilWaiting() {
        // The loop is bounded at 300 frames, so a popup that never reaches WAIT fails the
        // assertion below instead of hanging the test.
        for (int frame = 0; frame < 300 && ScreenPopupFtue::_pInstance()->_pState() != ScreenPopupFtue::eState::WAIT;
             ++frame)
            driver->Frame();
        ASSERT_EQ(ScreenPopupFtue::_pInstance()->_pState(), ScreenPopupFtue::eState::WAIT);
    }
    // Sets the back button rule first and raises `go` second, because the routine reads the rule
    // as it begins. On return the lesson is active, `go` is down again and the first page waits
    // for a tap.
    void StartLesson(bool allowBack) {
        PopupLesson::allowBack = allowBack;
        PopupLesson::go = true;
        // The controller needs some frames to ask CanStart and begin the lesson before its type
        // can be checked.
        driver->RunSeconds(0.1);
        ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::INTRO);
        PopupLesson::go = false;
        UntilWaiting();
    }

    // Members are destroyed in reverse order, so the driver goes first and the folder it writes to
    // outlives it.
    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
};

// Follows the lesson through its three pages, numbered 0 to 2, and then through the way out. The
// profile is filled in before the lesson starts, so that the first two pages have a known name and
// number to show.
TEST_F(PresentationTest, TapsTurnThePagesAndTheLastPlaysThePopupOut) {
    // The name holds a tag on purpose. It is shown with a zero-width space after its "<", so "<b>"
    // is drawn as text and only the colour tag around the name is read as markup.
    ControllerPlayerProfile::_pPlayerName("Ann<b>");
    ControllerPlayerProfile::_pCoins(250);
    StartLesson(false);
    ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
    EXPECT_EQ(popup->_pCharacterTransform()->Object().Parent()->GetComponent<RectTransform>()->AnchoredPosition(),
              Vector2(1050, 100));
    EXPECT_EQ(ScreenPopupFtue::_pTextNumber(), 0);
    // The name cannot open a tag of its own.
    EXPECT_EQ(popup->_pShownText(), "Welcome, <color=#9D5DB8>Ann<\u200Bb></color>!");
    // The indicator waits, but a tap does not.
    EXPECT_FALSE(popup->_pTapIndicatorShowing());
    ASSERT_EQ(driver->Command("tap FTUE_CLOSE"), R"({"ok":true})");
    UntilWaiting();
    EXPECT_EQ(ScreenPopupFtue::_pTextNumber(), 1);
    EXPECT_EQ(popup->_pShownText(), "You have <color=#FF8721>250</color> coins.");
    // Staying on the page for another 0.6 seconds is enough for the tap indicator to appear; just
    // after the page was ready it was still hidden.
    driver->RunSeconds(0.6);
    EXPECT_TRUE(popup->_pTapIndicatorShowing());
    ASSERT_EQ(driver->Command("tap FTUE_CLOSE"), R"({"ok":true})");
    UntilWaiting();
    EXPECT_EQ(ScreenPopupFtue::_pTextNumber(), 2);
    EXPECT_EQ(popup->_pShownText(), "");  // a key with no text shows nothing
    EXPECT_FALSE(ScreenPopupFtue::IsExitingOrExited());
    // A tap on the last page turns no page but starts the way out. Both exit checks come before
    // the one second that lets the popup finish leaving, and only after it are the popup hidden
    // and the lesson complete.
    ASSERT_EQ(driver->Command("tap FTUE_CLOSE"), R"({"ok":true})");
    EXPECT_TRUE(ScreenPopupFtue::IsExitingOrExited());
    EXPECT_TRUE(ScreenPopupFtue::_pExiting());
    driver->RunSeconds(1);
    EXPECT_FALSE(popup->_pIsShowing());
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(FtueModuleBase::eModuleType::INTRO));
    // The state command reports the errors met so far; none may have come up, not even for the key
    // without a text.
    EXPECT_EQ(Json::Parse(driver->Command("state"))->Get("errors")->Count(), 0u);

    // The next lesson finds the popup whole again, though the way out shrank its panel away.
    popup->Initialise(60, {0, 0});
    popup->AddText("Again", eFtueCharacter::QUIBBY_JOY);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    UntilWaiting();
    EXPECT_EQ(popup->_pCharacterTransform()->Object().Parent()->LocalScale(), Vector3(1));
}

// The popup's bubble is as tall as its page's words need, with no empty band over them: it grows up from its foot,
// over the character's head, for a longer page and shrinks again for a shorter one.
TEST_F(PresentationTest, ThePopupsBubbleFitsEachPagesWords) {
    // No lesson runs here: the test fills and shows the popup itself. The order short, long, short
    // makes the bubble grow once and shrink once, and as the first and last pages are the same
    // text their heights can be compared exactly.
    ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
    popup->Initialise(50, {0, -600});
    const std::string two = "Tap the freeze to stop your opponent in their tracks for a while.";
    const std::string many = two + " " + two + " " + two + " " + two;
    for (const std::string* page : {&two, &many, &two}) popup->AddText(*page, eFtueCharacter::TAMSI_STANDARD);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    const SceneObject* bubble = popup->Object().Find("Panel/Bubble");
    const SceneObject* words = popup->Object().Find("Panel/Bubble/Face/Text");
    ASSERT_TRUE(bubble && words);
    std::vector<float> heights, feet;
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        UntilWaiting();
        // The bubble gets time to settle, and the explicit layout brings the sizes read below up
        // to date.
        driver->RunSeconds(0.2);
        UiSystem::Current().Layout();
        const auto* label = words->GetComponent<Label>();
        const Vector2 area = words->GetComponent<RectTransform>()->Size();
        // Measures the page as wrapped to the width of the text area, which gives the height that
        // its words really take.
        const float needed = UiSystem::Current().FontSet().Measure(label->Text(), label->Style(), area.x).y;
        const float height = bubble->GetComponent<RectTransform>()->SizeDelta().y;
        EXPECT_GE(area.y + 0.5f, needed) << "the words run out of the bubble";
        // A short page may leave room to spare only up to the least height; beyond that the bubble
        // may be no taller than the words and the two insets. The half unit allows for rounding.
        EXPECT_LE(height, std::max(ScreenPopupFtue::kBubbleLeastHeight,
                                   needed + ScreenPopupFtue::kTextInsetTop + ScreenPopupFtue::kTextInsetFoot) +
                              0.5f)
            << "an empty band stands in the bubble";
        heights.push_back(height);
        // The foot lies half a height below the centre. A bubble 400 high at y 100 has its foot at
        // -100; at 500 high it must move up to y 150 to keep it there.
        feet.push_back(bubble->GetComponent<RectTransform>()->AnchoredPosition().y - height / 2);
        ASSERT_EQ(driver->Command("tap FTUE_CLOSE"), R"({"ok":true})");
    }
    // The long page repeats the sentence four times, so its bubble must be clearly taller, by more
    // than 100 units.
    EXPECT_GT(heights[1], heights[0] + 100);
    EXPECT_FLOAT_EQ(heights[2], heights[0]);
    for (float foot : feet) EXPECT_FLOAT_EQ(foot, ScreenPopupFtue::kBubbleFoot);
}

TEST_F(PresentationTest, TheBackButtonTurnsAPageOnlyWhenTheLessonAllowsIt) {
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        // The first pass completed the lesson, so its progress is reset before it is started a
        // second time.
        if (allow) ControllerFtue::_pInstance()->ResetModules();
        StartLesson(allow);
        driver->Command("back");
        // Long enough for a page turn to go through, so an unchanged number means that the press
        // was ignored and not that it came late.
        driver->RunSeconds(0.8);
        EXPECT_EQ(ScreenPopupFtue::_pTextNumber(), allow ? 1 : 0);
        // Pages are still left in either pass. Closing the popup at once ends the routine's wait,
        // and within 0.2 seconds the lesson is over and the next pass can start.
        ScreenPopupFtue::_pInstance()->ClosePopupInstant();
        driver->RunSeconds(0.2);
        EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    }
}

TEST_F(PresentationTest, TextsOutsideTheTableAreFilledButNotLookedUp) {
    // Only the beginning is compared, since this test sets no values for {2} and {3}. A string
    // shaped like a table key but without an entry becomes empty, while ordinary text comes back
    // as it is.
    EXPECT_EQ(FtueText::Fill("Plain {2} and {3}").find("Plain "), 0u);
    EXPECT_EQ(FtueText::Fill("Ftue.Missing.01"), "");
    EXPECT_EQ(FtueText::Fill("No placeholders"), "No placeholders");
}

TEST_F(PresentationTest, AFingerFadesInAndOutAndGoesWithItsAnchor) {
    auto& anchor = ScreenFacade::Instance()->Object().AddChild("Anchor");
    anchor.AddComponent<RectTransform>();
    FtueFinger* finger = FtueFinger::Show(&anchor, {0, -100}, 30, eFtueFingerMode::TAMSI_CLICK);
    ASSERT_NE(finger, nullptr);
    // The Ref turns false once the finger is destroyed, so it can still be asked when the plain
    // pointer no longer may be used.
    Ref<FtueFinger> watch(finger);
    // After six frames the fade has come to 0.4, so the dismissal starts partway in. Three frames
    // later the finger is clear but still there to be read, and it is destroyed on the frame after
    // that.
    for (int frame = 0; frame < 6; ++frame) driver->Frame();
    EXPECT_NEAR(finger->_pAlpha(), 0.4f, 1e-4);
    finger->Dismiss();
    for (int frame = 0; frame < 3; ++frame) driver->Frame();
    EXPECT_NEAR(finger->_pAlpha(), 0.0f, 1e-4);
    driver->Frame();
    EXPECT_FALSE(watch);

    FtueFinger* second = FtueFinger::Show(&anchor, {0, 0}, 0, eFtueFingerMode::POINTER);
    Ref<FtueFinger> watchSecond(second);
    driver->Frame();
    // Nobody dismisses the second finger: switching its anchor off is enough to remove it by the
    // next frame.
    anchor.SetActive(false);
    driver->Frame();
    EXPECT_FALSE(watchSecond);
    // Without an anchor nothing is made and the caller gets null, so the result of Show has to be
    // checked.
    EXPECT_EQ(FtueFinger::Show(nullptr, {0, 0}, 0, eFtueFingerMode::POINTER), nullptr);
}

TEST_F(PresentationTest, ABubbleTakesItsWidthAndFlipsAndIsGoneOnceDismissed) {
    auto& anchor = ScreenFacade::Instance()->Object().AddChild("Anchor");
    anchor.AddComponent<RectTransform>();
    FtueSpeech* bubble = FtueSpeech::Show(&anchor, {0, 200}, "Hello {0}", 50, 700, true, false);
    ASSERT_NE(bubble, nullptr);
    Ref<FtueSpeech> watch(bubble);
    EXPECT_EQ(bubble->_rectTransSpeechBubble->SizeDelta().x, 700);
    // The bubble is flipped by a negative x scale and its text is flipped once more, so the two
    // cancel out (-1 times -1 is 1) and the words are not mirrored. The height is left alone.
    EXPECT_EQ(bubble->_rectTransSpeechBubble->Object().LocalScale().x, -1);
    EXPECT_EQ(bubble->_rectTransTxtSpeech->Object().LocalScale().x, -1);
    EXPECT_EQ(bubble->_rectTransSpeechBubble->Object().LocalScale().y, 1);
    const float oneLine = bubble->_rectTransSpeechBubble->SizeDelta().y;
    bubble->AppendText("Plain");
    // AppendText takes a key and looks it up, unlike FtueText::Fill, which passes ordinary text
    // through. "Plain" has no entry, so MISSING_NODE is added after a blank line.
    EXPECT_TRUE(bubble->_pText().ends_with("\n\nMISSING_NODE")) << bubble->_pText();
    // A paragraph appended below a short line fits inside the bubble, which grows to hold it.
    bubble->AppendText("Plain");
    bubble->AppendText("Plain");
    driver->Command("run 0.1");
    const float grown = bubble->_rectTransSpeechBubble->SizeDelta().y;
    EXPECT_GT(grown, oneLine);
    const Vector2 text = UiSystem::Current().FontSet().Measure(bubble->_pText(), bubble->_txtSpeech->Style(), 600);
    EXPECT_GE(bubble->_rectTransTxtSpeech->Size().y + 0.5f, text.y);
    driver->RunSeconds(0.5);
    bubble->Dismiss();
    driver->RunSeconds(0.5);
    EXPECT_FALSE(watch);
    EXPECT_EQ(FtueSpeech::Show(nullptr, {0, 0}, "x", 50, 700, false, false), nullptr);
}

// A bubble hung beside something at the window's edge, as the opponent's lesson hangs one beside the opponent's
// picture in the top corner, is moved back inside the window rather than cut off, its outline a margin from the edge.
TEST_F(PresentationTest, ABubbleBesideTheWindowsEdgeStaysInsideIt) {
    // The window's visible part is given by its lower left corner and its size, with y growing
    // upwards, so the first two corners below are the top ones.
    const Rect window = UiSystem::Current().Frame().visible;
    const Vector2 corners[] = {{window.x, window.y + window.height},
                               {window.x + window.width, window.y + window.height},
                               {window.x, window.y},
                               {window.x + window.width, window.y}};
    for (const Vector2& corner : corners) {
        auto& anchor = ScreenFacade::Instance()->Object().AddChild("Anchor");
        anchor.AddComponent<RectTransform>().SetAnchoredPosition(corner);
        // At 1400 wide and hung 100 to the right of its anchor, the bubble would reach past the
        // right-hand edge at two of the corners if nothing moved it.
        FtueSpeech* bubble = FtueSpeech::Show(&anchor, {100, -40}, "Hello {0}", 88, 1400, true, true);
        ASSERT_NE(bubble, nullptr);
        driver->RunSeconds(1);
        const SceneObject* outline = bubble->_rectTransSpeechBubble->Object().Find("Face/Outline");
        ASSERT_TRUE(outline);
        // The outline is measured in world units, the same ones as the window, and not the
        // bubble's own rectangle, because the margin is kept from the outline.
        const Rect shown = outline->GetComponent<RectTransform>()->WorldBounds();
        const float margin = FtueSpeech::kWindowMargin - 0.5f;
        EXPECT_GE(shown.x, window.x + margin) << corner.x << "," << corner.y;
        EXPECT_GE(shown.y, window.y + margin) << corner.x << "," << corner.y;
        EXPECT_LE(shown.x + shown.width, window.x + window.width - margin) << corner.x << "," << corner.y;
        EXPECT_LE(shown.y + shown.height, window.y + window.height - margin) << corner.x << "," << corner.y;
        anchor.Destroy();
        driver->Frame();
    }
}

// A bubble told whom it speaks for points its tail at them, out of the edge that faces them and along that edge
// towards them, whichever way it was flipped.
TEST_F(PresentationTest, ABubblesTailPointsAtWhomItSpeaksFor) {
    // Right, left, above and below. The last two are also off to one side, by 150 and 200, so that
    // the tail has a distance to cover along the top or the foot.
    const Vector2 targets[] = {{900, 100}, {-900, -60}, {150, 700}, {-200, -700}};
    for (bool flip : {false, true}) {
        for (const Vector2& at : targets) {
            SCOPED_TRACE(testing::Message() << flip << " " << at.x << "," << at.y);
            auto& anchor = ScreenFacade::Instance()->Object().AddChild("Anchor");
            anchor.AddComponent<RectTransform>();
            auto& speaker = anchor.AddChild("Speaker");
            // The speaker hangs from the same anchor as the bubble, which sits at offset zero, so
            // `at` is also the way from the bubble to the speaker.
            speaker.AddComponent<RectTransform>().SetSizeDelta({200, 200});
            speaker.GetComponent<RectTransform>()->SetAnchoredPosition(at);
            FtueSpeech* bubble = FtueSpeech::Show(&anchor, {0, 0}, "Hello", 50, 900, flip, flip);
            ASSERT_NE(bubble, nullptr);
            bubble->TailToward(speaker.GetComponent<RectTransform>());
            driver->RunSeconds(1);
            const Rect face = bubble->_rectTransSpeechBubble->WorldBounds();
            const Rect tail = bubble->_rectTransTail->WorldBounds();
            const Rect whom = speaker.GetComponent<RectTransform>()->WorldBounds();
            const Vector2 middle{face.x + face.width / 2, face.y + face.height / 2};
            const Vector2 point{tail.x + tail.width / 2, tail.y + tail.height / 2};
            const Vector2 target{whom.x + whom.width / 2, whom.y + whom.height / 2};
            // The limit of 400 parts the targets at heights 100 and -60, which are met by a side
            // edge, from those at 700 and -700, met by the top or the foot.
            if (std::abs(at.y) > 400) {
                // Above or below: out of the top or the foot, nearer the speaker across than the middle is.
                EXPECT_TRUE(at.y > 0 ? tail.y + tail.height > face.y + face.height : tail.y < face.y);
                EXPECT_LT(std::abs(point.x - target.x), std::abs(middle.x - target.x));
            } else {
                EXPECT_TRUE(at.x > 0 ? tail.x + tail.width > face.x + face.width : tail.x < face.x);
                // Here the tail may also stay level with the middle, hence "no farther" with half
                // a unit to spare, where the check for top and foot asks for strictly nearer.
                EXPECT_LE(std::abs(point.y - target.y), std::abs(middle.y - target.y) + 0.5f);
            }
            // The tail's edge must stick out of the bubble, as checked above, while its centre
            // stays within it; together these keep the tail attached.
            EXPECT_TRUE(point.x > face.x && point.x < face.x + face.width) << "the tail stands off the bubble";
            EXPECT_TRUE(point.y > face.y && point.y < face.y + face.height) << "the tail stands off the bubble";
            anchor.Destroy();
            driver->Frame();
        }
    }
}

}  // namespace
