// Sending, polling and delivering; the in-process and file transports; settling downloads to files.
#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/http/http_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace fs = std::filesystem;
using namespace HttpInternal;
using Phase = State::Phase;

namespace {

bool IsLocal(std::string_view url) {
    return url.starts_with("local:");
}
bool IsFile(std::string_view url) {
    return url.starts_with("file:");
}

// The status stays as it was, and the caller hears of the failure through the next delivering
// poll, not from here.
void Fail(State& state, std::string error) {
    state.response.error = std::move(error);
    Finish(state);
}

// Writes a body that arrived whole into the temporary file of a download.
bool WriteTemporary(State& state) {
    // The path is recorded before anything is written, so that a failed write still leaves
    // Finish() a file to remove. The body is dropped from memory either way, since a download's
    // body belongs in its file.
    std::optional<fs::path> temporary = Files::TemporaryBeside(state.request.toFile);
    if (!temporary) return false;
    state.temporary = *temporary;
    bool written = Files::WriteAtomically(state.temporary, state.response.body);
    state.response.body.clear();
    return written;
}

// Poll() calls this once for each queued request. A file is read and finished on the spot, while a
// local request is finished whenever its handler responds, perhaps before the handler returns.
void Answer(const std::shared_ptr<State>& shared) {
    State& state = *shared;
    std::string_view url = state.request.url;
    if (IsFile(url)) {
        if (std::optional<std::string> bytes = Files::ReadUrl(url)) {
            state.response.status = 200;
            state.response.body = std::move(*bytes);
            // Counted before Finish(), which may move the body into a file and clear it.
            state.received = state.expected = state.response.body.size();
            Finish(state);
        } else {
            Fail(state, fmt::format("The file {} cannot be read", url));
        }
        return;
    }
    Client& client = TheClient();
    if (!client.localHandler) return Fail(state, "Nothing answers local addresses");
    // Set before the handler is called: a handler that responds at once would otherwise find the
    // phase not running, and its answer would be ignored.
    state.phase = Phase::Running;
    // The handler may replace itself while it runs.
    Http::LocalHandler handler = client.localHandler;
    // The weak pointer lets a handler keep `respond` for as long as it likes without keeping the
    // transfer alive. An answer that comes after an abort, or a second answer to one request,
    // finds the phase no longer running and does nothing.
    handler(state.request, [weak = std::weak_ptr(shared)](HttpResponse response) {
        std::shared_ptr<State> answered = weak.lock();
        if (!answered || answered->phase != Phase::Running) return;
        // A handler that sets only a body means success: status 0 without an error becomes 200,
        // while status 0 with an error stays 0.
        if (response.status == 0 && response.error.empty()) response.status = 200;
        answered->received = answered->expected = response.body.size();
        answered->response = std::move(response);
        Finish(*answered);
    });
}

}  // namespace

namespace HttpInternal {

Client& TheClient() {
    static Client client;
    return client;
}

// May be called repeatedly: the descriptor and the path are reset once dealt with, so nothing is
// closed or removed twice.
void DiscardTemporary(State& state) {
    if (state.fd >= 0) close(state.fd);
    state.fd = -1;
    if (!state.temporary.empty()) {
        std::error_code ignored;
        fs::remove(state.temporary, ignored);
        state.temporary.clear();
    }
}

// The common end of every transport. It settles the error and the download's file, then leaves the
// transfer finished for Poll() to deliver; it never calls the request's callback itself.
void Finish(State& state) {
    HttpResponse& response = state.response;
    // An error that is already set is kept, so a handler that answers 404 with its own text is not
    // overruled.
    if (response.error.empty() && response.status >= 400)
        response.error = fmt::format("HTTP status {}", response.status);
    if (!state.request.toFile.empty()) {
        // A network download already has its temporary file, filled as the body arrived. A local
        // or file answer holds its body in memory and writes it out here.
        if (response.Ok() && state.temporary.empty() && !WriteTemporary(state))
            response.error = fmt::format("The download could not be written to {}", state.request.toFile.string());
        // Closing comes before the check and the replacement, because a failed write may be
        // reported only by close().
        if (state.fd >= 0 && close(state.fd) != 0 && response.Ok())
            response.error = fmt::format("The download could not be written to {}", state.request.toFile.string());
        state.fd = -1;
        if (response.Ok() && state.request.accept) {
            bool accepted = state.request.accept(response, state.temporary);
            if (state.phase == Phase::Aborted) return;  // the check dropped its own transfer
            if (!accepted) response.error = "The download was refused by its check";
        }
        if (response.Ok() && !Files::ReplaceWith(state.temporary, state.request.toFile))
            response.error = fmt::format("The download could not be stored as {}", state.request.toFile.string());
        // With the path forgotten, the discard below removes only what a failed download left
        // behind.
        if (response.Ok()) state.temporary.clear();
        DiscardTemporary(state);
    }
    state.phase = Phase::Finished;
}

}  // namespace HttpInternal

