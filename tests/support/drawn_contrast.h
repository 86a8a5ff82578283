#pragma once
// How clearly drawn words stand out from what they are drawn on, read from a picture of the whole game: over the
// words' box, or its lower half where a second line stands, the ground is the colour most of it shows and the
// letters are its lightest or darkest pixels, whichever lies further from the ground. The ratio is the one the
// common guidance for legible text uses: 4.5 reads clearly, 1 not at all.
#include "app/drive/driver.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

inline double DrawnLuminance(const std::uint8_t* rgba) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(rgba[0] / 255.0) + 0.7152 * channel(rgba[1] / 255.0) + 0.0722 * channel(rgba[2] / 255.0);
}

// The contrast of the label's words on what they stand on, as drawn now; 0 when nothing could be drawn.
inline double DrawnContrast(Driver& driver, const Label& label, bool lowerHalf = false) {
    std::string error;
    const Image shot = driver.GetApp().Shot(error);
    if (shot.width == 0) return 0;
    Rect box = label.Rect().WorldBounds();
    if (lowerHalf) box.height /= 2;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    const Vector2 from = frame.ToPixels({box.x, box.y + box.height}), to = frame.ToPixels({box.x + box.width, box.y});
    std::vector<double> lights;
    for (int y = std::max(0, int(from.y)); y < std::min(shot.height, int(to.y)); ++y)
        for (int x = std::max(0, int(from.x)); x < std::min(shot.width, int(to.x)); ++x)
            lights.push_back(DrawnLuminance(&shot.pixels[(size_t(y) * shot.width + x) * 4]));
    if (lights.size() < 100) return 0;
    std::sort(lights.begin(), lights.end());
    const double ground = lights[lights.size() / 2];
    const double letters =
        std::abs(lights.back() - ground) > std::abs(lights.front() - ground) ? lights.back() : lights.front();
    return (std::max(ground, letters) + 0.05) / (std::min(ground, letters) + 0.05);
}
