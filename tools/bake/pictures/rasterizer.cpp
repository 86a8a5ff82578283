#include "rasterizer.h"

#include <cairo.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <libimagequant.h>
#include <librsvg/rsvg.h>
#include <png.h>
#include <zlib.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle Open(std::string_view document) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw RenderError("not a readable SVG document: " + message);
    }
    return Handle(handle);
}

double AspectOf(RsvgHandle* handle) {
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) return viewBox.width / viewBox.height;
    double w = 0, h = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) && w > 0 && h > 0) return w / h;
    throw RenderError("the document has neither a view box nor a size");
}

}  // namespace

double AspectRatio(std::string_view document) {
    return AspectOf(Open(document).get());
}

Image Render(std::string_view document, int longSide) {
    Handle handle = Open(document);
    double aspect = AspectOf(handle.get());
    Image image;
    image.width = std::max(1, static_cast<int>(std::lround(aspect >= 1 ? longSide : longSide * aspect)));
    image.height = std::max(1, static_cast<int>(std::lround(aspect >= 1 ? longSide / aspect : longSide)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(image.width), static_cast<double>(image.height)};
    GError* error = nullptr;
    bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (!drawn) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        cairo_surface_destroy(surface);
        throw RenderError("cannot be drawn: " + message);
    }

    // Cairo holds native-endian premultiplied ARGB words; PNG wants straight RGBA bytes.
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint8_t* out = image.rgba.data() + static_cast<size_t>(y) * image.width * 4;
        for (int x = 0; x < image.width; ++x, out += 4) {
            uint32_t pixel = row[x];
            uint32_t a = pixel >> 24;
            uint32_t r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[0] = static_cast<uint8_t>(std::min(r, 255u));
            out[1] = static_cast<uint8_t>(std::min(g, 255u));
            out[2] = static_cast<uint8_t>(std::min(b, 255u));
            out[3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

Image Halve(const Image& image) {
    Image half;
    half.width = (image.width + 1) / 2;
    half.height = (image.height + 1) / 2;
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * 4);
    auto at = [&image](int x, int y) {
        x = std::min(x, image.width - 1);
        y = std::min(y, image.height - 1);
        return image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    };
    // Colours are averaged weighted by their alpha, as premultiplied pixels would be, so that the transparent
    // surroundings of a shape do not darken its rim.
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* p[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                   at(2 * x + 1, 2 * y + 1)};
            uint32_t alpha = 0, colour[3] = {0, 0, 0};
            for (const uint8_t* pixel : p) {
                alpha += pixel[3];
                for (int c = 0; c < 3; ++c) colour[c] += pixel[c] * pixel[3];
            }
            uint8_t* out = half.rgba.data() + (static_cast<size_t>(y) * half.width + x) * 4;
            for (int c = 0; c < 3; ++c) out[c] = alpha ? static_cast<uint8_t>((colour[c] + alpha / 2) / alpha) : 0;
            out[3] = static_cast<uint8_t>((alpha + 2) / 4);
        }
    }
    return half;
}

namespace {

void AppendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* buffer = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    buffer->insert(buffer->end(), data, data + length);
}

// The pixels as one of the two forms a picture is written in: 8-bit RGBA, or indices into a palette of at most
// 256 colours, each with its own alpha.
struct PngPixels {
    int width = 0;
    int height = 0;
    const uint8_t* rows = nullptr;
    const Palette* palette = nullptr;  // none for RGBA
};

