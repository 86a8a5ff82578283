#pragma once
// The HTTP client. Requests run in the background of the frame loop, which calls Http::Poll() once a frame (in its
// web-results phase): nothing waits, and results arrive on the main thread, in a poll, never during Send(). A
// request sent before a frame's poll may be answered in that poll, as the in-process handler's and the files'
// are; one sent by a result's callback, during a poll, is answered no earlier than the next.
//
//     _transfer = Http::Send({.url = url, .timeoutSeconds = 5}, [this](const HttpResponse& response) {
//         if (response.Ok()) Apply(response.body);
//     });
//
// Addresses: https:// with the certificate verified; http:// only to this machine or to a host the program was
// given (Http::AllowPlainHttp); local:// to the in-process handler, which answers through `respond` whenever it
// likes; file:// for files in the persistent or built-in data folder. Anything else fails with a clear error.
//
// A transfer belongs to its handle: dropping the handle aborts the transfer, and its callback never runs.
#include "platform/http/http_message.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class HttpTransfer {
public:
    HttpTransfer() = default;
    ~HttpTransfer();
    HttpTransfer(HttpTransfer&& other) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&& other) noexcept;

    explicit operator bool() const { return _state != nullptr; }
    // True from the frame that delivers the result on.
    bool IsDone() const;
    // 0 to 1: the share of the body received, when its size is known; 1 once done.
    float Progress() const;
    std::uint64_t BytesReceived() const;
    // The result once done.
    const HttpResponse& Response() const;
    // Stops the transfer; its callback will not run. Nothing happens to one that is done.
    void Abort();

    struct State;
    explicit HttpTransfer(std::shared_ptr<State> state) : _state(std::move(state)) {}

private:
    std::shared_ptr<State> _state;
};

namespace Http {

using Done = std::function<void(const HttpResponse&)>;
using Respond = std::function<void(HttpResponse)>;
using LocalHandler = std::function<void(const HttpRequest&, Respond respond)>;

HttpTransfer Send(HttpRequest request, Done done = {});
// Moves every transfer on and delivers the results that are due.
void Poll();
// Polls, then polls again while a request to this machine (the in-process handler or a file) or a result waits
// for the next poll, at most `maxPolls` times in all: a caller that sends again from every answer still lets the
// frame go on.
void PollSettled(int maxPolls);

// The handler of local:// addresses; none refuses them.
void SetLocalHandler(LocalHandler handler);
// Lets plain http:// reach this host (or the host of this address) as well as this machine, for a server the
// player named.
void AllowPlainHttp(std::string_view host);
// Empty when the address may be requested, else why not.
std::string CheckAddress(std::string_view url);

}  // namespace Http
