// The game's lessons, in priority order: when several could start in the same frame, the earlier one wins.
#include "tutorial/controller/controller_ftue.h"

std::vector<ControllerFtue::ModuleFactory> ControllerFtue::DefaultModuleFactories() {
    std::vector<ModuleFactory> factories;
    // PENDING: FtueModuleOnboarding, FtueModuleIntro, FtueModuleCoinShop, FtueModuleFacingAnOpponent,
    // FtueModuleFacingAnOpponentGamePlay, FtueModuleBeatFirstOpponent, FtueModuleTamsisBonus, FtueModuleBoss,
    // FtueModuleBossGamePlay, FtueModuleFriendsList, FtueModuleHomeScreen, FtueModulePowerUpHammer,
    // FtueModulePowerUpHammerGameplay, FtueModulePowerUpFreeze, FtueModulePowerUpFreezeGameplay,
    // FtueModulePowerUpWand, FtueModulePowerUpWandGameplay, FtueModuleTamsisBonusGameplay,
    // FtueModuleCustomisationItemReward, FtueModuleKeyReward, FtueModuleUndoGameplay, FtueModuleOnlineGameInfo,
    // FtueModuleDailyTournaments, FtueModuleMedalUnlocked (one factory each, in this order)
    return factories;
}
