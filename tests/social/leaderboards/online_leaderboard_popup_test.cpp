// The board popup over the game's own backend: the rows of a board the player is on, the player's place pinned
// and highlighted, the view of a board the player is not on, and claiming an ended board's prize.
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/json.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "social/shared/profile_pic.h"
#include "social/sign_in/us_authentication_controller.h"
#include "support/temp_folder.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace {

class LeaderboardPopup : public WholeGameTest {
protected:
    LeaderboardPopup() : WholeGameTest(9) {}
    void Upload(int score) {
        ControllerLeaderboards::UploadScore(UsAuthenticationController::_pPlayerID(), board, score, "");
        for (int i = 0; i < 120 && !ControllerPlayerProfile::LeaderboardIDExists(board); ++i)
            driver.Command("run 0.05");
        driver.Command("run 0.2");
    }
    void Open(bool seasonEvent = false) {
        ScreenPopupOnlineLeaderboard* popup = ScreenPopupOnlineLeaderboard::_pInstance();
        ASSERT_TRUE(popup);
        popup->Configure(board, !seasonEvent, seasonEvent, false);
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        driver.Command("run 2.5");
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        JsonPtr state = Json::Parse(driver.Command("state"));
        for (const JsonPtr& text : state->Get("texts")->Elements()) texts.push_back(text->String());
        return texts;
    }
    bool Shows(const std::string& text) {
        auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("QUIBBO_SHOTS"))
            driver.Command(std::string("shot ") + dir + "/" + name + ".png");
    }

    const std::string board = "DUEL_CLASSIC_DAILY";
};

}  // namespace

TEST_F(LeaderboardPopup, ARunningBoardShowsItsRowsAndThePlayersPlacePinned) {
    ControllerPlayerProfile::_pPlayerName("BOB");
    ControllerLeaderboards::SaveUser(UsAuthenticationController::_pPlayerID(), "BOB", "AV_FOX", "FR_CORAL", "");
    Upload(2400);
    Open();
    Shot("ScreenPopupOnlineLeaderboard");
    EXPECT_TRUE(Shows("Daily Classic"));
    EXPECT_TRUE(Shows("Top players today"));
    EXPECT_TRUE(Shows("2400"));
    // The player's row among the rows, and again pinned below them.
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "BOB"), 2);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("Ends in"); }));
    // Each row's portrait wears its player's frame, as the board has it; the pinned row wears the player's own
    // equipped one; the computer players have none.
    int listed = 0, pinned = 0, plain = 0;
    for (auto* row : ScreenPopupOnlineLeaderboard::_pInstance()
                         ->Object()
                         .GetComponentsInChildren<LeaderboardEntryDisplayOnline>()) {
        ASSERT_TRUE(row->_profilePic && row->_profilePic->_imgFrame);
        const ProfilePic& pic = *row->_profilePic;
        const bool frameShows = pic._imgFrame->Object().IsActiveSelf();
        if (row->_txtName->Text() != "BOB") {
            EXPECT_FALSE(frameShows) << row->_txtName->Text();
            ++plain;
        } else if (pic._pAvatarID() == "AV_FOX" && pic._pFrameID() == "FR_CORAL") {
            EXPECT_TRUE(frameShows);
            ++listed;
        } else if (pic._pAvatarID() == ControllerPlayerProfile::_pPlayerAvatarID() &&
                   pic._pFrameID() == ControllerPlayerProfile::_pPlayerFrameID()) {
            EXPECT_TRUE(frameShows);
            ++pinned;
        }
    }
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(pinned, 1);
    EXPECT_GT(plain, 0);
}

TEST_F(LeaderboardPopup, ABoardThePlayerIsNotOnTellsHowManyGamesQualify) {
    ControllerPlayerProfile::LeaderboardThresholdSet(board, 1);
    Open();
    Shot("ScreenPopupOnlineLeaderboard-unranked");
    EXPECT_TRUE(Shows("Not ranked yet"));
    EXPECT_TRUE(Shows("Play 2 more games to join the leaderboard!"));
    // The pinned row holds the player's name, with no dashes for the rank and score they do not have.
    EXPECT_TRUE(Shows(ControllerPlayerProfile::_pPlayerName()));
    EXPECT_FALSE(Shows("--"));
}

