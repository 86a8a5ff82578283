#pragma once
// The description of the online session the player is about to host or join, or is in: the local session
// properties, the session's name and region, and the flags of the lobby flow. Screens fill it before an online
// game; the session controller turns it into a new session's properties and, on joining, fills it back from the
// joined session's; the networked match reads its rules, symbols, matches to win and deck from it.
//
//     NetworkSessionProperties::_pRuleType(eGameRules::CHAOS);
//     NetworkSessionProperties::_pPlayerBracket(MatchMakerBracket::_pBracket());  // stored raised by 1000
//     const auto& props = NetworkSessionProperties::GetSessionPropertyDict();
//
// The room name that friends type is the session's name, its region in upper case and the three data versions:
// SAM37_EU_121.
#include "multiplayer/session/session_properties.h"

#include <optional>
#include <string>

class VornUsFriendMsgLobbyInvite;

class NetworkSessionProperties {
public:
    static constexpr int BRACKET_BUMP_HACK_TO_FIX_PRE_DATA_VERSION_CODE = 1000;

    struct RoomName {
        std::string sessionId;
        std::string region;
    };

    // --- The flow's own fields ---
    static bool& _isHosting();
    static bool& _attemptReconnect();
    static bool& _isInSession();
    static bool& _joinOnly();
    static int& _numPlayersMin();
    static int& _numPlayersMax();
    static std::string& _region();
    static std::string& _lobbyId();
    static std::string& _sessionId();
    static SessionProperties& _localSp();
    static eImageSet& _imageSetTypeToUse();

    static bool _pIsHosting() { return _isHosting(); }
    static void _pIsHosting(bool value) { _isHosting() = value; }
    static bool _pJoinOnly() { return _joinOnly(); }
    static void _pJoinOnly(bool value) { _joinOnly() = value; }
    static bool _pIsInSession() { return _isInSession(); }
    static bool _pAttemptReconnect() { return _attemptReconnect(); }
    static void _pAttemptReconnect(bool value) { _attemptReconnect() = value; }
    static int _pNumPlayersMin() { return _numPlayersMin(); }
    static void _pNumPlayersMin(int value) { _numPlayersMin() = value; }
    static int _pNumPlayersMax() { return _numPlayersMax(); }
    static void _pNumPlayersMax(int value) { _numPlayersMax() = value; }
    static const std::string& _pRegion() { return _region(); }
    static void _pRegion(std::string value) { _region() = std::move(value); }
    static const std::string& _pLobbyId() { return _lobbyId(); }
    static const std::string& _pSessionId() { return _sessionId(); }
    static void _pSessionId(std::string value) { _sessionId() = std::move(value); }
    static eImageSet _pImageSetTypeToUse() { return _imageSetTypeToUse(); }
    static void _pImageSetTypeToUse(eImageSet value) { _imageSetTypeToUse() = value; }

    // --- The local description ---
    static int _pNumSymbolsPerCard() { return _localSp()._pNumSymbolsPerCard(); }
    static void _pNumSymbolsPerCard(int value) { _localSp()._pNumSymbolsPerCard(value); }
    static int _pNumMatchesForWin() { return _localSp()._pNumMatchesForWin(); }
    static void _pNumMatchesForWin(int value) { _localSp()._pNumMatchesForWin(value); }
    static int _pStake() { return _localSp()._pStake(); }
    static void _pStake(int value) { _localSp()._pStake(value); }
    static int _pDataVersionNetwork() { return _localSp()._pDataVersionNetwork(); }
    static int _pDataVersionPlayer() { return _localSp()._pDataVersionPlayer(); }
    static int _pDataVersionGame() { return _localSp()._pDataVersionGame(); }
    static bool _pFriendsCanInviteFriends() { return _localSp()._pFriendsCanInviteFriends(); }
    static void _pFriendsCanInviteFriends(bool value) { _localSp()._pFriendsCanInviteFriends(value); }
    static bool _pUseOpponentsDeck() { return _localSp()._pUseOpponentsDeck(); }
    static void _pUseOpponentsDeck(bool value) { _localSp()._pUseOpponentsDeck(value); }
    static bool _pPrivateRoom() { return _localSp()._pPrivateRoom(); }
    static void _pPrivateRoom(bool value) { _localSp()._pPrivateRoom(value); }
    static bool _pDevOnlyRoom() { return _localSp()._pDevOnlyRoom(); }
    static void _pDevOnlyRoom(bool value) { _localSp()._pDevOnlyRoom(value); }
    static eGameRules _pRuleType() { return _localSp()._pRuleType(); }
    static void _pRuleType(eGameRules value) { _localSp()._pRuleType(value); }
    static eImageSet _pImageSetTypeLocal() { return _localSp()._pImageSetTypeLocal(); }
    static void _pImageSetTypeLocal(eImageSet value) { _localSp()._pImageSetTypeLocal(value); }
    // Takes a plain bracket index; gives the stored value, raised by 1000.
    static int _pPlayerBracket() { return _localSp()._pPlayerBracket(); }
    static void _pPlayerBracket(int bracket) {
        _localSp()._pPlayerBracket(bracket + BRACKET_BUMP_HACK_TO_FIX_PRE_DATA_VERSION_CODE);
    }

    // --- Operations ---
    static const SessionProperties::Dict& GetSessionPropertyDict() {
        return _localSp().CreateSessionPropDictFromData();
    }
    static void PopulatePropsFromSessionInfo(const SessionInfo* info, std::optional<SessionProperties>& data);
    static SessionProperties GetNewPropsFromSessionInfo(const SessionInfo* info) { return SessionProperties(info); }
    static void OnJoinedSession(const SessionInfo* info, const std::string& region);
    static void OnLeftSession(bool allowReconnect);
    // The player's name in upper case and the millisecond of the local time: SAM37.
    static std::string GenerateRandomSessionName();
    // The room name friends type, or an empty text while the session's name or region is unknown.
    static std::string RoomNameOf(const std::string& sessionName, const std::string& region);
    // A typed room name read as this build's: trimmed, upper case, three parts, this build's versions.
    static std::optional<RoomName> ParseRoomName(std::string_view typed);
    static void PopulatePropsFromMailInvite(const VornUsFriendMsgLobbyInvite* invite);
    static void PopulateInviteMessage(VornUsFriendMsgLobbyInvite& message);
};
