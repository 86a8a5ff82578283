#pragma once
// A player's portrait on the online results: the results portrait with the player's chat bubbles, which answer
// the messages that player sends while the results show, and the badge of the local player's rank on the board
// the match counted for.
//
//     portrait->_pPlayerNumber(seat);
//     portrait->ShowRank(line._isLocalPlayer, "DUEL_CLASSIC_DAILY");
//     portrait->StartUse();                  // bubbles hidden, listening; StopUse() when the popup closes
#include "features/results/profile_pic_results.h"
#include "platform/base/ref.h"

#include <string>

class LeaderboardPlayerRankBadge;
class PlayerChatBubbles;

class ProfilePicResultsOnline : public ProfilePicResults {
public:
    void StartUse() override;
    void StopUse() override;
    // Shows or hides the rank badge; a shown badge follows the board `leaderboardID`.
    void ShowRank(bool show, const std::string& leaderboardID);

    // Set by the layout.
    Ref<PlayerChatBubbles> _chat;
    Ref<LeaderboardPlayerRankBadge> _leaderboardPlayerRankBadge;
};
