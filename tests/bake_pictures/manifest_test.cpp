/*
 * Writes small manifest files into temporary folders and checks what ReadManifest makes of them:
 * the entries with their order, sizes and origins, or the error for a faulty line. Plain lines and
 * names collected from JSON files end up in one list. The rule for picture names is also tested by
 * itself.
 */
#include "manifest.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <fstream>

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(Manifest, ReadsNamesSizesAndJsonMembersInOrderOfFirstMention) {
    TempFolder folder;
    Write(folder / "sets.json", R"({"sets":[{"symbols":[{"picture":"noto/cat","colour":"ORANGE"},
                                              {"picture":"noto/dog"}]}],"picture":7})");
    // The JSON file is named without a folder, so it has to be looked up beside the manifest and
    // not in the working directory.
    Write(folder / "list.txt",
          "# pictures\n\nart/logo 1200   # the title\nnoto/cat 100\n"
          "@json sets.json picture 440\nnoto/dog 600\nart/haze 3200 soft\n");
    auto entries = ReadManifest(folder / "list.txt");
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, "art/logo");
    EXPECT_EQ(entries[0].size, 1200);
    EXPECT_EQ(entries[0].origin, (folder / "list.txt").string() + ":3");
    // Listed twice: baked once, at the larger size. A number under the member name is not a picture.
    EXPECT_EQ(entries[1].name, "noto/cat");
    EXPECT_EQ(entries[1].size, 440);
    EXPECT_EQ(entries[2].name, "noto/dog");
    // The larger size wins whichever comes first: noto/dog has 440 from the JSON file and then
    // 600, while noto/cat has 100 and then 440.
    EXPECT_EQ(entries[2].size, 600);
    EXPECT_FALSE(entries[2].soft);
    EXPECT_EQ(entries[3].name, "art/haze");
    EXPECT_TRUE(entries[3].soft);
}

TEST(Manifest, FaultsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"noto/cat\n", "list.txt:1: expected \"NAME SIZE\""},
        {"\nnoto/cat big\n", "list.txt:2: \"big\" is not a size"},
        {"noto/cat 0\n", "is not a size"},
        {"noto/cat nan\n", "is not a size"},
        {"Noto/Cat 10\n", "\"Noto/Cat\" is not a picture name"},
        {"art/../secret 10\n", "is not a picture name"},
        {"@json missing.json picture 10\n", "missing.json: cannot be read"},
        {"@json list.txt picture\n", "expected \"@json FILE MEMBER SIZE\""},
        {"art/haze 10 blurry\n", "expected \"NAME SIZE\" or \"NAME SIZE soft\""},
    };
    // Each case gets a new folder, so missing.json really is missing.
    for (const auto& c : cases) {
        TempFolder folder;
        Write(folder / "list.txt", c.text);
        try {
            ReadManifest(folder / "list.txt");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const ManifestError& error) {
            // The expected text need only occur within the message, so some cases leave out the
            // file and line.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(Manifest, APictureNameIsASetAndAPathOfLowerCaseWords) {
    // Hyphens, underscores, digits and more than one folder level are all allowed.
    for (const char* good : {"noto/wrapped-gift", "art/chapters/twin_tropics/map", "mingcute/settings-3-fill"})
        EXPECT_TRUE(IsValidPictureName(good)) << good;
    // A name has at least one slash, no empty part, no capitals or spaces, and no file extension.
    for (const char* bad :
         {"", "noto", "/noto/cat", "noto/", "noto//cat", "noto/Cat", "art/../x", "art/a b", "noto/cat.svg"})
        EXPECT_FALSE(IsValidPictureName(bad)) << bad;
}

}  // namespace
