// The login bonus and medal popups in a whole game: what a day's amount reads, which day is marked as today, and
// that a medal not yet earned cannot be put on show.
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/login_bonus/screen_popup_daily_login_bonus.h"
#include "features/progress/screen_popup_medal_info.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "support/drawn_contrast.h"
#include "support/player_at_home.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class HomePopups : public GameAtHomeTest {
protected:
    std::set<std::string> Texts() {
        std::set<std::string> texts;
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& text : state->Get("texts")->Elements()) texts.insert(text->String());
        return texts;
    }
    std::set<std::string> Buttons() {
        std::set<std::string> ids;
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements()) ids.insert(button->Get("id")->String());
        return ids;
    }
    // The days whose today's ring shows.
    std::set<int> Marked() {
        std::set<int> days;
        SceneObject& popup = ScreenPopupDailyLoginBonus::_pInstance()->Object();
        for (RectTransform* rect : popup.GetComponentsInChildren<RectTransform>(true)) {
            const SceneObject& ring = rect->Object();
            if (ring.Name() != "Today" || !ring.IsActiveInHierarchy()) continue;
            const std::string panel = ring.Parent()->Name();
            days.insert(std::stoi(panel.substr(3)));  // "Day3"
        }
        return days;
    }
    void OpenBonus() {
        ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupDailyLoginBonus::_pInstance());
        ASSERT_EQ(driver->Command("until ScreenPopupDailyLoginBonus 10"), R"({"ok":true})");
        driver->RunSeconds(0.5);
    }
};

TEST_F(HomePopups, ADayOfCoinsAndAnItemReadsAsBothAndTodayIsMarkedBeforeAndAfterCollecting) {
    ASSERT_NO_FATAL_FAILURE(OpenBonus());
    const std::set<std::string> texts = Texts();
    // Day 7 gives 500 coins and one item: never the sum of the two.
    EXPECT_TRUE(texts.contains("500 +1"));
    EXPECT_FALSE(texts.contains("+501"));
    EXPECT_TRUE(texts.contains("100")) << "a day of coins alone reads as its coins";
    EXPECT_TRUE(texts.contains("+1")) << "a day of one power-up or key alone reads as its count";
    EXPECT_EQ(Marked(), std::set<int>{1});

    ASSERT_EQ(driver->Command("tap DAILYBONUS_COLLECT"), R"({"ok":true})");
    // The prize is revealed in a box to open and taken.
    for (int step = 0; step < 20 && !Buttons().contains("REWARDS_COLLECT"); ++step) {
        driver->Command("tap REWARDS_BOX");
        driver->RunSeconds(1);
    }
    ASSERT_EQ(driver->Command("tap REWARDS_COLLECT"), R"({"ok":true})");
    driver->RunSeconds(1);
    // Collected, day 1 is still today's until midnight, when day 2 is due and takes the ring.
    ASSERT_NO_FATAL_FAILURE(OpenBonus());
    EXPECT_EQ(Marked(), std::set<int>{1});
    driver->Command("clock 2027-03-02T12:00:00Z");
    driver->RunSeconds(0.5);
    EXPECT_EQ(Marked(), std::set<int>{2});
}

TEST_F(HomePopups, TheWaitForTheNextBonusReadsClearlyOnWhatItStandsOn) {
    // Today's bonus is collected: the popup tells how long until the next one, the time in white.
    ControllerPlayerProfile::DailyBonusCollected();
    ASSERT_NO_FATAL_FAILURE(OpenBonus());
    driver->RunSeconds(1);
    const std::string next = ProjectLocalisationFacade::GetLocalisedText("DailyBonus.Next");
    const Label* wait = nullptr;
    for (Label* label : ScreenPopupDailyLoginBonus::_pInstance()->Object().GetComponentsInChildren<Label>())
        if (label->Object().IsActiveInHierarchy() && label->Text().starts_with(next)) wait = label;
    ASSERT_TRUE(wait) << "no wait shows";
    // The time stands on the words' second line.
    const double contrast = DrawnContrast(*driver, *wait, true);
    EXPECT_GE(contrast, 4.5) << "the time until the next bonus is hard to read on what it stands on";
}

TEST_F(HomePopups, AMedalNotYetEarnedOffersNoWayToPutItOnShow) {
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(collections);
    const Medal* locked = nullptr;
    for (const Medal& medal : collections->_pMedals()->_pItems())
        if (!CollectionItemSaveData_Extensions::IsOwned(medal)) locked = locked ? locked : &medal;
    ASSERT_TRUE(locked);
    const Medal* before = ControllerPlayerProfile::_pPlayerShowcaseMedal();
    ScreenPopupMedalInfo::Show(*locked);
    ASSERT_EQ(driver->Command("until ScreenPopupMedalInfo 10"), R"({"ok":true})");
    driver->RunSeconds(0.5);
    EXPECT_FALSE(Texts().contains("Show it off"));
    EXPECT_FALSE(Buttons().contains("MEDALINFO_EQUIP"));
    ScreenPopupMedalInfo::_pInstance()->OnBtnEquip();
    EXPECT_EQ(ControllerPlayerProfile::_pPlayerShowcaseMedal(), before);
}

}  // namespace
