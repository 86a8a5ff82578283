#pragma once
// The link that opened the app, or reached it while it runs, split into scheme, host, path and query values, with
// an event after each one. Values are text from outside: callers look them up, never use them as paths.
//
//     DeepLinkChecker::_OnUrlProcessed().Subscribe(*this, [this] { Follow(DeepLinkChecker::_pUrlParameters()); });
#include "platform/base/event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class DeepLinkChecker {
public:
    static bool _pHasProcessedUrl() { return Statics()._hasProcessedUrl; }
    static const std::optional<std::string>& _pUrlScheme() { return Statics()._scheme; }
    static const std::optional<std::string>& _pUrlHost() { return Statics()._host; }
    static const std::optional<std::string>& _pUrlPath() { return Statics()._path; }
    // A key without "=" has no value.
    static const std::map<std::string, std::optional<std::string>>& _pUrlParameters() { return Statics()._parameters; }
    static Event<>& _OnUrlProcessed();

    // Once, before the first scene: the link the app was opened with, then each that arrives.
    static void Init();
    static void ProcessUrl(std::string_view url);

private:
    struct State {
        bool _hasProcessedUrl = false;
        std::optional<std::string> _url, _scheme, _host, _path;
        std::map<std::string, std::optional<std::string>> _parameters;
    };
    static State& Statics();
    static const std::optional<std::string>& _pUrl() { return Statics()._url; }
};
