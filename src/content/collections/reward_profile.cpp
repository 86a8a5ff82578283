// Rewards go to the player's profile unless a caller (a test) gives the pipeline another receiver.
#include "content/collections/reward_manager.h"
#include "content/profile/controller_player_profile.h"

namespace {

// Holds no state: each call forwards to the static functions of ControllerPlayerProfile, so one
// instance serves all callers.
class ProfileReceiver : public IRewardProfile {
public:
    using P = ControllerPlayerProfile;
    // Reads the total and writes back the sum: with 50 coins, a count of 20 stores 70. Keys and
    // extra spins work the same way.
    void AddCoins(int count) override { P::_pCoins(P::_pCoins() + count); }
    void AddKeys(int count) override { P::_pKeys(P::_pKeys() + count); }
    void IncreasePowerUpCount(const std::string& powerUpId, int count) override {
        P::IncreasePowerUpCount(powerUpId, count);
    }
    bool FullGameUnlocked() const override { return P::_pFullGameUnlocked(); }
    void UnlockFullGame() override { P::UnlockFullGame(); }
    void AddDailySpinExtraSpins(int count) override { P::_pDailySpinExtraSpins(P::_pDailySpinExtraSpins() + count); }
    void InitialiseTamsisDailyCoins() override { P::InitialiseTamsisDailyCoins(); }
};

}  // namespace

IRewardProfile& RewardManager::PlayerProfile() {
    // Built on the first call and kept until the program exits, so the returned reference stays
    // valid between calls.
    static ProfileReceiver receiver;
    return receiver;
}
