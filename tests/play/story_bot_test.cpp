// A bot that plays the story as a new player would, by taps alone and with a human's reaction time: it waits
// 0.8 s before it taps the pair it sees, reads each comic's line for a moment before it taps on, follows every
// lesson where it points, takes every reward, and always plays the next level of the chapter it is in. It checks
// that it never gets stuck, never runs out of coins for the next level, and sees the comics and bosses on its way.
//
// CI plays the first levels of the first chapter (its intro comic, lessons, a memory match and timed levels). The
// whole story, every level of the five chapters, runs with
//
//     QUIBBO_STORY_BOT_LEVELS=200 ctest --test-dir build/dev -R StoryBot --output-on-failure
//
// and any other number plays that many levels.
#include "app/drive/driver.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/map/screen_map.h"
#include "platform/base/json.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/own_process.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr double kReaction = 0.8;  // seconds a player takes to see what to tap

class StoryBot {
public:
    explicit StoryBot(const TempFolder& folder) : driver(Options(folder)) {}

    static AppOptions Options(const TempFolder& folder) {
        AppOptions options;
        options.data = folder.Path();
        options.seed = 11;
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        return options;
    }

    JsonPtr State() { return Json::Parse(driver.Command("state")); }
    void Run(double seconds) {
        driver.RunSeconds(seconds);
        played += seconds;
    }
    bool Tap(const std::string& id) { return Json::Parse(driver.Command("tap " + id))->Get("ok")->Bool(); }
    void Press(const JsonPtr& at) {
        driver.Command("down " + std::to_string(at->Get("x")->Int()) + " " + std::to_string(at->Get("y")->Int()));
        driver.Command("up");
    }
    static bool Has(const JsonPtr& list, const std::string& value) {
        for (const JsonPtr& item : list->Elements())
            if ((item->IsString() ? item->String() : item->Get("id")->String()) == value) return true;
        return false;
    }

    // Levels won so far, over every chapter.
    static int LevelsWon() {
        int won = 0;
        for (const Chapter& chapter : *GameData::_pChapters()) won += chapter._pHighestCompletedMapLevelIndex() + 1;
        return won;
    }
    // The chapter the bot is playing: the first one not yet completed.
    static const Chapter* CurrentChapter() {
        for (const Chapter& chapter : *GameData::_pChapters())
            if (chapter._pHighestCompletedMapLevelIndex() + 1 < chapter._pNumLevels()) return &chapter;
        return nullptr;
    }

    // One look at the screen and one action, as a player would take; false when nothing could be done.
    bool Step() {
        JsonPtr state = State();
        const JsonPtr screens = state->Get("screens");
        const JsonPtr buttons = state->Get("buttons");
        const std::string round = state->Get("round")->String();
        if (Has(screens, "ScreenComicStrip")) NoteComic();
        // Player setup: a name, then on.
        if (Has(screens, "ScreenPlayerSetup") && state->Get("fields")->Count() && !named) {
            Run(kReaction);
            // Where the field stands once the player has looked: its panel may have been sliding in.
            state = State();
            if (!state->Get("fields")->Count()) return true;
            Press(state->Get("fields")->At(0));
            driver.Command("type Sam");
            driver.Command("enter");
            named = true;
            Run(1);
            return true;
        }
        if (Has(buttons, "SETUP_PLAY")) return Act("SETUP_PLAY");
        // At the table: the pair both cards share, once it has been seen.
        if ((Has(screens, "ScreenGame") || Has(screens, "ScreenMiniGameMemoryMatch")) &&
            (round == "WAIT_CLICK" || round == "DEAL"))
            if (PlayTable(state, Has(screens, "ScreenMiniGameMemoryMatch"))) return true;
        // The buttons that move a player on, in the order a player would choose them.
        static const std::vector<std::string> kOnward = {
            "COMIC_TAP",         "FTUE_CLOSE",      "DAILYBONUS_COLLECT",      "REWARDS_BOX",
            "REWARDS_COLLECT",   "RESULTS_NEXT",    "NEWCHAPTER_KEEP_PLAYING", "LEVEL_PLAY",
            "KEEPPLAYING_CLOSE", "HAVINGFUN_CLOSE", "RESULTS_REPLAY"};
        for (const std::string& id : kOnward)
            if (Has(buttons, id)) return Act(id);
        // A lesson that points at one button leaves only that one to press.
        if (buttons->Count() == 1 && buttons->At(0)->Get("id")->String() != "SETTINGS")
            return Act(buttons->At(0)->Get("id")->String());
        if (Has(screens, "ScreenChapterSelect") && !Has(screens, "ScreenMap")) return ChooseChapter();
        if (Has(screens, "ScreenMap")) {
            const Chapter* chapter = CurrentChapter();
            if (!chapter) return false;
            const std::string marker = "MAP" + std::to_string(chapter->_pMapLevelIndex() + 1) + chapter->_pID();
            if (Has(buttons, marker)) return Act(marker);
            if (Has(buttons, "BACK") && MapChapterIsDone()) return Act("BACK");
        }
        if (Has(screens, "ScreenHome") && Has(buttons, "HOME_STORY")) return Act("HOME_STORY");
        return false;
    }

