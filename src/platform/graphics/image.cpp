/*
 * Reads and writes PNG files as RGBA through libpng, by two routes. Whole pictures use its
 * simplified interface, with `Finish` shared by the file and memory readers. `ReadPngBands` uses
 * the row-by-row interface, where faults come back by longjmp, and hands forms it does not stream
 * to `ReadPng`. Failures are returned as none or false, with a message where the caller gave a
 * place for one.
 */
#include "platform/graphics/image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

namespace {

// unique_ptr does not call this for a null pointer, so a failed fopen needs no special case.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Callers may pass null when they do not want the reason.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// At this limit a picture takes 8192 x 8192 x 4 bytes, 256 MiB, and its sides fit an int.
constexpr png_uint_32 kLargestSide = 8192;

// Reads the pixels of a PNG whose header has been read. A picture may come from outside the game, so one too
// large to hold is refused before anything is allocated.
std::optional<Image> Finish(png_image& png, std::string* error) {
    if (png.width > kLargestSide || png.height > kLargestSide) {
        SetError(error, fmt::format("a picture of {} x {} pixels is too large", png.width, png.height));
        // The begun read holds memory that a finished one would release, so leaving early must
        // free it.
        png_image_free(&png);
        return std::nullopt;
    }
    // Set before the read is finished: it makes libpng convert every colour type and depth to
    // 8-bit RGBA.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // The stride of 0 means rows packed without gaps, as `Image` lays them out.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        SetError(error, png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace

// The cast comes first so that the product is made in size_t: 30000 x 30000 x 4 would overflow an
// int.
Image::Image(int width_, int height_)
    : width(width_), height(height_), pixels(static_cast<size_t>(width_) * height_ * 4, 0) {}

std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) {
        SetError(error, file.string() + ": " + png.message);
        return std::nullopt;
    }
    std::optional<Image> image = Finish(png, error);
    // `Finish` also serves `DecodePng`, which has no file, so the name is put in front here.
    if (!image && error) *error = file.string() + ": " + *error;
    return image;
}

namespace {

// libpng reports a fault by calling this, which must not return: the message is kept and the read jumps back.
struct PngFault {
    // A fixed array, so that keeping the message allocates nothing just before the jump; longer
    // ones are cut to 199 characters.
    char message[200] = {};
};

// Lands at the setjmp of the step now running, which then returns false.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* fault = static_cast<PngFault*>(png_get_error_ptr(png));
    std::snprintf(fault->message, sizeof fault->message, "%s", message ? message : "damaged");
    png_longjmp(png, 1);
}

// A warning does not stop the read, and its text is dropped.
void OnPngWarning(png_structp, png_const_charp) {}

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Copes with a half-made reader: `info` is passed only when it was created.
    ~PngReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct PngHeader {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
};

// Each of these two steps holds its own jump point and no object with a destructor, so that a fault jumps over
// nothing that needed one.
bool ReadHeader(const PngReader& reader, std::FILE* in, PngHeader& header) {
    // setjmp gives 0 when first passed and non-zero when `OnPngError` jumps back. The jump is
    // valid only while the function that set it is running, so each step sets its own.
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_init_io(reader.png, in);
    png_read_info(reader.png, reader.info);
    png_get_IHDR(reader.png, reader.info, &header.width, &header.height, &header.depth, &header.colour,
                 &header.interlace, nullptr, nullptr);
    return true;
}

// Asks libpng to give a palette picture's rows as RGBA, each index looked up with its alpha (opaque where the file
// gives none).
bool ExpandPalette(const PngReader& reader) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    png_set_palette_to_rgb(reader.png);
    if (png_get_valid(reader.png, reader.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(reader.png);
    else
        png_set_filler(reader.png, 0xFF, PNG_FILLER_AFTER);
    // The conversions asked for above count towards the row size only after this update.
    png_read_update_info(reader.png, reader.info);
    // `ReadRows` writes straight into an `Image`, so a row must be exactly four bytes a pixel: 400
    // for a width of 100.
    return png_get_rowbytes(reader.png, reader.info) ==
           static_cast<size_t>(png_get_image_width(reader.png, reader.info)) * 4;
}

// libpng keeps its place in the file between calls, so each call goes on at the row after the last
// band. When a row fails, the caller drops the whole band.
bool ReadRows(const PngReader& reader, Image& rows) {
    if (setjmp(png_jmpbuf(reader.png))) return false;
    for (int y = 0; y < rows.height; ++y) png_read_row(reader.png, rows.Pixel(0, y), nullptr);
    return true;
}

}  // namespace

