#pragma once
// When a cached value counts as unchanged: floats treat +0 and -0 as equal and NaN as equal to NaN; dates compare
// their ticks, not their kind; an absent text differs from the empty one. Everything else uses its own equality.
#include <cmath>
#include <type_traits>

namespace ValueEquality {

template <typename T>
bool Equals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

}  // namespace ValueEquality
