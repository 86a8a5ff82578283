// Games with other people: local two-player, the friends list, friends lobbies, matched online games, skill
// brackets and chaos abilities.
#include "ads_analytics/analytics/project/project_analytics_facade.h"

#include "ads_analytics/analytics/project/online_session_facts.h"
#include "content/config/ai_player.h"
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"
#include "content/profile/controller_player_profile.h"

namespace {

using Facade = ProjectAnalyticsFacade;
using Profile = ControllerPlayerProfile;

// The text sent is the member's own name, so renaming a member of one of these enumerations
// changes what the dashboards receive, even though nothing in this file changes.
std::string Name(auto value) {
    return std::string(EnumName(value));
}

// The start and end events share this builder, so both carry the same pairs in the same order. The
// last pair is not part of the game passed in: it is read from the profile at the moment of the
// call, so whether it includes this game depends on whether the profile was updated first.
AnalyticsEventData LocalGameData(const Facade::LocalGame& game) {
    return {{"GameRules", Name(game.gameRules)},
            {"SymbolsPerCard", game.symbolsPerCard},
            {"CardDeck", Name(game.cardDeck)},
            {"MatchesToWin", game.matchesToWin},
            {"PlayerHealth", game.playerHealth},
            {"Player2AvatarID", game.player2AvatarID},
            {"CountLocal2PlayerGames", Profile::_pNumLocal2PlayerGames()}};
}

// A failed request is sent as well, with Success false, so these events count attempts and not
// just successes. The friend count goes out as the caller passed it, while the game time is read
// from the profile here.
void SendFriendEvent(const char* eventID, int friendCount, const std::string& friendId, bool success) {
    Facade::SendCustomEvent(eventID, {{"Gametime", Profile::_pTotalSessionTime()},
                                      {"FriendsCount", friendCount},
                                      {"FriendId", friendId},
                                      {"Success", success}});
}

// The pairs that describe the current online session.
void AddSessionPairs(AnalyticsEventData& data) {
    // One description is read and kept, so the five pairs describe the same moment. Where a caller
    // places this call among its own pairs decides where they stand in the event.
    const OnlineSessionFacts::Description session = OnlineSessionFacts::CurrentDescription();
    data.Set("GameMode", Name(session.rules));
    data.Set("SymbolsPerCard", session.symbolsPerCard);
    data.Set("CardDeckID", Name(session.deck));
    data.Set("MatchesToWin", session.matchesToWin);
    data.Set("FriendsCanInvite", session.friendsCanInvite);
}

void SendMagicEvent(const char* eventID, int countInMatch, eChaosAbility type) {
    // The match time is optional. Without one the event is dropped, rather than sent with a
    // made-up time of zero.
    const std::optional<float> playTime = OnlineSessionFacts::MatchTime();
    if (!playTime) return;
    // The last pair takes the profile's count of finished chaos games, although its key speaks of
    // games played.
    Facade::SendCustomEvent(eventID, {{"Count", countInMatch},
                                      {"Type", Name(type)},
                                      {"PlayTime", *playTime},
                                      {"NumberOfChaosGamesPlayed", Profile::_pNumChaosGamesFinished()}});
}

}  // namespace

void Facade::OnFriendsLocalTwoPlayerStartGame(const LocalGame& game) {
    SendCustomEvent("Friends_LocalTwoPlayer_StartGame", LocalGameData(game));
    // The general event follows the specific one. The matching end method raises no general event,
    // so AnyGameStarted marks starts only.
    OnAnyGameStarted(eAnyGameType::Local2Player);
}

void Facade::OnFriendsLocalTwoPlayerEndGame(const LocalGame& game) {
    SendCustomEvent("Friends_LocalTwoPlayer_EndGame", LocalGameData(game));
}

// The event ids say invite where the methods say request. The ids are what the dashboards know, so
// they must not be brought into line with the method names.
void Facade::OnFriendRequestSent(int friendCount, const std::string& friendId, bool success) {
    SendFriendEvent("Friends_InviteSent", friendCount, friendId, success);
}
void Facade::OnFriendRequestAccepted(int friendCount, const std::string& friendId, bool success) {
    SendFriendEvent("Friends_InviteAccepted", friendCount, friendId, success);
}
void Facade::OnFriendRequestDeclined(int friendCount, const std::string& friendId, bool success) {
    SendFriendEvent("Friends_InviteDeclined", friendCount, friendId, success);
}
void Facade::OnFriendRequestCancelled(int friendCount, const std::string& friendId, bool success) {
    SendFriendEvent("Friends_InviteCancelled", friendCount, friendId, success);
}
void Facade::OnFriendDeleted(int friendCount, const std::string& friendId, bool success) {
    SendFriendEvent("Friends_FriendDeleted", friendCount, friendId, success);
}

void Facade::OnFriendJoinedGameByName(bool success, const std::string& region, const std::string& roomName) {
    // The count is the profile's number of attempts to join by name, and it is sent whether or not
    // this attempt succeeded.
    SendCustomEvent("Friends_JoinGame", {{"JoinGameSuccess", success},
                                         {"Count_NumberGamesJoined", Profile::_pNumJoinByNameAttempts()},
                                         {"Region", region},
                                         {"RoomName", roomName}});
}

