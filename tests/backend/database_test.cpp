#include "backend/database/database.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// Commits one after another, with no pause for the checkpointer to catch up in, still keep SQLite's log to about
// the size it is given: the log starts again from its beginning instead of growing for as long as writes come.
TEST(Database, ASteadyStreamOfCommitsKeepsTheLogToItsSize) {
    TempFolder folder;
    const std::filesystem::path file = folder / "backend.sqlite";
    constexpr int kLogPages = 256;  // 1 MiB
    auto database = Database::Open(file.string(), kLogPages);
    ASSERT_TRUE(database);
    const std::filesystem::path log = file.string() + "-wal";
    // Each commit writes a few pages of its own; all of them together are many times the log's size.
    const std::string filler(3000, 'x');
    std::uintmax_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        ASSERT_TRUE(database->Transact("Test.Write", [&](soci::session& sql) {
            const std::string key = "k" + std::to_string(i);
            sql << "INSERT INTO name_looks (skeleton, name) VALUES (:s, :n)", soci::use(key), soci::use(filler);
        }));
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(log, missing);
        if (!missing) largest = std::max(largest, size);
    }
    // Without a bound it ends at some 60 MiB here.
    EXPECT_LT(largest, 4u << 20);
    int rows = 0;
    ASSERT_TRUE(database->Read(
        "Test.Count", [&](soci::session& sql) { sql << "SELECT COUNT(*) FROM name_looks", soci::into(rows); }));
    EXPECT_EQ(rows, 3000);
}

}  // namespace
