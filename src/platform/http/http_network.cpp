// Transfers over the network, through libcurl's multi interface, moved on by each poll. The library is opened and
// set up by the first transfer over the network.
#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/http/curl_library.h"
#include "platform/http/http_state.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>

#include <cerrno>

namespace fs = std::filesystem;
using namespace HttpInternal;

namespace {

// A line break would end the header and begin another, and a zero byte would cut the text short
// where it is passed on as a C string. The explicit length 3 makes the zero byte part of the set.
bool IsHeaderSafe(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// libcurl calls this with one header line at a time, not zero-terminated. "Content-Type:
// text/html" is stored as "Content-Type" and "text/html"; a line without a name before a colon,
// such as the blank one that ends the headers, is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    // Each response of a redirect or a "100 Continue" begins anew.
    if (line.starts_with("HTTP/")) {
        state.response.headers.clear();
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
        state.response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    // Any other count would make libcurl fail the transfer.
    return size * count;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    size_t bytes = size * count;
    if (state.fd < 0) {
        state.response.body.append(data, bytes);
    } else {
        // write() may take only part of the data, so the rest is offered again until all of it is
        // stored.
        for (size_t done = 0; done < bytes;) {
            ssize_t written = write(state.fd, data + done, bytes - done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return 0;  // fails the transfer
            done += size_t(written);
        }
    }
    state.received += bytes;
    return bytes;
}

// The bytes received are counted as they are written; this learns how many are coming.
int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto& state = *static_cast<State*>(user);
    // libcurl gives 0 while the size is unknown, and Progress() then reports 0. Returning anything
    // but 0 here could stop the transfer.
    state.expected = total > 0 ? std::uint64_t(total) : 0;
    return 0;
}

bool OpenTemporary(State& state) {
    std::optional<fs::path> temporary = Files::TemporaryBeside(state.request.toFile);
    if (!temporary) return false;
    // Recorded before the file is opened, so that DiscardTemporary() removes it if opening fails.
    // There is no O_CREAT: the file must already exist when open() is called.
    state.temporary = *temporary;
    state.fd = open(temporary->c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    return state.fd >= 0;
}

// 2.5 seconds give 2500. The cap of 86400 seconds keeps the product within a 32-bit long. Zero or
// less gives 0, which libcurl's total time limit takes as no limit.
long Milliseconds(double seconds) {
    return seconds > 0 ? long(std::min(seconds, 86400.0) * 1000) : 0;
}

// Does nothing for a transfer without an easy handle, so it may be called again and for local or
// file requests. The handle leaves the multi handle before it is cleaned up, and the header list
// is freed last because the handle refers to it.
void Release(Client& client, State& state) {
    if (!state.easy) return;
    client.curl->multiRemoveHandle(client.multi, state.easy);
    client.curl->easyCleanup(state.easy);
    client.curl->slistFreeAll(state.headerList);
    state.easy = nullptr;
    state.headerList = nullptr;
}

void Complete(Client& client, State& state, CURLcode code) {
    long status = 0;
    client.curl->easyGetinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
    state.response.status = int(status);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        state.response.error = fmt::format("The request timed out after {} seconds", state.request.timeoutSeconds);
    } else if (code != CURLE_OK) {
        // The buffer holds the more detailed text when libcurl wrote one; otherwise the general
        // text for the code is used.
        state.response.error = *state.errorText ? state.errorText : client.curl->easyStrerror(code);
    }
    if (!state.response.Ok()) DiscardTemporary(state);
    // Released before Finish(), which may run the download's check: if that drops the transfer,
    // Abort() finds no handle left to release. The status had to be read before this.
    Release(client, state);
    Finish(state);
}

bool OpenNetwork(Client& client) {
    // `multi` is set only when every step has succeeded, and `curl` along with it, so a multi
    // handle means that both can be used. After a failure the next network request tries the setup
    // again.
    if (client.multi) return true;
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl || curl->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
    client.multi = curl->multiInit();
    if (!client.multi) {
        curl->globalCleanup();
        return false;
    }
    client.curl = curl;
    return true;
}

}  // namespace

namespace HttpInternal {

Client::~Client() {
    if (!multi) return;
    // Every easy handle must be gone before the multi handle is cleaned up, and both before
    // libcurl's global cleanup.
    for (const auto& state : transfers) Release(*this, *state);
    curl->multiCleanup(multi);
    curl->globalCleanup();
}

// On success the transfer is running and PollNetwork() moves it on. On failure everything opened
// here is undone and the error is set, but finishing is left to Send().
bool StartNetwork(Client& client, State& state) {
    const HttpRequest& request = state.request;
    auto fail = [&](std::string error) {
        Release(client, state);
        DiscardTemporary(state);
        state.response.error = std::move(error);
        return false;
    };
    // Checked before anything is opened. A colon in the name is refused because "A:B" would go out
    // as a header A.
    for (const auto& [name, value] : request.headers)
        if (name.empty() || !IsHeaderSafe(name) || !IsHeaderSafe(value) || name.find(':') != std::string::npos)
            return fail(fmt::format("The request header {} is malformed", name));
    if (!request.toFile.empty() && !OpenTemporary(state))
        return fail(fmt::format("The download cannot be written beside {}", request.toFile.string()));

    if (!OpenNetwork(client)) return fail("The request cannot be made: the network library cannot be loaded or set up");
    const CurlLibrary& curl = *client.curl;
    CURL* easy = state.easy = curl.easyInit();
    if (!easy) return fail("The request cannot be made");
    curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
    // PollNetwork() gets the state back through this plain pointer. The client's list keeps the
    // state alive while it runs, and Abort() releases the handle before the state can leave that
    // list.
    curl.easySetopt(easy, CURLOPT_PRIVATE, &state);
    // The buffer lies in the state because libcurl may write to it for as long as the handle
    // exists.
    curl.easySetopt(easy, CURLOPT_ERRORBUFFER, state.errorText);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not step down to plain HTTP, which the address check would have refused.
    curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Trust as OpenSSL does, so that HTTP and the WebSockets agree: the system's authorities, or the file that the
    // standard SSL_CERT_FILE variable names.
    if (const char* trusted = std::getenv("SSL_CERT_FILE"); trusted && *trusted)
        curl.easySetopt(easy, CURLOPT_CAINFO, trusted);
    curl.easySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Some public servers turn away a request that does not say what sent it.
    curl.easySetopt(easy, CURLOPT_USERAGENT, "Quibbo/1.0");
    curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    // A request allowed 5 seconds may spend all 5 on connecting; one allowed 30 may spend 10.
    curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(Milliseconds(request.timeoutSeconds), 10000L));
    curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.easySetopt(easy, CURLOPT_HEADERDATA, &state);
    curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easySetopt(easy, CURLOPT_WRITEDATA, &state);
    // libcurl calls the progress function only when this is off.
    curl.easySetopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl.easySetopt(easy, CURLOPT_XFERINFODATA, &state);

