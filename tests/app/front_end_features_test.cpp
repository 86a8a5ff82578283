// The front end's screens reaching the feature popups above them, in a whole game.
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "content/profile/controller_player_profile.h"
#include "features/events_screen/screen_event_season_home.h"
#include "features/events_screen/screen_events.h"
#include "features/gift_box/screen_popup_gift_box.h"
#include "features/progress/screen_popup_feature_unlocked.h"
#include "features/shop/screen_popup_out_of_coins.h"
#include "flow/chapter_popups/screen_popup_golden_map_marker.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "flow/settings_popups/screen_popup_settings.h"
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "services/localisation/project_localisation_facade.h"
#include "social/mail/screen_popup_mail.h"
#include "support/drawn_contrast.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

#include <functional>

#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace {

class FrontEndFeatures : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }

    // A few frames after a full-window celebration shows, it still springs up from the middle: its veil already covers
    // the window, and none of the buttons beneath it, at the window's edges either, can be pressed.
    void ExpectTheVeilCoversTheWindowAsItComes(ScreenBase<>& popup) {
        ScreenFacade::Instance()->ShowPopupOverlay(&popup);
        Run(3.0 / 60);
        UiSystem::Current().Layout();
        std::function<const SceneObject*(const SceneObject&)> veilIn = [&](const SceneObject& object) {
            for (size_t i = 0; i < object.ChildCount(); ++i) {
                const SceneObject& child = object.Child(i);
                if (child.Name() == "Veil") return &child;
                if (const SceneObject* found = veilIn(child)) return found;
            }
            return static_cast<const SceneObject*>(nullptr);
        };
        const SceneObject* veil = veilIn(popup.Object());
        ASSERT_TRUE(veil && veil->IsActiveInHierarchy());
        const Rect covered = veil->GetComponent<RectTransform>()->WorldBounds();
        const Rect window = UiSystem::Current().Frame().visible;
        EXPECT_TRUE(covered.x <= window.x + 0.5f && covered.y <= window.y + 0.5f &&
                    covered.x + covered.width >= window.x + window.width - 0.5f &&
                    covered.y + covered.height >= window.y + window.height - 0.5f)
            << "the veil stands short of the window's edges";
        EXPECT_EQ(State()->Get("buttons")->Count(), 0u) << driver->Command("state");
    }
};

