// The front end's screens reaching the feature popups above them, in a whole game.
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "features/shop/screen_popup_out_of_coins.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "services/localisation/project_localisation_facade.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/buttons/project_button.h"

#include <map>
#include <utility>

namespace {

class FrontEndFeatures : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }
};

TEST_F(FrontEndFeatures, TheStripsCoinPlusOpensTheOutOfCoinsPopupWithItsTitleHidden) {
    const std::string title = ProjectLocalisationFacade::GetLocalisedText("ScreenPopupOutOfCoins.Title");
    ASSERT_TRUE(Tap("INFO_ADD_COINS"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    EXPECT_FALSE(ShowsText(title));
    // Opened any other way, the popup has its title.
    ScreenPopupOutOfCoins::_pInstance()->ClosePopup();
    ASSERT_TRUE(RunUntil([&] { return !ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    ScreenPopupOutOfCoins::Show();
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    EXPECT_TRUE(ShowsText(title));
}

TEST_F(FrontEndFeatures, ALevelsPopupPutsThatLevelsCostOnTheResultsTryAgainButton) {
    // Two levels of different costs, so that the button cannot hold the right one by chance.
    std::map<int, std::pair<const Level*, const Chapter*>> byCost;
    for (const Chapter& chapter : *GameData::_pChapters())
        for (const Level& level : chapter._pLevels())
            if (level.GetCoinCost(0) > 0) byCost.emplace(level.GetCoinCost(0), std::pair{&level, &chapter});
    ASSERT_GE(byCost.size(), 2u);
    ProjectButton* tryAgain = ProjectButton::GetButtonById("RESULTS_REPLAY");
    ASSERT_TRUE(tryAgain && tryAgain->_coinsOnButton);
    for (const auto& [cost, where] : byCost) {
        ScreenPopupLevelInfo::_pInstance()->Configure(where.first, where.second);
        EXPECT_EQ(tryAgain->_coinsOnButton->_pCoinCost(), cost) << "a level of " << cost << " coins";
    }
}

}  // namespace
