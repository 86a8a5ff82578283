#pragma once
// Assembles a URL part by part, in order: scheme, authority, path, query. A part out of order raises a
// programming error and leaves the builder as it was.
//
//     UrlBuilder().AppendScheme("https").AppendAuthority("example.org", {}, 8443).AppendPath("scores")
//                 .AppendQuery("board", "daily").ToString();   // "https://example.org:8443/scores?board=daily"
#include "platform/base/enum.h"

#include <cstdint>
#include <string>
#include <string_view>

class UrlBuilder {
public:
    QUIBBO_NESTED_ENUM(EPart, std::int32_t, NULL_ = 0, SCHEME = 1, AUTH = 2, PATH = 3, QUERY = 4)

    UrlBuilder() = default;
    explicit UrlBuilder(std::string_view url) { SetUrl(url); }

    UrlBuilder& Reset();
    // Starts again from a whole URL; the next part follows what it ends with.
    UrlBuilder& SetUrl(std::string_view url);
    UrlBuilder& AppendScheme(std::string_view scheme);
    // Port -1 writes none.
    UrlBuilder& AppendAuthority(std::string_view host, std::string_view user = {}, std::int32_t port = -1);
    UrlBuilder& AppendPath(std::string_view path);
    UrlBuilder& AppendQuery(std::string_view key, std::string_view value, bool doUrlEncode = true);
    const std::string& ToString() const { return _sb; }

    // The part a URL ends with. A last slash at index 0 or 1 is a programming error.
    static EPart GetLastPart(std::string_view url);
    static std::string UrlEncode(std::string_view str);

private:
    void Expect(std::initializer_list<EPart> parts) const;

    std::string _sb;
    EPart _lastPart = EPart::NULL_;
};
