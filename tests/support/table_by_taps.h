#pragma once
// The whole game on a set day, without lessons, played by taps through the driver: a new player named at player
// setup, a level of the first chapter opened from the map, a round stepped with either side tapping the pair, and
// the results reached. For journeys that play rounds and check what they leave.
//
//     TableByTaps table(folder, "2027-03-01T12:00:00Z");
//     table.SetUp();
//     table.OpenLevel(3);
//     table.Play(true, false, kRoundEnded);
//     table.ToResults("ScreenPopupResults");
#include "app/drive/driver.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "gameplay/round/controller_round.h"
#include "platform/base/json.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class TableByTaps {
public:
    // Without lessons, or with only those given.
    TableByTaps(const TempFolder& folder, const char* clock, std::vector<ControllerFtue::ModuleFactory> lessons = {})
        : driver(Options(folder, clock, std::move(lessons))) {}

    static AppOptions Options(const TempFolder& folder, const char* clock,
                              std::vector<ControllerFtue::ModuleFactory> lessons) {
        ControllerFtue::SetModuleFactories(std::move(lessons));
        AppOptions options;
        options.data = folder.Path();
        options.seed = 9;
        options.clock = DateTime::ParseIso(clock);
        return options;
    }
    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json::Parse(driver.Command(command));
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << " answered " << driver.Command("state");
        return answer;
    }
    std::vector<JsonPtr> List(const JsonPtr& state, const char* key) {
        JsonPtr list = state ? state->Get(key) : nullptr;
        return list && list->IsArray() ? list->Elements() : std::vector<JsonPtr>();
    }
    bool Shows(const std::string& screen) {
        for (const JsonPtr& name : List(Do("state"), "screens"))
            if (name->String() == screen) return true;
        return false;
    }
    bool CanTap(const std::string& id) {
        for (const JsonPtr& button : List(Do("state"), "buttons"))
            if (button->Get("id")->String() == id) return true;
        return false;
    }
    bool ShowsText(const std::string& text) {
        for (const JsonPtr& shown : List(Do("state"), "texts"))
            if (shown->String().find(text) != std::string::npos) return true;
        return false;
    }
    void Tap(const std::string& id, double settle = 1.5) {
        Do("tap " + id);
        Do("run " + std::to_string(settle));
    }
    bool WaitFor(const std::string& id, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.25) {
            if (CanTap(id)) return true;
            Do("run 0.25");
        }
        return CanTap(id);
    }
    int Coins() { return Do("state")->Get("coins")->Int(); }

    // The new player names themselves and lands at home.
    void SetUp() {
        Do("run 3");
        TypePlayerName(driver, "Sam");
        Tap("SETUP_PLAY", 3);
    }
    // The chapter's levels before `level` (from 0) are won; its map then opens with that level current, and the
    // level's popup opens from its marker.
    void OpenLevelInfo(int level) {
        const Chapter* chapter = GameData::_pChapterQuibbysVillage();
        ASSERT_TRUE(chapter);
        if (level > 0) chapter->SetHighestCompletedMapLevelIndex(level - 1, false, true);
        for (int step = chapter->_pMapLevelIndex(); step < level; ++step) chapter->IncreaseMapLevel(true);
        Tap("HOME_STORY");
        Tap("CHAPTER_GO", 2);
        // The chapter's opening comic plays first; the player skips it.
        if (WaitFor("COMIC_SKIP", 3))
            for (int step = 0; step < 10 && CanTap("COMIC_SKIP"); ++step) Tap("COMIC_SKIP", 2);
        // The features those levels opened are announced one after another first; then the map is scrolled to
        // Quibby, who stands at the current level.
        const std::string marker = "MAP" + std::to_string(level + 1) + "QUIBBYSVILLAGE";
        for (double waited = 0; waited < 60 && !CanTap(marker); waited += 0.5) {
            if (CanTap("MAP_FIND_QUIBBY")) Tap("MAP_FIND_QUIBBY", 2);
            Do("run 0.5");
        }
        ASSERT_TRUE(CanTap(marker)) << driver.Command("state");
        Tap(marker);
        ASSERT_TRUE(CanTap("LEVEL_PLAY")) << driver.Command("state");
    }
    // As OpenLevelInfo, and the level is played.
    void OpenLevel(int level) {
        ASSERT_NO_FATAL_FAILURE(OpenLevelInfo(level));
        Tap("LEVEL_PLAY", 4);
        ASSERT_TRUE(Shows("ScreenGame")) << driver.Command("state");
    }

    // Steps the round, the bottom side tapping the pair's symbol when `bottom` and the top side when `top`, until
    // it reaches one of `stops`; `seconds` is the game time it took from the first pair.
    // Plays until one of `stops`; `reaction` is how long a pair shows before the player taps it.
    ControllerRound::eState Play(bool bottom, bool top, const std::set<ControllerRound::eState>& stops, double& seconds,
                                 double limit = 400, double reaction = 0) {
        seconds = 0;
        bool started = false;
        double shown = 0;
        for (double t = 0; t < limit; t += 0.25) {
            JsonPtr state = Do("state");
            if (stops.contains(ControllerRound::_pState())) return ControllerRound::_pState();
            const bool open = ControllerRound::_pState() == ControllerRound::eState::WAIT_CLICK;
            if (open) started = true;
            if (started) seconds += 0.25;
            shown = open ? shown + 0.25 : 0;
            if (open && shown > reaction) {
                for (const char* side : {"symbols", "symbols2"}) {
                    if ((side[7] == 0 && !bottom) || (side[7] != 0 && !top)) continue;
                    for (const JsonPtr& symbol : List(state, side))
                        if (symbol->Get("shared")->Bool()) {
                            Do("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                               std::to_string(symbol->Get("y")->Int()));
                            Do("up");
                            break;
                        }
                    if (ControllerRound::_pState() != ControllerRound::eState::WAIT_CLICK) break;
                }
            }
            Do("run 0.25");
        }
        return ControllerRound::_pState();
    }
    ControllerRound::eState Play(bool bottom, bool top, const std::set<ControllerRound::eState>& stops) {
        double seconds = 0;
        return Play(bottom, top, stops, seconds);
    }
    // Declines keep playing when it is offered, and waits for the results of `popup`.
    void ToResults(const std::string& popup) {
        if (WaitFor("KEEPPLAYING_CLOSE", 8)) Tap("KEEPPLAYING_CLOSE", 2);
        for (int step = 0; step < 30 && !Shows(popup); ++step) {
            if (CanTap("REWARDS_BOX"))
                Tap("REWARDS_BOX", 2);
            else if (CanTap("REWARDS_COLLECT"))
                Tap("REWARDS_COLLECT", 2);
            else
                Do("run 0.5");
        }
        ASSERT_TRUE(Shows(popup)) << driver.Command("state");
        Do("run 1.5");
    }

    Driver driver;
};

// The states in which a round has ended.
inline const std::set<ControllerRound::eState> kRoundEnded = {
    ControllerRound::eState::END_ROUND, ControllerRound::eState::END_ROUND_TIME_REMAINING,
    ControllerRound::eState::KEEP_PLAYING, ControllerRound::eState::WINNER};
