/*
 * Fills a picture library with a small icon set and SVG art in a temporary folder and checks the
 * documents that Find returns. Icons come back wrapped with their view box, and art has the
 * pictures it places written into it, each copy with ids of its own. A name that leads nowhere
 * gives an empty result when asked for directly, but an exception when a piece of art relies on
 * it.
 */
#include "picture_library.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <fstream>

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Each search restarts one character after the last match, so overlapping matches count too:
    // "aa" occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class PictureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "dot" refers to a gradient by id, which the test of unique ids needs. "wide" sets only
        // its width and takes the height of 16 from the set.
        Write(folder / "icons.json", R"({"prefix":"t","width":16,"height":16,"icons":{
            "dot":{"body":"<circle cx='8' cy='8' r='4' fill='url(#g)'/><linearGradient id='g'/>"},
            "wide":{"body":"<path d='M0 0h32v16H0z'/>","width":32}},
            "aliases":{"dot-flipped":{"parent":"dot","hFlip":true},"dot-again":{"parent":"dot-flipped"}}})");
        library.AddIconSet("t", folder / "icons.json");
        // Nothing has been written to the art folder yet; each test adds its own files before
        // calling Find.
        library.SetArtFolder(folder / "art");
    }
    TempFolder folder;
    PictureLibrary library;
};

TEST_F(PictureLibraryTest, IconsBecomeDocumentsWithTheirViewBox) {
    auto dot = library.Find("t/dot");
    ASSERT_TRUE(dot);
    EXPECT_NE(dot->find("viewBox=\"0 0 16 16\""), std::string::npos);
    EXPECT_NE(dot->find("<circle"), std::string::npos);
    // The width is the icon's own 32, and the height is the set's 16.
    EXPECT_NE(library.Find("t/wide")->find("viewBox=\"0 0 32 16\""), std::string::npos);
    // An alias, and an alias of an alias, draw their parent mirrored.
    EXPECT_NE(library.Find("t/dot-flipped")->find("scale(-1 1)"), std::string::npos);
    EXPECT_TRUE(library.Find("t/dot-again"));
    // Aliases count as icons: two drawn ones and two aliases make 4.
    EXPECT_EQ(library.IconCount("t"), 4u);

    // An unknown icon, an unknown set, a name without a set and an absent art file all give an
    // empty result rather than an exception.
    for (const char* missing : {"t/nothing", "u/dot", "dot", "art/none"})
        EXPECT_FALSE(library.Find(missing)) << missing;
}

TEST_F(PictureLibraryTest, ArtPlacesPicturesWithUniqueIds) {
    Write(folder / "art" / "scene.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 50'>"
          "<image href='picture:t/dot' x='0' y='0' width='50' height='50' opacity='.5'/>"
          "<g><image href='picture:t/dot' x='50' y='0' width='50' height='50' transform='rotate(10)'/></g>"
          "</svg>");
    auto scene = library.Find("art/scene");
    ASSERT_TRUE(scene);
    // The references are gone because each image element has been replaced by the picture's own
    // document, which is why the circle and its view box now occur twice.
    EXPECT_EQ(Count(*scene, "picture:"), 0u);
    EXPECT_EQ(Count(*scene, "<circle"), 2u);
    EXPECT_EQ(Count(*scene, "viewBox=\"0 0 16 16\""), 2u);
    EXPECT_NE(scene->find("opacity=\".5\""), std::string::npos);
    // The attributes of the image element must survive the replacement, or the placed picture
    // would lose its opacity or rotation.
    EXPECT_NE(scene->find("rotate(10)"), std::string::npos);
    // Each copy's gradient is its own, and each copy paints with its own.
    EXPECT_EQ(Count(*scene, "id=\"g\""), 0u);
    // The first number tells the copies apart, p0 for the first and p1 for the second. With a
    // shared id, both would paint with whichever gradient the renderer finds first.
    EXPECT_EQ(Count(*scene, "url(#p0d0-g)"), 1u);
    EXPECT_EQ(Count(*scene, "url(#p1d0-g)"), 1u);
    EXPECT_EQ(Count(*scene, "id=\"p0d0-g\""), 1u);
}

TEST_F(PictureLibraryTest, ArtThatPlacesNothingOrItselfFails) {
    Write(folder / "art" / "broken.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><image href='picture:t/none'/></svg>");
    Write(folder / "art" / "loop.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><image href='picture:art/loop'/></svg>");
    Write(folder / "art" / "ring-a.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><image href='picture:art/ring-b'/></svg>");
    Write(folder / "art" / "ring-b.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 9 9'><image href='picture:art/ring-a'/></svg>");
    EXPECT_THROW(library.Find("art/broken"), PictureError);
    EXPECT_THROW(library.Find("art/loop"), PictureError);
    // Neither ring file names itself; the loop only shows after following ring-a to ring-b and
    // back, so comparing a picture with its direct parent would not be enough.
    EXPECT_THROW(library.Find("art/ring-a"), PictureError);
}

TEST(PictureLibrary, AFileThatIsNoIconSetFails) {
    TempFolder folder;
    // Valid JSON, but without any icons, so the failure comes from the content and not from the
    // syntax.
    Write(folder / "bad.json", "{\"prefix\":\"x\"}");
    PictureLibrary library;
    EXPECT_THROW(library.AddIconSet("x", folder / "bad.json"), std::runtime_error);
    EXPECT_THROW(library.AddIconSet("x", folder / "absent.json"), std::runtime_error);
}

}  // namespace
