// The chapter-info popups and the strip of buttons that opens them: what each says about a chapter in each state
// of the player's progress, the buttons a chapter without a deck or medal hides, the deck to be won shown as its
// closed tin, and the way to the call-to-action area and back.
#include "app/drive/driver.h"
#include "content/collections/collectable_deck.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "flow/chapter_info/chapter_info_buttons.h"
#include "flow/chapter_info/chapter_info_popups.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

namespace {

// Every test boots a whole app through the Driver on a data folder of its own and a fixed clock,
// then stops at the player setup. Most tests stay there: they write progress or ownership into the
// save data, hand a chapter to a popup, the strip or a portal with SetChapter, and read back what
// it shows, with no screen opened. The last test instead walks through the screens by taps and
// reads the driver's state. Content is shared through GameData, so a test that needs a different
// chapter alters a copy.
class ChapterInfoTest : public ::testing::Test {
protected:
    // The options and the empty list of module factories must be in place before the Driver is
    // built, as it boots with them. A failed ASSERT here makes gtest skip the test body, so the
    // tests may use driver, first and second without checking them.
    void SetUp() override {
        options.data = folder.Path();
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
        driver->RunSeconds(0.5);
        // The chapters are asked for after the boot has reached its first screen. Both pointers
        // lead into GameData's own vector, so they hold as long as that vector is left alone.
        const std::vector<Chapter>* chapters = GameData::_pChapters();
        ASSERT_TRUE(chapters && chapters->size() >= 2);
        first = &(*chapters)[0];
        second = &(*chapters)[1];
    }
    // A tap that does not land answers with ok false, so callers wrap this in ASSERT_TRUE to stop
    // at the step that failed.
    bool Tap(const std::string& id) { return Json::Parse(driver->Command("tap " + id))->Get("ok")->Bool(); }
    // Asks the driver afresh on each call and compares whole names. The answer is for this moment,
    // so run enough time for a transition to finish before calling it.
    bool Shows(const std::string& screen) {
        JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
    // The level index counts from 0: passing 6 means seven levels done, which the completion popup
    // prints as "7 / 40".
    void Complete(const Chapter& chapter, int highestLevel) {
        chapter.GetPlayerSaveData().SetHighestCompletedMapLevelIndex(highestLevel, false, false);
    }

    // Members are destroyed in reverse order, so with the folder declared first the driver is gone
    // before its data folder is.
    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
    const Chapter* first = nullptr;
    const Chapter* second = nullptr;
};

TEST_F(ChapterInfoTest, TheCompletionRewardIsTheDeckUntilTheDeckIsOwnedByAnotherRoute) {
    auto* popup = ScreenPopupChapterCompletionReward::_pInstance();
    ASSERT_TRUE(popup);
    const CollectableDeck* deck = first->_pDeck();
    ASSERT_TRUE(deck);
    // The prize is the deck if it is not owned or if this chapter gave it. In the second row it is
    // owned but not from here, so the popup turns to coins.
    struct Case {
        const char* name;
        bool owned, awardedByChapter, isDeck;
    } cases[] = {
        {"not owned", false, false, true},
        {"owned from elsewhere", true, false, false},
        {"given by completing the chapter", true, true, true},
    };
    // Each round writes both flags anew, so no row depends on the one before. No time runs between
    // SetChapter and the checks: the texts must be ready when it returns.
    for (const Case& c : cases) {
        deck->SetOwned(c.owned, false);
        first->GetPlayerSaveData().SetDidAwardDeckByCompletingChapter(c.awardedByChapter, false);
        Complete(*first, 6);
        popup->SetChapter(first);
        EXPECT_EQ(popup->_pIsDeck(), c.isDeck) << c.name;
        EXPECT_EQ(popup->_pShowsCallToAction(), c.isDeck) << c.name << ": only the deck leads to the decks";
        EXPECT_EQ(popup->ProgressText(), "7 / 40") << c.name;
        const std::string message = popup->MessageText();
        if (c.isDeck)
            EXPECT_NE(message.find(deck->_pName()), std::string::npos) << message;
        else
            EXPECT_NE(message.find("1500 coins"), std::string::npos) << message;
    }
}

TEST_F(ChapterInfoTest, TheRewardsPopupNamesTheNextRewardingLevelUnlessNoneIsLeftOrTheChapterIsLocked) {
    auto* popup = ScreenPopupChapterRewards::_pInstance();
    ASSERT_TRUE(popup);
    // The next level after the highest won that gives a completion reward, found from the content.
    int next = -1;
    // Starts at 3 because the highest level won is set to index 2 below; the two numbers must
    // change together. The loop ends at the first rewarding level it meets.
    for (int level = 3; level < first->_pNumLevels() && next < 0; ++level)
        if (first->GetLevelNumCompletionRewards(level) > 0) next = level;
    ASSERT_GE(next, 0);
    Complete(*first, 2);
    popup->SetChapter(first);
    // The text counts levels from 1, so index 4 is sought as "level 5.". The full stop keeps
    // "level 50" from passing for it.
    EXPECT_NE(popup->MessageText().find("level " + std::to_string(next + 1) + "."), std::string::npos)
        << popup->MessageText();
    EXPECT_EQ(popup->ShownRewardCount(), 3);
    EXPECT_FALSE(popup->_pShowsCallToAction());

    int last = -1;
    // Without an early stop, each rewarding level overwrites the one before, which leaves the
    // highest. The assertion on next above ensures there is at least one.
    for (int level = 0; level < first->_pNumLevels(); ++level)
        if (first->GetLevelNumCompletionRewards(level) > 0) last = level;
    Complete(*first, last);
    popup->SetChapter(first);
    EXPECT_EQ(popup->MessageText().find("next reward"), std::string::npos) << "nothing left: " << popup->MessageText();

    // Puts the first chapter back to a state with a reward still ahead, which the repeated
    // SetChapter at the end needs in order to have visuals to show.
    Complete(*first, 2);
    ASSERT_TRUE(second->_pIsLockedByOtherChapter());
    popup->SetChapter(second);
    EXPECT_EQ(popup->MessageText().find("next reward"), std::string::npos)
        << "a chapter still locked names no next reward: " << popup->MessageText();
    // Setting a chapter again replaces the visuals rather than adding to them.
    popup->SetChapter(first);
    // With three visuals to a call, ones that piled up would count at least 6 here.
    popup->SetChapter(first);
    driver->RunSeconds(0.1);
    EXPECT_LE(popup->ShownRewardCount(), 3);
}

TEST_F(ChapterInfoTest, TheStarsMedalAndStickersPopupsCountThePlayersProgress) {
    // Three stars on level index 0 and two on index 1 make the 5; the 120 is three stars for each
    // of the chapter's 40 levels.
    first->GetPlayerSaveData().SetLevelStars(0, 3, true, false, false, 1);
    first->GetPlayerSaveData().SetLevelStars(1, 2, true, false, false, 1);
    auto* stars = ScreenPopupChapterStars::_pInstance();
    stars->SetChapter(first);
    EXPECT_EQ(stars->ProgressText(), "5 / 120");
    EXPECT_FALSE(stars->_pShowsCallToAction());

    auto* medal = ScreenPopupChapterMedal::_pInstance();
    medal->SetChapter(first);
    EXPECT_TRUE(medal->_pShowsCallToAction()) << "the medal leads to the medals";

    auto* stickers = ScreenPopupChapterStickers::_pInstance();
    stickers->SetChapter(first);
    EXPECT_EQ(stickers->ProgressText(), "0 / " + std::to_string(first->_pDeck()->_pNumSymbolsTotal()));
    // The popup has four slots: six preview stickers would show 4, two would show 2.
    EXPECT_EQ(stickers->ShownStickerCount(),
              std::min<int>(4, static_cast<int>(first->_pChapterPreviewStickersForPopup().size())));
    EXPECT_TRUE(stickers->_pShowsCallToAction());

    // A chapter with fewer preview stickers than the popup has slots hides the slots left over.
    Chapter fewer = *first;
    // Cut on a copy, so the chapter in GameData keeps its full list.
    fewer._chapterPreviewStickersForPopup.resize(1);
    stickers->SetChapter(&fewer);
    EXPECT_EQ(stickers->ShownStickerCount(), 1);
}

TEST_F(ChapterInfoTest, TheStripHidesTheButtonsAChapterHasNothingFor) {
    // The chapter select has not been opened in this test, so the search is told to include
    // inactive objects.
    ChapterInfoButtons* strip =
        ScreenChapterSelect::_pInstance()->Object().GetComponentInChildren<ChapterInfoButtons>(true);
    ASSERT_TRUE(strip);
    // The first chapter's deck is every player's from the start; it shows as the reward while it is not owned.
    first->_pDeck()->SetOwned(false, false);
    strip->SetChapter(first);
    // IsActiveSelf reads an object's own switch and not its parents', so it tells what the strip
    // decided even while the screen around it is closed.
    EXPECT_TRUE(strip->_btnStickers->Object().IsActiveSelf());
    EXPECT_TRUE(strip->_btnRewards->Object().IsActiveSelf());
    EXPECT_TRUE(strip->_btnMedal->Object().IsActiveSelf());
    EXPECT_TRUE(strip->_goDeckCompletionReward->IsActiveSelf());

    Chapter bare = *first;
    bare._deck.clear();
    bare._medal.clear();
    // The rewards come from the levels, not the chapter, so every level's list is emptied. The
    // loop must take references: clearing copies would leave the rewards in place.
    for (Level& level : bare._pLevels()) level._completionRewardIDs.clear();
    strip->SetChapter(&bare);
    EXPECT_FALSE(strip->_btnStickers->Object().IsActiveSelf()) << "no deck, no stickers";
    EXPECT_FALSE(strip->_btnMedal->Object().IsActiveSelf());
    EXPECT_FALSE(strip->_btnRewards->Object().IsActiveSelf());
    EXPECT_TRUE(strip->_goCoinsCompletionReward->IsActiveSelf()) << "without a deck the chapter gives coins";
}

// A deck to be won stands on its tile as the deck's tin closed by its lid, each on its outline, where the tin alone is
// the tin's open base.
TEST_F(ChapterInfoTest, ADeckPrizeStandsOnItsTileAsItsTinClosedByItsLid) {
    ChapterInfoButtons* strip =
        ScreenChapterSelect::_pInstance()->Object().GetComponentInChildren<ChapterInfoButtons>(true);
    ASSERT_TRUE(strip);
    const CollectableDeck* deck = second->_pDeck();
    // The second chapter serves here because its deck is not yet owned, so it stands as the prize
    // without a change to the save data.
    ASSERT_TRUE(deck && !deck->_pIsOwned());
    strip->SetChapter(second);
    driver->RunSeconds(0.5);
    ASSERT_TRUE(strip->_goDeckCompletionReward->IsActiveSelf());
    // Two renders fill four pictures: each outline shows the same render as the part it belongs
    // to.
    const struct {
        const Picture* picture;
        const std::string& shows;
    } parts[] = {{strip->_imgDeckRewardOutline, deck->_pTinRenderForCurrentLocale()},
                 {strip->_imgDeckReward, deck->_pTinRenderForCurrentLocale()},
                 {strip->_imgDeckRewardLidOutline, deck->_pTinLidRenderForCurrentLocale()},
                 {strip->_imgDeckRewardLid, deck->_pTinLidRenderForCurrentLocale()}};
    for (const auto& part : parts) {
        ASSERT_TRUE(part.picture);
        EXPECT_TRUE(part.picture->Object().IsActiveSelf()) << part.picture->Object().Name();
        EXPECT_EQ(part.picture->PictureName(), part.shows) << part.picture->Object().Name();
    }
    // Were both renders the same, the loop above would pass even with tin and lid swapped.
    EXPECT_NE(deck->_pTinRenderForCurrentLocale(), deck->_pTinLidRenderForCurrentLocale());
}

TEST_F(ChapterInfoTest, ThePortalCirclesTheChaptersSymbolsUnlessAnotherChapterLocksIt) {
    auto* portal = ScreenChapterSelect::_pInstance()->Object().GetComponentInChildren<ChapterSelectScreenPortal>(true);
    ASSERT_TRUE(portal);
    portal->SetChapter(first);
    portal->SetChapter(first);
    const int symbols = static_cast<int>(first->_pChapterPreviewStickersForPopup().size());
    // Without this, a chapter with no preview stickers would pass the count below as 0 equal to 0.
    ASSERT_GT(symbols, 0);
    EXPECT_EQ(portal->OrbitingSymbolCount(), symbols) << "one symbol each, however often the chapter is set";
    EXPECT_TRUE(portal->_pRectTransOrbitingSymbols()->Object().IsActiveSelf());
    EXPECT_FALSE(portal->_lockedOverlay->IsActiveSelf());

    ASSERT_TRUE(second->_pIsLockedByOtherChapter());
    // The same portal goes from an open chapter to a locked one, so it has to undo what the first
    // left showing.
    portal->SetChapter(second);
    EXPECT_FALSE(portal->_pRectTransOrbitingSymbols()->Object().IsActiveSelf()) << "a locked chapter's symbols rest";
    EXPECT_TRUE(portal->_lockedOverlay->IsActiveSelf());
    portal->SetRenderPortraitInFront(true);
    EXPECT_TRUE(portal->_pVisual()->_pIsPortraitInFront());
    portal->SetRenderPortraitInFront(false);
    EXPECT_FALSE(portal->_pVisual()->_pIsPortraitInFront());
}

TEST_F(ChapterInfoTest, TheMedalPopupsCallToActionGoesToTheMedalsAndBackReopensIt) {
    driver->Command("run 0.1");
    // Through player setup to the chapter select, where the strip's medal button opens its popup.
    TypePlayerName(*driver, "Robin");
    driver->RunSeconds(1);
    // Each tap needs the screen the one before it brought up, hence ASSERT for the steps and time
    // run between them.
    ASSERT_TRUE(Tap("SETUP_PLAY"));
    ASSERT_EQ(driver->Command("until ScreenHome 10"), R"({"ok":true})");
    driver->RunSeconds(0.5);
    ASSERT_TRUE(Tap("HOME_STORY"));
    driver->RunSeconds(1.5);
    ASSERT_TRUE(Tap("CHAPTER_INFO_MEDAL"));
    driver->RunSeconds(1);
    ASSERT_TRUE(Shows("ScreenPopupChapterMedal"));
    ASSERT_TRUE(Tap("CHAPTERMEDAL_GO"));
    driver->RunSeconds(3);
    EXPECT_FALSE(Shows("ScreenPopupChapterMedal"));
    EXPECT_TRUE(Shows("ScreenCollections")) << driver->Command("state");
    driver->Command("back");
    driver->RunSeconds(3);
    EXPECT_TRUE(Shows("ScreenChapterSelect"));
    EXPECT_TRUE(Shows("ScreenPopupChapterMedal")) << "coming back opens the popup again";
    ASSERT_TRUE(Tap("CHAPTERMEDAL_CLOSE"));
    driver->RunSeconds(1);
    EXPECT_FALSE(Shows("ScreenPopupChapterMedal"));
    // The title opens the stars.
    ASSERT_TRUE(Tap("CHAPTER_TITLE"));
    driver->RunSeconds(1);
    EXPECT_TRUE(Shows("ScreenPopupChapterStars"));
    // Read last, so that it covers the errors of the whole walk.
    EXPECT_EQ(Json::Parse(driver->Command("state"))->Get("errors")->Count(), 0u);
}

}  // namespace
