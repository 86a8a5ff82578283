/*
 * Checks that Links hands http and https links to an outside opener program and refuses the rest.
 * A small shell script takes the opener's place and logs its arguments, which the tests then read
 * back. The opener is a setting shared by the whole process, so each test that changes it puts
 * "xdg-open" back.
 */
#include "platform/device/open_url.h"

#include "platform/files/files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// An opener that writes down the arguments it was given, one a line, and opens nothing.
class RecordingOpener {
public:
    RecordingOpener() {
        // The script logs the argument count and then each argument, so a link split in two would
        // show a count other than 1. It writes to a .tmp file and renames it, so that whoever
        // waits for opener.log to appear finds it complete.
        std::ofstream(_folder / "opener")
            << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.log\"\n";
        chmod((_folder / "opener").c_str(), 0700);
        Links::SetOpener((_folder / "opener").string());
    }
    ~RecordingOpener() { Links::SetOpener("xdg-open"); }

    // What the opener was given, once it has run.
    std::string Arguments() {
        // The opener runs in a process of its own, so its log may come after OpenUrl has returned.
        // The wait ends after 500 x 10 ms, about 5 seconds, and then gives "".
        for (int wait = 0; wait < 500 && !fs::exists(_folder / "opener.log"); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Files::Read(_folder / "opener.log").value_or("");
    }
    bool Ran() const { return fs::exists(_folder / "opener.log"); }
    const fs::path& Folder() const { return _folder.Path(); }

private:
    TempFolder _folder;
};

TEST(OpenUrl, AWebLinkReachesTheOpenerAsOneArgument) {
    RecordingOpener opener;
    // Were this link run through a shell, it would make a file named "pwned" in the working
    // folder. ${IFS} takes the place of a space, which a link may not hold.
    std::string link = "https://example.org/page?a=1&b=$(touch${IFS}pwned);echo|x`touch${IFS}pwned`";
    ASSERT_TRUE(Links::OpenUrl(link));
    EXPECT_EQ(opener.Arguments(), "1\n" + link + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST(OpenUrl, AnythingButHttpAndHttpsIsRefused) {
    RecordingOpener opener;
    const char* refused[] = {"javascript:alert(1)",
                             "file:///etc/passwd",
                             "mailto:someone@example.org",
                             "ftp://example.org/file",
                             "quibbo://launch",
                             "-https://example.org",
                             "https://exa mple.org/",
                             "https://example.org/\nsecond",
                             "",
                             "not a link"};
    for (const char* link : refused) EXPECT_FALSE(Links::OpenUrl(link)) << link;
    EXPECT_TRUE(Links::CheckUrl("http://example.org/").empty());
    // A wrongly started opener would need a moment to write its log, so checking at once could
    // miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(opener.Ran());
}

TEST(OpenUrl, AMissingOpenerIsAnErrorNotACrash) {
    Links::SetOpener("/nonexistent/opener");
    EXPECT_FALSE(Links::OpenUrl("https://example.org/"));
    Links::SetOpener("xdg-open");
}

}  // namespace
