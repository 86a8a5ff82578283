#include "platform/graphics/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <thread>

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
    } cases[] = {{0.1f, 0.25f, 50}, {0.25f, 0.25f, 50}, {0.3f, 0.5f, 100},
                 {0.9f, 1, 200},    {4, 1, 200},        {std::nanf(""), 0.25f, 50}};
    for (const auto& c : cases) {
        float scale = 0;
        const AtlasRegion& region = _pictures.Region(id, c.texelsPerUnit, &scale);
        EXPECT_EQ(scale, c.scale) << c.texelsPerUnit;
        EXPECT_EQ(region.width, c.width) << c.texelsPerUnit;
    }
    // One picture placed for each scale, however often asked.
    const auto uploads = _atlas.TakeUploads();
    EXPECT_EQ(std::count_if(uploads.begin(), uploads.end(), [](const auto& upload) { return upload.placedWidth > 0; }),
              3);
}

TEST_F(PicturesTest, APictureWhoseNextScaleTakesAPageOfItsOwnMayBeDrawnATenthLarger) {
    // Pages of 256: the picture at scale 1, 200 wide, would take one of its own; at 0.5 it shares one.
    Atlas small(256);
    Pictures pictures(_folder / "pictures", small);
    PictureId id = pictures.Get("test/half");
    const struct {
        float texelsPerUnit;
        float scale;
    } cases[] = {{0.27f, 0.5f}, {0.5f, 0.5f}, {0.54f, 0.5f}, {0.56f, 1}};
    for (const auto& c : cases) {
        float scale = 0;
        pictures.Region(id, c.texelsPerUnit, &scale);
        EXPECT_EQ(scale, c.scale) << c.texelsPerUnit;
    }
}

TEST_F(PicturesTest, ABackdropTooLargeForAPageAtItsNextScaleMayBeDrawnMoreMagnified) {
    // Pages of 256: at scale 1 the backdrop, 400 pixels wide, would not fit on one; the panel, 240 wide, would take
    // one of its own.
    BakePicture(_folder, "test/backdrop", 400, 100, [](float, float) { return Color(0, 0.5f, 1, 1); });
    BakePicture(_folder, "test/panel", 240, 200, [](float, float) { return Color(1, 1, 1, 1); });
    Atlas small(256);
    Pictures pictures(_folder / "pictures", small);
    const struct {
        const char* name;
        float texelsPerUnit;
        float scale;
    } cases[] = {{"test/backdrop", 0.5f, 0.5f}, {"test/backdrop", 0.84f, 0.5f}, {"test/backdrop", 0.86f, 1},
                 {"test/panel", 0.54f, 0.5f},   {"test/panel", 0.6f, 1},        {"test/backdrop", 0.2f, 0.25f},
                 {"test/backdrop", 0.45f, 0.5f}};
    for (const auto& c : cases) {
        float scale = 0;
        pictures.Region(pictures.Get(c.name), c.texelsPerUnit, &scale);
        EXPECT_EQ(scale, c.scale) << c.name << " at " << c.texelsPerUnit;
    }
}

// A picture on a page of its own that nothing has drawn for a while gives its page back, and loads again onto a
// new one when next drawn; pictures on shared pages stay.
TEST_F(PicturesTest, ALargePictureLeftUndrawnLetsItsPageGoAndLoadsAgainWhenDrawn) {
    BakePicture(_folder, "test/small", 40, 40, [](float, float) { return Color(1, 1, 1, 1); });
    Atlas small(256);
    Pictures pictures(_folder / "pictures", small);
    const PictureId large = pictures.Get("test/half"), little = pictures.Get("test/small");
    const int page = pictures.Region(large, 1).page;
    const int shared = pictures.Region(little, 1).page;
    ASSERT_FALSE(small.PageShared(page));
    ASSERT_TRUE(small.PageShared(shared));
    pictures.ReleaseUndrawn(10);
    // Drawn now and then, it stays however long it lives.
    for (double now : {11.0, 12.5, 14.0}) {
        pictures.Region(large, 1);
        pictures.ReleaseUndrawn(now);
    }
    EXPECT_FALSE(small.PageReleased(page));
    pictures.ReleaseUndrawn(14 + Pictures::kKeepUndrawnSeconds / 2);
    EXPECT_FALSE(small.PageReleased(page));
    pictures.ReleaseUndrawn(14 + Pictures::kKeepUndrawnSeconds);
    EXPECT_TRUE(small.PageReleased(page));
    EXPECT_FALSE(small.PageReleased(shared));
    small.TakeUploads();
    const AtlasRegion& again = pictures.Region(large, 1);
    EXPECT_GT(again.page, page);
    EXPECT_EQ(again.width, 200);
    const auto uploads = small.TakeUploads();
    EXPECT_TRUE(
        std::any_of(uploads.begin(), uploads.end(), [&](const auto& upload) { return upload.page == again.page; }));
    EXPECT_EQ(pictures.Region(little, 1).page, shared);
}