// The PNG file of the pixels with one choice of row filters, or none when libpng fails.
std::optional<std::vector<unsigned char>> Encode(const PngPixels& pixels, int filters, int level) {
    std::vector<unsigned char> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return std::nullopt;
    }
    png_set_write_fn(png, &bytes, AppendToBuffer, nullptr);
    png_set_compression_level(png, level);
    png_set_compression_mem_level(png, MAX_MEM_LEVEL);
    png_set_filter(png, 0, filters);
    size_t rowBytes = static_cast<size_t>(pixels.width) * 4;
    if (pixels.palette) {
        const Palette& palette = *pixels.palette;
        rowBytes = static_cast<size_t>(pixels.width);
        png_set_IHDR(png, info, pixels.width, pixels.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (const auto& entry : palette.colours) {
            colours.push_back({entry[0], entry[1], entry[2]});
            alphas.push_back(entry[3]);
        }
        // Only the alphas up to the last one below opaque are stored; the rest are opaque by default.
        while (!alphas.empty() && alphas.back() == 255) alphas.pop_back();
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else {
        png_set_IHDR(png, info, pixels.width, pixels.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    }
    png_write_info(png, info);
    for (int y = 0; y < pixels.height; ++y) png_write_row(png, pixels.rows + static_cast<size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// The file of the pixels with whichever of the row filters packs them smallest: flat drawings pack best
// unfiltered, gradients and soft pictures with a predictor. The filters are ranked at a middle level, which ranks
// them as the best level does at a third of its cost, and the winner is written at the best.
std::optional<std::vector<unsigned char>> EncodeSmallest(const PngPixels& pixels) {
    int best = PNG_ALL_FILTERS;
    size_t bestSize = SIZE_MAX;
    for (int filters :
         {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
        std::optional<std::vector<unsigned char>> bytes = Encode(pixels, filters, Z_DEFAULT_COMPRESSION);
        if (bytes && bytes->size() < bestSize) {
            best = filters;
            bestSize = bytes->size();
        }
    }
    return Encode(pixels, best, Z_BEST_COMPRESSION);
}

struct AttrDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct LiqImageDeleter {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// How far one pixel is from another: the largest difference of their alphas and of their colours weighted by
// alpha, as they would be once blended, so that the colour of a pixel nobody sees does not count.
int PixelError(const uint8_t* a, const uint8_t* b) {
    int error = std::abs(a[3] - b[3]);
    for (int c = 0; c < 3; ++c) error = std::max(error, std::abs(a[c] * a[3] - b[c] * b[3]) / 255);
    return error;
}

}  // namespace

std::optional<Palette> Quantise(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return std::nullopt;
    std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), 256) != LIQ_OK) return std::nullopt;
    liq_set_speed(attr.get(), 4);
    std::unique_ptr<liq_image, LiqImageDeleter> source(
        liq_image_create_rgba(attr.get(), image.rgba.data(), image.width, image.height, 0));
    if (!source) return std::nullopt;
    liq_result* made = nullptr;
    if (liq_image_quantize(source.get(), attr.get(), &made) != LIQ_OK) return std::nullopt;
    std::unique_ptr<liq_result, ResultDeleter> result(made);
    // Dithering would scatter noise over flat colours and pack worse; a picture that needs it to look right fails
    // the bound below and keeps its full colours instead.
    liq_set_dithering_level(result.get(), 0);
    Palette palette;
    palette.indices.resize(static_cast<size_t>(image.width) * image.height);
    if (liq_write_remapped_image(result.get(), source.get(), palette.indices.data(), palette.indices.size()) != LIQ_OK)
        return std::nullopt;
    const liq_palette* colours = liq_get_palette(result.get());
    for (unsigned i = 0; i < colours->count; ++i) {
        const liq_color& colour = colours->entries[i];
        palette.colours.push_back({colour.r, colour.g, colour.b, colour.a});
    }
    uint64_t total = 0;
    for (size_t i = 0; i < palette.indices.size(); ++i) {
        if (palette.indices[i] >= palette.colours.size()) return std::nullopt;
        int error = PixelError(image.rgba.data() + i * 4, palette.colours[palette.indices[i]].data());
        palette.largestError = std::max(palette.largestError, error);
        total += static_cast<uint64_t>(error);
    }
    palette.meanError = static_cast<double>(total) / static_cast<double>(palette.indices.size());
    return palette;
}

bool CloseEnough(const Palette& palette) {
    return palette.largestError <= kLargestPaletteError && palette.meanError <= kMeanPaletteError;
}

void WritePng(const Image& image, const std::filesystem::path& file, Colours colours) {
    // The pictures are most of what the game installs. A picture whose colours a palette of 256 holds so closely
    // that nobody could tell is written as indices into that palette, which libpng expands back to RGBA on
    // reading, when that is the smaller file; any other is written in plain 8-bit RGBA with its pixels unchanged.
    PngPixels rgba{image.width, image.height, image.rgba.data(), nullptr};
    std::optional<std::vector<unsigned char>> smallest = EncodeSmallest(rgba);
    if (!smallest) throw RenderError(fmt::format("{}: cannot be encoded", file.string()));
    std::optional<Palette> palette;
    if (colours == Colours::PaletteWhereClose) palette = Quantise(image);
    if (palette && CloseEnough(*palette)) {
        PngPixels indexed{image.width, image.height, palette->indices.data(), &*palette};
        std::optional<std::vector<unsigned char>> bytes = EncodeSmallest(indexed);
        if (bytes && bytes->size() < smallest->size()) smallest = std::move(bytes);
    }

    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Written beside the target and renamed, so that a reader never sees half a file.
    std::filesystem::path partial = file;
    partial += ".partial";
    FILE* out = std::fopen(partial.c_str(), "wb");
    if (!out) throw RenderError(fmt::format("{}: cannot be written", file.string()));
    bool written = std::fwrite(smallest->data(), 1, smallest->size(), out) == smallest->size();
    bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::filesystem::remove(partial, ignored);
        throw RenderError(fmt::format("{}: cannot be written", file.string()));
    }
    std::filesystem::rename(partial, file);
}

void RegisterFonts(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files)
        if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str())))
            throw RenderError(fmt::format("{}: is not a typeface", file.string()));
}
