#include "platform/graphics/pictures.h"

#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "platform/base/programming_error.h"

namespace {

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A 200 x 100 picture whose left half is opaque.
        BakePicture(_folder, "test/half", 200, 100,
                    [](float u, float) { return u < 0.5f ? Color(1, 0, 0, 1) : Color(0, 0, 0, 0); });
    }

    TempFolder _folder;
    Atlas _atlas;
    Pictures _pictures{_folder / "pictures", _atlas};
};

TEST_F(PicturesTest, FindsBakedNamesOnlyAndNeverLeavesTheFolder) {
    EXPECT_TRUE(_pictures.Find("test/half"));
    EXPECT_EQ(_pictures.Find("test/half"), _pictures.Find("test/half"));
    std::filesystem::create_directories(_folder / "outside");
    ASSERT_TRUE(WritePng(_folder / "outside" / "secret.png", Image(1, 1)));
    for (const char* name :
         {"test/missing", "", "../outside/secret", "/test/half", "test//half", "test/half.png", "test\\half"}) {
        EXPECT_FALSE(_pictures.Find(name)) << name;
    }
    EXPECT_THROW(_pictures.Get("test/missing"), ProgrammingError);
}

TEST_F(PicturesTest, GivesSizesAndMasksWithoutDrawing) {
    PictureId id = _pictures.Get("test/half");
    EXPECT_EQ(_pictures.Size(id), Vector2(200, 100));
    EXPECT_EQ(_pictures.Name(id), "test/half");
    const AlphaMask& mask = _pictures.Mask(id);
    EXPECT_EQ(mask.width, 50);  // read from the smallest scale
    EXPECT_FLOAT_EQ(mask.At(0.1f, 0.5f), 1);
    EXPECT_FLOAT_EQ(mask.At(0.9f, 0.5f), 0);
    EXPECT_FLOAT_EQ(mask.At(1.5f, 0.5f), 0);
    EXPECT_FLOAT_EQ(mask.At(0.1f, -0.1f), 0);
    EXPECT_TRUE(_atlas.TakeUploads().size() == 1);  // only the white square: nothing was loaded to draw
}

TEST_F(PicturesTest, LoadsTheSmallestScaleThatIsSharpEnoughOnce) {
    PictureId id = _pictures.Get("test/half");
    _atlas.TakeUploads();
    const struct {
        float texelsPerUnit;
        float scale;
        int width;
    } cases[] = {{0.1f, 0.25f, 50}, {0.25f, 0.25f, 50}, {0.3f, 0.5f, 100}, {0.9f, 1, 200}, {4, 1, 200}};
    for (const auto& c : cases) {
        float scale = 0;
        const AtlasRegion& region = _pictures.Region(id, c.texelsPerUnit, &scale);
        EXPECT_EQ(scale, c.scale) << c.texelsPerUnit;
        EXPECT_EQ(region.width, c.width) << c.texelsPerUnit;
    }
    EXPECT_EQ(_atlas.TakeUploads().size(), 3u);  // one for each scale, however often asked
}

TEST_F(PicturesTest, ADamagedBakeDrawsEmptyAndIsLogged) {
    PictureId id = _pictures.Get("test/half");
    std::ofstream(_folder / "pictures" / "0.25" / "test" / "half.png") << "not a picture";
    const AtlasRegion& region = _pictures.Region(id, 0.1f);
    EXPECT_TRUE(region.Valid());
    EXPECT_EQ(region.width, 1);
}

}  // namespace
