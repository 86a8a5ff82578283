#pragma once
// The links that open the game from outside. A link's path is "launch" and its query names an "action": "event"
// with an "eventid" (christmas, easter, halloween, newyear, valentines) asks for that season's home; "lobbyinvite"
// with a "lobbyid" is only logged. Values are compared exactly, letter case included.
//
//     quibbo "quibbo://launch?action=event&eventid=easter"     // _pEventSeason is EASTER_2024
//
// The game flow reads `_pEventSeason` when it first lands and listens to `_OnEventActionHandled` afterwards. A link
// is text from outside: it is only looked up, and what is logged of it is cut short and escaped.
#include "content/config/game_enums.h"
#include "platform/base/event.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class ProjectDeepLinks {
public:
    using Parameters = std::map<std::string, std::optional<std::string>>;

    // Once, when the app loads: follows the link service, and a link that came before.
    static void Init();
    // The link service's latest link.
    static void OnAppOpenViaDeepLink();
    static void OnAppOpenViaDeepLink(const std::optional<std::string>& path, const Parameters* parameters);
    static void HandleEventAction(const Parameters& parameters);
    static void HandleLobbyInviteAction(const Parameters& parameters);

    // The season the latest link asked for; emptied by a link naming no season.
    static const std::optional<eEventSeason>& _pEventSeason();
    static void _pEventSeason(std::optional<eEventSeason> season);
    static Event<eEventSeason>& _OnEventActionHandled();

    // Outside text as it may be logged: at most `limit` characters, controls and quotes escaped.
    static std::string LoggableText(std::string_view text, size_t limit = 64);
};
