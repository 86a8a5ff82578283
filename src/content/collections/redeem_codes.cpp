/*
 * Turns a typed code into a pending reward or a message key, checking the code, its dates, its
 * owner and its reward before anything is written to the player's profile.
 */
#include "content/collections/reward.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"

namespace RedeemCodes {

std::string Redeem(const std::string& typed) {
    const RewardCode* code = GameData::GetRewardCode(typed);
    if (!code) return "RedemptionCode.NotRecognised";
    // A code that is too early, meant for another player or without a reward gets the same answer
    // as an unknown one.
    if (!code->_pIsValidYet() || !code->_pIsValidForCurrentUser() || !GameData::GetReward(code->_rewardID, false))
        return "RedemptionCode.NotRecognised";
    if (ControllerPlayerProfile::GetCodeRedeemed(code->_code)) return "RedemptionCode.AlreadyRedeemed";
    if (code->_pIsExpired()) return "RedemptionCode.Expired";
    ControllerPlayerProfile::SetCodeRedeemed(code->_code);
    RewardManager::InitRewards();
    RewardManager::ParseRewards(code->_rewardID, eRewardSource::REDEEMED_CODE);
    return {};
}

}  // namespace RedeemCodes
