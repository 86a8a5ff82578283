// The game's lessons, in priority order: when several could start in the same frame, the earlier one wins.
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/ftue_module_onboarding.h"
#include "tutorial/modules/ftue_modules_front_end_tour.h"
#include "tutorial/modules/ftue_modules_online.h"
#include "tutorial/modules/ftue_modules_power_up.h"
#include "tutorial/modules/ftue_modules_rewards.h"
#include "tutorial/modules/ftue_modules_round_bonus.h"
#include "tutorial/modules/ftue_modules_story_level.h"

#include <algorithm>

namespace {

// Nothing is built until the factory is called, and each call makes a new module, so rebuilding
// the list never reuses an old lesson's state.
template <typename Module>
ControllerFtue::ModuleFactory Make() {
    return [] { return std::make_shared<Module>(); };
}

}  // namespace

// If the intro and the coin shop could both start, the intro runs and the coin shop waits for a
// later scan. The record stores types, not positions, so changing the order here leaves saved
// progress valid.
std::vector<ControllerFtue::ModuleFactory> ControllerFtue::DefaultModuleFactories() {
    return {
        Make<FtueModuleOnboarding>(),
        Make<FtueModuleIntro>(),
        Make<FtueModuleCoinShop>(),
        Make<FtueModuleFacingAnOpponent>(),
        Make<FtueModuleFacingAnOpponentGamePlay>(),
        Make<FtueModuleBeatFirstOpponent>(),
        Make<FtueModuleTamsisBonus>(),
        Make<FtueModuleBoss>(),
        Make<FtueModuleBossGamePlay>(),
        Make<FtueModuleFriendsList>(),
        Make<FtueModuleHomeScreen>(),
        Make<FtueModulePowerUpHammer>(),
        Make<FtueModulePowerUpHammerGameplay>(),
        Make<FtueModulePowerUpFreeze>(),
        Make<FtueModulePowerUpFreezeGameplay>(),
        Make<FtueModulePowerUpWand>(),
        Make<FtueModulePowerUpWandGameplay>(),
        Make<FtueModuleTamsisBonusGameplay>(),
        Make<FtueModuleCustomisationItemReward>(),
        Make<FtueModuleKeyReward>(),
        Make<FtueModuleUndoGameplay>(),
        Make<FtueModuleOnlineGameInfo>(),
        Make<FtueModuleDailyTournaments>(),
        Make<FtueModuleMedalUnlocked>(),
    };
}

// Keeps the order of the remaining lessons; an empty `types` keeps all 24. A type left out here is
// not recorded, but `IsModuleComplete` reports it complete because no listed lesson has it.
std::vector<ControllerFtue::ModuleFactory> ControllerFtue::DefaultModuleFactoriesExcept(
    const std::vector<eModuleType>& types) {
    std::vector<ModuleFactory> kept;
    for (ModuleFactory& factory : DefaultModuleFactories()) {
        // Builds a throwaway module just to read its type, so lesson constructors run here without
        // `Initialise`. The factory itself is unchanged and can be moved into the result.
        const eModuleType type = factory()->_pModuleType();
        if (std::find(types.begin(), types.end(), type) == types.end()) kept.push_back(std::move(factory));
    }
    return kept;
}
