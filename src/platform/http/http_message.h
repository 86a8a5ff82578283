#pragma once
// What an HTTP request asks and what its answer holds. Plain values: the client (http.h) sends them, and the
// in-process handler of local:// addresses receives and answers them.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    // 0 when no answer arrived.
    int status = 0;
    // The names as the server wrote them, in the order it sent them.
    HttpHeaders headers;
    // The body, text and bytes alike; empty when it went to a file.
    std::string body;
    // Empty on success. A status of 400 or more is an error too, with the status, headers and body kept.
    std::string error;

    bool Ok() const { return error.empty(); }
    // The first header of that name, whatever its letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    // The whole request fails with a time-out once it has taken this long, however far it got.
    double timeoutSeconds = 30;

    // With a file, the body is written to a temporary file beside it, and that replaces the file only when the
    // download is complete, its status is good and `accept` (when given) approves the temporary file.
    std::filesystem::path toFile;
    std::function<bool(const HttpResponse&, const std::filesystem::path& temporary)> accept;

    // A request whose body is a JSON text.
    static HttpRequest PostJson(std::string url, std::string json);
    // A request whose body is a form: each name and value percent-encoded, joined by "=" and "&".
    static HttpRequest PostForm(std::string url, const HttpHeaders& fields);
};
