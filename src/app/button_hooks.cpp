/*
 * Hands the button and coin widgets the callbacks through which they reach the player's profile,
 * the active season, analytics and two popups. Install only stores lambdas, so each one looks up
 * its target when the widget calls it, not when it is installed.
 */
#include "app/button_hooks.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/shop/screen_popup_out_of_coins.h"
#include "flow/dialogs/screen_popup_new_version.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"
#include "ui/cost/vault_chest.h"

namespace ButtonHooks {

void Install() {
    ProjectButton::SetHooks({
        .coins = [] { return ControllerPlayerProfile::_pCoins(); },
        .canAffordCoins = [](int cost) { return ControllerPlayerProfile::CanAffordCoins(cost); },
        .spendCoins =
            [](int cost, const std::string& placement, const std::string& itemId) {
                // A placement text that names no eSpendCoinsPlacement value doesn't stop the
                // spend: the coins go out under SHOP.
                ControllerPlayerProfile::SpendCoins(
                    cost, EnumParse<eSpendCoinsPlacement>(placement).value_or(eSpendCoinsPlacement::SHOP), itemId);
            },
        .setPendingCoinSpend =
            [](int amount, const std::string& itemId) {
                ControllerPlayerProfile::_pPendingCoinSpendAmount(amount);
                ControllerPlayerProfile::_pPendingCoinSpendID(itemId);
            },
        .fullGameUnlocked = [] { return ControllerPlayerProfile::_pFullGameUnlocked(); },
        .onCoinsSpentWhenEnteringGameRound =
            [] {
                // Between seasons the pointer is null and nothing is recorded.
                if (const EventSeason* season = GameData::GetActiveEventSeason())
                    season->GetPlayerSaveData().OnCoinsSpentWhenEnteringGameRound();
            },
        .showOutOfCoins = [] { ScreenPopupOutOfCoins::Show(); },
        .onButtonPressed = [](const std::string& buttonId) { ProjectAnalyticsFacade::OnButtonPressed(buttonId); },
    });
    // The explicit Event<int>& return type matters: a plain lambda would return by value, and a
    // listener would then join a copy instead of the profile's own event.
    CoinCost::SetHooks({
        .canAfford = [](int cost) { return ControllerPlayerProfile::CanAffordCoins(cost); },
        .coinsChanged = []() -> Event<int>& { return ControllerPlayerProfile::_OnCoinsChanged(); },
    });
    TicketToCoin::SetAddCoins([] {
        if (auto* popup = ScreenPopupNewVersion::_pInstance()) popup->AddCoins();
    });
}

}  // namespace ButtonHooks
