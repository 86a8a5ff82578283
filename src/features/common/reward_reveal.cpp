#include "features/common/reward_reveal.h"

#include "content/collections/reward_manager.h"
#include "features/rewards/screen_popup_rewards.h"
#include "ui/screens/screen_facade.h"

namespace RewardReveal {

void Show(eRewardSource source, const std::string& titleOverride, bool chestBox) {
    ScreenPopupRewards* popup = ScreenPopupRewards::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    // With no popup to reveal them (a game without screens), the rewards are granted at once.
    if (!popup || !facade) {
        RewardManager::FlushRewards(source);
        return;
    }
    popup->Configure(source, titleOverride, chestBox ? eBoxType::CHEST : eBoxType::NONE);
    facade->ShowPopupOverlay(popup);
}

bool IsShowing() {
    ScreenPopupRewards* popup = ScreenPopupRewards::_pInstance();
    return popup && popup->_pIsShowing();
}

bool HasPending(eRewardSource source) {
    return !RewardManager::GetCachedRewards(source).empty();
}

}  // namespace RewardReveal
