/*
 * Writes settings through one SettingsStore and judges them by what a second one, opened on the
 * same path, reads back. Set and Delete calls change the open store, Flush makes the changes last,
 * and inner blocks destroy the first store so that the second must read the disk. The later tests
 * set up the file itself by hand, with wide permissions, read-only or damaged, and check what
 * opening makes of it. Files live in a TempFolder of each test's own, so no test sees another's
 * store.
 */
#include "platform/store/settings_store.h"

#include "open_store.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

namespace fs = std::filesystem;

namespace {

// Reads from the first byte to the end of the stream in binary mode, so zero bytes and line ends
// come through unchanged. A file that cannot be opened reads as an empty string, not as an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content of the file. The unnamed stream is closed at the end of the
// statement, so the bytes are written out before a store opens the file.
void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(SettingsStore, ValuesOfEachTypeSurviveAFlushAndReopening) {
    TempFolder folder;
    // The length is given because a plain C string would end at the zero byte and leave just "a".
    std::string withNul("a\0b", 3);
    {
        auto store = OpenStore(folder / "settings.db");
        store->SetInt("int", -7);
        store->SetInt("min", std::numeric_limits<std::int32_t>::min());
        store->SetInt("max", std::numeric_limits<std::int32_t>::max());
        store->SetFloat("float", 0.1f);
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("infinity", -std::numeric_limits<float>::infinity());
        store->SetString("text", "Grüße ✓");
        store->SetString("nul", withNul);
        store->SetString("empty", "");
        store->SetString("", "empty key");
        EXPECT_TRUE(store->Flush());
    }
    auto store = OpenStore(folder / "settings.db");
    EXPECT_EQ(store->GetInt("int"), -7);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    // NaN is unequal even to itself, so an equality check would fail on a value stored correctly.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("text"), "Grüße ✓");
    EXPECT_EQ(store->GetString("nul"), withNul);
    // GetString returns "" for an absent key too, so only HasKey can tell that the empty string
    // was stored.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString(""), "empty key");
    EXPECT_EQ(store->Keys(),
              (std::vector<std::string>{"", "empty", "float", "infinity", "int", "max", "min", "nan", "nul", "text"}));
}

TEST(SettingsStore, AValueReadAsAnotherTypeOrAbsentReadsAsTheDefault) {
    SettingsStore store;
    store.SetString("text", "12");
    store.SetInt("int", 3);
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetFloat("int", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetString("absent"), "");
    // Setting a key with another type replaces the value and its type together: the integer 3 is
    // gone, and GetInt now gives its default.
    store.SetFloat("int", 2.5f);
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetFloat("int"), 2.5f);
}

TEST(SettingsStore, OnlyAFlushMakesChangesAndDeletionsLast) {
    TempFolder folder;
    {
        auto store = OpenStore(folder / "settings.db");
        store->SetInt("kept", 1);
        store->SetInt("deleted", 2);
        store->SetInt("cleared", 3);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("deleted");
        store->SetInt("kept", 10);
        ASSERT_TRUE(store->Flush());
        // These two changes are left unflushed when the block ends, so the reopened store must
        // still hold "kept" as 10 and know nothing of "unflushed".
        store->SetInt("unflushed", 4);
        store->DeleteKey("kept");
    }
    {
        auto store = OpenStore(folder / "settings.db");
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"cleared", "kept"}));
        EXPECT_EQ(store->GetInt("kept"), 10);
        // The order matters: "after" is set once everything is deleted, and a single flush must
        // write the deletion and the new key, leaving only "after".
        store->DeleteAll();
        store->SetString("after", "x");
        EXPECT_TRUE(store->HasUnflushedChanges());
        ASSERT_TRUE(store->Flush());
        EXPECT_FALSE(store->HasUnflushedChanges());
    }
    auto store = OpenStore(folder / "settings.db");
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"after"}));
}

