#include "features/common/reward_reveal.h"

#include "content/collections/reward_manager.h"

namespace RewardReveal {

void Show(eRewardSource source, const std::string& titleOverride, bool chestBox) {
    (void)titleOverride;
    (void)chestBox;
    // PENDING: ScreenPopupRewards (Configure(source, title, box) and ShowPopupOverlay; it grants on collect)
    RewardManager::FlushRewards(source);
}

bool IsShowing() {
    // PENDING: ScreenPopupRewards (ScreenHelper.IsScreenShowing of the rewards popup)
    return false;
}

bool HasPending(eRewardSource source) {
    return !RewardManager::GetCachedRewards(source).empty();
}

}  // namespace RewardReveal