void Facade::OnFriendHostedGameCreate(bool success) {
    // Success goes in before the session pairs so that it leads the event. A failed creation is
    // sent too, with whatever the session facts describe at that moment.
    AnalyticsEventData data{{"Success", success}};
    AddSessionPairs(data);
    SendCustomEvent("Friends_HostGame_Create", data);
}

void Facade::OnFriendHostedGameStart() {
    AnalyticsEventData data;
    AddSessionPairs(data);
    data.Set("NumPlayers", OnlineSessionFacts::PlayersInSession());
    data.Set("FriendsGamesStarted", Profile::_pNumFriendGamesStarted());
    // The description is read again because AddSessionPairs keeps its own copy and leaves out the
    // hosting flag, which the start event carries and the create and finish events do not.
    const OnlineSessionFacts::Description session = OnlineSessionFacts::CurrentDescription();
    data.Set("OriginalHost", session.hosting);
    SendCustomEvent("Friends_HostGame_StartGame", data);
    const eGameRules rules = session.rules;
    // Rules other than these two still raise the general event, as Unknown, so a new rule set is
    // counted but not told apart until it gets a case here.
    OnAnyGameStarted(rules == eGameRules::CLASSIC ? eAnyGameType::FriendsClassic
                     : rules == eGameRules::CHAOS ? eAnyGameType::FriendsChaos
                                                  : eAnyGameType::Unknown);
}

void Facade::OnFriendHostedGameFinish(bool won) {
    AnalyticsEventData data;
    AddSessionPairs(data);
    data.Set("NumPlayers", OnlineSessionFacts::PlayersInSession());
    data.Set("FriendsGamesFinished", Profile::_pNumFriendGamesFinished());
    data.Set("Won", won);
    SendCustomEvent("Friends_HostGame_EndGame", data);
}

void Facade::OnRequestRandomMpGame(bool classic) {
    // The flag picks the event id and both counters, and the three choices must agree: with
    // classic false, the chaos id goes with the chaos total and the chaos session count. No
    // general start event follows, since only a search has begun.
    SendCustomEvent(
        classic ? "OnlineClassicFindMatch" : "OnlineChaosFindMatch",
        {{"CountNumTotal", classic ? Profile::_pNumClassicGamesAttempted() : Profile::_pNumChaosGamesAttempted()},
         {"CountNumThisSession",
          classic ? Profile::_numClassicGamesAttemptedSesh : Profile::_numChaosGamesAttemptedSesh}});
}

void Facade::OnStartRandomMpGame(bool classic, bool realOpponent, int players) {
    SendCustomEvent(
        classic ? "OnlineClassicStartMatch" : "OnlineChaosStartMatch",
        {{"CountNumTotal", classic ? Profile::_pNumClassicGamesStarted() : Profile::_pNumChaosGamesStarted()},
         {"CountNumThisSession", classic ? Profile::_numClassicGamesStartedSesh : Profile::_numChaosGamesStartedSesh},
         {"AgainstPlayer", realOpponent},
         {"NumPlayers", players}});
    OnAnyGameStarted(classic ? eAnyGameType::OnlineClassic : eAnyGameType::OnlineChaos);
}

void Facade::OnFinishRandomMpGame(bool classic, bool realOpponent, bool won, bool quit, int spellsUsed, int spellsHitUs,
                                  int players) {
    AnalyticsEventData data{
        {"CountNumTotal", classic ? Profile::_pNumClassicGamesFinished() : Profile::_pNumChaosGamesFinished()},
        {"CountNumThisSession", classic ? Profile::_numClassicGamesFinishedSesh : Profile::_numChaosGamesFinishedSesh},
        {"AgainstPlayer", realOpponent},
        {"Win", won},
        {"QuitGame", quit}};
    // A classic game leaves the spell pairs out altogether instead of sending zeros; the two spell
    // arguments are then ignored.
    if (!classic) {
        data.Set("ChaosSpellsUsed", spellsUsed);
        data.Set("ChaosSpellsHitBy", spellsHitUs);
    }
    // Set after the spell pairs, and not in the list above, so that in a chaos game the player
    // count comes after them.
    data.Set("NumPlayers", players);
    SendCustomEvent(classic ? "OnlineClassicEndMatch" : "OnlineChaosEndMatch", data);
}

void Facade::OnMatchmakingRankChanged(int oldBracket, int newBracket) {
    // The two brackets are not compared here, so a call with equal values still sends an event.
    // The caller decides what counts as a change.
    SendCustomEvent("OnlineMatchMakingBracketChange", {{"PrevBracket", oldBracket}, {"NewBracket", newBracket}});
}

void Facade::OnMpMagicAppear(int countInMatch, eChaosAbility type) {
    SendMagicEvent("OnlineChaosMagicAppeared", countInMatch, type);
}
void Facade::OnMpMagicClaim(int countInMatch, eChaosAbility type) {
    SendMagicEvent("OnlineChaosMagicClaimed", countInMatch, type);
}
void Facade::OnMpMagicUsed(int countInMatch, eChaosAbility type) {
    SendMagicEvent("OnlineChaosMagicUsed", countInMatch, type);
}
