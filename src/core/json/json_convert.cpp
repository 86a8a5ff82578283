// The converting readers: each reads a node in its own kind and, when asked, converts from another.
#include "core/json/json_extensions.h"

#include "core/utilities/text_compare.h"
#include "platform/base/number_text.h"

#include <cmath>
#include <limits>

namespace Extensions {

namespace {

// Clears the result so that a caller who ignores the answer reads zero, false or empty text, not a
// value left from an earlier read.
template <typename T>
bool Fail(T& result) {
    result = T{};
    return false;
}

// Both arguments take part in deducing T. Where the node's type differs from the result's, callers
// name T themselves, as in Succeed<std::int64_t> for an int.
template <typename T>
bool Succeed(T& result, T value) {
    result = value;
    return true;
}

// Text for a node that need not be a string. Booleans are written "True" and "False", not as in
// JSON, and kinds without a case, such as objects and arrays, give a label with the kind instead
// of their contents.
std::string TextForm(const JsonNode& node) {
    switch (node.Type()) {
        case JsonNodeType::String: return node.String();
        case JsonNodeType::Boolean: return node.Bool() ? "True" : "False";
        case JsonNodeType::Int: return std::to_string(node.Int());
        case JsonNodeType::Long: return std::to_string(node.Long());
        case JsonNodeType::Double: return NumberText::Format(node.Double());
        default: return fmt::format("JsonNode({})", node.Type());
    }
}

// 2^63 and 2^64 are exact doubles; a double in range is truncated toward zero.
constexpr double kTwoTo63 = 9223372036854775808.0;
// The largest 64-bit integers, 2^63-1 and 2^64-1, have no exact double and round up to these
// powers, so the range checks compare with the powers and treat equality separately.
constexpr double kTwoTo64 = 18446744073709551616.0;

}  // namespace

bool TryGetStringValue(const JsonPtr& data, std::string& result, bool allowNonString) {
    if (data && data->IsString()) return Succeed(result, data->String());
    // A node of another kind always converts once the caller allows it; an absent node fails
    // either way.
    if (data && allowNonString) return Succeed(result, TextForm(*data));
    return Fail(result);
}

// Booleans are read directly and the other kinds need a flag. A double is refused whatever the
// flags say.
bool TryGetBoolValue(const JsonPtr& data, bool& result, bool allowString, bool allowInt) {
    if (!data) return Fail(result);
    switch (data->Type()) {
        case JsonNodeType::Boolean: return Succeed(result, data->Bool());
        case JsonNodeType::Int:
            if (allowInt) return Succeed(result, data->Int() != 0);
            break;
        case JsonNodeType::Long:
            if (allowInt) return Succeed(result, data->Long() != 0);
            break;
        case JsonNodeType::String: {
            if (!allowString) break;
            // Spaces around the word and its letter case do not matter: " TRUE " reads as true.
            std::string_view text = Utils::TrimWhiteSpace(data->String());
            if (Utils::EqualsIgnoringCase(text, "true")) return Succeed(result, true);
            if (Utils::EqualsIgnoringCase(text, "false")) return Succeed(result, false);
            // Numeric text needs both flags, since it is a conversion from text and then from a
            // number.
            if (!allowInt) break;
            if (auto number = NumberText::ParseInt(data->String())) return Succeed(result, *number != 0);
            // A second attempt in the wider type, for text that did not read as an int.
            if (auto number = NumberText::ParseInt64(data->String())) return Succeed(result, *number != 0);
            break;
        }
        default: break;
    }
    return Fail(result);
}

bool TryGetIntValue(const JsonPtr& data, int& result, bool allowDouble, bool allowString, bool allowBool) {
    if (!data) return Fail(result);
    switch (data->Type()) {
        case JsonNodeType::Int: return Succeed(result, data->Int());
        case JsonNodeType::Long: {
            std::int64_t value = data->Long();
            // A long is accepted without any flag but must fit: 3000000000 fails instead of
            // wrapping.
            if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
                return Succeed(result, static_cast<int>(value));
            break;
        }
        case JsonNodeType::Double: {
            double value = data->Double();
            // The range is checked first because casting a double that does not fit is undefined.
            // NaN fails both comparisons. In range the fraction is dropped, so 2.9 gives 2 and
            // -2.9 gives -2, while 2147483647.5 is refused.
            if (allowDouble && value >= -2147483648.0 && value <= 2147483647.0)
                return Succeed(result, static_cast<int>(value));
            break;
        }
        case JsonNodeType::String:
            if (allowString)
                if (auto number = NumberText::ParseInt(data->String())) return Succeed(result, *number);
            break;
        case JsonNodeType::Boolean:
            if (allowBool) return Succeed(result, data->Bool() ? 1 : 0);
            break;
        default: break;
    }
    return Fail(result);
}

bool TryGetLongValue(const JsonPtr& data, std::int64_t& result, bool allowDouble, bool allowString, bool allowBool) {
    if (!data) return Fail(result);
    switch (data->Type()) {
        case JsonNodeType::Int: return Succeed<std::int64_t>(result, data->Int());
        case JsonNodeType::Long: return Succeed(result, data->Long());
        case JsonNodeType::Double: {
            double value = data->Double();
            // Written as a negated range so that NaN, for which each comparison is false, is
            // refused too.
            if (!allowDouble || !(value >= -kTwoTo63 && value <= kTwoTo63)) break;
            // 2^63 is one past the largest value and cannot be cast. It is what that largest value
            // becomes once stored as a double, so it reads back as the maximum.
            if (value == kTwoTo63) return Succeed(result, std::numeric_limits<std::int64_t>::max());
            return Succeed(result, static_cast<std::int64_t>(value));
        }
        case JsonNodeType::String:
            if (allowString)
                if (auto number = NumberText::ParseInt64(data->String())) return Succeed(result, *number);
            break;
        case JsonNodeType::Boolean:
            if (allowBool) return Succeed<std::int64_t>(result, data->Bool() ? 1 : 0);
            break;
        default: break;
    }
    return Fail(result);
}

bool TryGetULongValue(const JsonPtr& data, std::uint64_t& result, bool allowDouble, bool allowString, bool allowBool) {
    if (!data) return Fail(result);
    switch (data->Type()) {
        // Negative numbers are taken as their two's-complement bit pattern.
        case JsonNodeType::Int:
            // An int of -1 gives 18446744073709551615, the same as a long of -1.
            return Succeed(result, static_cast<std::uint64_t>(static_cast<std::int64_t>(data->Int())));
        case JsonNodeType::Long: return Succeed(result, static_cast<std::uint64_t>(data->Long()));
        case JsonNodeType::Double: {
            double value = data->Double();
            // Negative doubles are refused, unlike negative integers. Even -0.5 fails, though
            // truncation would have made it 0.
            if (!allowDouble || !(value >= 0.0 && value <= kTwoTo64)) break;
            // The same saturation as for signed values, at the top of the unsigned range: 2^64
            // gives 2^64-1.
            if (value == kTwoTo64) return Succeed(result, std::numeric_limits<std::uint64_t>::max());
            return Succeed(result, static_cast<std::uint64_t>(value));
        }
        case JsonNodeType::String:
            if (allowString)
                if (auto number = NumberText::ParseUInt64(data->String())) return Succeed(result, *number);
            break;
        case JsonNodeType::Boolean:
            if (allowBool) return Succeed<std::uint64_t>(result, data->Bool() ? 1 : 0);
            break;
        default: break;
    }
    return Fail(result);
}

// Numbers of any kind are read without a flag and text needs one; booleans are never converted.
// Integers above 2^24 may lose precision: 16777217 becomes 16777216.
bool TryGetFloatValue(const JsonPtr& data, float& result, bool allowString) {
    if (!data) return Fail(result);
    constexpr double kFloatMax = 3.4028234663852886e38;
    switch (data->Type()) {
        case JsonNodeType::Int: return Succeed(result, static_cast<float>(data->Int()));
        case JsonNodeType::Long: return Succeed(result, static_cast<float>(data->Long()));
        case JsonNodeType::Double: {
            double value = data->Double();
            // A double beyond the float range, such as 1e39, fails instead of becoming infinite;
            // infinities and NaN fail as well.
            if (value >= -kFloatMax && value <= kFloatMax) return Succeed(result, static_cast<float>(value));
            break;
        }
        case JsonNodeType::String:
            if (allowString)
                if (auto number = NumberText::ParseFloat(data->String())) return Succeed(result, *number);
            break;
        default: break;
    }
    return Fail(result);
}

bool TryGetDoubleValue(const JsonPtr& data, double& result, bool allowString) {
    if (!data) return Fail(result);
    switch (data->Type()) {
        case JsonNodeType::Int: return Succeed<double>(result, data->Int());
        // Longs beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        case JsonNodeType::Long: return Succeed(result, static_cast<double>(data->Long()));
        // Passed through with no range check, so an infinity or NaN held by the node is returned
        // as a success, unlike in the float reader.
        case JsonNodeType::Double: return Succeed(result, data->Double());
        case JsonNodeType::String:
            if (allowString)
                if (auto number = NumberText::ParseDouble(data->String())) return Succeed(result, *number);
            break;
        default: break;
    }
    return Fail(result);
}

}  // namespace Extensions
