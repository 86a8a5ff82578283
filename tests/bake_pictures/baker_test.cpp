/*
 * Bakes small SVG pictures into PNG files in a temporary folder and reads the files back to check
 * sizes, colours and coverage. The fixture sets up one icon set and an art folder, and its tests
 * call Bake, often several times over the same output folder, because what an earlier bake left
 * there decides what is kept, redrawn or removed. The last two tests leave the fixture aside and
 * exercise the halving of images and the choice between palette and full colour directly.
 */
#include "baker.h"

#include "rasterizer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <fstream>

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A file that cannot be opened gives an image of width and height 0, so callers that assert the
// size first stop before they index into an empty buffer.
Image ReadPng(const std::filesystem::path& file) {
    png_image png{};
    // libpng's simplified API refuses the structure unless the version is filled in before reading
    // begins.
    png.version = PNG_IMAGE_VERSION;
    Image image;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return image;
    // This must come after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which works from it. Palette files are thereby expanded to four bytes a
    // pixel too.
    png.format = PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr);
    return image;
}

int Alpha(const Image& image, int x, int y) {
    // Four bytes a pixel, with alpha last. The cast makes the whole index a size_t, and the caller
    // must keep x and y inside the image.
    return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
}

// Reads the colour type straight from the file, since ReadPng turns every format into RGBA. It is
// byte 25: 8 bytes of signature, 4 of chunk length, 4 of chunk type, 4 each of width and height,
// and 1 of bit depth come before it.
int ColourType(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[26] = {};
    in.read(header, sizeof header);
    return static_cast<unsigned char>(header[25]);
}

// Gives each test its own folder, library and output, so no test sees what another one baked.
class BakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "half" fills the right half of its view box and draws far outside it as well.
        Write(folder / "icons.json", R"({"prefix":"t","width":16,"height":16,"icons":{
            "half":{"body":"<path fill='currentColor' d='M8 -40h60v100H8z'/>"},
            "wide":{"body":"<path fill='#f00' d='M0 0h32v16H0z'/>","width":32}}})");
        library.AddIconSet("t", folder / "icons.json");
        // The art folder does not exist yet at this point; tests that need art create it through
        // Write.
        library.SetArtFolder(folder / "art");
        options.output = folder / "out";
    }
    // The name includes its set and extension, so "1" and "t/half.png" give out/1/t/half.png.
    std::filesystem::path Png(const char* scale, const char* name) { return options.output / scale / name; }

    TempFolder folder;
    PictureLibrary library;
    BakeOptions options;
};

TEST_F(BakerTest, BakesEachScaleClippedToTheViewBox) {
    // Each entry is a name, the length of the longer side at scale 1, and the origin that error
    // messages quote.
    auto report = Bake({{"t/half", 400, "list:1"}, {"t/wide", 200, "list:2"}}, library, options);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.baked, 2);

    struct Expected {
        const char* scale;
        int side;
    } sizes[] = {{"0.25", 100}, {"0.5", 200}, {"1", 400}};
    // The wide picture is asked for at half the size and is twice as wide as high: at scale 0.25
    // its 200 becomes 50 by 25, which is side / 2 by side / 4.
    for (auto [scale, side] : sizes) {
        Image half = ReadPng(Png(scale, "t/half.png"));
        ASSERT_EQ(half.width, side) << scale;
        ASSERT_EQ(half.height, side) << scale;
        // The shape starts at the middle of the view box, so a point a quarter of the way across
        // is empty and one at three quarters is fully covered.
        EXPECT_EQ(Alpha(half, side / 4, side / 2), 0) << scale;
        EXPECT_EQ(Alpha(half, side * 3 / 4, side / 2), 255) << scale;
        Image wide = ReadPng(Png(scale, "t/wide.png"));
        EXPECT_EQ(wide.width, side / 2) << scale;
        EXPECT_EQ(wide.height, side / 4) << scale;
    }
    // One-colour glyphs come out white, for tinting.
    Image half = ReadPng(Png("1", "t/half.png"));
    // Row 200, column 300 of an image 400 wide, which lies in the filled right half.
    size_t inside = (200u * 400 + 300) * 4;
    EXPECT_EQ(half.rgba[inside], 255);
    EXPECT_EQ(half.rgba[inside + 1], 255);
    EXPECT_EQ(half.rgba[inside + 2], 255);
}

