/*
 * Holds the one process-wide description of the player's online session and moves it between its
 * three forms: the properties of a joined session, a friend's invitation and a typed room name.
 * The state sits behind static accessors, so each function here reads and writes the same values.
 * Joining and accepting an invitation overwrite that state, while sending an invitation only reads
 * it. Room names are built and parsed here with the same three version numbers, so the two
 * functions must change together.
 */
#include "multiplayer/session/network_session_properties.h"

#include "content/profile/controller_player_profile.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "platform/base/clock.h"
#include "social/friends/friend_messages.h"
#include "social/sign_in/us_authentication_controller.h"

#include <algorithm>

namespace {

// Changes only a to z. Other bytes, such as those of accented letters in UTF-8, pass through
// unchanged, and the result does not depend on the locale.
std::string UpperAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return out;
}

// Returns a view into the caller's text, not a copy, so it must not outlive that text. Text of
// nothing but whitespace gives an empty view.
std::string_view Trimmed(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// This accessor and those below return a reference to a function-local static, which is built on
// the first call. Code that runs during static initialisation can therefore use them in any order.
bool& NetworkSessionProperties::_isHosting() {
    static bool value = false;
    return value;
}
bool& NetworkSessionProperties::_attemptReconnect() {
    static bool value = false;
    return value;
}
bool& NetworkSessionProperties::_isInSession() {
    static bool value = false;
    return value;
}
bool& NetworkSessionProperties::_joinOnly() {
    static bool value = false;
    return value;
}
int& NetworkSessionProperties::_numPlayersMin() {
    static int value = 2;
    return value;
}
int& NetworkSessionProperties::_numPlayersMax() {
    static int value = 4;
    return value;
}
std::string& NetworkSessionProperties::_region() {
    static std::string value;
    return value;
}
std::string& NetworkSessionProperties::_lobbyId() {
    static std::string value;
    return value;
}
std::string& NetworkSessionProperties::_sessionId() {
    static std::string value;
    return value;
}
// Default-constructed, so it starts with data versions 1, 1 and 2 rather than the zeros that a
// description built from a session starts with.
SessionProperties& NetworkSessionProperties::_localSp() {
    static SessionProperties value;
    return value;
}
eImageSet& NetworkSessionProperties::_imageSetTypeToUse() {
    static eImageSet value = eImageSet::CLASSIC;
    return value;
}

// An empty optional gets a fresh description built from the defaults; a filled one is updated in
// place and keeps its values where the session gives none. With a null info, the first case still
// creates a description and the second changes nothing.
void NetworkSessionProperties::PopulatePropsFromSessionInfo(const SessionInfo* info,
                                                            std::optional<SessionProperties>& data) {
    if (!data) {
        data.emplace(info);
        return;
    }
    data->PopulateFromInfoProps(info);
}

// A null info leaves the whole state as it was, including the in-session flag.
void NetworkSessionProperties::OnJoinedSession(const SessionInfo* info, const std::string& region) {
    if (!info) return;
    _numPlayersMax() = info->maxPlayers;
    _region() = region;
    // The joiner plays the host's game, but its own deck stays its choice: a replay takes that, not the last host's.
    // The match itself uses the deck of _imageSetTypeToUse, which the matchmakers and invitations set.
    const eImageSet ownDeck = _pImageSetTypeLocal();
    _localSp().PopulateFromInfoProps(info);
    _pImageSetTypeLocal(ownDeck);
    _attemptReconnect() = false;
    _isInSession() = true;
}

// Passing false does not clear an earlier reconnect request; a join, a mail invitation or the
// setter does that.
void NetworkSessionProperties::OnLeftSession(bool allowReconnect) {
    _isInSession() = false;
    if (allowReconnect) _attemptReconnect() = true;
}

// The millisecond is not padded: SAM at millisecond 7 gives SAM7, at 37 SAM37.
std::string NetworkSessionProperties::GenerateRandomSessionName() {
    return UpperAscii(ControllerPlayerProfile::_pPlayerName()) +
           std::to_string(Clock::Current().LocalNow().Millisecond());
}

std::string NetworkSessionProperties::RoomNameOf(const std::string& sessionName, const std::string& region) {
    if (sessionName.empty() || region.empty()) return {};
    return sessionName + "_" + UpperAscii(region) + "_" + std::to_string(_pDataVersionNetwork()) +
           std::to_string(_pDataVersionGame()) + std::to_string(_pDataVersionPlayer());
}

// Reverses RoomNameOf. For " sam37_eu_121 " the text becomes SAM37_EU_121, the parts are SAM37, EU
// and 121, and with network 1, game 2 and player 1 the versions match. The region comes back in
// upper case.
std::optional<NetworkSessionProperties::RoomName> NetworkSessionProperties::ParseRoomName(std::string_view typed) {
    const std::string text = UpperAscii(Trimmed(typed));
    std::vector<std::string> parts;
    size_t start = 0;
    // Each underscore closes a part and the rest after the last one is added below, so a valid
    // name has exactly two underscores. Adjacent underscores give an empty part, which is refused.
    for (size_t at = text.find('_'); at != std::string::npos; at = text.find('_', start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    if (parts.size() != 3) return std::nullopt;
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& part) { return part.empty(); }))
        return std::nullopt;
    if (parts[1].size() > 4 || parts[2].size() != 3) return std::nullopt;
    if (!std::all_of(parts[2].begin(), parts[2].end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Same order as in RoomNameOf: network, game, player. It differs from the order in which the
    // properties are declared.
    const std::string versions = std::to_string(_pDataVersionNetwork()) + std::to_string(_pDataVersionGame()) +
                                 std::to_string(_pDataVersionPlayer());
    if (parts[2] != versions) return std::nullopt;
    return RoomName{parts[0], parts[1]};
}

void NetworkSessionProperties::PopulatePropsFromMailInvite(const VornUsFriendMsgLobbyInvite* invite) {
    if (!invite) return;
    _isHosting() = false;
    _joinOnly() = false;
    _pUseOpponentsDeck(false);
    _numPlayersMin() = invite->_numPlayersMin;
    _numPlayersMax() = invite->_numPlayersMax;
    _sessionId() = invite->_roomName.value_or("");
    _pNumSymbolsPerCard(invite->_symbolsPerCard);
    _pNumMatchesForWin(invite->_matchesToWin);
    _pFriendsCanInviteFriends(invite->_friendsInviteOthers);
    // The invitation comes from another device: an enumeration it names must be one of ours.
    if (invite->_idGameRules >= 0 && invite->_idGameRules < static_cast<int>(eGameRules::MAX))
        _pRuleType(static_cast<eGameRules>(invite->_idGameRules));
    // Goes to the deck for the match, not to the local deck, so the invited player's own choice
    // survives. An unknown number leaves the earlier value.
    if (invite->_idImageSet >= 0 && invite->_idImageSet < static_cast<int>(eImageSet::MAX))
        _imageSetTypeToUse() = static_cast<eImageSet>(invite->_idImageSet);
    _region() = invite->_region.value_or("");
    // The bracket is the player's own, not one from the invitation, and the setter raises it by
    // 1000: 3 is stored as 1003.
    _pPlayerBracket(MatchMakerBracket::_pBracket());
    _attemptReconnect() = false;
}

void NetworkSessionProperties::PopulateInviteMessage(VornUsFriendMsgLobbyInvite& message) {
    message._numPlayersMin = _numPlayersMin();
    message._numPlayersMax = _numPlayersMax();
    // Sends the host's local deck, which the receiver then stores as the deck to use.
    message._idImageSet = static_cast<int>(_pImageSetTypeLocal());
    message._idGameRules = static_cast<int>(_pRuleType());
    message._symbolsPerCard = _pNumSymbolsPerCard();
    message._matchesToWin = _pNumMatchesForWin();
    message._friendsInviteOthers = _pFriendsCanInviteFriends();
    message._playerIdHost = UsAuthenticationController::_pPlayerID();
    message._playerNameHost = UsAuthenticationController::_pPlayerName();
    // Carries the bare session name, not the text of RoomNameOf; the receiver puts it straight
    // into _sessionId.
    message._roomName = _sessionId();
    message._region = _region();
    message._dataVersionNetwork = _pDataVersionNetwork();
    message._dataVersionPlayer = _pDataVersionPlayer();
    message._dataVersionGame = _pDataVersionGame();
    message._dataVersionSeshProps = SessionProperties::DATA_VERSION;
    message._playerHealth = 0;
}
