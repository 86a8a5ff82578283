/*
 * Checks where the game's folders lie, who may use them and what Open does to them. Locate works
 * out the paths, while Open makes the folders, takes away the rights of others, sweeps leftovers
 * and keeps a second process out until Close. The open folders are shared by the whole process, so
 * a test that opens them closes them before it ends. Cases that need another process or another
 * user go through OpenElsewhere.
 */
#include "platform/files/folders.h"

#include "support/temp_folder.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(Folders, FollowTheXdgVariablesOrPutEverythingUnderOneFolder) {
    std::string error;
    auto under = Folders::Locate(fs::path("/srv/game"), error);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->data, "/srv/game/data");
    EXPECT_EQ(under->config, "/srv/game/config");
    EXPECT_EQ(under->cache, "/srv/game/cache");
    EXPECT_EQ(under->state, "/srv/game/state");

    // Each variable shows one case: an absolute path is taken, while a relative, unset or empty
    // one gives the default under HOME.
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    unsetenv("XDG_CACHE_HOME");
    setenv("XDG_STATE_HOME", "", 1);
    auto xdg = Folders::Locate(std::nullopt, error);
    ASSERT_TRUE(xdg);
    EXPECT_EQ(xdg->data, "/xdg/data/quibbo");
    EXPECT_EQ(xdg->config, "/home/player/.config/quibbo");
    EXPECT_EQ(xdg->cache, "/home/player/.cache/quibbo");
    EXPECT_EQ(xdg->state, "/home/player/.local/state/quibbo");
}

TEST(Folders, OpeningSweepsTheTemporaryFilesThatKilledWritesLeftAndNothingElse) {
    TempFolder root;
    fs::create_directories(root / "state" / "deep");
    fs::create_directories(root / "data");
    // A leftover has exactly six characters after ".tmp-". The names kept below have five
    // ("short") and seven ("1234567"), so a file of the player's that merely looks similar
    // survives.
    for (const char* name : {"state/notifications.json.tmp-Ab3dEf", "state/deep/x.tmp-123456", "data/a.tmp-qwerty"})
        std::ofstream(root / name) << "half";
    for (const char* name : {"state/notifications.json", "data/notes.tmp-short", "data/mine.tmp-1234567"})
        std::ofstream(root / name) << "kept";
    std::string error;
    ASSERT_TRUE(Folders::Open(root.Path(), error)) << error;
    Folders::Close();
    EXPECT_FALSE(fs::exists(root / "state/notifications.json.tmp-Ab3dEf"));
    EXPECT_FALSE(fs::exists(root / "state/deep/x.tmp-123456"));
    EXPECT_FALSE(fs::exists(root / "data/a.tmp-qwerty"));
    for (const char* name : {"state/notifications.json", "data/notes.tmp-short", "data/mine.tmp-1234567"})
        EXPECT_TRUE(fs::exists(root / name)) << name;
}

TEST(Folders, TheBuiltInDataLiesBesideTheProgram) {
    // The link leads to the running program, so a program at /x/bin/game would have its data in
    // /x/share/quibbo.
    fs::path program = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Folders::BuiltIn(), program.parent_path().parent_path() / "share" / "quibbo");
    EXPECT_TRUE(fs::is_directory(Folders::BuiltIn())) << "the build makes it";
}