TEST_F(LeaderboardPopup, ClaimingAnEndedBoardPaysThePrizeAndForgetsTheBoard) {
    Upload(5000);
    ASSERT_TRUE(ControllerPlayerProfile::LeaderboardIDExists(board));
    const int coins = ControllerPlayerProfile::_pCoins();
    // The board has ended: a day later.
    driver.Command("clock 2027-03-02T12:00:00Z");
    Open();
    Shot("ScreenPopupOnlineLeaderboard-ended");
    EXPECT_TRUE(Shows("Claim rewards"));
    driver.Command("run 1.5");
    EXPECT_EQ(Json::Parse(driver.Command("tap LEADERBOARD_MAIN"))->Get("ok")->Bool(), true);
    driver.Command("run 3");
    EXPECT_FALSE(ControllerPlayerProfile::LeaderboardIDExists(board));
    // First place of the six: the top coin prize of the board's table.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins + 500);
}

TEST_F(LeaderboardPopup, AnEndedSeasonBoardWhichHasNoClaimButtonStillCloses) {
    Upload(5000);
    driver.Command("clock 2027-03-02T12:00:00Z");
    Open(/*seasonEvent=*/true);
    ASSERT_TRUE(ScreenPopupOnlineLeaderboard::_pInstance()->_pEnded());
    EXPECT_FALSE(Json::Parse(driver.Command("tap LEADERBOARD_MAIN"))->Get("ok")->Bool());
    EXPECT_TRUE(Json::Parse(driver.Command("tap LEADERBOARD_CLOSE"))->Get("ok")->Bool());
    driver.Command("run 2");
    EXPECT_FALSE(ScreenPopupOnlineLeaderboard::_pInstance()->_pIsShowing());
    // Closing claims nothing: the season pays its board's prizes itself.
    EXPECT_TRUE(ControllerPlayerProfile::LeaderboardIDExists(board));
}

// The board's strip under the title reads what the board is for beside its crown, with the time left once the player
// is on it, where it stood empty: each board's subtitle fits the strip at a size that can be read.
TEST_F(LeaderboardPopup, TheHeaderReadsEachBoardsSubtitleBesideItsCrown) {
    const auto header = [] {
        const SceneObject* popup = &ScreenPopupOnlineLeaderboard::_pInstance()->Object();
        std::vector<const SceneObject*> open{popup};
        while (!open.empty()) {
            const SceneObject* at = open.back();
            open.pop_back();
            if (at->Name() == "Header") return at;
            for (size_t i = 0; i < at->ChildCount(); ++i) open.push_back(&at->Child(i));
        }
        return static_cast<const SceneObject*>(nullptr);
    };
    // The strip's words that show, each laid out in its own box.
    const auto words = [&](const std::string& id) {
        std::vector<std::string> shown;
        const SceneObject* strip = header();
        EXPECT_TRUE(strip) << "the popup has no header";
        if (!strip) return shown;
        for (Label* label : strip->GetComponentsInChildren<Label>()) {
            if (!label->Object().IsActiveInHierarchy() || label->Text().empty()) continue;
            const Vector2 box = label->Object().GetComponent<RectTransform>()->SizeDelta();
            const TextLayout layout = UiSystem::Current().FontSet().Layout(label->Text(), label->Style(), box);
            EXPECT_GE(layout.fontSize, theme::kSmallestText) << id << ": \"" << label->Text() << "\"";
            EXPECT_FALSE(layout.overflows) << id << ": \"" << label->Text() << "\" runs out of its box";
            shown.push_back(label->Text());
        }
        return shown;
    };
    // The day's board, before the player is on it and once they are: its subtitle, and then the time left too.
    Open();
    const std::vector<std::string> before = words(board);
    ASSERT_EQ(before.size(), 2u) << "the subtitle and its coloured copy";
    Upload(2400);
    Open();
    const std::vector<std::string> after = words(board);
    EXPECT_EQ(after.size(), 3u) << "the subtitle, its copy and the time left";
    EXPECT_TRUE(std::find(after.begin(), after.end(), before.front()) != after.end());
    // Every other board's too, the seasons' among them.
    const LeaderboardData* data = GameData::_pLeaderboardData();
    ASSERT_TRUE(data && !data->_pLeaderboards().empty());
    for (const Leaderboard& record : data->_pLeaderboards()) {
        ScreenPopupOnlineLeaderboard::_pInstance()->Configure(record._pId(), false, false, false);
        EXPECT_FALSE(words(record._pId()).empty()) << record._pId() << "'s strip says nothing";
    }
}
