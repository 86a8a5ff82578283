#pragma once
// What the front end and the features need of the round above them, and of the table and the memory game it is
// played on: configuring and starting the round, asking whether one is being played and in which mode, pausing
// it under the settings, the table's coins and the round's results, and the way back to the local two-player
// set-up. The round stands above every folder that asks, so `app/` fills these in once (`RoundHooks::Set`). Left
// unset, as in a test of a lower folder alone, they answer as a game with no round: none is being played, nothing
// starts and nothing shows.
//
//     RoundHooks::Get().configureLevel(eGameMode::SINGLE_PLAYER_STORY, &level, level._pLevelIndex(), 1);
//     if (RoundHooks::Get().gameMode() == eGameMode::LOCAL_MULTIPLAYER) RoundHooks::Get().stopRound();
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"
#include "platform/base/math.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ActiveDailyQuest;
struct EventSeason;
class Level;
class Tracked;
template <typename T>
class ScreenBase;

struct RoundHooks {
    // The daily quests the last round moved along, in the order they first moved, with their steps.
    using QuestProgress = std::vector<std::pair<std::shared_ptr<ActiveDailyQuest>, int>>;

    // --- Asked ---
    std::function<eGameMode()> gameMode = [] { return eGameMode::INVALID; };
    // A round is under way on the table.
    std::function<bool()> roundActive = [] { return false; };
    std::function<bool()> tableShowing = [] { return false; };
    std::function<bool()> miniGameRunning = [] { return false; };
    std::function<int()> levelNumber = [] { return 0; };
    std::function<int()> player1Matches = [] { return 0; };
    // The symbols matched for the first time, kept across rounds until cleared.
    std::function<std::vector<std::string>()> newStickersEarned = [] { return std::vector<std::string>{}; };
    std::function<QuestProgress()> questProgress = [] { return QuestProgress{}; };

    // --- The round: configured before the transition into it, started once its table shows ---
    // A story level, or the mini-game of one (`level` is none in onboarding); a mini-game plays off the table.
    std::function<void(eGameMode mode, const Level* level, int levelNumber, int coinRewardMultiplier)> configureLevel =
        [](eGameMode, const Level*, int, int) {};
    // A season's boss round, on the season's card set and with the opponent's speed scaled.
    std::function<void(const EventSeason& season, eCardSet cardSet, float aiModifier)> configureSeason =
        [](const EventSeason&, eCardSet, float) {};
    // Starts the configured round as soon as the table is its screen: at once when it is already, else on the
    // table's next show, heard for as long as `owner` lives.
    std::function<void(const Tracked& owner)> startWhenTableShows = [](const Tracked&) {};
    // The round goes idle: it stops and is left.
    std::function<void()> stopRound = [] {};
    std::function<void()> startMiniGame = [] {};
    std::function<void()> endMiniGame = [] {};
    // What the level costs to play again from the results.
    std::function<void(int coins)> setLevelCoinCost = [](int) {};
    std::function<void()> clearNewStickers = [] {};

    // --- The table ---
    // The settings popup opened or closed over it: the cards hide beneath it and come back.
    std::function<void(bool shown)> settingsShown = [](bool) {};
    std::function<void()> sendQuitAnalytics = [] {};
    // What the table loaded stays for the next round, which is about to start on it again.
    std::function<void()> keepTableOnNextExit = [] {};
    // The table's coins lifted above the popups, flown to a screen point when one is given; pushed back, flying
    // home with `move`.
    std::function<void(std::optional<Vector2> screenPos)> bringCoinsToFront = [](std::optional<Vector2>) {};
    std::function<void(bool move)> pushCoinsBack = [](bool) {};
    // The layer that flies rewards across any screen.
    std::function<ScreenBase<void>*()> effectsLayer = [] { return static_cast<ScreenBase<void>*>(nullptr); };

    // --- The local two-player set-up ---
    std::function<ScreenBase<void>*()> localSetup = [] { return static_cast<ScreenBase<void>*>(nullptr); };
    // The same two players again, behind the transition, which runs `midTransition` while it covers the screen.
    std::function<void(std::function<void()> midTransition)> playLocalAgain = [](std::function<void()>) {};

    static void Set(RoundHooks hooks);
    static const RoundHooks& Get();
};