TEST_F(PicturesTest, ASoftPictureIsDrawnFromItsOneSmallScaleAtEverySize) {
    // Baked at 0.25 alone: 100 x 60 pixels are 400 x 240 units.
    const auto file = _folder / "pictures" / "0.25" / "test" / "blurred.png";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(WritePng(file, Image(100, 60)));
    PictureId id = _pictures.Get("test/blurred");
    EXPECT_EQ(_pictures.Size(id), Vector2(400, 240));
    EXPECT_EQ(_pictures.Mask(id).width, 100);
    _atlas.TakeUploads();
    for (float texelsPerUnit : {0.1f, 0.5f, 0.8f, 3.0f}) {
        float scale = 0;
        EXPECT_EQ(_pictures.Region(id, texelsPerUnit, &scale).width, 100) << texelsPerUnit;
        EXPECT_EQ(scale, 0.25f) << texelsPerUnit;
        int pad = 0;
        EXPECT_GT(_pictures.OutlineRegion(id, scale * 4, 2, pad).width, 100) << texelsPerUnit;
    }
    // Loaded once, and its outline made once.
    const auto uploads = _atlas.TakeUploads();
    EXPECT_EQ(std::count_if(uploads.begin(), uploads.end(), [](const auto& upload) { return upload.placedWidth > 0; }),
              2);
}