HttpTransfer Http::Send(HttpRequest request, Done done) {
    Client& client = TheClient();
    auto state = std::make_shared<State>();
    state->request = std::move(request);
    state->done = std::move(done);
    // A request sent during poll 7 records 7 and is passed over by that poll, then taken by poll
    // 8. One sent between polls 6 and 7 records 6 and is taken by poll 7.
    state->sentAfterPoll = client.polls;
    // Listed before it is checked, so that a refused request also gets its result from a poll.
    client.transfers.push_back(state);

    if (std::string refusal = CheckAddress(state->request.url); !refusal.empty()) {
        Log::Warning("[Http] {}", refusal);
        Fail(*state, std::move(refusal));
    } else if (!IsLocal(state->request.url) && !IsFile(state->request.url) && !StartNetwork(client, *state)) {
        // StartNetwork() has already set the error. Local and file requests stay queued until a
        // poll answers them.
        Finish(*state);
    }
    return HttpTransfer(state);
}

void Http::Poll() {
    Client& client = TheClient();
    // Counted first, so that whatever a callback or a download's check sends from here on belongs
    // to the next poll.
    ++client.polls;
    PollNetwork(client);

    // Handlers may send, abort or drop transfers, so the list is walked as it stood. What this machine answers is
    // answered and delivered in the same poll: a chain of requests, each sent once the one before it has
    // arrived, takes a poll a link rather than two.
    std::vector<std::shared_ptr<State>> due;
    for (const auto& state : std::vector(client.transfers)) {
        if (state->sentAfterPoll >= client.polls) continue;  // sent during this poll, by a callback
        if (state->phase == Phase::Queued) Answer(state);
        if (state->phase == Phase::Finished) due.push_back(state);
    }
    // A handler may abort a transfer whose result is due too; that one is then not delivered.
    for (const auto& state : due) {
        if (state->phase != Phase::Finished) continue;
        // Marked before the callback runs, so the callback sees IsDone() as true and may drop or
        // replace its own handle without aborting anything. The list of due transfers keeps the
        // state alive meanwhile.
        state->phase = Phase::Delivered;
        if (Done done = std::move(state->done)) done(state->response);
    }
    std::erase_if(client.transfers,
                  [](const auto& state) { return state->phase == Phase::Delivered || state->phase == Phase::Aborted; });
}

// If each of three local requests is sent by the callback before it and the handler answers at
// once, three polls deliver them all; with `maxPolls` at 2 the third waits for the next frame. A
// local request whose handler has not yet responded is running, not queued, and is not waited for.
void Http::PollSettled(int maxPolls) {
    Client& client = TheClient();
    auto waiting = [&client] {
        return std::ranges::any_of(client.transfers, [](const auto& state) {
            const std::string_view url = state->request.url;
            return state->phase == Phase::Finished || (state->phase == Phase::Queued && (IsLocal(url) || IsFile(url)));
        });
    };
    for (int polls = 0; polls < maxPolls && (polls == 0 || waiting()); ++polls) Poll();
}

void Http::SetLocalHandler(LocalHandler handler) {
    TheClient().localHandler = std::move(handler);
}

HttpTransfer::~HttpTransfer() {
    Abort();
}

HttpTransfer& HttpTransfer::operator=(HttpTransfer&& other) noexcept {
    if (this != &other) {
        // The transfer held so far is aborted, as if its handle had been dropped. Without the
        // self-assignment test, a handle moved onto itself would abort its own transfer.
        Abort();
        _state = std::move(other._state);
    }
    return *this;
}

bool HttpTransfer::IsDone() const {
    return _state && _state->phase == State::Phase::Delivered;
}

float HttpTransfer::Progress() const {
    if (!_state) return 0;
    if (IsDone()) return 1;
    // 250 of 1000 bytes give 0.25, and 1200 of 1000 are held at 1. An unknown size is stored as 0
    // and gives 0.
    return _state->expected > 0 ? std::min(1.0f, float(double(_state->received) / double(_state->expected))) : 0.0f;
}

std::uint64_t HttpTransfer::BytesReceived() const {
    return _state ? _state->received : 0;
}

const HttpResponse& HttpTransfer::Response() const {
    static const HttpResponse none;
    return _state ? _state->response : none;
}

// The network lets go first, since libcurl writes to the descriptor that is closed next. The state
// stays in the client's list, marked as aborted, until the end of a poll. A finished download that
// was not yet delivered loses its callback, but the file it has stored remains.
void HttpTransfer::Abort() {
    if (!_state || _state->phase == Phase::Delivered || _state->phase == Phase::Aborted) return;
    StopNetwork(TheClient(), *_state);
    DiscardTemporary(*_state);
    _state->phase = Phase::Aborted;
    _state->done = nullptr;
    _state->response.error = "Aborted";
}
