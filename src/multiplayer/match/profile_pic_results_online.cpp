/*
 * Passes the portrait's start and stop on to its chat bubbles and sets up the rank badge. The
 * player number must be set before StartUse, which hands it to the bubbles. Parts the layout left
 * unset are skipped.
 */
#include "multiplayer/match/profile_pic_results_online.h"

#include "multiplayer/chat/player_chat_bubbles.h"
#include "platform/scene/scene_object.h"
#include "social/leaderboards/leaderboard_player_rank_badge.h"

void ProfilePicResultsOnline::StartUse() {
    if (PlayerChatBubbles* chat = _chat.Get()) chat->StartUse(static_cast<eRemotePlayer>(_pPlayerNumber()));
}

void ProfilePicResultsOnline::StopUse() {
    if (PlayerChatBubbles* chat = _chat.Get()) chat->StopUse();
}

void ProfilePicResultsOnline::ShowRank(bool show, const std::string& leaderboardID) {
    LeaderboardPlayerRankBadge* badge = _leaderboardPlayerRankBadge.Get();
    if (!badge) return;
    badge->Object().SetActive(show);
    if (show) badge->Initialise(leaderboardID);
}
