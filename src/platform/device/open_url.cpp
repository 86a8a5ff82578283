/*
 * Checks a link and starts the opener program on it as a child process. OpenUrl goes on only when
 * CheckUrl returns no reason against the link. The process ids of started openers are kept in one
 * shared Opener, and each later OpenUrl that passes the check first collects those that have
 * ended.
 */
#include "platform/device/open_url.h"

#include <spawn.h>
#include <sys/wait.h>
#include "platform/base/log.h"
#include "platform/http/curl_library.h"

#include <vector>

extern char** environ;

namespace {

struct Opener {
    std::string program = "xdg-open";
    std::vector<pid_t> running;
};

Opener& TheOpener() {
    static Opener opener;
    return opener;
}

// Openers end by themselves, usually at once; each new link collects those that have.
void Collect(Opener& opener) {
    // With WNOHANG, waitpid returns 0 only while the child still runs. An ended child is reaped
    // here and dropped from the list; without this it would stay a zombie as long as the game
    // runs.
    std::erase_if(opener.running, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::string Links::CheckUrl(std::string_view url) {
    if (url.empty() || url.size() > 8192) return "the link is empty or too long";
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return "the link holds a space or a control character";
    const CurlLibrary* curl = CurlLibrary::Get();
    if (!curl) return "the link cannot be read without the network library";
    CURLU* handle = curl->url();
    std::string text(url);
    char* scheme = nullptr;
    char* host = nullptr;
    // The chain stops at the first failure, leaving the later pointers null. With no flags given,
    // curl guesses no scheme, so a bare host name fails here.
    bool parsed = curl->urlSet(handle, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
                  curl->urlGet(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                  curl->urlGet(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    // Copied before the strings that curl allocated are freed; freeing a null one does nothing.
    std::string found = scheme ? scheme : "";
    curl->free(scheme);
    curl->free(host);
    curl->urlCleanup(handle);
    if (!parsed) return "the link is not a web address";
    if (found != "http" && found != "https") return "only http and https links open";
    // The opener reads an argument that begins with "-" as an option.
    if (url.front() == '-') return "the link is not a web address";
    return {};
}

bool Links::OpenUrl(std::string_view url) {
    if (std::string refusal = CheckUrl(url); !refusal.empty()) {
        Log::Warning("[Links] The link {} is refused: {}", url, refusal);
        return false;
    }
    Opener& opener = TheOpener();
    Collect(opener);
    // The argument list takes pointers to writable characters, so both strings are copied into
    // locals that outlive the spawn call.
    std::string program = opener.program;
    std::string argument(url);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    // posix_spawnp looks the program up in PATH and returns the error number itself, which is why
    // errno is not read.
    if (int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ); failure != 0) {
        Log::Error("[Links] The link cannot be opened: {} cannot be started ({})", program, std::strerror(failure));
        return false;
    }
    opener.running.push_back(child);
    Log::Info("[Links] Opened {}", url);
    return true;
}

void Links::SetOpener(std::string program) {
    TheOpener().program = std::move(program);
}