TEST_F(FrontEndFeatures, TheStripsCoinPlusOpensTheOutOfCoinsPopupWithItsTitleAndShortfallHidden) {
    const std::string title = ProjectLocalisationFacade::GetLocalisedText("ScreenPopupOutOfCoins.Title");
    const std::string shortfall = ProjectLocalisationFacade::GetLocalisedText("ScreenPopupOutOfCoins.Message");
    // The panel holds the way to the shop with room below it, however tall the words above made it.
    auto shopInsidePanel = [] {
        ScreenPopupOutOfCoins* popup = ScreenPopupOutOfCoins::_pInstance();
        ProjectButton* shop = ProjectButton::GetButtonById("OUTOFCOINS_SHOP");
        if (!popup || !shop) return false;
        const Rect panel = popup->_pRectPopup()->WorldBounds();
        const Rect button = shop->GetComponent<RectTransform>()->WorldBounds();
        const float below = button.y - panel.y;
        return button.x >= panel.x && button.x + button.width <= panel.x + panel.width && below >= 60 && below <= 260 &&
               button.y + button.height <= panel.y + panel.height;
    };
    ASSERT_TRUE(Tap("INFO_ADD_COINS"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    Run(1);
    EXPECT_FALSE(ShowsText(title));
    // Nothing was priced: the player, who may hold plenty, is not told that something costs more than they have.
    EXPECT_FALSE(ShowsText(shortfall));
    EXPECT_TRUE(shopInsidePanel());
    // Opened any other way, the popup has its title and says why it came.
    ScreenPopupOutOfCoins::_pInstance()->ClosePopup();
    ASSERT_TRUE(RunUntil([&] { return !ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    ScreenPopupOutOfCoins::Show();
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    Run(1);
    EXPECT_TRUE(ShowsText(title));
    EXPECT_TRUE(ShowsText(shortfall));
    EXPECT_TRUE(shopInsidePanel());
}

TEST_F(FrontEndFeatures, APopupTakesEveryPressFromItsFirstFrameAndAClosedOneLeavesTheScreenPressable) {
    // Where each of home's buttons stands, found through the real hit test before anything covers it.
    std::map<std::string, std::pair<int, int>> at;
    const JsonPtr buttons = State()->Get("buttons");
    for (size_t i = 0; i < buttons->Count(); ++i) {
        const JsonPtr button = buttons->At(i);
        at[button->Get("id")->String()] = {static_cast<int>(button->Get("x")->Int()),
                                           static_cast<int>(button->Get("y")->Int())};
    }
    // A press and its release, one frame each, at a button's place whatever now stands over it.
    auto press = [&](const std::string& id) {
        ASSERT_TRUE(at.count(id)) << id << " is not on home";
        driver->Command("down " + std::to_string(at[id].first) + " " + std::to_string(at[id].second));
        driver->Command("up");
    };
    struct Case {
        std::function<ScreenBaseProject<>*()> popup;
        const char* name;
        const char* beneath;  // a button of home's under the popup's veil
        const char* opens;    // what that button opens
    };
    const Case cases[] = {
        {[] { return ScreenPopupSettings::_pInstance(); }, "ScreenPopupSettings", "HOME_STORY", "ScreenChapterSelect"},
        {[] { return ScreenPopupOutOfCoins::_pInstance(); }, "ScreenPopupOutOfCoins", "NAVIGATION_SHOP", "ScreenShop"},
        {[] { return ScreenPopupMail::_pInstance(); }, "ScreenPopupMail", "HOME_STORY", "ScreenChapterSelect"},
        {[] { return ScreenPopupGiftBox::_pInstance(); }, "ScreenPopupGiftBox", "NAVIGATION_SHOP", "ScreenShop"},
        {[] { return ScreenPopupPlayWithFriends::_pInstance(); }, "ScreenPopupPlayWithFriends", "HOME_STORY",
         "ScreenChapterSelect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenBaseProject<>* popup = c.popup();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(ShowsScreen("ScreenHome") && !ShowsScreen(c.opens)) << driver->Command("state");
        // Shown after the frame's updates (by a delayed call, as many buttons' actions are), the popup is laid out at
        // its first pose, still clear; the next press, a double tap's second, lands on it, not on what lies beneath.
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        UiSystem::Current().Layout();
        auto hitAt = [&](const std::string& id) {
            const Vector2 world = UiSystem::Current().Frame().ToCanvas(
                {static_cast<float>(at[id].first), static_cast<float>(at[id].second)});
            const Graphic* top = UiSystem::Current().TopGraphic(world);
            return top ? &top->Object() : nullptr;
        };
        for (const char* beneath : {"HOME_STORY", "HOME_DUEL", "NAVIGATION_EVENTS", "NAVIGATION_SHOP"}) {
            const SceneObject* hit = hitAt(beneath);
            EXPECT_TRUE(hit && hit->IsChildOf(popup->Object()))
                << "a press at " << beneath << " reaches " << (hit ? hit->Path() : std::string("nothing"));
        }
        press(c.beneath);
        Run(1.5);
        EXPECT_TRUE(popup->_pIsShowing()) << driver->Command("state");
        EXPECT_FALSE(ShowsScreen(c.opens)) << "a press on the opening popup reached " << c.beneath << " beneath it";
        // Closed, the popup takes nothing: the same press reaches the button.
        popup->ClosePopup();
        ASSERT_TRUE(RunUntil([&] { return !popup->_pIsShowing(); }, 3)) << driver->Command("state");
        const SceneObject* hit = hitAt(c.beneath);
        EXPECT_TRUE(hit && !hit->IsChildOf(popup->Object())) << "the closed popup still takes presses";
        press(c.beneath);
        EXPECT_TRUE(RunUntil([&] { return ShowsScreen(c.opens); }, 3)) << driver->Command("state");
        // Back home for the next popup.
        ASSERT_TRUE(RunUntil([&] { return Tap("NAVIGATION_HOME"); }, 3)) << driver->Command("state");
        ASSERT_EQ(driver->Command("until ScreenHome 5"), R"({"ok":true})") << driver->Command("state");
        Run(0.5);
    }
}

TEST_F(FrontEndFeatures, TheFirstTryCelebrationsVeilTakesEveryPressAsItComes) {
    auto* popup = ScreenPopupGoldenMapMarker::_pInstance();
    ASSERT_TRUE(popup);
    ASSERT_NO_FATAL_FAILURE(ExpectTheVeilCoversTheWindowAsItComes(*popup));
    ASSERT_TRUE(RunUntil([&] { return !popup->_pIsShowing(); }, 4));
}

TEST_F(FrontEndFeatures, TheWaitForTheNextCoinVideoReadsClearlyOnWhatItStandsOn) {
    // Today's videos for coins are all watched: the popup tells how long until the next one, the time in white.
    ControllerPlayerProfile::CheckResetCoinAdDate();
    ControllerPlayerProfile::_pCoinAdWatches(GameData::_pMaxDailyAdCoins());
    ASSERT_TRUE(Tap("INFO_ADD_COINS"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
    Run(1);
    const std::string next = ProjectLocalisationFacade::GetLocalisedText("ScreenPopupTickets.NextAd");
    const Label* wait = nullptr;
    for (Label* label : ScreenPopupOutOfCoins::_pInstance()->Object().GetComponentsInChildren<Label>())
        if (label->Object().IsActiveInHierarchy() && label->Text().starts_with(next)) wait = label;
    ASSERT_TRUE(wait) << "no wait shows " << driver->Command("state");
    // The time stands on the words' second line.
    EXPECT_GE(DrawnContrast(*driver, *wait, true), 4.5) << "the time until the next video is hard to read";
    EXPECT_FALSE(ShowsScreen("ScreenPopupHouseAd"));
}

TEST_F(FrontEndFeatures, AnUnlockedFeaturesVeilTakesEveryPressAsItComesAndItsPictureAndLineComeAndGo) {
    auto* popup = ScreenPopupFeatureUnlocked::_pInstance();
    ASSERT_TRUE(popup);
    popup->Configure(eFeature::DAILY_SPIN);
    ASSERT_NO_FATAL_FAILURE(ExpectTheVeilCoversTheWindowAsItComes(*popup));

    // The picture springs up and its line fades in; then the picture shrinks away towards its button as the line
    // fades out, before the popup closes itself.
    const SceneObject* feature = popup->Object().Find("Content/Stage/Feature");
    const SceneObject* line = popup->Object().Find("Content/Description");
    ASSERT_TRUE(feature && line && line->GetComponent<CanvasGroup>());
    EXPECT_LT(feature->LocalScale().x, 0.1f) << "the picture is there before it springs up";
    EXPECT_LT(line->GetComponent<CanvasGroup>()->Alpha(), 0.1f) << "the line is there before it fades in";
    Run(1.2);
    EXPECT_NEAR(feature->LocalScale().x, 1, 0.05f);
    EXPECT_GT(line->GetComponent<CanvasGroup>()->Alpha(), 0.95f);
    Run(1.35);
    EXPECT_LT(feature->LocalScale().x, 0.4f) << "the picture keeps its size on its way to its button";
    EXPECT_LT(line->GetComponent<CanvasGroup>()->Alpha(), 0.9f) << "the line does not fade out";
    ASSERT_TRUE(RunUntil([&] { return !popup->_pIsShowing(); }, 2));
}

TEST_F(FrontEndFeatures, TheCoinCountersPlusWorksAgainAfterALessonThatCameWhileCoinsFlewToIt) {
    ScreenLayerPlayerInfoStrip* strip = ScreenLayerPlayerInfoStrip::_pInstance();
    ProjectButton* plus = ProjectButton::GetButtonById("INFO_ADD_COINS");
    ASSERT_TRUE(strip && plus && plus->Interactable());
    // Coins paid from a popup fly over it into the counter; as it closes, a lesson (the coins' own, which their
    // sum may start) holds every button while they still fly.
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupGiftBox::_pInstance());
    Run(1);
    strip->CoinExplosion(300, 5, {0, 0}, {}, nullptr);
    Run(0.1);
    // The plus, lifted with the counter over the popup, takes no press while they fly.
    Tap("INFO_ADD_COINS");
    Run(0.5);
    EXPECT_FALSE(ShowsScreen("ScreenPopupOutOfCoins"));
    ScreenPopupGiftBox::_pInstance()->ClosePopup();
    ProjectButton::DisableAllButtonsExcept("FTUE_CLOSE");
    Run(3);
    EXPECT_FALSE(plus->Interactable()) << "the plus takes presses while the lesson holds every button";
    ProjectButton::EnableAllButtons();
    Run(0.5);
    // The lesson over, the plus opens the out-of-coins popup again.
    EXPECT_TRUE(plus->Interactable());
    ASSERT_TRUE(Tap("INFO_ADD_COINS")) << driver->Command("state");
    EXPECT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupOutOfCoins"); }, 3));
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

TEST_F(FrontEndFeatures, ACollectedSeasonCollectableFliesToTheSeasonsButtonOfTheScreenShowing) {
    struct Case {
        const char* screen;
        std::function<ProjectButton*()> target;
    };
    const Case cases[] = {
        {"ScreenEventSeasonHome", [] { return ScreenEventSeasonHome::_pInstance()->_pBtnCollectablesCount(); }},
        {"ScreenEvents", [] { return ScreenEvents::_pBtnActiveEventSeason(); }},
        {"ScreenMap_SideButtons", [] { return ScreenMap::_pInstance()->_pEventSeasonButton(); }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(driver->Command(std::string("show ") + c.screen), R"({"ok":true})") << c.screen;
        ProjectButton* target = c.target();
        ASSERT_TRUE(target && target->Object().IsActiveInHierarchy()) << c.screen;
        const Vector2 counter = target->Object().GetComponent<RectTransform>()->WorldBounds().Center();
        // Where the flight is as it lands, read when it calls back.
        Ref<SceneObject> flight;
        std::optional<Vector3> landedAt;
        flight = Ref<SceneObject>(UIData::DoCollectableCollectedEffect("noto/wrapped-gift", {0, -600}, [&] {
            if (SceneObject* live = flight.Get()) landedAt = live->Position();
        }));
        ASSERT_TRUE(flight) << c.screen;
        ASSERT_TRUE(RunUntil([&] { return landedAt.has_value(); }, 5)) << c.screen;
        EXPECT_LT(std::hypot(landedAt->x - counter.x, landedAt->y - counter.y), 200) << c.screen;
    }
    EXPECT_EQ(Errors(), 0u) << "every screen had a counter to fly to";
}

}  // namespace