TEST(SettingsStore, ItsFilesAreTheOwnersAlone) {
    TempFolder folder;
    WriteAll(folder / "settings.db", "");
    // The file exists beforehand and is readable by everyone, so the 0600 expected below has to
    // come from the store tightening it, not from the way a new file is created.
    chmod((folder / "settings.db").c_str(), 0644);
    auto store = OpenStore(folder / "settings.db");
    store->SetString("name", "player");
    ASSERT_TRUE(store->Flush());
    for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm"}) {
        struct stat info{};
        ASSERT_EQ(stat((folder / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
}

TEST(SettingsStore, AStoreMadeReadOnlyIsStillOpenedAsItIs) {
    TempFolder folder;
    {
        auto store = OpenStore(folder / "settings.db");
        store->SetInt("coins", 250);
        ASSERT_TRUE(store->Flush());
    }
    chmod((folder / "settings.db").c_str(), 0400);
    // The superuser opens any file, so the check runs as somebody else then.
    uid_t owner = getuid() == 0 ? 65534 : getuid();
    if (getuid() == 0) {
        // The folder changes hands along with the file, so that the other user can reach the file
        // inside it.
        chown(folder.Path().c_str(), owner, owner);
        chown((folder / "settings.db").c_str(), owner, owner);
    }
    pid_t child = fork();
    if (child == 0) {
        // The group is given up first, because after setuid the process no longer has the right to
        // change it.
        if (getuid() == 0 && (setgid(owner) != 0 || setuid(owner) != 0)) _exit(3);
        std::string error;
        auto store = SettingsStore::Open(folder / "settings.db", error);
        // _exit ends the child without running destructors, so the child's copy of TempFolder does
        // not clean up the folder that the parent still uses. The result travels in the exit code:
        // 0 for a store that opened with its 250 coins and set nothing aside, 1 otherwise.
        _exit(store && store->GetInt("coins") == 250 && !fs::exists(folder / "settings.db.unreadable") ? 0 : 1);
    }
    // Starting from -1, a waitpid that fails does not look like a child that exited with 0.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SettingsStore, AFileThatCannotBeReadIsSetAsideAndAFreshStoreBegun) {
    TempFolder folder;
    fs::path file = folder / "settings.db";
    {
        auto store = OpenStore(file);
        // At least 20,000 bytes of values make the file large enough for both the cut and the
        // garbling to hit stored data.
        for (int i = 0; i < 200; ++i) store->SetString(fmt::format("key{}", i), std::string(100, 'x'));
        ASSERT_TRUE(store->Flush());
    }
    std::string good = ReadAll(file);
    fs::remove(folder / "settings.db-wal");
    std::string garbled = good;
    // Leaves the first 100 bytes as they were and changes every seventh one after them: 100, 107,
    // 114 and so on. XOR with a nonzero mask always alters the byte.
    for (size_t at = 100; at < garbled.size(); at += 7) garbled[at] = char(garbled[at] ^ 0x5a);

    struct Case {
        const char* name;
        std::string bytes;
    };
    std::vector<Case> cases = {{"not a database", "this is not a settings store, just some text"},
                               {"cut short", good.substr(0, good.size() / 3)},
                               {"garbled", garbled}};
    int setAside = 0;
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Companion files left by the round before belong to another database and must not be
        // combined with the bytes planted here.
        fs::remove(folder / "settings.db-wal");
        fs::remove(folder / "settings.db-shm");
        WriteAll(file, bytes);
        auto store = OpenStore(file);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Keys().empty());
        ++setAside;
        // The first file set aside gets the bare name, the next two end in -2 and -3, so an
        // earlier one is not overwritten.
        fs::path aside =
            folder / (setAside == 1 ? "settings.db.unreadable" : fmt::format("settings.db.unreadable-{}", setAside));
        EXPECT_EQ(ReadAll(aside), bytes);
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Flush());
    }
    EXPECT_EQ(OpenStore(file)->GetInt("fresh"), 1);
}

TEST(SettingsStore, AStoreThatCannotBeMadeIsAnError) {
    TempFolder folder;
    std::string error;
    // Calls Open directly, since OpenStore would fail the test on the null result that is wanted
    // here. The error has to name the path, of which "missing" is a part.
    EXPECT_FALSE(SettingsStore::Open(folder / "missing" / "settings.db", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
