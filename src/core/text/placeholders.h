#pragma once
// Filling the placeholders of a text from the table ("{0}", "{COUNT}") with their values.
//
//     Replace(Text("Notifications.UnclaimedRewards.Body"), "{COUNT}", count);
#include <string>
#include <string_view>

// Every `token` in `text` replaced by `value`, from the left. What a value brings in is not read again, so a value
// that holds the token stays as it is; an empty token replaces nothing.
inline std::string Replace(std::string text, std::string_view token, std::string_view value) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}
