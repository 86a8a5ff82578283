// The dead-button sweep tells a button that does something from one that does nothing, each tapped in a fresh game.
#include "app/drive/button_sweep.h"
#include "platform/base/date_time.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

TEST(ButtonSweep, TellsTheButtonsThatActFromOneThatWaitsForItsMoment) {
    TempFolder folder;
    AppOptions options;
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    const ButtonSweep::Report report =
        ButtonSweep::Run(options, folder.Path(), {"ScreenPopupConnect", "ScreenDailySpin"}, 3, {});
    std::vector<std::string> entries = report.entries;
    std::sort(entries.begin(), entries.end());
    ASSERT_EQ(entries, (std::vector<std::string>{"ScreenDailySpin", "ScreenPopupConnect"}));
    EXPECT_TRUE(report.unreachable.empty());
    std::map<std::string, ButtonSweep::eOutcome> outcomes;
    for (const ButtonSweep::Tap& tap : report.taps) outcomes[tap.entry + " " + tap.id] = tap.outcome;
    using O = ButtonSweep::eOutcome;
    const std::map<std::string, O> expected = {
        // Closing the popup changes the screens; sharing hands the text to the desktop.
        {"ScreenPopupConnect CONNECT_CLOSE", O::ALIVE},
        {"ScreenPopupConnect CONNECT_SHARE", O::ALIVE},
        // The spin starts the wheel; the wheel itself takes a tap only while it slows down after a spin.
        {"ScreenDailySpin DAILYSPIN_SPIN", O::ALIVE},
        {"ScreenDailySpin DAILYSPIN_TAP", O::DEAD},
        {"ScreenDailySpin NAVIGATION_HOME", O::ALIVE},
    };
    for (const auto& [button, outcome] : expected) {
        ASSERT_TRUE(outcomes.contains(button)) << button << " was not tapped";
        EXPECT_EQ(outcomes[button], outcome) << button;
    }
}
