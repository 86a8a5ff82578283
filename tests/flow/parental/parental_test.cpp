// The parental gate and the redeem popup in a whole game, by taps on their pads and buttons.
#include "content/profile/controller_player_profile.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/parental/screen_popup_redeem_code.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/screens/screen_facade.h"

namespace {

// Boots a whole game for every test, then works two popups by button id and checks what the player
// would see. The gate tests read the expected sum from the popup itself and count runs of a
// callback passed to OpenGate. The redeem test types codes through the drive commands and collects
// log lines on the side. Taps and typed keys take effect over game time, so a Run has to pass
// before screens are checked.
class ParentalTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }
    // The callback is handed over before the popup is shown, and the Run gives it time to open.
    // Callers pass lambdas that capture a local counter by reference, so that counter must outlive
    // the gate's use.
    ScreenPopupPinPad& OpenGate(std::function<void()> onSuccess) {
        ScreenPopupPinPad& gate = *ScreenPopupPinPad::_pInstance();
        gate.ConfigureSettingsChange(std::move(onSuccess));
        ScreenFacade::Instance()->ShowPopupOverlay(&gate);
        Run(1);
        return gate;
    }
    void Type(const std::string& digits) {
        // A failed ASSERT here leaves Type only; the calling test carries on.
        for (char digit : digits) ASSERT_TRUE(Tap(std::string("PINPAD_") + digit));
    }
};

TEST_F(ParentalTest, OnlyTheRightSumRunsTheGuardedActionAndAWrongOneStartsAgain) {
    int opened = 0;
    ScreenPopupPinPad& gate = OpenGate([&] { ++opened; });
    const std::string sum = gate._pCorrectAnswer();
    const int value = std::stoi(sum);
    EXPECT_GE(value, 10);
    EXPECT_LE(value, 40);
    // Stays within 10 to 40, so it always has two digits: 40 gives 39, 17 gives 18.
    const std::string wrong = std::to_string(value == 40 ? 39 : value + 1);

    Type("123");
    EXPECT_EQ(gate._pAnswer(), "12") << "a third digit is refused";
    ASSERT_TRUE(Tap("PINPAD_CROSS"));
    EXPECT_EQ(gate._pAnswer(), "--");
    Type(wrong);
    ASSERT_TRUE(Tap("PINPAD_TICK"));
    Run(1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(ShowsScreen("ScreenPopupPinPad"));
    // With a sum of 27 the answer must read "2" here, not the old wrong digits with a 2 added.
    Type(sum.substr(0, 1));
    EXPECT_EQ(gate._pAnswer(), sum.substr(0, 1)) << "after a wrong answer the next digit starts a new one";
    Type(sum.substr(1));
    ASSERT_TRUE(Tap("PINPAD_TICK"));
    EXPECT_EQ(opened, 0) << "the action waits for the gate to close";
    Run(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(ShowsScreen("ScreenPopupPinPad"));
}

TEST_F(ParentalTest, ClosingTheGateNeverRunsTheActionAndReopeningAsksTheSameSum) {
    int opened = 0;
    ScreenPopupPinPad& gate = OpenGate([&] { ++opened; });
    const std::string question = gate._pQuestion();
    Type(gate._pCorrectAnswer());
    // The right sum is on the pad but never ticked, so typing alone must not count as success.
    ASSERT_TRUE(Tap("PINPAD_CLOSE"));
    Run(1);
    EXPECT_EQ(opened, 0);
    // Shown directly, because OpenGate would configure the gate again before the questions are
    // compared.
    ScreenFacade::Instance()->ShowPopupOverlay(&gate);
    Run(1);
    EXPECT_EQ(gate._pQuestion(), question);
}

TEST_F(ParentalTest, CodesMatchInAnyCaseOnceAndNeverReachTheLog) {
    Log::SetMinimumLevel(LogLevel::Info);
    std::vector<std::string> lines;
    // The view is copied into a string, as the line may not outlast the call. The vector is
    // declared before the guard below, so it is destroyed after the listener has gone.
    const int listener = Log::AddListener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Let go of the listener however the test ends.
    struct Unlisten {
        int id;
        ~Unlisten() { Log::RemoveListener(id); }
    } unlisten{listener};
    ScreenPopupRedeemCode& redeem = *ScreenPopupRedeemCode::_pInstance();
    ScreenFacade::Instance()->ShowPopupOverlay(&redeem);
    Run(1);
    EXPECT_FALSE(Tap("REDEEM_REDEEM")) << "nothing typed yet";
    // Order matters: the second case redeems the code, and the third needs that done to be told it
    // is already used.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {{"NOSUCHCODE", "RedemptionCode.NotRecognised"},
                 {"helloQuibbo", ""},
                 {"HELLOQUIBBO", "RedemptionCode.AlreadyRedeemed"}};
    for (const auto& one : cases) {
        JsonPtr field = State()->Get("fields")->At(0);
        driver->Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                        std::to_string(field->Get("y")->Int()));
        driver->Command("up");
        // The longest code has 11 letters, so 12 presses empty the field whatever the last round
        // left.
        for (int i = 0; i < 12; ++i) driver->Command("key Backspace 0");
        driver->Command(std::string("type ") + one.typed);
        driver->Command("enter");
        Run(0.3);
        ASSERT_TRUE(Tap("REDEEM_REDEEM")) << one.typed;
        Run(1);
        EXPECT_EQ(redeem._pLastMessage(), one.message) << one.typed;
        if (ShowsScreen("ScreenPopupDialogue")) {
            Tap("DIALOGUE_OK");
            Run(1);
        }
        // A good code's reward opens above the redeem popup, which stays beneath it.
        if (ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance(); rewards && rewards->_pIsShowing()) {
            rewards->ClosePopupInstant();
            Run(1);
            EXPECT_TRUE(ShowsScreen("ScreenPopupRedeemCode"));
        }
    }
    EXPECT_TRUE(ControllerPlayerProfile::GetCodeRedeemed("HELLOQUIBBO"));
    // How each lookup ended is logged, without the code itself.
    auto logged = [&](std::string_view part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("ScreenPopupRedeemCode - ...reward not found"));
    EXPECT_TRUE(logged("ScreenPopupRedeemCode - code found:\n   Expired: False\n   Valid yet: True"));
    EXPECT_TRUE(logged("   Reward ID: REDEEM_WELCOME_SAMPLE\n   Reward found in GameData: True"));
    for (const std::string& line : lines) {
        // The search minds case, so the upper-case and typed spellings are looked for separately.
        EXPECT_EQ(line.find("QUIBBO"), std::string::npos) << line;
        EXPECT_EQ(line.find("helloQuibbo"), std::string::npos) << line;
        EXPECT_EQ(line.find("NOSUCHCODE"), std::string::npos) << line;
    }
}

}  // namespace
