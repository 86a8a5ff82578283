/*
 * Picks one session to join out of a matchmaking list and slides a progress value toward a target.
 * Choose walks the list once and returns at the first session in our own bracket, or at the first
 * developer room when those are on. Sessions in a neighbouring bracket are only gathered on the
 * way and count once the walk ends without such a match. A match can also change the image set to
 * use, so calling Choose is more than a query.
 */
#include "multiplayer/matchmaking/session_scan.h"

#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"

#include <cmath>

namespace SessionScan {

namespace {

void LogVersions(std::string_view prefix, const SessionProperties& props) {
    Log::Info("{}Bracket {}, ours {}", prefix, props._pPlayerBracket(), NetworkSessionProperties::_pPlayerBracket());
    Log::Info("{}Game Data {}, ours {}", prefix, props._pDataVersionGame(), NetworkGame::DATA_VERSION);
    Log::Info("{}Network Data {}, ours {}", prefix, props._pDataVersionNetwork(), ControllerNetwork::DATA_VERSION);
    Log::Info("{}Player Data {}, ours {}", prefix, props._pDataVersionPlayer(), NetworkPlayer::DATA_VERSION);
}

}  // namespace

std::optional<SessionInfo> Choose(const std::vector<SessionInfo>* sessions, bool matchStake, std::string_view prefix) {
    if (!sessions || sessions->empty()) return std::nullopt;
    Log::Info("{}Session List Updated, Entries: {}", prefix, sessions->size());
    const int ours = NetworkSessionProperties::_pPlayerBracket();
    const bool opponentsDeck = NetworkSessionProperties::_pUseOpponentsDeck();
    std::vector<std::pair<const SessionInfo*, SessionProperties>> candidates;
    for (const SessionInfo& info : *sessions) {
        // A session with no players is skipped like a full one: with room for 4, counts of 1 to 3
        // pass.
        if (!info.isOpen || !info.isVisible || info.playerCount < 1 || info.playerCount >= info.maxPlayers) continue;
        SessionProperties props(&info);
        if (props._pRuleType() != NetworkSessionProperties::_pRuleType()) continue;
        if (matchStake && props._pStake() != NetworkSessionProperties::_pStake()) continue;
        // This is settled ahead of the checks on privacy, data versions and bracket, so none of
        // them applies to a developer room.
        if (ControllerNetwork::_devOnlyRooms()) {
            if (!props._pDevOnlyRoom()) continue;
            Log::Info("{}MATCH FOUND, DEV room and we are set to use Dev rooms.", prefix);
            return info;
        }
        if (props._pPrivateRoom() || props._pDataVersionNetwork() != ControllerNetwork::DATA_VERSION ||
            props._pDataVersionPlayer() != NetworkPlayer::DATA_VERSION ||
            props._pDataVersionGame() != NetworkGame::DATA_VERSION)
            continue;
        if (props._pPlayerBracket() == ours) {
            Log::Info("{}MATCH FOUND, direct match", prefix);
            LogVersions(prefix, props);
            if (opponentsDeck) NetworkSessionProperties::_pImageSetTypeToUse(props._pImageSetTypeLocal());
            return info;
        }
        // With our bracket at 3, brackets 2 and 4 are kept here, since 3 has already returned
        // above. The pointer refers into the caller's list, which must stay unchanged until the
        // call ends.
        if (std::abs(props._pPlayerBracket() - ours) <= CLOSE_BRACKET_RANGE) candidates.emplace_back(&info, props);
    }
    std::optional<SessionInfo> chosen;
    // Every pass overwrites both the choice and the image set, so the two always come from the
    // same session, the last one gathered.
    for (const auto& [info, props] : candidates) {
        Log::Info("{}MATCH FOUND, close bracket", prefix);
        LogVersions(prefix, props);
        if (opponentsDeck) NetworkSessionProperties::_pImageSetTypeToUse(props._pImageSetTypeLocal());
        chosen = *info;
    }
    return chosen;
}

float Toward(float progress, float target, float seconds) {
    const float step = SPEED_PROGRESS_MOVE * seconds;
    // Landing exactly on the target stops the value from swinging around it. Over half a second
    // the step is 0.1, so 0.45 heading for 0.5 becomes 0.5, while 0.2 becomes 0.3.
    if (std::abs(target - progress) <= step) return target;
    return progress + (target > progress ? step : -step);
}

}  // namespace SessionScan
