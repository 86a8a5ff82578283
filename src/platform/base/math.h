#pragma once
// The maths types of the game: glm's vectors and quaternions under the names the game uses, an RGBA colour and an
// axis-aligned rectangle, and the few scalar helpers that every layer needs. Angles are in degrees unless a name
// says otherwise.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// A rotation of the given degrees about each axis, applied z, then x, then y.
Quaternion EulerDegrees(Vector3 degrees);
inline Quaternion EulerDegrees(float x, float y, float z) {
    return EulerDegrees(Vector3(x, y, z));
}
Vector3 ToEulerDegrees(const Quaternion& rotation);

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA", with or without the "#"; none for anything else.
    static std::optional<Color> FromHex(std::string_view text);
    // "#RRGGBBAA" in upper case.
    std::string ToHex() const;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(const Color& from, const Color& to, float t);
    Vector4 ToVector() const { return {r, g, b, a}; }
};

// x and y are the lower-left corner in a y-up space.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Size() const { return {width, height}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    Rect Intersect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

namespace Mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(maxDelta, target - current);
}
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}
// A float becomes an integer only when it is a number within range: otherwise the fallback is used.
template <typename Int = int>
Int ToIntOr(double value, Int fallback) {
    if (!std::isfinite(value) || value < static_cast<double>(std::numeric_limits<Int>::min()) ||
        value > static_cast<double>(std::numeric_limits<Int>::max()))
        return fallback;
    return static_cast<Int>(value);
}
// Rounds half to even, as the game's tuning tables expect.
int RoundToInt(float value);
inline int FloorToInt(float value) {
    return ToIntOr<int>(std::floor(value), 0);
}
inline int CeilToInt(float value) {
    return ToIntOr<int>(std::ceil(value), 0);
}

}  // namespace Mathf