    bool Act(const std::string& id) {
        Run(kReaction);
        if (!Tap(id)) return false;
        if (id == "LEVEL_PLAY") ++levelsStarted;
        Run(0.5);
        return true;
    }

    bool PlayTable(const JsonPtr& state, bool memory) {
        const JsonPtr symbols = state->Get("symbols");
        if (memory) {
            // The bot remembers every card it has seen turned; it turns a pair it knows.
            for (size_t i = 0; i < symbols->Count(); ++i)
                for (size_t j = i + 1; j < symbols->Count(); ++j)
                    if (symbols->At(i)->Get("id")->String() == symbols->At(j)->Get("id")->String()) {
                        Run(kReaction);
                        Press(symbols->At(i));
                        Run(kReaction);
                        Press(symbols->At(j));
                        Run(1);
                        return true;
                    }
            return false;
        }
        for (const JsonPtr& symbol : symbols->Elements())
            if (symbol->Get("shared")->Bool()) {
                Run(kReaction);
                JsonPtr again = State();
                if (again->Get("round")->String() != "WAIT_CLICK") return true;
                for (const JsonPtr& now : again->Get("symbols")->Elements())
                    if (now->Get("shared")->Bool()) {
                        Press(now);
                        break;
                    }
                Run(0.2);
                return true;
            }
        return false;
    }

