// Rounding, smoothing, the spring, wrapping and the checks of MathHelper.
#include "core/maths/math_helper.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/base/random.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The index is the number of decimal places: entry 2 pairs 100 with 0.01.
const std::array<MathHelper::ExponentInfo, 10>& MathHelper::_exponents() {
    static const std::array<ExponentInfo, 10> table = {
        ExponentInfo(1e0f, 1e-0f), ExponentInfo(1e1f, 1e-1f), ExponentInfo(1e2f, 1e-2f), ExponentInfo(1e3f, 1e-3f),
        ExponentInfo(1e4f, 1e-4f), ExponentInfo(1e5f, 1e-5f), ExponentInfo(1e6f, 1e-6f), ExponentInfo(1e7f, 1e-7f),
        ExponentInfo(1e8f, 1e-8f), ExponentInfo(1e9f, 1e-9f),
    };
    return table;
}

float MathHelper::RoundToPrecision(float n, int decimalPlaces) {
    Require(decimalPlaces >= 0 && decimalPlaces < 10, "RoundToPrecision: decimal places must be 0 to 9");
    const ExponentInfo& power = _exponents()[static_cast<size_t>(decimalPlaces)];
    // The half points away from zero, so the truncating cast below rounds ties outwards: -1.25 to
    // one place becomes -12.5, -13, then about -1.3.
    const float scaled = n * power._exp + (n >= 0 ? 0.5f : -0.5f);
    // A value this large has no digits left below the chosen place, and no number has none to round.
    if (!(std::abs(scaled) < 2147483648.0f)) return n;
    return static_cast<float>(static_cast<std::int32_t>(scaled)) * power._rec;
}

// 0.125 to two places scales to 12.5 and gives 0.12 here, while the float overload gives 0.13.
double MathHelper::RoundToPrecision(double n, int decimalPlaces) {
    Require(decimalPlaces >= 0 && decimalPlaces <= 15, "RoundToPrecision: decimal places must be 0 to 15");
    if (!std::isfinite(n)) return n;
    const double power = std::pow(10.0, decimalPlaces);
    const double scaled = n * power;
    // Doubles this large have no fraction left to round; a product that overflowed to infinity
    // also returns n unchanged.
    if (std::abs(scaled) >= 1e16) return n;
    return std::nearbyint(scaled) / power;  // the default rounding mode: ties to even
}

Vector3 MathHelper::RoundVector3ToPrecision(Vector3 v, int decimalPlaces) {
    return {RoundToPrecision(v.x, decimalPlaces), RoundToPrecision(v.y, decimalPlaces),
            RoundToPrecision(v.z, decimalPlaces)};
}

// The share of the remaining gap closed in dt, with lambda as half-life: dt equal to lambda gives
// 0.5, twice lambda 0.75. Zero or negative lambda closes it all at once.
float MathHelper::LambdaDecay(float lambda, float dt) {
    if (lambda <= 0) return 1;
    return 1 - std::pow(2.0f, -dt / lambda);
}

float MathHelper::LambdaApproach(float value, float target, float lambda, float dt) {
    // Clamping makes a negative dt leave the value in place instead of pushing it away.
    return value + (target - value) * Mathf::Clamp01(LambdaDecay(lambda, dt));
}

Vector2 MathHelper::LambdaApproach(Vector2 value, Vector2 target, float lambda, float dt) {
    return {LambdaApproach(value.x, target.x, lambda, dt), LambdaApproach(value.y, target.y, lambda, dt)};
}

Vector3 MathHelper::LambdaApproach(Vector3 value, Vector3 target, float lambda, float dt) {
    return {LambdaApproach(value.x, target.x, lambda, dt), LambdaApproach(value.y, target.y, lambda, dt),
            LambdaApproach(value.z, target.z, lambda, dt)};
}

Quaternion MathHelper::LambdaApproach(const Quaternion& value, const Quaternion& target, float lambda, float dt) {
    const float f = Mathf::Clamp01(LambdaDecay(lambda, dt));
    // Normalised linear interpolation, along the shorter way round.
    const Quaternion to = glm::dot(value, target) < 0 ? -target : target;
    const Quaternion blended = value * (1 - f) + to * f;
    const float length = glm::length(blended);
    // Blending shortens the quaternion, hence the rescaling; a zero blend has no direction and
    // becomes the identity.
    return length > 0 ? blended / length : Quaternion(1, 0, 0, 0);
}

float MathHelper::StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass,
                             float dt) {
    // The spring pulls towards zero, so pos is the offset from rest; mass must be nonzero.
    const float a = (extForce - pos * spring - vel * damping) / mass;
    const float newPos = pos + vel * dt + 0.5f * a * dt * dt;
    const float newVel = vel + a * dt;
    // Kinetic plus spring energy. With spring, mass, pos and dt 1 and the rest 0, it goes from 0.5
    // to 0.625, so the step returns 0.125.
    const float before = 0.5f * mass * vel * vel + 0.5f * spring * pos * pos;
    const float after = 0.5f * spring * newPos * newPos + 0.5f * mass * newVel * newVel;
    pos = newPos;
    vel = newVel;
    return after - before;
}

float MathHelper::Wrap(float val, float closedMin, float openMax) {
    const float range = openMax - closedMin;
    const float w = std::fmod(val - closedMin, range) + closedMin;
    // fmod keeps the sign of its first argument: -1 in the range 0 to 5 stays -1 and needs the
    // added range to become 4.
    return w < closedMin ? w + range : w;
}

int MathHelper::Wrap(int val, int closedMin, int openMax) {
    if (closedMin == openMax) return val;
    // 64 bits, because the distance between two ints can exceed what an int holds.
    const std::int64_t range = static_cast<std::int64_t>(openMax) - closedMin;
    const std::int64_t r = (static_cast<std::int64_t>(val) - closedMin) % range + closedMin;
    return static_cast<int>(r < closedMin ? r + range : r);
}

float MathHelper::Wrap01(float val) {
    const float w = std::fmod(val, 1.0f);
    return w < 0 ? w + 1 : w + 0.0f;  // + 0 turns −0 into 0
}

Vector3 MathHelper::WrapAngles(Vector3 angles) {
    auto wrap = [](float c) {
        // Results run from -180 up to, not including, 180: 270 gives 90 - 180 = -90, and 180 gives
        // -180.
        const float w = std::fmod(c + 180, 360.0f) - 180;
        return w < -180 ? w + 360 : w;
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Vector3 MathHelper::RandomOnUnitCircle() {
    const float theta = TAU * Random::Value();
    return {std::sin(theta), std::cos(theta), 0};
}

void MathHelper::CheckNan(float num, std::string_view message) {
    // Infinities are logged too, and the caller carries on with the value.
    if (!std::isfinite(num)) Log::Error("NaN: {}", message);
}

void MathHelper::CheckNan(Vector2 vec, std::string_view message) {
    CheckNan(vec.x, fmt::format("vec.x: {}", message));
    CheckNan(vec.y, fmt::format("vec.y: {}", message));
}

void MathHelper::CheckNan(Vector3 vec, std::string_view message) {
    CheckNan(vec.x, fmt::format("vec.x: {}", message));
    CheckNan(vec.y, fmt::format("vec.y: {}", message));
    CheckNan(vec.z, fmt::format("vec.z: {}", message));
}
