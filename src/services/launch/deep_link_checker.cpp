#include "services/launch/deep_link_checker.h"

#include "platform/base/url.h"
#include "platform/device/launch_link.h"

#include <cctype>

namespace {

struct Uri {
    std::string scheme, host, path, query;
};

// An absolute address: a scheme, "://", an authority, and then an optional path, query and fragment.
std::optional<Uri> ParseAbsolute(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return std::nullopt;
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) return std::nullopt;
    rest.remove_prefix(2);
    Uri uri;
    for (char c : url.substr(0, colon)) uri.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (size_t fragment = rest.find('#'); fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    if (size_t question = rest.find('?'); question != std::string_view::npos) {
        uri.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    const size_t slash = rest.find('/');
    uri.host = std::string(rest.substr(0, slash));
    if (size_t at = uri.host.rfind('@'); at != std::string::npos) uri.host.erase(0, at + 1);
    if (size_t port = uri.host.rfind(':'); port != std::string::npos) uri.host.erase(port);
    for (char& c : uri.host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    uri.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (uri.scheme.empty()) return std::nullopt;
    return uri;
}

}  // namespace

DeepLinkChecker::State& DeepLinkChecker::Statics() {
    static State state;
    return state;
}

Event<>& DeepLinkChecker::_OnUrlProcessed() {
    static Event<> event;
    return event;
}

void DeepLinkChecker::Init() {
    ProcessUrl(LaunchLink::Take().value_or(""));
    LaunchLink::OnArrived().Subscribe([](const std::string& url) { ProcessUrl(url); });
}

void DeepLinkChecker::ProcessUrl(std::string_view url) {
    State& state = Statics();
    state._url = std::string(url);
    if (std::optional<Uri> uri = ParseAbsolute(url)) {
        state._scheme = uri->scheme;
        state._host = uri->host;
        state._path = uri->path;
        state._parameters.clear();
        size_t start = 0;
        while (!uri->query.empty() && start <= uri->query.size()) {
            size_t end = uri->query.find('&', start);
            if (end == std::string::npos) end = uri->query.size();
            const std::string_view part = std::string_view(uri->query).substr(start, end - start);
            const size_t equals = part.find('=');
            const std::string key = Url::Unescape(part.substr(0, equals));
            if (!key.empty()) {
                std::optional<std::string> value;
                // Only the piece between the first and a second "=" is the value.
                if (equals != std::string_view::npos) {
                    std::string_view after = part.substr(equals + 1);
                    value = Url::Unescape(after.substr(0, after.find('=')));
                }
                state._parameters.insert_or_assign(key, std::move(value));
            }
            start = end + 1;
        }
    }
    state._hasProcessedUrl = true;
    _OnUrlProcessed().Raise();
}
