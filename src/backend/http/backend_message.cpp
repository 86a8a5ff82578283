/*
 * Gives the request and response types their header lookup, splits a target into path and query,
 * and builds the JSON replies. Both types search headers through one helper that ignores case, and
 * the error replies build on each other: a refusal becomes a status, then an error body, then a
 * JSON response. The string views handed out point into the message, so they last only as long as
 * it stays alive and unchanged.
 */
#include "backend/http/backend_message.h"

#include "platform/base/json.h"

#include <strings.h>

namespace {

// The sizes are compared first, so that a name which is merely the start of a longer one does not
// match. An absent header and one with an empty value look the same to the caller.
std::string_view Find(const BackendHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    return {};
}

}  // namespace

std::string_view BackendRequest::Header(std::string_view name) const {
    return Find(headers, name);
}

std::string_view BackendRequest::Path() const {
    const std::string_view all(target);
    // Without a "?" the search gives npos, and substr then returns the whole target.
    return all.substr(0, all.find('?'));
}

std::string_view BackendRequest::Query() const {
    const size_t mark = target.find('?');
    // Splits at the first "?" only: "/a?x=1?y" gives "x=1?y".
    return mark == std::string::npos ? std::string_view() : std::string_view(target).substr(mark + 1);
}

std::string_view BackendRequest::BearerToken() const {
    const std::string_view value = Header("Authorization");
    constexpr std::string_view kScheme = "Bearer ";
    // A value that is just the scheme with nothing after it counts as no token. The scheme itself
    // is matched without regard to case.
    if (value.size() <= kScheme.size() || strncasecmp(value.data(), kScheme.data(), kScheme.size()) != 0) return {};
    return value.substr(kScheme.size());
}

std::string_view BackendResponse::Header(std::string_view name) const {
    return Find(headers, name);
}

void BackendResponse::SetHeader(std::string name, std::string value) {
    for (auto& [key, existing] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) {
            // The name keeps the spelling it was first set with; only the value is replaced.
            existing = std::move(value);
            return;
        }
    }
    headers.emplace_back(std::move(name), std::move(value));
}

BackendResponse BackendResponse::Json(int status, std::string body) {
    BackendResponse response;
    response.status = status;
    response.body = std::move(body);
    response.SetHeader("Content-Type", "application/json");
    return response;
}

BackendResponse BackendResponse::Error(int status, std::string_view reason) {
    // The first Json is this class's own method, the second the JSON class: a name before "::" is
    // looked up among types and namespaces only.
    return Json(status, "{\"error\":" + Json::Quote(reason) + "}");
}

BackendResponse BackendResponse::Refused(Refusal refusal, std::string_view reason) {
    return Error(StatusOf(refusal), reason);
}

int StatusOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return 200;
        case Refusal::BadRequest: return 400;
        case Refusal::Unauthorised: return 401;
        case Refusal::Forbidden: return 403;
        case Refusal::NotFound: return 404;
        case Refusal::Conflict: return 409;
        case Refusal::TooMany: return 429;
        case Refusal::Unavailable: return 503;
    }
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new refusal is left without a status.
    return 500;
}
