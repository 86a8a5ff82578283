/*
 * Builds backend requests from a shared root address and turns each HTTP answer into a CloudReply.
 * Send joins root and path, adds the JSON body and the bearer token when present, and keeps the
 * transfer in the owner's list until the answer arrives. The root is read at each call, so a
 * change affects later requests and not those already sent.
 */
#include "platform/cloud/cloud_api.h"

#include <fmt/format.h>

namespace {

std::string& RootText() {
    static std::string root = "local://backend/";
    return root;
}

}  // namespace

CloudFailure CloudReply::Failure() const {
    if (Ok()) return CloudFailure::NONE;
    // Status 0 stands for no answer at all; statuses not listed, such as 429 or 500, become OTHER.
    switch (status) {
        case 0: return CloudFailure::UNREACHABLE;
        case 400: return CloudFailure::BAD_ARGUMENT;
        case 401: return CloudFailure::NOT_SIGNED_IN;
        case 403:
        case 404: return CloudFailure::REFUSED;
        case 409: return CloudFailure::CONFLICT;
        default: return CloudFailure::OTHER;
    }
}

std::string CloudReply::Describe() const {
    if (status == 0) return "no answer";
    return reason.empty() ? fmt::format("status {}", status) : fmt::format("status {} ({})", status, reason);
}

void CloudApi::SetRoot(std::string root) {
    // Paths are appended without a leading slash, so the root has to end in one.
    if (!root.ends_with('/')) root += '/';
    RootText() = std::move(root);
}

const std::string& CloudApi::Root() {
    return RootText();
}

std::string CloudApi::RealtimeUrl() {
    const std::string& root = Root();
    // The offsets 7 and 8 are the lengths of the two schemes; a root of another kind, the
    // in-process one included, yields an empty text.
    if (root.starts_with("http://")) return "ws://" + root.substr(7) + "api/realtime";
    if (root.starts_with("https://")) return "wss://" + root.substr(8) + "api/realtime";
    return {};
}

void CloudCalls::Send(std::string method, std::string path, const std::string& token, JsonPtr body, Done done,
                      double timeoutSeconds) {
    HttpRequest request;
    request.url = CloudApi::Root() + path;
    request.method = std::move(method);
    request.timeoutSeconds = timeoutSeconds;
    if (body) {
        request.body = Json::Write(*body);
        request.headers.emplace_back("Content-Type", "application/json");
    }
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    // List iterators survive additions and removals of other entries, so the callback can find its
    // own transfer later.
    auto slot = _transfers.emplace(_transfers.end());
    *slot = Http::Send(std::move(request), [this, slot, done = std::move(done)](const HttpResponse& response) {
        CloudReply reply;
        reply.status = response.status;
        // Only a JSON reply is read as one; the root's page is text.
        const size_t first = response.body.find_first_not_of(" \t\r\n");
        if (first != std::string::npos && (response.body[first] == '{' || response.body[first] == '['))
            reply.body = Json::Parse(response.body);
        if (!reply.Ok() && reply.body && reply.body->IsObject())
            if (JsonPtr reason = reply.body->Get("error"); reason && reason->IsString())
                reply.reason = reason->String();
        // The transfer is done with; the callback may send more, or drop this owner.
        HttpTransfer finished = std::move(*slot);
        // Erased before the callback runs, so Busy() no longer counts this request there.
        _transfers.erase(slot);
        if (done) done(reply);
    });
}
