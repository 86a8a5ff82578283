#pragma once
// What the analytics read of the online session above them: the description of the session the player hosts,
// joins or is in, how many players it holds, and the networked match's game timer. The session stands above the
// analytics, so `app/` fills these in (`OnlineSessionFacts::Set`); until then the description is blank, the session
// holds nobody and there is no networked match.
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"

#include <functional>
#include <optional>

struct OnlineSessionFacts {
    struct Description {
        eGameRules rules = eGameRules::CLASSIC;
        int symbolsPerCard = 0;
        eImageSet deck = eImageSet::CLASSIC;
        int matchesToWin = 0;
        bool friendsCanInvite = false;
        bool hosting = false;
    };

    std::function<Description()> description;
    std::function<int()> playersInSession;
    // The networked match's game timer, none while no networked match exists.
    std::function<std::optional<float>()> matchTime;

    static void Set(OnlineSessionFacts facts);
    static const OnlineSessionFacts& Get();

    static Description CurrentDescription() { return Get().description ? Get().description() : Description{}; }
    static int PlayersInSession() { return Get().playersInSession ? Get().playersInSession() : 0; }
    static std::optional<float> MatchTime() { return Get().matchTime ? Get().matchTime() : std::nullopt; }
};
