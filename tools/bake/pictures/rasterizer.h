#pragma once
// Renders one SVG document to pixels and writes them as PNG. The document's view box is fitted into the image,
// whose longer side has the asked number of pixels; whatever a document draws outside its view box is cut off.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // straight (not premultiplied) alpha, rows top to bottom
};

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The document's aspect ratio, width over height, from its view box (or its size when it has none).
double AspectRatio(std::string_view document);

// Throws RenderError when the document cannot be read.
Image Render(std::string_view document, int longSide);

// The image at half the width and height (rounded up), each pixel the mean of the two by two it covers. Drawing
// once at the largest scale and halving is faster than drawing at each scale, and smooths edges as well.
Image Halve(const Image& image);

// The image as indices into a palette of at most 256 colours with alpha, and how far it is from the original:
// the largest and the mean over pixels of the largest difference in alpha or in alpha-weighted colour, out of 255.
struct Palette {
    std::vector<std::array<uint8_t, 4>> colours;  // RGBA, straight alpha
    std::vector<uint8_t> indices;                 // one a pixel, rows top to bottom
    int largestError = 0;
    double meanError = 0;
};

// None when the image cannot be quantised.
std::optional<Palette> Quantise(const Image& image);

// The bound within which a palette stands in for a picture's full colours without a visible change.
constexpr int kLargestPaletteError = 32;
constexpr double kMeanPaletteError = 1.0;
bool CloseEnough(const Palette& palette);

enum class Colours { Full, PaletteWhereClose };

// Writes the image, as palette indices where asked and close enough and smaller, making the folders it needs. Throws
// RenderError on failure.
void WritePng(const Image& image, const std::filesystem::path& file, Colours colours = Colours::PaletteWhereClose);

// Makes the typefaces in these files usable by `font-family` in the documents rendered afterwards.
void RegisterFonts(const std::vector<std::filesystem::path>& files);