bool ReadPngBands(const std::filesystem::path& file, int rowsPerBand, const std::function<void(int, int)>& start,
                  const std::function<void(int, Image)>& band, std::string* error) {
    File in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        SetError(error, file.string() + ": cannot be opened");
        return false;
    }
    // Declared before `reader`, which holds a pointer to it, and so destroyed after it.
    PngFault fault;
    PngReader reader;
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, OnPngError, OnPngWarning);
    if (reader.png) reader.info = png_create_info_struct(reader.png);
    // `info` stays null when either structure could not be made, so one test covers both.
    if (!reader.info) {
        SetError(error, file.string() + ": out of memory");
        return false;
    }
    PngHeader header;
    if (!ReadHeader(reader, in.get(), header)) {
        SetError(error, file.string() + ": " + fault.message);
        return false;
    }
    const bool palette = header.colour == PNG_COLOR_TYPE_PALETTE;
    // Rows of these forms can be passed on in order, as they are or after the palette lookup. An
    // interlaced picture is complete only after several passes over it.
    if (header.depth != 8 || (header.colour != PNG_COLOR_TYPE_RGBA && !palette) ||
        header.interlace != PNG_INTERLACE_NONE) {
        // Any other form is left to the whole-picture reader, which converts it.
        std::optional<Image> whole = ReadPng(file, error);
        if (!whole) return false;
        start(whole->width, whole->height);
        // Here `rowsPerBand` does not apply: the single band holds every row.
        band(0, std::move(*whole));
        return true;
    }
    const int width = static_cast<int>(header.width), height = static_cast<int>(header.height);
    // Checked before `start`, so a refused picture causes no callback.
    if (header.width > kLargestSide || header.height > kLargestSide || width == 0 || height == 0) {
        SetError(error, fmt::format("{}: a picture of {} x {} pixels is too large", file.string(), width, height));
        return false;
    }
    if (palette && !ExpandPalette(reader)) {
        // The message is empty when the row size did not match, since no fault was raised then.
        SetError(error, file.string() + ": " + (fault.message[0] ? fault.message : "cannot be expanded"));
        return false;
    }
    start(width, height);
    for (int row = 0; row < height;) {
        // With a height of 10 and 4 rows a band, the bands start at 0, 4 and 8 and hold 4, 4 and 2
        // rows. At least one row is taken, or a `rowsPerBand` of 0 would never advance.
        Image rows(width, std::min(std::max(1, rowsPerBand), height - row));
        if (!ReadRows(reader, rows)) {
            SetError(error, file.string() + ": " + fault.message);
            return false;
        }
        // Noted before the band gives its image away.
        const int count = rows.height;
        band(row, std::move(rows));
        row += count;
    }
    return true;
}

// libpng reads from the caller's memory until `Finish` returns, so `bytes` must stay valid for the
// whole call.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        SetError(error, bytes.empty() ? "no picture data" : png.message);
        return std::nullopt;
    }
    return Finish(png, error);
}

// The size limit of the readers is not applied here, so a size may come back for a picture that
// `ReadPng` refuses.
std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    ImageSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
    // No pixels are read, so the begun read is released by hand.
    png_image_free(&png);
    return size;
}

bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error) {
    File out(std::fopen(file.c_str(), "wb"));
    if (!out) {
        SetError(error, file.string() + ": cannot be written");
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // `pixels` must hold width x height x 4 bytes, since libpng works out the rows from the sides
    // alone.
    if (!png_image_write_to_stdio(&png, out.get(), 0, image.pixels.data(), 0, nullptr)) {
        SetError(error, file.string() + ": " + png.message);
        return false;
    }
    // `FileCloser` ignores what fclose returns, so a fault that shows only when buffered bytes are
    // written, such as a full disk, is caught here.
    if (std::fflush(out.get()) != 0) {
        SetError(error, file.string() + ": cannot be written");
        return false;
    }
    return true;
}
