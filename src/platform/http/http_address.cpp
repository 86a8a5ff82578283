// Which addresses the client may request.
#include "platform/files/files.h"
#include "platform/http/http_state.h"

#include <algorithm>

using namespace HttpInternal;

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

struct Parts {
    std::string scheme, host;
};

std::optional<Parts> Parse(std::string_view url) {
    CURLU* handle = curl_url();
    std::string text(url);
    std::optional<Parts> parts;
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            parts = Parts{Lower(scheme), Lower(host)};
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(handle);
    return parts;
}

bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    return std::ranges::all_of(host, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

}  // namespace

std::string Http::CheckAddress(std::string_view url) {
    if (url.starts_with("file:")) {
        if (Files::FromFileUrl(url)) return {};
        return fmt::format("The address {} is refused: it names no file in the game's data folders", url);
    }
    std::optional<Parts> parts = Parse(url);
    if (!parts) return fmt::format("The address {} is not a valid URL", url);
    if (parts->scheme == "https" || parts->scheme == "local") return {};
    if (parts->scheme == "http") {
        if (IsLoopback(parts->host) || TheClient().plainHosts.contains(parts->host)) return {};
        return fmt::format(
            "The address {} is refused: plain http reaches only this machine or a server the game "
            "was given; use https",
            url);
    }
    return fmt::format("The address {} is refused: only https, http, local and file addresses are requested", url);
}

void Http::AllowPlainHttp(std::string_view host) {
    std::optional<Parts> parts = host.find("://") != std::string_view::npos ? Parse(host) : std::nullopt;
    TheClient().plainHosts.insert(parts ? parts->host : Lower(std::string(host)));
}
