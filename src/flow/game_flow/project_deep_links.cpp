/*
 * Turns a link from outside into a season request that outlives the call. The link service's event
 * leads to the overload without arguments, which picks out the path and parameters for the one
 * that reads "action" and chooses a handler. The event handler stores the season and then raises
 * the event, so a request can be read later or heard at once. Text taken from a link reaches the
 * log only through LoggableText.
 */
#include "flow/game_flow/project_deep_links.h"

#include "platform/base/log.h"
#include "services/launch/deep_link_checker.h"

#include <charconv>
#include <utility>

namespace {

struct Shared {
    std::optional<eEventSeason> season;
    Event<eEventSeason> onEventActionHandled;
};

Shared& Statics() {
    static Shared shared;
    return shared;
}

// Answers nullptr when the key is absent and an empty optional when the key is there without a
// value, so callers test both before reading the text. The pointer leads into the caller's map.
const std::optional<std::string>* Find(const ProjectDeepLinks::Parameters& parameters, const std::string& key) {
    auto found = parameters.find(key);
    return found == parameters.end() ? nullptr : &found->second;
}

}  // namespace

const std::optional<eEventSeason>& ProjectDeepLinks::_pEventSeason() {
    return Statics().season;
}

void ProjectDeepLinks::_pEventSeason(std::optional<eEventSeason> season) {
    Statics().season = season;
}

Event<eEventSeason>& ProjectDeepLinks::_OnEventActionHandled() {
    return Statics().onEventActionHandled;
}

std::string ProjectDeepLinks::LoggableText(std::string_view text, size_t limit) {
    std::string out;
    size_t count = 0;
    // Read as unsigned, or bytes from 0x80 up could turn negative where char is signed and be
    // escaped as controls.
    for (unsigned char c : text) {
        // The limit counts bytes read, not characters written: with a limit of 3, "abc" stays
        // whole and "abcd" gives "abc...", while a newline counts once but writes the four
        // characters \x0A.
        if (count++ == limit) {
            out += "...";
            break;
        }
        if (c == '\\' || c == '"')
            out += {'\\', static_cast<char>(c)};
        else if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

void ProjectDeepLinks::Init() {
    static bool subscribed = false;
    // Keeps a repeated Init from subscribing again, which would handle each later link twice.
    if (!subscribed) {
        subscribed = true;
        DeepLinkChecker::_OnUrlProcessed().Subscribe([] { OnAppOpenViaDeepLink(); });
    }
    if (DeepLinkChecker::_pHasProcessedUrl()) OnAppOpenViaDeepLink();
}

void ProjectDeepLinks::OnAppOpenViaDeepLink() {
    // An app opened with no link has nothing to follow.
    if (!DeepLinkChecker::_pUrlScheme()) return;
    // "quibbo://launch?..." reads "launch" as the host and leaves the path empty: either names the path here.
    std::optional<std::string> path = DeepLinkChecker::_pUrlPath();
    if ((!path || path->empty() || *path == "/") && DeepLinkChecker::_pUrlHost()) path = DeepLinkChecker::_pUrlHost();
    OnAppOpenViaDeepLink(path, &DeepLinkChecker::_pUrlParameters());
}

void ProjectDeepLinks::OnAppOpenViaDeepLink(const std::optional<std::string>& path, const Parameters* parameters) {
    // The path may come with the slash that begins it.
    std::string_view shown = path ? std::string_view(*path) : std::string_view();
    if (shown.starts_with('/')) shown.remove_prefix(1);
    // Another path is only logged; the action is still read and followed.
    if (shown != "launch")
        Log::Warning("[ProjectDeepLinks] OnAppOpenViaDeepLink: Unexpected link path: {}", LoggableText(shown));
    if (!parameters) return;
    const std::optional<std::string>* action = Find(*parameters, "action");
    if (!action || !*action) {
        Log::Warning("[ProjectDeepLinks] OnAppOpenViaDeepLink: Failed to find 'action' parameter");
        return;
    }
    if (**action == "lobbyinvite")
        HandleLobbyInviteAction(*parameters);
    else if (**action == "event")
        HandleEventAction(*parameters);
}

void ProjectDeepLinks::HandleEventAction(const Parameters& parameters) {
    const std::optional<std::string>* id = Find(parameters, "eventid");
    if (!id || !*id) {
        Log::Warning("[ProjectDeepLinks] HandleEventAction: Failed to find 'eventid' parameter");
        return;
    }
    static const std::pair<const char*, eEventSeason> kSeasons[] = {{"christmas", eEventSeason::CHRISTMAS_2023},
                                                                    {"newyear", eEventSeason::NEWYEARS_2024},
                                                                    {"valentines", eEventSeason::VALENTINES_2024},
                                                                    {"easter", eEventSeason::EASTER_2024},
                                                                    {"halloween", eEventSeason::HALLOWEEN_2024}};
    for (const auto& [name, season] : kSeasons)
        if (**id == name) {
            // Stored before the event is raised, so a listener that reads _pEventSeason already
            // finds the new season.
            Statics().season = season;
            _OnEventActionHandled().Raise(season);
            return;
        }
    Log::Warning("[ProjectDeepLinks] HandleEventAction: Unhandled 'eventid' parameter: {}", LoggableText(**id));
    // An unknown id also drops the season of an earlier link, and no event is raised.
    Statics().season.reset();
}

void ProjectDeepLinks::HandleLobbyInviteAction(const Parameters& parameters) {
    const std::optional<std::string>* id = Find(parameters, "lobbyid");
    if (!id || !*id) {
        Log::Warning("[ProjectDeepLinks] HandleLobbyInviteAction: Failed to find 'lobbyid' parameter");
        return;
    }
    const std::string& text = **id;
    std::int32_t lobby = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), lobby);
    // The whole text must be one number that fits 32 bits: "12x" stops at the x and is refused, as
    // is "99999999999" for its size.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        Log::Warning("[ProjectDeepLinks] HandleLobbyInviteAction: Failed to parse 'lobbyid' parameter: {}",
                     LoggableText(text));
        return;
    }
    Log::Warning("[ProjectDeepLinks] HandleLobbyInviteAction: Not yet implemented");
}
