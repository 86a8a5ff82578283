#pragma once
// What the boards' popup needs of the front end above it, once the player claims a board's prize: the coins
// bursting from the player's row into the coin counter, the rewards popup that shows the prize, and then the
// question whether the player wants reminders. These screens stand above the social folder, so `app/` fills them in; a
// hook left empty does nothing, and a prize then shows no popup.
#include "content/collections/collection_enums.h"
#include "platform/base/math.h"
#include "ui/screens/screen_base.h"

#include <functional>

struct LeaderboardHooks {
    std::function<void(int totalCoins, int numCoins, Vector2 worldStart)> coinExplosion;
    // The rewards popup configured for the source, or nullptr when the game has none.
    std::function<ScreenBase<>*(eRewardSource source)> rewardsPopup;
    std::function<void()> tryShowNotificationsPopup;

    static void Set(LeaderboardHooks hooks);
    static const LeaderboardHooks& Get();
};
