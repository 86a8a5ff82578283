/*
 * Checks the FileHelper functions against real files in a temporary folder: writing, reading,
 * walking, line editing, path handling, copying, moving and deleting. Each test builds the small
 * tree it needs, calls a helper, then reads the disk back to see what changed. Failures are
 * expected as a false result and not as an exception, and many cases check that a refused
 * operation left the existing files as they were.
 */
#include "core/file_helpers/file_helper.h"

#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using FileHelper::Path;

// The placeholder tells a file that cannot be read from one that is empty.
std::string Text(const Path& file) {
    return Files::Read(file).value_or("<none>");
}

class FileHelperTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileHelperTest, WritesMakeTheirFoldersAndReplaceTheFile) {
    const Path file = folder / "a" / "b" / "notes.txt";
    EXPECT_TRUE(FileHelper::WriteTextFile(file, "first"));
    // The second write replaces the first text and does not append to it. Each line gets a
    // newline, the last one too.
    EXPECT_TRUE(FileHelper::WriteTextFile(file, std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Text(file), "one\ntwo\n");
    EXPECT_TRUE(FileHelper::WriteBinaryFile(folder / "c" / "blob", {0, 255, 7}));
    // The length is given because the data starts with a zero byte, at which a plain literal would
    // end.
    EXPECT_EQ(Text(folder / "c" / "blob"), std::string("\0\xFF\x07", 3));
    struct stat info{};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    // Only the owner may read and write the file. The mask strips the file type bits from the
    // mode.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A file where the folder should be: the folder cannot be made.
    FileHelper::WriteTextFile(folder / "plain", "x");
    EXPECT_FALSE(FileHelper::EnsureContainingDirectoryExists(folder / "plain" / "inner" / "f.txt"));
    EXPECT_FALSE(FileHelper::WriteTextFile(folder / "plain" / "inner" / "f.txt", "x"));
    // A name with no folder part has nothing to create, which counts as success.
    EXPECT_TRUE(FileHelper::EnsureContainingDirectoryExists("no-folder.txt"));
}

TEST_F(FileHelperTest, APathBecomesALocalFileUrlOnce) {
    // The path's own leading slash is the third one in the result. A drive path has none, so one
    // is added.
    EXPECT_EQ(FileHelper::AddLocalFileUrlScheme("/var/x.png"), "file:///var/x.png");
    EXPECT_EQ(FileHelper::AddLocalFileUrlScheme("C:/x.png"), "file:///C:/x.png");
    EXPECT_EQ(FileHelper::AddLocalFileUrlScheme(""), "file:///");
    EXPECT_EQ(FileHelper::EnsureLocalFileUrlScheme("file:///var/x.png"), "file:///var/x.png");
    EXPECT_EQ(FileHelper::EnsureLocalFileUrlScheme("/var/x.png"), "file:///var/x.png");
}

TEST_F(FileHelperTest, ReadsBytesOnlyInsideTheGamesFolders) {
    std::string error;
    // The folders are opened for the whole process, not for this object, hence the matching close
    // at the end. The rest makes no sense without them, so a failure stops the test here.
    ASSERT_TRUE(Folders::Open(folder.Path(), error)) << error;
    const Path inside = Folders::Data() / "cache" / "pic.bin";
    FileHelper::WriteBinaryFile(inside, {1, 2, 3});
    FileHelper::Bytes bytes;
    bool called = false;
    // The callback has run by the time the call returns, which is why it may capture locals by
    // reference.
    FileHelper::ReadBinaryFile(inside, [&](FileHelper::Bytes b) { bytes = std::move(b), called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(bytes, (FileHelper::Bytes{1, 2, 3}));
    FileHelper::ReadBinaryFile("/etc/hostname", [&](FileHelper::Bytes b) { bytes = std::move(b); });
    // The three bytes read before are gone, so a refused read still calls back, with an empty
    // result.
    EXPECT_TRUE(bytes.empty());
    Folders::Close();
}

TEST_F(FileHelperTest, WalksFilesAndFoldersInNameOrder) {
    // Files and folders are created out of name order, so a sorted result can't come from the
    // order of creation.
    FileHelper::WriteTextFile(folder / "b.txt", "");
    FileHelper::WriteTextFile(folder / "a.png", "");
    FileHelper::WriteTextFile(folder / "z" / "inner.txt", "");
    fs::create_directories(folder / "y");
    std::vector<std::string> seen;
    auto note = [&](const Path& p) { seen.push_back(p.filename().string()); };
    FileHelper::ForEachFileInDirectory(folder.Path(), note);
    // The walk stays on one level: neither the folders nor inner.txt inside z is reported.
    EXPECT_EQ(seen, (std::vector<std::string>{"a.png", "b.txt"}));
    seen.clear();
    FileHelper::ForEachFileInDirectory(folder.Path(), note, [](const Path& p) { return p.extension() == ".txt"; });
    EXPECT_EQ(seen, (std::vector<std::string>{"b.txt"}));
    seen.clear();
    FileHelper::ForEachSubDirectory(folder.Path(), note);
    EXPECT_EQ(seen, (std::vector<std::string>{"y", "z"}));
    seen.clear();
    // A missing folder is walked as an empty one, with no exception.
    FileHelper::ForEachFileInDirectory(folder / "missing", note);
    // The names come from the list as given and need not exist on disk.
    FileHelper::ForEachFile({"q", "r"}, note, [](const Path& p) { return p == "r"; });
    FileHelper::ForEachDirectory({"d"}, note);
    EXPECT_EQ(seen, (std::vector<std::string>{"r", "d"}));
}

TEST_F(FileHelperTest, EditsLinesInPlaceAndSavesThem) {
    const Path file = folder / "list.txt";
    // The line ends are mixed on purpose: \r\n, \n and a lone \r each end a line, and the saved
    // file uses \n throughout.
    FileHelper::WriteTextFile(file, "l0\r\nl1\nl2\rl3\nl4\n");
    std::vector<int> visited;
    const Path saved = folder / "out" / "list.txt";
    EXPECT_TRUE(FileHelper::ForEachLine(
        file,
        [&](std::vector<std::string>& lines, int index) {
            visited.push_back(index);
            lines[static_cast<size_t>(index)] += "!";
            if (index == 3) lines.push_back("added");
            // The return value is how many further lines to skip: 2 at index 0 leads to index 3.
            // The line count is looked at again on each step, so the line added at index 3 is
            // visited too, as index 5.
            return index == 0 ? 2 : 0;
        },
        saved));
    EXPECT_EQ(visited, (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(Text(saved), "l0!\nl1\nl2\nl3!\nl4!\nadded!\n");

    std::vector<std::string> errors;
    // The listener takes every level, so the count of one below also rules out other messages. It
    // captures a local and must be removed before the test ends.
    const int id = Log::AddListener([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
    // A null callback does no harm here, since the read fails before there is a line to pass.
    EXPECT_FALSE(FileHelper::ForEachLine(folder / "absent.txt", nullptr));
    Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Failed to read file: " + (folder / "absent.txt").string());
}

TEST_F(FileHelperTest, ComparesAndCombinesPaths) {
    // Letter case and a trailing slash make no difference, and the next line shows that dot
    // segments are resolved first.
    EXPECT_EQ(FileHelper::ComparePaths(Path("/Data/Saves"), Path("/data/saves/")), 0);
    EXPECT_EQ(FileHelper::ComparePaths(Path("/data/a/../b"), Path("/data/b")), 0);
    EXPECT_LT(FileHelper::ComparePaths(Path("/a"), Path("/b")), 0);
    EXPECT_EQ(FileHelper::ComparePaths(std::nullopt, std::nullopt), 0);
    // No path sorts before any path, and two missing ones are equal.
    EXPECT_EQ(FileHelper::ComparePaths(std::nullopt, Path("/a")), -1);
    EXPECT_EQ(FileHelper::ComparePaths(Path("/a"), std::nullopt), 1);
    EXPECT_EQ(FileHelper::CombinePaths({"a", "b", "c.txt"}), Path("a/b/c.txt"));
    // An absolute part discards what was joined before it.
    EXPECT_EQ(FileHelper::CombinePaths({"a", "/abs", "c"}), Path("/abs/c"));
    EXPECT_EQ(FileHelper::CombinePaths({}), Path());
}

TEST_F(FileHelperTest, CopiesAndMovesOfFilesNeverOverwrite) {
    const Path from = folder / "from.txt", to = folder / "deep" / "to.txt";
    FileHelper::WriteTextFile(from, "new");
    EXPECT_TRUE(FileHelper::SafeCopyFile(from, to));
    EXPECT_EQ(Text(to), "new");
    FileHelper::WriteTextFile(to, "old");
    // An existing target makes the copy fail, and its text stays. The move below follows the same
    // rule and also leaves its source in place.
    EXPECT_FALSE(FileHelper::SafeCopyFile(from, to));
    EXPECT_EQ(Text(to), "old");
    EXPECT_FALSE(FileHelper::SafeMoveFile(from, to));
    EXPECT_EQ(Text(from), "new");
    EXPECT_TRUE(FileHelper::SafeMoveFile(from, folder / "moved" / "m.txt"));
    EXPECT_FALSE(fs::exists(from));
    // The source went with the move before, so there is nothing left to move.
    EXPECT_FALSE(FileHelper::SafeMoveFile(from, folder / "again.txt"));

    EXPECT_TRUE(FileHelper::SafeDeleteFile(to));
    EXPECT_FALSE(fs::exists(to));
    EXPECT_FALSE(FileHelper::SafeDeleteFile(folder / "moved"));              // a folder is not a file
    EXPECT_FALSE(FileHelper::SafeDeleteDirectory(folder / "moved", false));  // not empty
    EXPECT_TRUE(FileHelper::SafeDeleteDirectory(folder / "moved", true));
    EXPECT_FALSE(FileHelper::SafeDeleteDirectory(folder / "moved", true));  // gone already
}

TEST_F(FileHelperTest, MovingAFolderKeepsTheTargetUntilTheMoveHasWorked) {
    const Path target = folder / "installed";
    FileHelper::WriteTextFile(target / "keep.txt", "old version");

    // A source that is not there: the target stays whole.
    EXPECT_FALSE(FileHelper::SafeMoveDirectory(folder / "never-downloaded", target));
    EXPECT_EQ(Text(target / "keep.txt"), "old version");

    // A move that cannot work (a folder into a folder of its own): the target it would replace is back as it was.
    FileHelper::WriteTextFile(target / "inner" / "deep.txt", "inner version");
    EXPECT_FALSE(FileHelper::SafeMoveDirectory(target, target / "inner"));
    EXPECT_EQ(Text(target / "inner" / "deep.txt"), "inner version");
    EXPECT_EQ(Text(target / "keep.txt"), "old version");
    int besideInner = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(target)) ++besideInner;
    // Just keep.txt and inner: whatever the failed move set aside has been put back, with no
    // leftover folder.
    EXPECT_EQ(besideInner, 2);
    fs::remove_all(target / "inner");

    const Path fresh = folder / "downloaded";
    FileHelper::WriteTextFile(fresh / "new.txt", "new version");
    EXPECT_TRUE(FileHelper::SafeMoveDirectory(fresh, target));
    EXPECT_EQ(Text(target / "new.txt"), "new version");
    // The target is replaced as a whole and not merged, so the file of the old version goes.
    EXPECT_FALSE(fs::exists(target / "keep.txt"));
    EXPECT_FALSE(fs::exists(fresh));
    // Nothing is left beside it.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++entries;
    // Only "installed" remains. The source has become the target, and no temporary folder stays in
    // the parent.
    EXPECT_EQ(entries, 1);

    // The missing parents a and b are created on the way.
    EXPECT_TRUE(FileHelper::SafeMoveDirectory(target, folder / "a" / "b" / "c"));
    EXPECT_EQ(Text(folder / "a" / "b" / "c" / "new.txt"), "new version");
}

TEST_F(FileHelperTest, MovesAndCopiesFolderContents) {
    FileHelper::WriteTextFile(folder / "src" / "f.txt", "f");
    FileHelper::WriteTextFile(folder / "src" / "sub" / "g.txt", "g");
    FileHelper::WriteTextFile(folder / "dst" / "sub" / "old.txt", "old");

    EXPECT_TRUE(FileHelper::DirectoryCopy(folder / "src", folder / "copy"));
    EXPECT_EQ(Text(folder / "copy" / "sub" / "g.txt"), "g");
    FileHelper::WriteTextFile(folder / "copy" / "f.txt", "changed");
    EXPECT_TRUE(FileHelper::DirectoryCopy(folder / "src", folder / "copy", false));
    EXPECT_EQ(Text(folder / "copy" / "f.txt"), "f");  // a copy overwrites

    // The filter may refuse a file by returning false, or rename it by changing the string. Only
    // the last part of the new name counts, so "../renamed-f.txt" still lands inside the
    // destination.
    EXPECT_TRUE(FileHelper::DirectoryCopy(folder / "src", folder / "filtered", true, [](std::string& name) {
        if (name == "g.txt") return false;
        name = "../renamed-" + name;  // a filter cannot send a file out of the destination
        return true;
    }));
    EXPECT_EQ(Text(folder / "filtered" / "renamed-f.txt"), "f");
    EXPECT_FALSE(fs::exists(folder / "filtered" / "sub" / "g.txt"));
    // A missing source counts as success and creates no destination.
    EXPECT_TRUE(FileHelper::DirectoryCopy(folder / "absent", folder / "nowhere"));
    EXPECT_FALSE(fs::exists(folder / "nowhere"));

    // The contents go into a folder that already exists, and the source folder itself stays
    // behind, empty.
    EXPECT_TRUE(FileHelper::SafeMoveDirectoryContents(folder / "src", folder / "dst"));
    EXPECT_EQ(Text(folder / "dst" / "f.txt"), "f");
    EXPECT_EQ(Text(folder / "dst" / "sub" / "g.txt"), "g");
    EXPECT_FALSE(fs::exists(folder / "dst" / "sub" / "old.txt"));  // the sub-folder was replaced
    EXPECT_TRUE(fs::is_empty(folder / "src"));
}

}  // namespace
