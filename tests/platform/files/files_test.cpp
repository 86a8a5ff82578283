/*
 * Checks how Files keeps names and file URLs inside the game's folders and how it replaces a file
 * on disk. The fixture opens the folders under a temporary root, and the tests then go through
 * Files both by name and by full path. Refusals are checked by their result and, for writes, also
 * by what is left on disk.
 */
#include "platform/files/files.h"

#include "platform/files/folders.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Gives each test its own root. TearDown runs before the members are destroyed, so the folders are
// closed while _root still exists.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Folders::Open(_root.Path(), error)) << error;
    }
    void TearDown() override { Folders::Close(); }

    TempFolder _root;
};

TEST_F(FilesTest, ANameReadsOnlyInsideItsFolder) {
    struct Case {
        std::string name;
        bool inside;
    };
    // "sub/.." stays within bounds but names the folder itself, so it is refused too. The last
    // name is built with its length, since otherwise it would end at the zero byte and be a plain
    // "a".
    const Case cases[] = {{"a.json", true},
                          {"sub/a.json", true},
                          {"./a.json", true},
                          {"../a.json", false},
                          {"sub/../../a", false},
                          {"sub/..", false},
                          {"/etc/passwd", false},
                          {"", false},
                          {std::string("a\0b", 3), false}};
    for (const auto& [name, inside] : cases) {
        SCOPED_TRACE(name);
        auto file = Files::Resolve(FileRoot::Data, name);
        EXPECT_EQ(file.has_value(), inside);
        // rfind with position 0 matches only at the start, so this asks whether the parent path
        // begins with the data folder.
        if (file) EXPECT_EQ(file->parent_path().lexically_normal().string().rfind(Folders::Data().string(), 0), 0u);
    }
    ASSERT_TRUE(Files::Write("sub/a.json", "{}"));
    EXPECT_EQ(Files::Read(FileRoot::Data, "sub/a.json"), "{}");
    EXPECT_FALSE(Files::Read(FileRoot::Data, "missing.json"));
    EXPECT_FALSE(Files::Read(FileRoot::Data, "sub"));
    // Opening a pipe that has no writer normally blocks, so a read that did not turn it away would
    // hang the test instead of failing it.
    ASSERT_EQ(mkfifo((Folders::Data() / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(Files::Read(FileRoot::Data, "pipe"));
    EXPECT_FALSE(Files::ReadUrl(Files::FileUrl(Folders::Data() / "sub")));
    EXPECT_FALSE(Files::Write("../escape.json", "{}"));
    EXPECT_FALSE(fs::exists(_root / "escape.json"));
}

TEST_F(FilesTest, AFileUrlIsHonouredOnlyInsideTheDataOrBuiltInFolder) {
    // Space, % and # each have to be escaped in a URL, so a slip in either direction changes the
    // name or cuts it short.
    fs::path file = Folders::Data() / "cache x%y#1.json";
    ASSERT_TRUE(Files::WriteAtomically(file, "cached"));
    std::string url = Files::FileUrl(file);
    EXPECT_TRUE(url.starts_with("file:///")) << url;
    EXPECT_EQ(Files::FromFileUrl(url), file);
    EXPECT_EQ(Files::ReadUrl(url), "cached");
    // The same URL made by hand: the path up to its first space, then the rest with %20, %25 and
    // %23. This relies on the temporary root having no space in its own path.
    EXPECT_EQ(
        Files::FromFileUrl("file://localhost" + file.string().substr(0, file.string().find(' ')) + "%20x%25y%231.json"),
        file);

    fs::path builtIn = Folders::BuiltIn() / "data" / "a.json";
    EXPECT_EQ(Files::FromFileUrl(Files::FileUrl(builtIn)), builtIn);
    fs::path download = Folders::Cache() / "config.json";
    EXPECT_EQ(Files::FromFileUrl(Files::FileUrl(download)), download) << "a download kept in the cache";

    std::string data = Folders::Data().string();
    // "-sibling" begins with the same letters as the data folder but lies outside it, so comparing
    // bare text is not enough. "%2E%2E" turns into ".." only once decoded, so the check has to
    // follow the decoding. A host other than localhost and a path without a scheme are refused as
    // well.
    const std::string refused[] = {"file:///etc/passwd",
                                   "file://" + data + "/../escape",
                                   "file://" + data + "/%2E%2E/escape",
                                   "file://" + data + "-sibling/file",
                                   "file://" + data,
                                   "file://" + data + "/a%00b",
                                   "file://elsewhere" + data + "/a",
                                   "http://example.org" + data + "/a",
                                   data + "/a"};
    for (const auto& bad : refused) EXPECT_FALSE(Files::FromFileUrl(bad)) << bad;
}

TEST_F(FilesTest, AWriteReplacesTheFileWholeOrNotAtAll) {
    // Neither "deep" nor "er" exists yet, so the first write has to make them.
    fs::path file = Folders::Data() / "deep" / "er" / "save.txt";
    ASSERT_TRUE(Files::WriteAtomically(file, "first"));
    ASSERT_TRUE(Files::WriteAtomically(file, "second"));
    EXPECT_EQ(Files::Read(file), "second");
    struct stat info{};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A target that cannot be replaced keeps what it held, and no temporary file is left behind.
    fs::path blocked = Folders::Data() / "blocked";
    // A folder with something in it cannot be replaced by renaming a file over it, which makes the
    // last step of the write fail.
    fs::create_directories(blocked / "child");
    EXPECT_FALSE(Files::WriteAtomically(blocked, "bytes"));
    EXPECT_TRUE(fs::is_directory(blocked / "child"));
    // Here the parent is a regular file, so no folder can be made for the target.
    EXPECT_FALSE(Files::WriteAtomically(file / "under-a-file", "bytes"));
    EXPECT_EQ(Files::Read(file), "second");
    for (const auto& entry : fs::recursive_directory_iterator(Folders::Data()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
