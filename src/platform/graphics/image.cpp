#include "platform/graphics/image.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

constexpr png_uint_32 kLargestSide = 8192;

// Reads the pixels of a PNG whose header has been read. A picture may come from outside the game, so one too
// large to hold is refused before anything is allocated.
std::optional<Image> Finish(png_image& png, std::string* error) {
    if (png.width > kLargestSide || png.height > kLargestSide) {
        SetError(error, fmt::format("a picture of {} x {} pixels is too large", png.width, png.height));
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        SetError(error, png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace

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
    if (!image && error) *error = file.string() + ": " + *error;
    return image;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        SetError(error, bytes.empty() ? "no picture data" : png.message);
        return std::nullopt;
    }
    return Finish(png, error);
}

std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
    ImageSize size{static_cast<int>(png.width), static_cast<int>(png.height)};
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
    if (!png_image_write_to_stdio(&png, out.get(), 0, image.pixels.data(), 0, nullptr)) {
        SetError(error, file.string() + ": " + png.message);
        return false;
    }
    if (std::fflush(out.get()) != 0) {
        SetError(error, file.string() + ": cannot be written");
        return false;
    }
    return true;
}
