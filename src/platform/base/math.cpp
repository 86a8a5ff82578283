/*
 * Converts rotations to and from Euler degrees and colours to and from hex text, and holds the
 * rectangle and rounding helpers too long for the header. The two Euler functions must agree on
 * one axis order, so a change to either needs the matching change in the other.
 */
#include "platform/base/math.h"

#include <fmt/format.h>

#include <cctype>

Quaternion EulerDegrees(Vector3 degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // A quaternion product acts from right to left, so z turns first and y last.
    return qy * qx * qz;
}

Vector3 ToEulerDegrees(const Quaternion& q) {
    // Inverse of the y * x * z order above.
    float sinX = 2 * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = std::atan2(2 * (q.w * q.y + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
    float z = std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.x * q.x + q.z * q.z));
    // asin and atan2 also give negative angles; this brings them into 0 to 360, so -30 becomes
    // 330.
    auto wrap = [](float degrees) { return degrees < 0 ? degrees + 360 : degrees; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
            int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return std::nullopt;
            // "8F" gives 8, then 8 * 16 + 15 = 143.
            value = value * 16 + digit;
        }
        bytes[i / 2] = value;
    }
    return Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounded to 128 or "80", and 1.7
    // gives "FF".
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = Mathf::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Rect Rect::Intersect(const Rect& o) const {
    Vector2 min = glm::max(Min(), o.Min());
    Vector2 max = glm::min(Max(), o.Max());
    // Rectangles that only touch count as apart. The empty result sits at the larger of the two
    // minimum corners.
    if (max.x <= min.x || max.y <= min.y) return {min.x, min.y, 0, 0};
    return FromMinMax(min, max);
}

namespace Mathf {

int RoundToInt(float value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. NaN and values outside the int
    // range give 0.
    return ToIntOr<int>(std::nearbyint(value), 0);
}

}  // namespace Mathf