TEST_F(PicturesTest, ADamagedBakeDrawsEmptyAndIsLogged) {
    PictureId id = _pictures.Get("test/half");
    std::ofstream(_folder / "pictures" / "0.25" / "test" / "half.png") << "not a picture";
    const AtlasRegion& region = _pictures.Region(id, 0.1f);
    EXPECT_TRUE(region.Valid());
    EXPECT_EQ(region.width, 1);

    // Damaged after its header: the rows read so far show, and the rest is filled transparent.
    const auto half = _folder / "pictures" / "0.5" / "test" / "half.png";
    std::vector<char> bytes(std::filesystem::file_size(half));
    std::ifstream(half, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(half, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(60));
    _atlas.TakeUploads();
    const AtlasRegion& cut = _pictures.Region(id, 0.4f);
    EXPECT_EQ(std::pair(cut.width, cut.height), std::pair(100, 50));
    int rows = 0;
    for (const Atlas::Upload& upload : _atlas.TakeUploads()) rows += upload.pixels.height;
    EXPECT_EQ(rows, 50);
}

// The rows that the atlas was sent for one region, top row first, as one image.
Image RowsSent(const std::vector<Atlas::Upload>& uploads, const AtlasRegion& region) {
    Image rows(region.width, region.height);
    for (const Atlas::Upload& upload : uploads) {
        if (upload.page != region.page || upload.pixels.pixels.empty() || upload.x != region.x) continue;
        const size_t stride = static_cast<size_t>(region.width) * 4;
        std::copy(upload.pixels.pixels.begin(), upload.pixels.pixels.end(),
                  rows.pixels.begin() + static_cast<std::ptrdiff_t>(stride * (upload.y - region.y)));
    }
    return rows;
}

class PreparedPicturesTest : public PicturesTest {
protected:
    void SetUp() override {
        PicturesTest::SetUp();
        // Tall enough at scale 1 for many bands of rows, each row its own shade.
        BakePicture(_folder, "test/tall", 200, 1200, [](float u, float v) { return Color(u, v, 1 - v, 1); });
        _tall = _pictures.Get("test/tall");
        _atlas.TakeUploads();
    }

    // The picture as drawing it reads it, without preparing.
    std::pair<AtlasRegion, Image> ReadAtDraw(float texelsPerUnit) {
        Atlas atlas;
        Pictures pictures(_folder / "pictures", atlas);
        const AtlasRegion region = pictures.Region(pictures.Get("test/tall"), texelsPerUnit);
        return {region, RowsSent(atlas.TakeUploads(), region)};
    }

    PictureId _tall;
};

TEST_F(PreparedPicturesTest, IsPlacedAFewBandsAFrameAsDrawingWouldPlaceIt) {
    _pictures.AllowPreparing();
    _pictures.Prepare(_tall, 1);
    ASSERT_TRUE(_pictures.Preparing());
    // A second ask for the same scale reads nothing more.
    _pictures.Prepare(_tall, 0.9f);
    std::vector<Atlas::Upload> sent;
    int frames = 0;
    for (; _pictures.Preparing() && frames < 100000; ++frames) {
        _pictures.PlacePrepared(2);
        auto uploads = _atlas.TakeUploads();
        EXPECT_LE(std::count_if(uploads.begin(), uploads.end(), [](const auto& u) { return !u.pixels.pixels.empty(); }),
                  2);
        std::move(uploads.begin(), uploads.end(), std::back_inserter(sent));
        if (_pictures.Preparing()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_FALSE(_pictures.Preparing());
    EXPECT_GE(frames, 10);  // 1200 rows are 19 bands: never all in one frame
    // Drawn, it is where it was placed, and is read no more.
    const AtlasRegion& region = _pictures.Region(_tall, 1);
    EXPECT_TRUE(_atlas.TakeUploads().empty());
    const auto [drawn, rows] = ReadAtDraw(1);
    EXPECT_EQ(std::pair(region.width, region.height), std::pair(drawn.width, drawn.height));
    EXPECT_EQ(RowsSent(sent, region).pixels, rows.pixels);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const auto& u) { return u.placedWidth > 0; }), 1);
}

TEST_F(PreparedPicturesTest, DrawnBeforeItIsPlacedItIsPlacedWholeAtOnce) {
    _pictures.AllowPreparing();
    _pictures.Prepare(_tall, 1);
    const AtlasRegion& region = _pictures.Region(_tall, 1);
    EXPECT_FALSE(_pictures.Preparing());
    EXPECT_EQ(RowsSent(_atlas.TakeUploads(), region).pixels, ReadAtDraw(1).second.pixels);
    // Another scale than the one prepared is read as drawing reads it.
    EXPECT_EQ(_pictures.Region(_tall, 0.2f).height, 300);
}

