#pragma once
// Ids of content end up inside stored forms that join them with separators: the profile's lists and dictionaries
// (";" and ":") and the pending rewards (",", "#"). An id holding one would split on reading, so such ids are refused
// wherever content or served configuration is applied.
#include <string_view>

namespace ContentIds {

inline constexpr std::string_view SEPARATORS = ";:,#";

inline bool HoldsSeparator(std::string_view id) {
    return id.find_first_of(SEPARATORS) != std::string_view::npos;
}

}  // namespace ContentIds
