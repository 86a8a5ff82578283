// What the player has of each timed leaderboard on this device, and the push of the player's public details.
#include "content/profile/content_hooks.h"
#include "content/profile/profile_values.h"

namespace {

// V is deduced from the fallback and also types the variable TryGetValue fills, so the fallback
// must have the dictionary's value type: std::string() works where "" would deduce a character
// pointer. Inside this template V hides the V() that returns the profile values.
template <typename Dictionary, typename V>
V Find(Dictionary& dictionary, const std::string& id, V fallback) {
    V value{};
    return dictionary.TryGetValue(id, value) ? value : fallback;
}

}  // namespace

// A board's data is spread over five dictionaries that share its id, and each can have an entry
// without the others. That is why there is one existence check per dictionary.
bool ControllerPlayerProfile::LeaderboardIDExists(const std::string& id) {
    return V()._leaderboardServerIDs.ContainsKey(id);
}
bool ControllerPlayerProfile::LeaderboardEndTimeExists(const std::string& id) {
    return V()._leaderboardEndTimes.ContainsKey(id);
}
bool ControllerPlayerProfile::LeaderboardThresholdExists(const std::string& id) {
    return V()._leaderboardThresholds.ContainsKey(id);
}
bool ControllerPlayerProfile::LeaderboardScoreExists(const std::string& id) {
    return V()._leaderboardScores.ContainsKey(id);
}
bool ControllerPlayerProfile::LeaderboardPositionsExists(const std::string& id) {
    return V()._leaderboardPositions.ContainsKey(id);
}

// Fills in what is missing and keeps what is there, so adding a known board again changes neither
// its server id nor its end time. No threshold or score is created; both read as 0 until set.
void ControllerPlayerProfile::LeaderboardAdd(const std::string& id, const std::string& serverID,
                                             const DateTime& endTime) {
    // Both texts are checked before the first write, so a rejected one cannot leave a board half
    // added.
    if (!IsStorableText(id, true, "leaderboard id") || !IsStorableText(serverID, false, "leaderboard server id"))
        return;
    Values& v = V();
    if (!v._leaderboardServerIDs.ContainsKey(id)) v._leaderboardServerIDs.Set(id, serverID);
    if (!v._leaderboardEndTimes.ContainsKey(id)) v._leaderboardEndTimes.Set(id, endTime);
    // The same -1 that LeaderboardGetPosition returns for an unknown board, so a new board and an
    // unknown one read alike.
    if (!v._leaderboardPositions.ContainsKey(id)) v._leaderboardPositions.Set(id, -1);
}

std::string ControllerPlayerProfile::LeaderboardGetServerUID(const std::string& id) {
    return Find(V()._leaderboardServerIDs, id, std::string());
}

DateTime ControllerPlayerProfile::LeaderboardGetEndTime(const std::string& id) {
    return Find(V()._leaderboardEndTimes, id, UNSET_DATE);
}

// Moves an end time that is already stored. An unknown id is ignored, so this cannot bring a board
// into being the way LeaderboardAdd does.
void ControllerPlayerProfile::LeaderboardSetEndTime(const std::string& id, const DateTime& endTime) {
    if (LeaderboardEndTimeExists(id)) V()._leaderboardEndTimes.Set(id, endTime);
}

// A missing threshold counts as 0: adding 5 to a new id stores 5, and adding 3 more stores 8.
// Scores grow the same way.
void ControllerPlayerProfile::LeaderboardThresholdIncrease(const std::string& id, int value) {
    LeaderboardThresholdSet(id, LeaderboardGetThreshold(id) + value);
}
void ControllerPlayerProfile::LeaderboardThresholdSet(const std::string& id, int value) {
    V()._leaderboardThresholds.Set(id, value);
}
int ControllerPlayerProfile::LeaderboardGetThreshold(const std::string& id) {
    return Find(V()._leaderboardThresholds, id, 0);
}

void ControllerPlayerProfile::LeaderboardScoreIncrease(const std::string& id, int value) {
    LeaderboardScoreSet(id, LeaderboardGetScore(id) + value);
}
void ControllerPlayerProfile::LeaderboardScoreSet(const std::string& id, int value) {
    V()._leaderboardScores.Set(id, value);
}
int ControllerPlayerProfile::LeaderboardGetScore(const std::string& id) {
    return Find(V()._leaderboardScores, id, 0);
}

void ControllerPlayerProfile::LeaderboardSetPosition(const std::string& id, int position) {
    V()._leaderboardPositions.Set(id, position);
}
int ControllerPlayerProfile::LeaderboardGetPosition(const std::string& id) {
    return Find(V()._leaderboardPositions, id, -1);
}

// Has to cover the same dictionaries as LeaderboardResetAll. One left out would pass its old value
// on to the next board with this id.
void ControllerPlayerProfile::LeaderboardReset(const std::string& id) {
    Values& v = V();
    v._leaderboardServerIDs.Remove(id);
    v._leaderboardEndTimes.Remove(id);
    v._leaderboardThresholds.Remove(id);
    v._leaderboardScores.Remove(id);
    v._leaderboardPositions.Remove(id);
}

void ControllerPlayerProfile::LeaderboardResetAll() {
    Values& v = V();
    v._leaderboardServerIDs.Clear();
    v._leaderboardEndTimes.Clear();
    v._leaderboardThresholds.Clear();
    v._leaderboardScores.Clear();
    v._leaderboardPositions.Clear();
}

// Sends the current name and look, read through the getters, so callers store their change first.
// Without a profile instance, a finished player setup or a signed-in player, it returns without
// sending or queuing anything.
void ControllerPlayerProfile::SaveUserToLeaderboards() {
    if (!_pInstance() || !_pPlayerSetup()) return;
    const std::string uid = ContentHooks::SignedInPlayerID();
    if (uid.empty()) return;
    ContentHooks::Report(&ContentHooks::saveLeaderboardUser, uid, _pPlayerName(), _pPlayerAvatarID(), _pPlayerFrameID(),
                         _pPlayerBannerID());
}

std::string ControllerPlayerProfile::_pPlayerName() {
    return V()._playerName._pValue();
}

void ControllerPlayerProfile::_pPlayerName(const std::string& name) {
    // An unchanged name causes neither a write nor a push to the leaderboards.
    if (V()._playerName._pValue() == name) return;
    V()._playerName._pValue(name);
    SaveUserToLeaderboards();
}
