/*
 * Lets the game flow and the lessons' callers drive the round, its table and the tutorial through
 * `RoundHooks` and `LessonHooks`. The table (`ScreenGame`) and the round (`ControllerRound`) are
 * separate objects, so starting a level or a season configures both, the table first. Queries
 * answer with an empty value or false where they find no object, and commands then do nothing.
 */
#include "app/game_hooks_round.h"

#include "content/config/event_season.h"
#include "content/lessons/lesson_hooks.h"
#include "flow/game_flow/round_hooks.h"
#include "gameplay/effects/screen_layer_effects.h"
#include "gameplay/local_setup/screen_game_setup.h"
#include "gameplay/minigame/mini_game.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/presentation/ftue_finger.h"
#include "tutorial/presentation/screen_popup_ftue.h"

#include <utility>

namespace GameHooks {
namespace {

// Asks whether a round exists before fetching it, so the caller gets a plain null to test.
ControllerRound* ExistingRound() {
    return ControllerRound::_pExists() ? ControllerRound::_pInstance() : nullptr;
}

void InstallRoundHooks() {
    RoundHooks::Set({
        .gameMode = [] { return ControllerRound::_pGameMode(); },
        .roundActive = [] { return ControllerRound::_pRoundActive(); },
        .tableShowing =
            [] {
                ScreenGame* table = ScreenGame::_pInstance();
                return table && table->_pIsShowing();
            },
        .miniGameRunning = [] { return ControllerMiniGame::_pIsInGame(); },
        .levelNumber = [] { return ControllerRound::_pLevelNumber(); },
        .player1Matches = [] { return ControllerRound::_pPlayer1Matches(); },
        .newStickersEarned =
            [] {
                const ControllerRound* round = ExistingRound();
                // Returns an empty list without a round. The type is spelled out because both arms
                // of the conditional must agree on one. Reading does not clear the list here;
                // `clearNewStickers` does that, so read first and clear afterwards.
                return round ? round->_pNewStickersEarned() : std::vector<std::string>{};
            },
        .questProgress =
            [] {
                ControllerRound* round = ControllerRound::_pInstance();
                return round ? round->_pDailyQuestsThatMadeProgressThisRound() : RoundHooks::QuestProgress{};
            },
        .configureLevel =
            [](eGameMode mode, const Level* level, int levelNumber, int coinRewardMultiplier) {
                // A mini game leaves the table alone, and only the round is configured. In any
                // other mode the table is set up as `SINGLE_PLAYER_STORY`, while the round
                // receives the mode that was passed in. With `MINI_GAME` and level 7, for
                // instance, the table is skipped and the round gets `MINI_GAME`, level number 7
                // and the level itself.
                if (mode != eGameMode::MINI_GAME)
                    if (ScreenGame* table = ScreenGame::_pInstance())
                        table->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, level);
                if (ControllerRound* round = ControllerRound::_pInstance())
                    round->Configure(mode, eGameRules::CLASSIC, levelNumber, level, 10, coinRewardMultiplier);
            },
        .configureSeason =
            [](const EventSeason& season, eCardSet cardSet, float aiModifier) {
                // A season has no level, so null is passed in its place. The cast gives that null
                // the type `const Level*`, so the compiler can match it to the right parameter;
                // the season and its music follow as further arguments.
                if (ScreenGame* table = ScreenGame::_pInstance())
                    table->Configure(eGameMode::SEASON_EVENT, eGameRules::CLASSIC, static_cast<const Level*>(nullptr),
                                     &season, season._pMusic());
                // The card set and the AI modifier are static settings, not arguments of
                // `Configure`. They are set before it so that they are in place when it runs, and
                // they are set even if there is no round yet.
                ControllerRound::_pEventCardSet(cardSet);
                ControllerRound::_pEventAIModifier(aiModifier);
                // The round gets level number 0 along with the null level, since the season takes
                // the level's place.
                if (ControllerRound* round = ControllerRound::_pInstance())
                    round->Configure(eGameMode::SEASON_EVENT, eGameRules::CLASSIC, 0,
                                     static_cast<const Level*>(nullptr), &season, 10, 1);
            },
        .startWhenTableShows = &ScreenGame::StartRoundOnceShown,
        .stopRound =
            [] {
                // Stopping only moves the round to `IDLE`; the hook does not hide the table, which
                // is left to the caller.
                if (ControllerRound* round = ControllerRound::_pInstance())
                    round->SetState(ControllerRound::eState::IDLE);
            },
        .startMiniGame = &ControllerMiniGame::StartMiniGame,
        .endMiniGame = &ControllerMiniGame::EndCurrentMiniGame,
        .setLevelCoinCost = [](int coins) { ControllerRound::_pLevelCoinCost(coins); },
        .clearNewStickers =
            [] {
                if (ControllerRound* round = ControllerRound::_pInstance()) round->ClearNewStickersEarned();
            },
        .settingsShown =
            [](bool shown) {
                ScreenGame* table = ScreenGame::_pInstance();
                if (!table) return;
                // One hook covers both directions, so a caller must report the closing of the
                // settings as well as the opening, or the table is never told that they have gone.
                if (shown)
                    table->OnSettingsDisplayed();
                else
                    table->OnSettingsHidden();
            },
        .sendQuitAnalytics =
            [] {
                if (ScreenGame* table = ScreenGame::_pInstance()) table->SendQuitGameAnalytics();
            },
        .keepTableOnNextExit =
            [] {
                // Applies to the next exit only, so it has to be set before the table is left.
                if (ScreenGame* table = ScreenGame::_pInstance())
                    table->_pDontUnloadAddressedAssetsOnNextExitScreen(true);
            },
        .bringCoinsToFront =
            [](std::optional<Vector2> screenPos) {
                // The position is optional and is passed on as it is, empty included; the panels
                // decide what to do without one.
                if (ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance())
                    panels->BringCoinsToFront(screenPos);
            },
        .pushCoinsBack =
            [](bool move) {
                if (ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance())
                    panels->PushCoinsBack(move);
            },
        .effectsLayer = []() -> ScreenBase<>* { return ScreenLayerEffects::_pInstance(); },
        .localSetup = []() -> ScreenBase<>* { return ScreenGameSetup::_pInstance(); },
        .playLocalAgain =
            [](std::function<void()> midTransition) {
                // The callback is moved because this lambda owns its copy and does not use it
                // again. Without a setup screen it is dropped uncalled, so a caller must not count
                // on it to finish its own work.
                if (ScreenGameSetup* setup = ScreenGameSetup::_pInstance())
                    setup->StartLocalMultiplayerGame(std::move(midTransition), true);
            },
    });
}

// `finished` spells out its return type with a reference because a lambda would otherwise deduce a
// value and return a copy of the event, and listeners added to that copy would not hear the real
// one.
void InstallLessonHooks() {
    LessonHooks::Set({
        .isRunning = [] { return ControllerFtue::_pIsFtueActive(); },
        .isComplete = [](eFtueModuleType type) { return ControllerFtue::IsModuleComplete(type); },
        .forceStart = [](eFtueModuleType type) { ControllerFtue::ForceStartModule(type); },
        .finished = []() -> Event<eFtueModuleType>& { return ControllerFtue::_OnFinishModule(); },
        .popupShowing =
            [] {
                ScreenPopupFtue* popup = ScreenPopupFtue::_pInstance();
                return popup && popup->_pIsShowing();
            },
        .showFinger = [](SceneObject& anchor) -> Component* {
            // The finger is returned as a plain `Component`, so the lessons' callers need not know
            // its type. They keep the pointer and hand it back to `dismissFinger`.
            return FtueFinger::Show(&anchor, {0, 0}, 0, eFtueFingerMode::QUIBBY_CLICK);
        },
        .dismissFinger =
            [](Component& shown) {
                // Recovers the finger type from the component. Something that is not an
                // `FtueFinger` is ignored, but the reference must still be to a living object,
                // since the cast reads its run-time type.
                if (auto* finger = dynamic_cast<FtueFinger*>(&shown)) finger->Dismiss();
            },
    });
}

}  // namespace

// The two tables are independent of each other, so either may be installed first.
void InstallRoundAndLessons() {
    InstallRoundHooks();
    InstallLessonHooks();
}

}  // namespace GameHooks
