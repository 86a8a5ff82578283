// The developer page "REWARDS": a button per reward that grants it at once, as the reward popup shows it.
#include "content/collections/reward.h"
#include "content/collections/reward_manager.h"
#include "content/profile/content_hooks.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"

void RewardData::AddDebugMenu() const {
    // Made again with the configured rewards: the first page of the name would list the built-in ones.
    VornDebugMenuManager::UnregisterRootDebugMenu("REWARDS");
    auto page = std::make_shared<VornDebugMenu>("REWARDS");
    for (const Reward& reward : _rewards) {
        const std::string id = reward._id;
        page->AddButton(std::make_shared<VornDebugMenuButton>(*page, id, [id] {
            RewardManager::InitRewards();
            RewardManager::ParseRewards(id, eRewardSource::DEBUG);
            // The rewards popup shows what the reward gives; starting afresh grants it at once.
            if (const auto& show = ContentHooks::Get().showRewards)
                show(eRewardSource::DEBUG, "REWARD ID:\n" + id, nullptr);
            RewardManager::InitRewards();
        }));
    }
    VornDebugMenuManager::RegisterRootDebugMenu(page);
}
