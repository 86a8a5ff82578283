// What a launch of the game loads. A game on its own machine maps neither PostgreSQL's client, which only the server
// links, nor libcurl and the libraries that it stands on, which the game opens when it first goes to the network;
// ICU comes with the rules for names, which its backend opens.
#include "backend/backend.h"
#include "platform/base/clock.h"
#include "platform/http/http.h"
#include "support/whole_game.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string MappedFiles() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str();
}

bool Mapped(std::string_view library) {
    return MappedFiles().find(library) != std::string::npos;
}

}  // namespace

// These run in the order written: the last opens libcurl.
TEST(GameStart, PlaysOnItsOwnMachineWithoutTheNetworkOrPostgresLibraries) {
    EXPECT_FALSE(Mapped("/libicuuc.so"));
    TempFolder folder;
    Driver driver(WholeGameOptions(folder, 4));
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    EXPECT_TRUE(Mapped("/name_rules.so"));
    driver.Command("run 12");
    EXPECT_FALSE(Mapped("/libcurl.so"));
    EXPECT_FALSE(Mapped("/libpq.so"));
    EXPECT_FALSE(Mapped("/libgssapi_krb5.so"));

    // The game's backend stores in SQLite alone: a PostgreSQL address is refused, and loads nothing.
    SystemClock clock;
    EXPECT_EQ(Backend::Open({.database = "postgresql://postgres@127.0.0.1:1/quibbo"}, clock), nullptr);
    EXPECT_FALSE(Mapped("/libpq.so"));
    driver.Command("quit");
}

TEST(GameStart, OpensTheNetworkLibraryForTheFirstAddressThatNeedsIt) {
    // The game's own backend's addresses pass without it; one that libcurl would refuse goes to libcurl.
    EXPECT_EQ(Http::CheckAddress("local://backend/api/players/me?fields=name%20coins#top"), "");
    EXPECT_FALSE(Mapped("/libcurl.so"));
    EXPECT_NE(Http::CheckAddress("local://backend/api/a b"), "");
    EXPECT_TRUE(Mapped("/libcurl.so"));
    EXPECT_NE(Http::CheckAddress("local://backend/api/\x01"), "");

    EXPECT_EQ(Http::CheckAddress("https://example.org/a"), "");
    EXPECT_NE(Http::CheckAddress("http://example.org/a"), "");
    EXPECT_NE(Http::CheckAddress("not a url"), "");
}