// A launch notes what its first frame draws, and the next reads those pictures ahead: nothing places them until a
// draw asks for one at the scale it was read at, and those no draw asked for go unplaced.
TEST_F(PreparedPicturesTest, ReadAheadIsPlacedOnlyByTheDrawThatTakesIt) {
    _pictures.AllowPreparing();
    _pictures.NoteDrawn();
    // A name that is no picture and a scale that is none are passed over.
    _pictures.ReadAhead({{"test/tall", 2}, {"test/missing", 0}, {"../test/tall", 0}, {"test/half", 3}});
    ASSERT_TRUE(_pictures.Preparing());
    for (int frame = 0; frame < 20; ++frame) {
        _pictures.PlacePrepared(100);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(_atlas.TakeUploads().empty());
    const AtlasRegion& region = _pictures.Region(_tall, 1);
    EXPECT_FALSE(_pictures.Preparing());
    EXPECT_EQ(RowsSent(_atlas.TakeUploads(), region).pixels, ReadAtDraw(1).second.pixels);
    _pictures.Region(_pictures.Get("test/half"), 0.2f);
    _pictures.Region(_tall, 1);
    const std::vector<Pictures::Drawn> noted = _pictures.TakeNoted();
    EXPECT_EQ(noted, (std::vector<Pictures::Drawn>{{"test/tall", 2}, {"test/half", 0}})) << "each once, first first";
    EXPECT_TRUE(_pictures.TakeNoted().empty()) << "noting ends when the notes are taken";
    _atlas.TakeUploads();

    _pictures.ReadAhead({{"test/tall", 1}});
    ASSERT_TRUE(_pictures.Preparing());
    _pictures.DropReadAhead();
    EXPECT_FALSE(_pictures.Preparing());
    EXPECT_TRUE(_atlas.TakeUploads().empty());
    // Asked for by Prepare meanwhile, a picture read ahead is placed as any prepared one.
    _pictures.ReadAhead({{"test/tall", 1}});
    _pictures.Prepare(_tall, 0.5f);
    _pictures.DropReadAhead();
    ASSERT_TRUE(_pictures.Preparing());
    for (int frames = 0; _pictures.Preparing() && frames < 100000; ++frames) {
        _pictures.PlacePrepared(4);
        if (_pictures.Preparing()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FALSE(_pictures.Preparing());
    EXPECT_FALSE(_atlas.TakeUploads().empty());
}

TEST_F(PreparedPicturesTest, NothingIsPreparedWithoutFramesNorForWhatIsLoaded) {
    _pictures.Prepare(_tall, 1);
    EXPECT_FALSE(_pictures.Preparing());
    _pictures.AllowPreparing();
    _pictures.Region(_tall, 0.5f);
    _pictures.Prepare(_tall, 0.5f);
    EXPECT_FALSE(_pictures.Preparing());
    _pictures.Prepare(PictureId{}, 1);
    EXPECT_FALSE(_pictures.Preparing());
}

TEST_F(PreparedPicturesTest, ADamagedBakeDrawsWhatWasReadAndTheRestEmpty) {
    _pictures.AllowPreparing();
    // Cut after its header and a little more: the rows read so far show, the rest is transparent.
    const auto file = _folder / "pictures" / "1" / "test" / "tall.png";
    std::vector<char> bytes(std::filesystem::file_size(file));
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(400));
    _pictures.Prepare(_tall, 1);
    const AtlasRegion& region = _pictures.Region(_tall, 1);
    EXPECT_EQ(std::pair(region.width, region.height), std::pair(200, 1200));
    int rows = 0;
    for (const Atlas::Upload& upload : _atlas.TakeUploads()) rows += upload.pixels.height;
    EXPECT_EQ(rows, 1200);
    // Not a picture at all: an empty one.
    std::ofstream(_folder / "pictures" / "0.5" / "test" / "tall.png") << "not a picture";
    _pictures.Prepare(_tall, 0.5f);
    EXPECT_EQ(_pictures.Region(_tall, 0.5f).width, 1);
}

TEST_F(PreparedPicturesTest, OnAPageOfItsOwnItKeepsItWhileReadAndLetsItGoOnceWholeAndUndrawn) {
    // The default page of 2048 gives the tall picture at scale 1 a page of its own.
    _pictures.AllowPreparing();
    _pictures.Prepare(_tall, 1);
    int page = -1;
    double now = 0;
    for (; _pictures.Preparing(); now += 1) {
        _pictures.PlacePrepared(1);
        _pictures.ReleaseUndrawn(now);
        for (const Atlas::Upload& upload : _atlas.TakeUploads())
            if (upload.placedWidth > 0) page = upload.page;
        if (page >= 0) EXPECT_FALSE(_atlas.PageReleased(page)) << now;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_GE(page, 0);
    ASSERT_FALSE(_atlas.PageShared(page));
    // Whole at the last frame's time, `now - 1`: from then on it counts as undrawn.
    _pictures.ReleaseUndrawn(now - 1 + Pictures::kKeepUndrawnSeconds / 2);
    EXPECT_FALSE(_atlas.PageReleased(page));
    _pictures.ReleaseUndrawn(now - 1 + Pictures::kKeepUndrawnSeconds);
    EXPECT_TRUE(_atlas.PageReleased(page));
}

TEST_F(PreparedPicturesTest, PicturesLetGoOfAReadingThreadThatWaitsForTheAtlas) {
    Atlas atlas;
    {
        Pictures pictures(_folder / "pictures", atlas);
        pictures.AllowPreparing();
        pictures.Prepare(pictures.Get("test/tall"), 1);
        // Long enough for the thread to hold all the bands it may before the atlas takes them.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    SUCCEED();
}

}  // namespace

namespace {

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint32_t Crc32(const std::uint8_t* data, size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

TEST_F(PicturesTest, PicturesMadeAtRunTimeDrawAndHitTestLikeBakedOnes) {
    Image solid = Painted(30, 20, [](int x, int) { return x < 10 ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0); });
    PictureId id = _pictures.Add("download/avatar", solid);
    EXPECT_EQ(_pictures.Find("download/avatar"), id);
    EXPECT_EQ(_pictures.Size(id), Vector2(30, 20));
    EXPECT_FLOAT_EQ(_pictures.Mask(id).At(0.1f, 0.5f), 1);
    EXPECT_FLOAT_EQ(_pictures.Mask(id).At(0.9f, 0.5f), 0);
    _atlas.TakeUploads();
    float scale = 0;
    EXPECT_EQ(_pictures.Region(id, 0.1f, &scale).width, 30);
    EXPECT_EQ(scale, 1);
    EXPECT_EQ(_pictures.Region(id, 1).page, _pictures.Region(id, 0.3f).page);
    EXPECT_EQ(_atlas.TakeUploads().size(), 1u);
}

// A PNG file of 8-bit palette indices, with a tRNS chunk of the given alphas if any (the entries past them opaque),
// its pixel data in stored deflate blocks so that no compressor is needed.
std::vector<std::uint8_t> PalettePng(int width, int height, const std::vector<std::array<std::uint8_t, 3>>& colours,
                                     const std::vector<std::uint8_t>& alphas,
                                     const std::vector<std::uint8_t>& indices) {
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&file](const char* type, const std::vector<std::uint8_t>& data) {
        std::uint8_t length[4];
        PutBigEndian(length, static_cast<std::uint32_t>(data.size()));
        file.insert(file.end(), length, length + 4);
        size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), data.begin(), data.end());
        std::uint8_t crc[4];
        PutBigEndian(crc, Crc32(&file[start], data.size() + 4));
        file.insert(file.end(), crc, crc + 4);
    };
    std::vector<std::uint8_t> header(13, 0);
    PutBigEndian(&header[0], static_cast<std::uint32_t>(width));
    PutBigEndian(&header[4], static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits an index
    header[9] = 3;  // palette
    chunk("IHDR", header);
    std::vector<std::uint8_t> palette;
    for (const auto& colour : colours) palette.insert(palette.end(), colour.begin(), colour.end());
    chunk("PLTE", palette);
    if (!alphas.empty()) chunk("tRNS", alphas);
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no row filter
        raw.insert(raw.end(), indices.begin() + y * width, indices.begin() + (y + 1) * width);
    }
    std::vector<std::uint8_t> deflated = {0x78, 0x01, 0x01};  // one final stored block
    auto length = static_cast<std::uint16_t>(raw.size());
    for (std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
        deflated.push_back(static_cast<std::uint8_t>(half & 0xFF));
        deflated.push_back(static_cast<std::uint8_t>(half >> 8));
    }
    deflated.insert(deflated.end(), raw.begin(), raw.end());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    std::uint8_t adler[4];
    PutBigEndian(adler, (b << 16) | a);
    deflated.insert(deflated.end(), adler, adler + 4);
    chunk("IDAT", deflated);
    chunk("IEND", {});
    return file;
}

TEST(Png, ExpandsAPalettePictureWithPartialAlphaToRgba) {
    // Three entries: clear, half see-through and, past the end of the alphas, opaque; and the same with no alphas.
    const std::vector<std::array<std::uint8_t, 3>> colours = {{{200, 10, 20}}, {{30, 40, 250}}, {{5, 255, 6}}};
    const std::vector<std::uint8_t> indices = {0, 1, 2, 2, 1, 0};
    for (const auto& alphas : {std::vector<std::uint8_t>{0, 128}, std::vector<std::uint8_t>{}}) {
        SCOPED_TRACE(alphas.size());
        const std::uint8_t clear = alphas.empty() ? 255 : 0, half = alphas.empty() ? 255 : 128;
        const std::vector<std::uint8_t> expected = {200, 10,  20, clear, 30, 40, 250, half, 5,   255, 6,  255,
                                                    5,   255, 6,  255,   30, 40, 250, half, 200, 10,  20, clear};
        std::vector<std::uint8_t> bytes = PalettePng(3, 2, colours, alphas, indices);
        std::optional<Image> decoded = DecodePng(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 3);
        EXPECT_EQ(decoded->height, 2);
        EXPECT_EQ(decoded->pixels, expected);

        TempFolder folder;
        std::ofstream(folder / "palette.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(ReadPng(folder / "palette.png")->pixels, expected);
        // Read a row at a time like an RGBA file, never whole.
        std::pair<int, int> size;
        std::vector<int> firstRows;
        std::vector<std::uint8_t> joined;
        ASSERT_TRUE(ReadPngBands(
            folder / "palette.png", 1, [&](int width, int height) { size = {width, height}; },
            [&](int firstRow, Image rows) {
                firstRows.push_back(firstRow);
                joined.insert(joined.end(), rows.pixels.begin(), rows.pixels.end());
            }));
        EXPECT_EQ(size, std::pair(3, 2));
        EXPECT_EQ(firstRows, (std::vector<int>{0, 1}));
        EXPECT_EQ(joined, expected);
    }
}

TEST(Png, ReadsAPictureBandByBandAsItReadsItWhole) {
    TempFolder folder;
    Image image = Painted(5, 7, [](int x, int y) { return Color(x / 4.0f, y / 6.0f, 0.5f, (x + y) / 10.0f); });
    ASSERT_TRUE(WritePng(folder / "bands.png", image));
    std::pair<int, int> size;
    std::vector<int> firstRows;
    std::vector<std::uint8_t> joined;
    ASSERT_TRUE(ReadPngBands(
        folder / "bands.png", 3, [&](int width, int height) { size = {width, height}; },
        [&](int firstRow, Image rows) {
            EXPECT_EQ(rows.width, 5);
            firstRows.push_back(firstRow);
            joined.insert(joined.end(), rows.pixels.begin(), rows.pixels.end());
        }));
    EXPECT_EQ(size, std::pair(5, 7));
    EXPECT_EQ(firstRows, (std::vector<int>{0, 3, 6}));  // the last band is the one row left
    EXPECT_EQ(joined, ReadPng(folder / "bands.png")->pixels);
    EXPECT_EQ(joined, image.pixels);

    std::string error;
    EXPECT_FALSE(ReadPngBands(folder / "missing.png", 3, [](int, int) {}, [](int, Image) {}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Png, DecodesFromMemoryAndRefusesDamagedOrHugePictures) {
    TempFolder folder;
    Image image = Painted(3, 2, [](int x, int y) { return Color(x / 2.0f, y, 0.5f, 1); });
    ASSERT_TRUE(WritePng(folder / "small.png", image));
    std::vector<std::uint8_t> bytes = Bytes(folder / "small.png");
    std::optional<Image> decoded = DecodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, image.pixels);

    std::string error;
    EXPECT_FALSE(DecodePng(std::vector<std::uint8_t>{}, &error));
    EXPECT_FALSE(error.empty());
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    EXPECT_FALSE(DecodePng(cut, &error));
    std::vector<std::uint8_t> noise(200, 0x5A);
    EXPECT_FALSE(DecodePng(noise, &error));

    // A header claiming 100000 x 100000 pixels, with a correct checksum, is refused before any allocation.
    std::vector<std::uint8_t> huge = bytes;
    PutBigEndian(&huge[16], 100000);
    PutBigEndian(&huge[20], 100000);
    PutBigEndian(&huge[29], Crc32(&huge[12], 17));
    error.clear();
    EXPECT_FALSE(DecodePng(huge, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    std::ofstream(folder / "huge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    EXPECT_FALSE(ReadPng(folder / "huge.png", &error));
    bool started = false;
    error.clear();
    EXPECT_FALSE(ReadPngBands(folder / "huge.png", 64, [&](int, int) { started = true; }, [](int, Image) {}, &error));
    EXPECT_FALSE(started);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