TEST_F(BakerTest, RedrawsOnlyWhatChangedAndRemovesWhatIsNoLongerNamed) {
    Write(folder / "art" / "blob.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20'>"
          "<rect width='10' height='20' fill='#17B5A8'/></svg>");
    std::vector<ManifestEntry> entries = {{"t/half", 40, "a"}, {"t/wide", 40, "b"}, {"art/blob", 40, "c"}};
    EXPECT_EQ(Bake(entries, library, options).baked, 3);
    EXPECT_EQ(ReadPng(Png("1", "art/blob.png")).width, 20);

    auto again = Bake(entries, library, options);
    // Pictures are counted here, not files: three entries at three scales each are nine files, yet
    // kept is 3.
    EXPECT_EQ(again.baked, 0);
    EXPECT_EQ(again.kept, 3);

    // A new size and a changed drawing are redrawn; a deleted file is drawn again.
    entries[0].size = 80;
    Write(folder / "art" / "blob.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>"
          "<rect width='20' height='10' fill='#17B5A8'/></svg>");
    // Losing one of its three files is enough for the whole picture to count as baked again.
    std::filesystem::remove(Png("0.5", "t/wide.png"));
    auto changed = Bake(entries, library, options);
    EXPECT_EQ(changed.baked, 3);
    EXPECT_EQ(ReadPng(Png("1", "t/half.png")).width, 80);
    // The new view box is 20 by 10, so 40 along the longer side leaves a height of 20, where the
    // old drawing was 40 high.
    EXPECT_EQ(ReadPng(Png("1", "art/blob.png")).height, 20);

    entries.pop_back();
    auto pruned = Bake(entries, library, options);
    // Removals are counted in files, unlike baked and kept: the one dropped picture had a file at
    // each of three scales.
    EXPECT_EQ(pruned.removed, 3);
    EXPECT_FALSE(std::filesystem::exists(Png("1", "art/blob.png")));
    // The folder that held the removed picture goes as well once nothing is left in it.
    EXPECT_FALSE(std::filesystem::exists(options.output / "1" / "art"));
}

TEST_F(BakerTest, AMissingOrBrokenPictureFailsByNameAndTheRestIsBaked) {
    // The svg element is never closed, so this picture is found by name but cannot be drawn, a
    // different failure from a name that does not exist.
    Write(folder / "art" / "broken.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect width='1' height='1'/>");
    auto report =
        Bake({{"t/nothing", 40, "list.txt:7"}, {"art/broken", 40, "list.txt:8"}, {"t/wide", 40, "list.txt:9"}}, library,
             options);
    ASSERT_EQ(report.errors.size(), 2u);
    EXPECT_EQ(report.errors[0], "list.txt:7: no picture is called \"t/nothing\"");
    EXPECT_NE(report.errors[1].find("list.txt:8: \"art/broken\""), std::string::npos);
    // Both failures come before t/wide in the list, so they must be collected rather than end the
    // bake.
    EXPECT_EQ(report.baked, 1);
    EXPECT_TRUE(std::filesystem::exists(Png("1", "t/wide.png")));
    EXPECT_FALSE(std::filesystem::exists(Png("1", "t/nothing.png")));

    // A failure is tried again next time, not remembered as done.
    EXPECT_EQ(Bake({{"t/nothing", 40, "list.txt:7"}}, library, options).errors.size(), 1u);
}

TEST_F(BakerTest, ASoftPictureIsBakedAtTheSmallestScaleAlone) {
    Write(folder / "art" / "glow.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>"
          "<rect width='10' height='10' fill='#17B5A8'/></svg>");
    // A sharp bake first: its larger scales go once the picture is soft.
    EXPECT_EQ(Bake({{"art/glow", 400, "list:1", false}}, library, options).baked, 1);
    ASSERT_TRUE(std::filesystem::exists(Png("1", "art/glow.png")));
    EXPECT_EQ(ColourType(Png("1", "art/glow.png")), PNG_COLOR_TYPE_PALETTE);
    // Only the soft flag differs from the first bake. That alone has to trigger a redraw, and the
    // files at 0.5 and 1 are the two removed.
    const BakeReport report = Bake({{"art/glow", 400, "list:1", true}}, library, options);
    EXPECT_EQ(report.baked, 1);
    EXPECT_EQ(report.removed, 2);
    EXPECT_FALSE(std::filesystem::exists(Png("0.5", "art/glow.png")));
    EXPECT_FALSE(std::filesystem::exists(Png("1", "art/glow.png")));
    // Drawn enlarged, it keeps its full colours so that its shades show no steps.
    EXPECT_EQ(ColourType(Png("0.25", "art/glow.png")), PNG_COLOR_TYPE_RGBA);
    Image small = ReadPng(Png("0.25", "art/glow.png"));
    // 400 at scale 0.25 is 100, and the 20 by 10 view box makes it 50 high. Column 25 is in the
    // painted left half and column 75 in the empty right half.
    ASSERT_EQ(small.width, 100);
    ASSERT_EQ(small.height, 50);
    EXPECT_EQ(Alpha(small, 25, 25), 255);
    EXPECT_EQ(Alpha(small, 75, 25), 0);

    // Its one file is enough for the next bake to keep it.
    EXPECT_EQ(Bake({{"art/glow", 400, "list:1", true}}, library, options).kept, 1);
}

