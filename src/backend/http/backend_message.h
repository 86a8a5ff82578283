#pragma once
// One HTTP exchange as the backend sees it, whatever carried it: the server's sockets, or the game's own process,
// whose HTTP client hands "local://" addresses straight to the backend. Header names compare without regard to case.
#include "backend/outcome.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using BackendHeaders = std::vector<std::pair<std::string, std::string>>;

struct BackendRequest {
    std::string method = "GET";
    std::string target;  // path and query: "/api/actions.php?x=..."
    BackendHeaders headers;
    std::string body;
    // Who sent it, for the rate limits: the peer's address, or the forwarded one behind a trusted proxy.
    std::string client = "local";

    // The first header of that name; empty when there is none.
    std::string_view Header(std::string_view name) const;
    std::string_view Path() const;
    std::string_view Query() const;
    // The token of an "Authorization: Bearer ..." header; empty when there is none.
    std::string_view BearerToken() const;
};

struct BackendResponse {
    int status = 200;
    BackendHeaders headers;
    std::string body;

    std::string_view Header(std::string_view name) const;
    void SetHeader(std::string name, std::string value);

    static BackendResponse Json(int status, std::string body);
    // {"error": reason} with the status that the refusal stands for.
    static BackendResponse Refused(Refusal refusal, std::string_view reason);
    static BackendResponse Error(int status, std::string_view reason);
};

int StatusOf(Refusal refusal);
