#pragma once
// A value that a stand-in analytics kit records: none, text, whole number, real number or yes/no, written to the
// kit log as the JSON value of the same kind.
#include "platform/base/json.h"

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

using KitValue = std::variant<std::monostate, std::string, std::int64_t, double, bool>;
using KitParameters = std::vector<std::pair<std::string, KitValue>>;

namespace KitValues {

inline void Write(JsonStreamWriter& json, const KitValue& value) {
    std::visit(
        [&json](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                json.WriteNull();
            else
                json.Write(held);
        },
        value);
}

inline void Write(JsonStreamWriter& json, const KitParameters& parameters) {
    json.WriteObjectStart();
    for (const auto& [key, value] : parameters) {
        json.WritePropertyName(key);
        Write(json, value);
    }
    json.WriteObjectEnd();
}

}  // namespace KitValues