TEST(Halve, AveragesByCoverageSoRimsKeepTheirColour) {
    // Three pixels: opaque red, fully transparent, and half-covered blue. The odd width rounds up
    // to 2, and the single row stays.
    Image image{3, 1, {200, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 128}};
    Image half = Halve(image);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    // Red over transparent stays red, at the mean coverage.
    EXPECT_EQ(half.rgba[0], 200);
    // The mean of 255 and 0 is 127.5, rounded to 128. A plain mean of the colours would have
    // darkened the red from 200 to 100.
    EXPECT_EQ(half.rgba[3], 128);
    // The blue pixel has no neighbour to its right, so it keeps both its colour and its coverage.
    EXPECT_EQ(half.rgba[6], 255);
    EXPECT_EQ(half.rgba[7], 128);
}

TEST(WritePng, AFlatDrawingGoesToAPaletteCloseToItAndNoiseKeepsEveryPixel) {
    TempFolder folder;
    // Two flat shapes with smooth edges over a transparent ground: a few hundred colours at most, most of them
    // on the rims.
    Image drawing = Render(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <circle cx="50" cy="50" r="40" fill="#e84a5f" stroke="#2a363b" stroke-width="6"/>
        <rect x="30" y="30" width="40" height="25" rx="6" fill="#fecea8" opacity="0.7"/></svg>)",
                           160);
    WritePng(drawing, folder / "drawing.png");
    EXPECT_EQ(ColourType(folder / "drawing.png"), PNG_COLOR_TYPE_PALETTE);
    Image read = ReadPng(folder / "drawing.png");
    // The loop below walks both buffers by the size of one, so they must be equally long.
    ASSERT_EQ(read.rgba.size(), drawing.rgba.size());
    int largest = 0;
    double total = 0;
    for (size_t i = 0; i < read.rgba.size(); i += 4) {
        const uint8_t *a = &drawing.rgba[i], *b = &read.rgba[i];
        // The error of a pixel is its worst channel. Colours are weighted by alpha first, so a
        // colour difference counts for nothing where both pixels are transparent; at full alpha,
        // 200 against 190 counts as 10.
        int error = std::abs(a[3] - b[3]);
        for (int c = 0; c < 3; ++c) error = std::max(error, std::abs(a[c] * a[3] - b[c] * b[3]) / 255);
        largest = std::max(largest, error);
        total += error;
    }
    EXPECT_LE(largest, kLargestPaletteError);
    // There are four bytes to a pixel, so this is the mean error per pixel.
    EXPECT_LE(total / (read.rgba.size() / 4), kMeanPaletteError);

    // Colours that no palette of 256 holds are written as they are.
    Image noise{48, 48, std::vector<uint8_t>(48 * 48 * 4)};
    // A fixed seed gives the same noise on every run. The unsigned arithmetic wraps, and the top
    // byte is taken because the low bits of such a generator repeat quickly.
    uint32_t state = 12345;
    for (uint8_t& byte : noise.rgba) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    std::optional<Palette> palette = Quantise(noise);
    ASSERT_TRUE(palette);
    // A palette does come back for the noise; it is the closeness check that turns it down, and
    // WritePng then falls back to full colour.
    EXPECT_FALSE(CloseEnough(*palette));
    WritePng(noise, folder / "noise.png");
    EXPECT_EQ(ColourType(folder / "noise.png"), PNG_COLOR_TYPE_RGBA);
    EXPECT_EQ(ReadPng(folder / "noise.png").rgba, noise.rgba);
}

}  // namespace
