#pragma once
// What the social, flow and features folders need of the online match above them: whether a networked match is
// on, whether the player came to it by automatic matchmaking, ending the session, and opening the online hub's game
// information. The online match stands above these folders, so `app/` fills these in (`OnlineMatchHooks::Set`); a
// hook left empty answers that no match is on and does nothing.
//
//     if (OnlineMatchHooks::InNetworkMatch()) ...
//     std::shared_ptr<AsyncOperation> ending = OnlineMatchHooks::ShutDownSession(true);
#include <functional>
#include <memory>

class AsyncOperation;

struct OnlineMatchHooks {
    std::function<bool()> inNetworkMatch;
    // The player plays a match found by automatic matchmaking rather than with friends.
    std::function<bool()> playingOnlineAnonymous;
    // Ends the online session, and with `andDestroy` the session's controller too; none while there is none.
    std::function<std::shared_ptr<AsyncOperation>(bool andDestroy)> shutDownSession;
    // The online hub, shown when it is not, with its game information popup for the chaos or the classic duel.
    std::function<void(bool chaos)> showOnlineGameInfo;

    static void Set(OnlineMatchHooks hooks);
    static const OnlineMatchHooks& Get();

    static bool InNetworkMatch() { return Get().inNetworkMatch && Get().inNetworkMatch(); }
    static bool PlayingOnlineAnonymous() { return Get().playingOnlineAnonymous && Get().playingOnlineAnonymous(); }
    static std::shared_ptr<AsyncOperation> ShutDownSession(bool andDestroy) {
        return Get().shutDownSession ? Get().shutDownSession(andDestroy) : nullptr;
    }
};
