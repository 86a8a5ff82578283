// Which addresses the client may request.
#include "platform/files/files.h"
#include "platform/http/curl_library.h"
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

// None when the address is not a URL, or when libcurl, which reads it, cannot be loaded.
std::optional<Parts> Parse(const CurlLibrary& curl, std::string_view url) {
    CURLU* handle = curl.url();
    std::string text(url);
    std::optional<Parts> parts;
    if (curl.urlSet(handle, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl.urlGet(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl.urlGet(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            parts = Parts{Lower(scheme), Lower(host)};
        curl.free(scheme);
        curl.free(host);
    }
    curl.urlCleanup(handle);
    return parts;
}

// An address of the game's own backend, which the in-process handler reads, and which libcurl would take as a URL:
// it would refuse a space or a control character. Such addresses are all that a game on its own machine requests,
// and they need libcurl for nothing.
bool IsOwnBackend(std::string_view url) {
    return url.starts_with("local://backend/") &&
           std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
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
    if (IsOwnBackend(url)) return {};
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return fmt::format("The address {} cannot be checked: the network library cannot be loaded", url);
    std::optional<Parts> parts = Parse(*curl, url);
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
    const CurlLibrary* curl = host.find("://") != std::string_view::npos ? CurlLibrary::Get() : nullptr;
    std::optional<Parts> parts = curl ? Parse(*curl, host) : std::nullopt;
    TheClient().plainHosts.insert(parts ? parts->host : Lower(std::string(host)));
}
