/*
 * Finds response headers by name and builds the two kinds of POST request, setting the content
 * type that matches each body.
 */
#include "platform/http/http_message.h"

#include "platform/base/url.h"

#include <algorithm>

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

// When a name occurs more than once, the later values can be reached only through `headers`.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameName(key, name)) return value;
    return std::nullopt;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(json)};
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpHeaders& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Fields keep their order and duplicates: a=1 and b=2 become "a=1&b=2". Even a field with
        // an empty name adds "=", so the separator is never missed.
        if (!body.empty()) body += '&';
        body += Url::Escape(name) + '=' + Url::Escape(value);
    }
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = std::move(body)};
}
