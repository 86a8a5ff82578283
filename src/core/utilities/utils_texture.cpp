// The solid-colour picture of Utils.
#include "core/utilities/utils.h"

#include "platform/graphics/image.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cmath>

PictureId Utils::GetSolidTexture(Color colour, int width, int height) {
    // Without a UI system, or with an empty size, the answer is a default PictureId.
    if (!UiSystem::Exists() || width <= 0 || height <= 0) return {};
    Image image(width, height);
    auto byte = [](float channel) {
        // Clamping before the conversion keeps the result within a byte; 0.5 becomes 127.5, which
        // lround takes to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    const std::uint8_t rgba[4] = {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
    // Every pixel gets the same four bytes, in the order r, g, b, a.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) std::copy(rgba, rgba + 4, image.Pixel(x, y));
    return UiSystem::Current().PictureSet().Add("solid " + colour.ToHex(), std::move(image));
}
