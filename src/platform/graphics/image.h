#pragma once
// A picture in memory: rows of RGBA bytes, top row first, colour not premultiplied. Pictures are read from and
// written to PNG files here; nothing else in the game touches the PNG library.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int width, int height);  // transparent black

    std::uint8_t* Pixel(int x, int y) { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const std::uint8_t* Pixel(int x, int y) const { return pixels.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Reads a PNG of any colour type and depth as RGBA. None when the file is missing or damaged or more than 8192
// pixels on a side; `error` then says why.
std::optional<Image> ReadPng(const std::filesystem::path& file, std::string* error = nullptr);

// The same a band of rows at a time, so that a large picture is never held whole: `start` gets the picture's size
// before the first band, `band` each band of up to `rowsPerBand` rows in order, with the index of its first row.
// A file that is neither 8-bit RGBA nor 8-bit palette indices is read whole and given as one band. False as ReadPng
// would be; a file damaged after its header may have given some bands before.
bool ReadPngBands(const std::filesystem::path& file, int rowsPerBand, const std::function<void(int, int)>& start,
                  const std::function<void(int, Image)>& band, std::string* error = nullptr);

// Decodes a PNG held in memory, such as a downloaded picture.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// Reads only the header. Cheap enough to call for every picture the game names.
std::optional<ImageSize> ReadPngSize(const std::filesystem::path& file);

// Writes an RGBA PNG. False, with `error` set, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Image& image, std::string* error = nullptr);
