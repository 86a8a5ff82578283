#pragma once
// A curve of keyframes: times and values with the slopes on either side of each, joined by cubic Hermite pieces,
// as clips and particle sizes are authored. Before the first key and after the last the curve holds, repeats or
// ping-pongs.
//
//     Curve pop({{0, 0}, {0.6f, 1.2f}, {1, 1}});   // slopes worked out from the neighbours
//     float scale = pop.Evaluate(t);
#include <initializer_list>
#include <vector>

struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

class Curve {
public:
    enum class Wrap { Clamp, Loop, PingPong };

    Curve() = default;
    // Keys with their slopes given.
    explicit Curve(std::vector<CurveKey> keys, Wrap wrap = Wrap::Clamp);
    // Keys of (time, value) whose slopes are smooth through their neighbours, flat at the ends.
    Curve(std::initializer_list<std::pair<float, float>> points, Wrap wrap = Wrap::Clamp);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve Constant(float value) { return Curve({{0, value}, {1, value}}); }

    float Evaluate(float time) const;
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<CurveKey>& Keys() const { return _keys; }

private:
    std::vector<CurveKey> _keys;
    Wrap _wrap = Wrap::Clamp;
};
