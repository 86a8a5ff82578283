/*
 * Checks when Utils::OpenURLWithPinPadIfChild hands a link to the system opener and when it holds
 * it back. The fixture replaces the opener with a shell script that appends each link to a file,
 * and the tests read that file to see what was opened. The gate and the opener outlive a test, so
 * each test sets its own gate and TearDown resets both.
 */
#include "core/utilities/utils.h"

#include "platform/device/open_url.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// Installs an opener that writes each link it is given into a file, and reads what it wrote.
class LinkOpened : public ::testing::Test {
protected:
    void SetUp() override {
        const auto script = folder / "opener.sh";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // before anything runs it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (folder / "opened.txt").string() << "'\n";
        // The opener is run as a program, so the script needs its execute bit.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        Links::SetOpener(script.string());
    }
    void TearDown() override {
        Utils::SetParentalGate({});
        Links::SetOpener("xdg-open");
    }
    // The links opened so far, waiting a moment for the opener to finish.
    std::string Opened(const std::string& expected) {
        // The wait is up to 200 rounds of 10 ms, about two seconds, and ends early on a match.
        // After that the last content is returned, so a failure prints what really arrived.
        for (int i = 0; i < 200; ++i) {
            std::ifstream file(folder / "opened.txt");
            std::stringstream text;
            text << file.rdbuf();
            if (text.str() == expected) return text.str();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream file(folder / "opened.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempFolder folder;
};

TEST_F(LinkOpened, AnAdultWhoHasSetUpOpensAtOnce) {
    Utils::SetParentalGate({.isAdultAndSetUp = [] { return true; },
                            .askBeforeOpening = [](std::function<void()>) { FAIL() << "asked an adult"; }});
    Utils::OpenURLWithPinPadIfChild("https://example.org/privacy");
    EXPECT_EQ(Opened("https://example.org/privacy\n"), "https://example.org/privacy\n");
}

TEST_F(LinkOpened, AnyoneElseOpensOnlyAfterTheRightAnswer) {
    std::vector<std::function<void()>> asked;
    Utils::SetParentalGate({.isAdultAndSetUp = [] { return false; },
                            .askBeforeOpening = [&](std::function<void()> onSuccess) { asked.push_back(onSuccess); }});
    Utils::OpenURLWithPinPadIfChild("https://example.org/a");
    Utils::OpenURLWithPinPadIfChild("https://example.org/b");
    ASSERT_EQ(asked.size(), 2u);  // nothing is remembered: each link asks
    // An absence can only be seen after giving a wrongly started opener time to write.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(folder / "opened.txt"));
    // Answering only the second question must open b alone, so each callback has to carry its own
    // link.
    asked[1]();
    EXPECT_EQ(Opened("https://example.org/b\n"), "https://example.org/b\n");
}

TEST_F(LinkOpened, OnlyWebLinksOpenAndNeverWithoutAGate) {
    int asked = 0;
    Utils::SetParentalGate(
        {.isAdultAndSetUp = [] { return true; }, .askBeforeOpening = [&](std::function<void()>) { ++asked; }});
    // The gate reports an adult, so only the form of the link can stop these.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "-x https://a.b", "ftp://example.org", ""})
        Utils::OpenURLWithPinPadIfChild(link);
    // With an empty gate even a valid https link stays closed.
    Utils::SetParentalGate({});
    Utils::OpenURLWithPinPadIfChild("https://example.org/c");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(folder / "opened.txt"));
    EXPECT_EQ(asked, 0);
}

}  // namespace
