/*
 * Exercises three small input pieces: a blocker that switches off the current event dispatcher
 * while a requester still holds a request, a link handler that passes a link id to its listeners
 * or else to one installed opener, and a string type holding literal text. The blocker and the
 * opener are static state that outlives a test, so the fixture clears them around the tests that
 * use them. The string test touches neither and runs without the fixture.
 */
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_fixture.h"
#include "ui/input/canvas_ui_input_blocker.h"
#include "ui/input/hyperlink_handler.h"
#include "ui/input/ui_string.h"

#include <gtest/gtest.h>

namespace {

class InputBlocking : public UiTest {
protected:
    // Requests left over from an earlier test would start this one with its dispatcher already
    // switched off.
    InputBlocking() { CanvasUiInputBlocker::Reset(); }
    ~InputBlocking() override {
        CanvasUiInputBlocker::Reset();
        // The opener set in the link test captures a vector local to that test by reference, so it
        // must not stay installed after the test ends.
        HyperlinkHandler::SetOpenURLFunction(nullptr);
    }
};

TEST_F(InputBlocking, InputStaysBlockedUntilTheLastRequesterCancels) {
    Tracked menu, fakeAd;
    // The Enabled checks below read this fixture's dispatcher, so they prove something only while
    // it is the current one.
    ASSERT_EQ(EventSystem::Current(), &events);
    CanvasUiInputBlocker::RequestInputBlocked(true, menu, 0);
    CanvasUiInputBlocker::RequestInputBlocked(true, fakeAd, 5);
    EXPECT_TRUE(CanvasUiInputBlocker::_pIsInputBlocked());
    EXPECT_FALSE(events.Enabled());
    CanvasUiInputBlocker::RequestInputBlocked(false, menu, 0);
    EXPECT_FALSE(events.Enabled()) << "the fake ad still holds its request";
    // One requester holds one request, whatever its priority: a second ask replaces the first.
    CanvasUiInputBlocker::RequestInputBlocked(true, fakeAd, 9);
    // A cancel finds its request by requester: priority 0 here still clears the one made with 9.
    CanvasUiInputBlocker::RequestInputBlocked(false, fakeAd, 0);
    EXPECT_FALSE(CanvasUiInputBlocker::_pIsInputBlocked());
    EXPECT_TRUE(events.Enabled()) << "the dispatcher that was blocked is switched on again";

    // A blocked dispatcher takes no press.
    int clicks = 0;
    auto& button = MakeBox(MakeCanvas(), "Button", {400, 400}).AddComponent<Button>();
    button._OnClick.Subscribe(button, [&] { ++clicks; });
    CanvasUiInputBlocker::RequestInputBlocked(true, menu, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    CanvasUiInputBlocker::RequestInputBlocked(false, menu, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputBlocking, ALinkGoesToItsListenersElseToTheAppsOpener) {
    auto& text = MakeCanvas().AddChild("Text");
    text.AddComponent<RectTransform>().Centre({1200, 300});
    auto& label = text.AddComponent<Label>();
    label.SetText("Read the <link=\"https://example.org/rules\">rules</link> first");
    auto& links = text.AddComponent<HyperlinkHandler>();
    std::vector<std::string> opened, heard;
    HyperlinkHandler::SetOpenURLFunction([&](std::string_view url) { opened.emplace_back(url); });
    links.HandleLink("https://example.org/rules");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/rules"});
    Tracked listener;
    links._OnHandleLink.Subscribe(listener, [&](std::string id) { heard.push_back(id); });
    links.HandleLink("help");
    EXPECT_EQ(heard, std::vector<std::string>{"help"});
    EXPECT_EQ(opened.size(), 1u) << "a listener takes the link over";
}

TEST(UiStrings, ALiteralTextIsItsOwnFinalText) {
    UIString text("Play", false);
    EXPECT_EQ(text._pFinalText(), "Play");
    text.SetText("Play again", false);
    EXPECT_EQ(static_cast<const std::string&>(text), "Play again");
}

}  // namespace
