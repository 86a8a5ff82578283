#pragma once
// Renders one SVG document to pixels and writes them as PNG. The document's view box is fitted into the image,
// whose longer side has the asked number of pixels; whatever a document draws outside its view box is cut off.
#include <cstdint>
#include <filesystem>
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

// Writes the image, making the folders it needs. Throws RenderError on failure.
void WritePng(const Image& image, const std::filesystem::path& file);

// Makes the typefaces in these files usable by `font-family` in the documents rendered afterwards.
void RegisterFonts(const std::vector<std::filesystem::path>& files);
