/*
 * Appends URL parts to one string while `_lastPart` remembers which kind was written last. Each
 * append method first asks Expect whether its part may follow, then writes, then moves `_lastPart`
 * on. SetUrl works that state out from a given text through GetLastPart, so that appending can go
 * on from there.
 */
#include "core/queues/url_builder.h"

#include "platform/base/programming_error.h"
#include "platform/base/url.h"

#include <algorithm>

UrlBuilder::EPart UrlBuilder::GetLastPart(std::string_view url) {
    if (url.find('?') != std::string_view::npos) return EPart::QUERY;
    const size_t slash = url.rfind('/');
    if (slash == std::string_view::npos) return url.find(':') != std::string_view::npos ? EPart::SCHEME : EPart::NULL_;
    if (slash < 2) throw ProgrammingError(fmt::format("Invalid slash placement: {}", slash));
    return url[slash - 1] == '/' ? EPart::AUTH : EPart::PATH;
}

std::string UrlBuilder::UrlEncode(std::string_view str) {
    return Url::Escape(str);
}

void UrlBuilder::Expect(std::initializer_list<EPart> parts) const {
    if (std::find(parts.begin(), parts.end(), _lastPart) == parts.end())
        throw ProgrammingError(fmt::format("Invalid call. _lastPart = {}", _lastPart));
}

UrlBuilder& UrlBuilder::Reset() {
    _sb.clear();
    _lastPart = EPart::NULL_;
    return *this;
}

UrlBuilder& UrlBuilder::SetUrl(std::string_view url) {
    Reset();
    _sb = url;
    _lastPart = GetLastPart(url);
    return *this;
}

UrlBuilder& UrlBuilder::AppendScheme(std::string_view scheme) {
    Expect({EPart::NULL_});
    _sb.append(scheme).append(":");
    _lastPart = EPart::SCHEME;
    return *this;
}

UrlBuilder& UrlBuilder::AppendAuthority(std::string_view host, std::string_view user, std::int32_t port) {
    Expect({EPart::SCHEME});
    _sb.append("//");
    if (!user.empty()) _sb.append(user).append("@");
    _sb.append(host);
    // Port 0 is written as ":0"; any negative port is left out.
    if (port >= 0) _sb.append(":").append(std::to_string(port));
    _lastPart = EPart::AUTH;
    return *this;
}

UrlBuilder& UrlBuilder::AppendPath(std::string_view path) {
    Expect({EPart::SCHEME, EPart::AUTH, EPart::PATH});
    // Must come before front(), which is undefined on an empty view.
    Require(!path.empty(), "a URL path is not empty");
    // "scores" and "/scores" both add "/scores", and a second call with "daily" makes it
    // "/scores/daily".
    if (path.front() != '/') _sb.append("/");
    _sb.append(path);
    _lastPart = EPart::PATH;
    return *this;
}

UrlBuilder& UrlBuilder::AppendQuery(std::string_view key, std::string_view value, bool doUrlEncode) {
    Expect({EPart::PATH, EPart::QUERY});
    // The first pair after a path opens the query and later ones join it: "/scores",
    // "/scores?board=daily", "/scores?board=daily&page=2". With `doUrlEncode` off the caller must
    // have escaped both texts, as a raw "&" in a value would start another pair.
    _sb.append(_lastPart == EPart::PATH ? "?" : "&");
    _sb.append(doUrlEncode ? UrlEncode(key) : std::string(key)).append("=");
    _sb.append(doUrlEncode ? UrlEncode(value) : std::string(value));
    _lastPart = EPart::QUERY;
    return *this;
}
