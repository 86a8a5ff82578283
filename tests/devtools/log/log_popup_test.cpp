/*
 * Drives the log popup controller with a fake view and checks which messages reach it, in what
 * order and with what count. A logged message waits until its trace has been hashed in the
 * background; a later frame collects the hash and then shows the message, queues it or counts it
 * as a repeat. The controller's state is static, so the fixture resets it around every test.
 * Answering the view closes the popup and brings up the next queued message.
 */
#include "devtools/log/debug_log_popup_controller.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

using VornEngine::DebugTools::LogType;
using Result = DebugLogPopupController::EPopupResult;

// A view that remembers what it shows and answers when told.
struct View : DebugLogPopupController::IPopup {
    bool showing = false;
    std::string condition;
    int count = 0;
    DebugLogPopupController::DOnPopupResult onResult;
    std::function<void()> onClosed;
    bool _pIsShowing() const override { return showing; }
    void Show(const std::string& c, const std::string&, LogType, int n, DebugLogPopupController::DOnPopupResult r,
              std::function<void()> closed) override {
        showing = true;
        condition = c;
        count = n;
        onResult = std::move(r);
        onClosed = std::move(closed);
    }
    void UpdateLogCount(int n) override { count = n; }
    void Answer(Result result) {
        // Both callbacks are moved out before they run, because closing can call Show again at
        // once and store new ones; clearing the members afterwards would lose those.
        auto r = std::exchange(onResult, nullptr);
        auto closed = std::exchange(onClosed, nullptr);
        r(result);
        // This must come before closed(), which may show the next message and set the flag to true
        // again.
        showing = false;
        closed();
    }
};

class LogPopup : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefsFacade::AttachStore(&store);
        DebugLogPopupController::ResetForTests();
        DebugLogPopupController::_pPopup(&view);
    }
    // The view and the store are members of the fixture, so the static controller and facade have
    // to let go of them before they are destroyed.
    void TearDown() override {
        DebugLogPopupController::ResetForTests();
        DebugLogPopupController::_pPopup(nullptr);
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // One frame of the controller, once the running hash has had time to finish.
    void Frame() {
        // Waiting here makes the hash ready when the update asks for it, so a frame's outcome does
        // not depend on thread timing.
        DebugLogPopupController::WaitForHashForTests();
        DebugLogPopupController::UpdateGetHashCodeJob();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Log(const std::string& condition, const std::string& trace, LogType type = LogType::Warning) {
        DebugLogPopupController::OnLogMessageReceived(condition, trace, type);
    }
    SettingsStore store;
    View view;
};

TEST_F(LogPopup, TheHashIsTheMixedFnvOfTheTrace) {
    EXPECT_EQ(DebugLogPopupController::HashBytes({}), DebugLogPopupController::HashBytes({}));
    // The offset basis 2166136261 mixed by the five steps, read as a signed value.
    std::uint32_t h = 2166136261u;
    // The shift is done on the signed value so that the sign bit is copied in from the left. An
    // unsigned shift would bring in zeros and give another hash whenever the top bit is set.
    auto sr = [](std::uint32_t v, int bits) { return std::uint32_t(std::int32_t(v) >> bits); };
    h += h << 13;
    h ^= sr(h, 7);
    h += h << 3;
    h ^= sr(h, 17);
    h += h << 5;
    EXPECT_EQ(DebugLogPopupController::HashBytes({}), std::int32_t(h));
    EXPECT_NE(DebugLogPopupController::HashBytes({'a'}), DebugLogPopupController::HashBytes({'b'}));
}

TEST_F(LogPopup, RepeatsOfOneTraceAreCountedBehindTheShownMessage) {
    Log("first", "trace one");
    Frame();
    ASSERT_TRUE(view.showing);
    EXPECT_EQ(view.condition, "first");
    for (int i = 0; i < 5; ++i) Log(i == 0 ? "again" : "later text", "trace two");
    // One message is handled per frame, so five repeats need five frames and the sixth is to
    // spare.
    Frames(6);
    ASSERT_EQ(DebugLogPopupController::_pPopupQueue().size(), 1u);
    EXPECT_EQ(DebugLogPopupController::_pPopupQueue()[0]->_count, 5);
    EXPECT_EQ(DebugLogPopupController::_pPopupQueue()[0]->_condition, "again") << "the first text stays";
    // Its trace is the one on show, but "trace two" is already queued, so the message becomes a
    // new queue entry instead of raising the shown count.
    Log("first", "trace one");
    Frames(2);
    EXPECT_EQ(DebugLogPopupController::_pPopupQueue().size(), 2u) << "another trace after it queues on";
    view.Answer(Result::DO_SHOWING_THIS);
    EXPECT_EQ(view.condition, "again");
    EXPECT_EQ(view.count, 5);
}

TEST_F(LogPopup, ShownRepeatsRiseOneAFrame) {
    for (int i = 0; i < 5; ++i) Log("same", "one trace");
    Frame();
    EXPECT_EQ(view.count, 1);
    Frames(4);
    EXPECT_EQ(view.count, 5);
}

TEST_F(LogPopup, SilencingDropsThatTraceOrEverythingUntilTheSwitchIsCleared) {
    Log("noisy", "noisy trace");
    Frame();
    Log("noisy again", "noisy trace");
    Log("other", "other trace");
    // The repeat raises the count of the popup on show and "other" goes into the queue, so
    // silencing the first trace leaves "other" as the next to appear.
    Frames(3);
    view.Answer(Result::DONT_SHOWING_THIS);
    EXPECT_EQ(view.condition, "other") << "the silenced trace's queued repeat was merged, the other shows";
    view.Answer(Result::DO_SHOWING_THIS);
    Log("noisy later", "noisy trace");
    Frames(2);
    EXPECT_FALSE(view.showing);

    Log("plain", "t", LogType::Log);
    Frames(2);
    EXPECT_FALSE(view.showing) << "a plain message never reaches the popup";
    Log("shown", "s");
    Frame();
    view.Answer(Result::DONT_SHOWING_ANY);
    Log("after all", "a");
    Frames(2);
    EXPECT_FALSE(view.showing);
    EXPECT_TRUE(DebugLogPopupController::_pIsSilencingAll());
}

TEST_F(LogPopup, SeventeenMessagesInOneFrameDropTheLast) {
    // Every message has its own trace, so none are merged and the number of popups equals the
    // number of messages kept.
    for (int i = 0; i < 17; ++i) Log("m" + std::to_string(i), "t" + std::to_string(i));
    Frames(20);
    int seen = 0;
    // The loop ends because an answer opens the next queued message before it returns, and showing
    // stays false once the queue is empty.
    while (view.showing) {
        ++seen;
        view.Answer(Result::DO_SHOWING_THIS);
    }
    EXPECT_EQ(seen, 16);
}

TEST_F(LogPopup, TheSwitchIsStoredAndTurnsEverythingOff) {
    DebugLogPopupController::_pIsEnabled(false);
    // The default of -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(store.GetInt("DeLoPoCo_IsEn", -1), 0);
    Log("while off", "t");
    Frames(2);
    EXPECT_FALSE(view.showing);
    // The controller outlives this test, so the switch is put back on.
    DebugLogPopupController::_pIsEnabled(true);
}

}  // namespace
