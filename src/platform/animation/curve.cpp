/*
 * Sorts keys by time and joins them with cubic pieces. Evaluate relies on that order for its end
 * values and its binary search: it first folds an outside time as the wrap mode asks, then either
 * returns an end value or blends the two keys around the time.
 */
#include "platform/animation/curve.h"

#include <algorithm>
#include <cmath>

Curve::Curve(std::vector<CurveKey> keys, Wrap wrap) : _keys(std::move(keys)), _wrap(wrap) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve::Curve(std::initializer_list<std::pair<float, float>> points, Wrap wrap) : _wrap(wrap) {
    for (auto [time, value] : points) _keys.push_back({time, value, 0, 0});
    std::stable_sort(_keys.begin(), _keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Each inner key takes the slope of the line between its neighbours, and the end keys keep 0.
    // For (0, 0), (0.25, 1.15), (0.4, 1) the middle slope is (1 - 0) / 0.4 = 2.5.
    for (size_t i = 1; i + 1 < _keys.size(); ++i) {
        float span = _keys[i + 1].time - _keys[i - 1].time;
        float slope = span > 0 ? (_keys[i + 1].value - _keys[i - 1].value) / span : 0;
        _keys[i].inSlope = _keys[i].outSlope = slope;
    }
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    float slope = toTime != fromTime ? (toValue - fromValue) / (toTime - fromTime) : 0;
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    float start = _keys.front().time, end = _keys.back().time, length = end - start;
    if (length > 0 && (time < start || time > end)) {
        if (_wrap == Wrap::Loop) {
            // fmod keeps its input's sign, so a length is added to lift times before the start:
            // with keys from 0 to 2, -0.5 becomes 1.5.
            time = start + std::fmod(std::fmod(time - start, length) + length, length);
        } else if (_wrap == Wrap::PingPong) {
            float cycle = std::fmod(std::fmod(time - start, 2 * length) + 2 * length, 2 * length);
            time = start + (cycle > length ? 2 * length - cycle : cycle);
        }
    }
    if (time <= start) return _keys.front().value;
    if (time >= end) return _keys.back().value;
    // The two checks above leave a time strictly between the end keys, so next is neither begin
    // nor end.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of curve time while t runs from 0 to 1, hence the factor span.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outSlope + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inSlope;
}