    bool ChooseChapter() {
        const Chapter* target = CurrentChapter();
        const Chapter* select = CentredChapter();
        if (!target || !select) return false;
        if (select == target) return Act("CHAPTER_GO");
        // Towards the chapter to play: a tap on the next portal along brings it to the middle.
        int here = -1, there = -1;
        const std::vector<ChapterSelectScreenPortal*>& portals = ScreenChapterSelect::_pInstance()->_pPortals();
        for (size_t i = 0; i < portals.size(); ++i) {
            if (portals[i]->_pChapter() == select) here = static_cast<int>(i);
            if (portals[i]->_pChapter() == target) there = static_cast<int>(i);
        }
        if (here < 0 || there < 0) return false;
        const ChapterSelectScreenPortal* next = portals[static_cast<size_t>(there > here ? here + 1 : here - 1)];
        Run(kReaction);
        UiSystem::Current().Layout();
        const Vector2 at =
            UiSystem::Current().Frame().ToPixels(next->GetComponent<RectTransform>()->WorldBounds().Center());
        driver.Command("down " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
        driver.Command("up");
        Run(1);
        return true;
    }
    // The chapter in the middle of the chapter select.
    static const Chapter* CentredChapter() {
        ScreenChapterSelect* select = ScreenChapterSelect::_pInstance();
        return select ? select->_pChapter() : nullptr;
    }
    // The map shows a chapter whose every level is won.
    static bool MapChapterIsDone() {
        const Chapter* chapter = ScreenMap::_pChapter();
        return chapter && chapter->_pHighestCompletedMapLevelIndex() + 1 >= chapter->_pNumLevels();
    }

    // Tallies each comic the first time it is seen.
    void NoteComic() {
        if (ScreenComicStrip* strip = ScreenComicStrip::_pInstance(); strip && strip->_pIsPlaying())
            comics.insert(std::string(EnumName(strip->_pComic())));
    }

    Driver driver;
    double played = 0;
    int levelsStarted = 0;
    bool named = false;
    std::set<std::string> comics;
};

int LevelsToPlay() {
    const char* levels = std::getenv("QUIBBO_STORY_BOT_LEVELS");
    return levels ? std::atoi(levels) : 7;
}

TEST(StoryBot, ANewPlayerPlaysTheStoryByTapsAloneWithoutGettingStuckOrRunningOutOfCoins) {
    TempFolder folder;
    StoryBot bot(folder);
    ASSERT_TRUE(bot.driver.Ready()) << bot.driver.Error();
    const int target = LevelsToPlay();
    int won = 0;
    double lastProgress = 0;
    int lowestCoins = 1 << 30;
    while (won < target) {
        const bool acted = bot.Step();
        if (!acted) bot.Run(0.5);
        const int nowWon = StoryBot::LevelsWon();
        if (nowWon != won) {
            won = nowWon;
            lastProgress = bot.played;
        }
        const JsonPtr state = bot.State();
        lowestCoins = std::min(lowestCoins, state->Get("coins")->Int());
        ASSERT_LT(bot.played - lastProgress, 600)
            << "no level won for ten minutes of play, after " << won << " levels: " << bot.driver.Command("state");
        ASSERT_EQ(state->Get("errors")->Count(), 0u) << bot.driver.Command("state");
        // On the map, the next level is always affordable.
        if (const Chapter* chapter = StoryBot::CurrentChapter();
            chapter && chapter->_pCurrentLevel() && bot.Has(state->Get("screens"), "ScreenMap"))
            ASSERT_GE(state->Get("coins")->Int(), chapter->_pCurrentLevel()->GetCoinCost(0))
                << "too poor for level " << chapter->_pMapLevelIndex() + 1 << " of " << chapter->_pID();
        if (!StoryBot::CurrentChapter()) break;
    }
    EXPECT_GE(won, target);
    EXPECT_TRUE(bot.comics.count("INTRO")) << "the first chapter opens with its comic";
    if (target >= 10) EXPECT_TRUE(bot.comics.count("VARROW_POST")) << "Varrow's defeat has its comic";
    if (target >= 81) EXPECT_TRUE(bot.comics.count("KELPMAW_PRE"));
    if (target >= 110) EXPECT_TRUE(bot.comics.count("KELPMAW_POST")) << "Kelpmaw's defeat has its comic";
    RecordProperty("levels", won);
    RecordProperty("lowest_coins", lowestCoins);
    RecordProperty("minutes_played", static_cast<int>(bot.played / 60));
}

// Plays until the chapter's intro comic shows its first line; false if it never does.
bool ReachTheIntroComic(StoryBot& bot) {
    for (int step = 0; step < 600; ++step) {
        if (ScreenComicStrip* strip = ScreenComicStrip::_pInstance();
            strip && strip->_pIsPlaying() && strip->FadeInAlpha(0) > 0.9f)
            return true;
        if (!bot.Step()) bot.Run(0.5);
    }
    return false;
}

TEST(StoryBot, AComicLeftUnfinishedByQuittingPlaysAgainFromItsStart) {
    TempFolder folder;
    EXPECT_TRUE(InOwnProcess([&] {
        StoryBot bot(folder);
        ASSERT_TRUE(bot.driver.Ready()) << bot.driver.Error();
        ASSERT_TRUE(ReachTheIntroComic(bot)) << bot.driver.Command("state");
        bot.driver.Command("quit");
    })) << "the first launch";
    EXPECT_TRUE(InOwnProcess([&] {
        StoryBot bot(folder);
        ASSERT_TRUE(bot.driver.Ready()) << bot.driver.Error();
        EXPECT_FALSE(GameData::_pChapters()->front().GetPlayerSaveData()._pHasSeenIntroComic());
        ASSERT_TRUE(ReachTheIntroComic(bot)) << "the comic plays again: " << bot.driver.Command("state");
        EXPECT_EQ(ScreenComicStrip::_pInstance()->_pComic(), eComic::INTRO);
        EXPECT_EQ(bot.State()->Get("errors")->Count(), 0u);
    })) << "the second launch";
}

}  // namespace