TEST(Folders, OpeningMakesTheFoldersForTheirOwnerAlone) {
    TempFolder root;
    std::string error;
    // "game" does not exist yet, so Open has to make the root as well as the four folders in it.
    ASSERT_TRUE(Folders::Open(root / "game", error)) << error;
    for (const fs::path& folder : {Folders::Data(), Folders::Config(), Folders::Cache(), Folders::State()}) {
        struct stat info{};
        ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(Folders::Data(), root / "game" / "data");
    Folders::Close();
    // Close forgets the paths too, so Data no longer names the folder that was given up.
    EXPECT_TRUE(Folders::Data().empty());
}

TEST(Folders, EverythingInThemIsLeftToItsOwnerAloneAlsoWhatWasWrittenForAllBefore) {
    TempFolder root;
    fs::create_directories(root / "data" / "shared");
    fs::create_directories(root / "state");
    std::ofstream(root / "data" / "backend.sqlite") << "old";
    std::ofstream(root / "state" / "analytics.jsonl") << "old";
    // The modes are set outright because the umask of whoever runs the tests would otherwise
    // decide them.
    fs::permissions(root / "data" / "backend.sqlite", fs::perms(0644));
    fs::permissions(root / "data" / "shared", fs::perms(0755));
    fs::permissions(root / "data", fs::perms(0755));
    // A file that its owner made read-only stays so: only the rights of others go.
    fs::permissions(root / "state" / "analytics.jsonl", fs::perms(0444));
    std::string error;
    ASSERT_TRUE(Folders::Open(root.Path(), error)) << error;
    // Made by plain library calls after Open, which ask for 0666 and 0777. They come out as 0600
    // and 0700, as under a umask of 077, so code that writes here need not set modes itself.
    std::ofstream(Folders::Cache() / "new.json") << "new";
    fs::create_directories(Folders::Cache() / "pictures");
    Folders::Close();
    // Old entries keep only their owner's bits: 0644 becomes 0600, 0755 becomes 0700 and 0444
    // becomes 0400.
    const std::pair<const char*, unsigned> expected[] = {{"data", 0700},
                                                         {"data/shared", 0700},
                                                         {"data/backend.sqlite", 0600},
                                                         {"state/analytics.jsonl", 0400},
                                                         {"cache/new.json", 0600},
                                                         {"cache/pictures", 0700}};
    for (const auto& [name, mode] : expected) {
        struct stat info{};
        ASSERT_EQ(stat((root / name).c_str(), &info), 0) << name;
        EXPECT_EQ(info.st_mode & 0777, mode) << name;
    }
}

// Opens the folders in a process of its own and reports the error, or "" when it could.
std::string OpenElsewhere(const fs::path& root, uid_t as = 0) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        // The order matters: once setuid has given up the superuser's rights, the process may no
        // longer change its groups.
        if (as != 0 && (setgroups(0, nullptr) != 0 || setgid(as) != 0 || setuid(as) != 0)) _exit(3);
        std::string error;
        Folders::Open(root, error);
        if (write(ends[1], error.data(), error.size()) < 0) _exit(2);
        // _exit skips the exit handlers and the buffered output that the child copied from the
        // test program. Ending the process also lets go of the folders it opened.
        _exit(0);
    }
    // The parent has to close its own writing end, or read would never see the end of the data and
    // the loop would wait for ever.
    close(ends[1]);
    std::string error;
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) error.append(buffer, size_t(got));
    close(ends[0]);
    int status = 0;
    // Waits until the child is gone, so that it no longer holds the folders when the caller goes
    // on.
    waitpid(child, &status, 0);
    return error;
}

TEST(Folders, ASecondProgramOnTheSameFolderIsRefusedWithAClearMessage) {
    TempFolder root;
    std::string error;
    ASSERT_TRUE(Folders::Open(root.Path(), error)) << error;
    std::string refusal = OpenElsewhere(root.Path());
    EXPECT_EQ(refusal, "Another copy of Quibbo is already using the data folder " + (root / "data").string());
    TempFolder other;
    // Another root can be opened at the same time, so the refusal belongs to the folder and not to
    // the program.
    EXPECT_EQ(OpenElsewhere(other.Path()), "");
    Folders::Close();
    EXPECT_EQ(OpenElsewhere(root.Path()), "");
}

TEST(Folders, AFolderThatCannotBeMadeOrWrittenIsAClearError) {
    TempFolder root;
    // A regular file stands where the root should be, so making "data" inside it fails.
    std::ofstream(root / "file") << "in the way";
    std::string error;
    EXPECT_FALSE(Folders::Open(root / "file", error));
    EXPECT_TRUE(error.starts_with("The folder " + (root / "file" / "data").string() + " cannot be made")) << error;

    // The superuser writes anywhere, so the check runs as somebody else then.
    fs::permissions(root.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // All four folders are made beforehand, so what fails is writing to one and not making it.
    // Others may read and pass through the root, which lets a different user get as far as
    // "locked".
    for (const char* name : {"data", "config", "cache", "state"}) fs::create_directories(root / "locked" / name);
    for (const char* name : {"locked", "locked/data"})
        fs::permissions(root / name, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                         fs::perms::others_exec);
    // Under the superuser the child switches to user 65534. Otherwise 0 tells OpenElsewhere to
    // stay the same user, whom the missing write right already stops.
    uid_t nobody = getuid() == 0 ? 65534 : 0;
    EXPECT_EQ(OpenElsewhere(root / "locked", nobody),
              "The data folder " + (root / "locked" / "data").string() + " cannot be written: Permission denied");
}

}  // namespace
