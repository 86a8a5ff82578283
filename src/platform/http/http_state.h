#pragma once
// Inside the HTTP client: the state a transfer's handle shares with the client, and the client's parts.
#include "platform/http/http.h"

#include <curl/curl.h>

#include <set>

struct CurlLibrary;

struct HttpTransfer::State {
    enum class Phase { Queued, Running, Finished, Delivered, Aborted };

    HttpRequest request;
    Http::Done done;
    HttpResponse response;
    Phase phase = Phase::Queued;
    // The number of polls made before it was sent: its result waits for the next poll, so that it never arrives
    // during Send() nor in the poll whose callbacks sent it.
    std::uint64_t sentAfterPoll = 0;
    std::uint64_t received = 0;
    std::uint64_t expected = 0;

    // A transfer over the network.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // The temporary file that a download to a file is written into.
    int fd = -1;
    std::filesystem::path temporary;
};

namespace HttpInternal {

using State = HttpTransfer::State;

struct Client {
    ~Client();

    // Set by the first transfer over the network.
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    std::uint64_t polls = 0;
    std::vector<std::shared_ptr<State>> transfers;
    Http::LocalHandler localHandler;
    std::set<std::string> plainHosts;
};

Client& TheClient();

// Network transfers. The first opens the library and sets up the client's part of it.
bool StartNetwork(Client& client, State& state);
void PollNetwork(Client& client);
void StopNetwork(Client& client, State& state);

// Ends a transfer: judges its status, settles a download to a file and marks the result as due.
void Finish(State& state);
// Gives up the temporary file of a download, if any.
void DiscardTemporary(State& state);

}  // namespace HttpInternal