    if (request.method == "POST") {
        // The size goes first: COPYPOSTFIELDS copies that many bytes, where without it the copy
        // would end at the body's first zero byte. Setting the fields also makes the request a
        // POST, even with an empty body.
        curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        // This changes only the method's name; the body, if there is one, is attached the same way
        // as for a POST.
        curl.easySetopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        if (!request.body.empty()) {
            curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }
    for (const auto& [name, value] : request.headers) {
        // libcurl takes "Name:" without a value as an order to leave that header out; "Name;"
        // sends it empty.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        state.headerList = curl.slistAppend(state.headerList, line.c_str());
    }
    // libcurl does not copy the list, so the state holds it until Release().
    curl.easySetopt(easy, CURLOPT_HTTPHEADER, state.headerList);

    if (curl.multiAddHandle(client.multi, easy) != CURLM_OK) return fail("The request cannot be started");
    state.phase = State::Phase::Running;
    return true;
}

void PollNetwork(Client& client) {
    // Until the first network transfer has set libcurl up there is nothing to move on.
    if (!client.multi) return;
    int running = 0;
    // Does what can be done without waiting and returns. The header, body and progress functions
    // run inside this call.
    client.curl->multiPerform(client.multi, &running);
    int left = 0;
    while (CURLMsg* message = client.curl->multiInfoRead(client.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        State* state = nullptr;
        client.curl->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
        // The result code is passed by value, since Complete() removes the handle from the multi
        // handle and the message is not valid after that.
        if (state) Complete(client, *state, message->data.result);
    }
}

void StopNetwork(Client& client, State& state) {
    Release(client, state);
}

}  // namespace HttpInternal
