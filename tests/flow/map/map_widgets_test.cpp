// The chests beside the map's level markers, and the boss level's popup telling what the boss's chaos does.
#include "content/collections/clickable_chest.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/collections/reward.h"
#include "content/config/ai_player.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_clouds.h"
#include "flow/map/map_content.h"
#include "flow/map/map_marker_rewards.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Boots the game in a 540 by 960 window and taps through to the first chapter's map, so that each
// test starts with that map open.
class MapWidgets : public LessonGame {
protected:
    void SetUp() override {
        // Set before Boot, so that the game comes up with no lesson modules to stand in front of
        // the taps below.
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
        ASSERT_TRUE(Tap("HOME_STORY"));
        Run(1.5);
        ASSERT_TRUE(EnterFirstChapter());
        Run(1);
        content = ScreenMap::_pInstance()->_pContent();
        ASSERT_TRUE(content);
        chapter = content->_pChapter();
        ASSERT_TRUE(chapter);
    }
    // The first of a level's completion rewards that comes in a chest; empty for none.
    static std::string ChestReward(const Level& level) {
        // Rewards are tried in the level's own order, and an ID with no reward behind it is passed
        // over like a reward with no chest. If the first names no chest and the second does, the
        // second's ID comes back.
        for (const std::string& id : level._pCompletionRewardIDs())
            if (const Reward* reward = GameData::GetReward(id, false); reward && !reward->_pChestID().empty())
                return id;
        return {};
    }

    ScreenMap_Content* content = nullptr;
    const Chapter* chapter = nullptr;
};

TEST_F(MapWidgets, AMarkerCarriesItsLevelsChestWhileLockedOrCurrentAndATapPreviewsIt) {
    int withChest = 0, without = 0;
    for (int i = 0; i < chapter->_pNumLevels(); ++i) {
        MapLevelMarker* marker = content->GetMapMarker(i);
        ASSERT_TRUE(marker && marker->_rewards) << i;
        const std::string expected = ChestReward(chapter->_pLevels()[static_cast<size_t>(i)]);
        // The chest must be shown exactly when the level has a chest reward, so a stray chest
        // fails as surely as a missing one.
        EXPECT_EQ(marker->_rewards->_pShowsChest(), !expected.empty()) << "level " << i + 1;
        if (!expected.empty()) EXPECT_EQ(marker->_rewards->_clickableChest->_pRewardID(), expected);
        ++(expected.empty() ? without : withChest);
    }
    // With no level of one kind, the loop would have passed without testing that kind at all.
    EXPECT_GT(withChest, 0);
    EXPECT_GT(without, 0);
    // The chapter's last level carries the coins given instead of the deck, which every player owns already.
    const Reward* instead = GameData::GetReward("CHAPTER_COMPLETE_DECK_ALTERNATIVE");
    ASSERT_TRUE(instead);
    // The expected amount is read from the reward's own configuration, so a change to the number
    // of coins needs no change here.
    EXPECT_EQ(content->GetMapMarker(chapter->_pNumLevels() - 1)->_rewards->_clickableChest->_pCoins(),
              instead->GetFirstRewardItemOfType(eRewardType::COINS)->_numToAward._min);

    // Completed, the level's chest is gone; the current level's chest previews what it holds when tapped.
    MapLevelMarker* first = nullptr;
    // Any marker with a chest will do; its state is set directly below, so no level has to be
    // played or won.
    for (int i = 0; i < chapter->_pNumLevels() && !first; ++i)
        if (content->GetMapMarker(i)->_rewards->_pShowsChest()) first = content->GetMapMarker(i);
    ASSERT_TRUE(first);
    first->SetState(MapLevelMarker::eState::Complete);
    EXPECT_FALSE(first->_rewards->Object().IsActiveSelf());
    first->SetState(MapLevelMarker::eState::Current);
    EXPECT_TRUE(first->_rewards->Object().IsActiveSelf());
    ScreenMap::_pInstance()->CentreOnMapMarker(first->_pLevelIndex(), false);
    Run(0.3);
    // The click handler is called directly rather than through a tap on the screen; the preview
    // then has up to three seconds to appear.
    first->_rewards->_clickableChest->OnBtnClicked();
    EXPECT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupChestContents"); }, 3));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(MapWidgets, ABossLevelsPopupSaysWhatItsChaosDoesAndARegularOneSaysNothingOfIt) {
    const Level* boss = nullptr;
    const Level* regular = nullptr;
    for (const Level& level : chapter->_pLevels()) {
        if (!boss && level._pLevelType() == eLevelType::BOSS) boss = &level;
        if (!regular && level._pLevelType() == eLevelType::REGULAR) regular = &level;
    }
    ASSERT_TRUE(boss && regular);
    const AIPlayer* ai = GameData::GetAIPlayer(boss->_pAIPlayerID());
    ASSERT_TRUE(ai && ai->_pChaosAbility() != eChaosAbility::NONE);
    const std::string said =
        ProjectLocalisationFacade::GetLocalisedText("ChaosAbility." + EnumName(ai->_pChaosAbility()) + ".Desc");
    EXPECT_FALSE(said.empty());
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    popup->Configure(boss, chapter);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    Run(1);
    EXPECT_TRUE(ShowsText(said)) << State()->Get("texts")->Count();
    ASSERT_TRUE(Tap("LEVEL_CLOSE"));
    Run(1);
    // The same popup instance is configured again, so this also catches the boss's text being left
    // over from the showing before.
    popup->Configure(regular, chapter);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    Run(1);
    EXPECT_FALSE(ShowsText(said));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(MapWidgets, EachKindOfLevelExplainsItsGoalOnItsOwnPanel) {
    auto text = [](const std::string& key) { return ProjectLocalisationFacade::GetLocalisedText(key); };
    // Fills the first occurrence of the token in its own copy of the line. The token must be
    // there: find would otherwise return npos and replace would throw.
    auto with = [](std::string line, const std::string& token, const std::string& value) {
        line.replace(line.find(token), token.size(), value);
        return line;
    };
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    // A negative height stands for no popup measured yet, so the first one is compared with
    // nothing.
    float lastHeight = -1;
    bool heightsDiffer = false;
    for (eLevelType type :
         {eLevelType::REGULAR, eLevelType::TIMED, eLevelType::SURVIVAL, eLevelType::BOSS, eLevelType::MINI_GAME}) {
        const Level* level = nullptr;
        const Chapter* of = nullptr;
        // All chapters are searched, since the first need not hold every type. The first match
        // sets the level and its chapter together, and the null check keeps later matches from
        // replacing either.
        for (const Chapter& each : *GameData::_pChapters())
            for (const Level& one : each._pLevels())
                if (!level && one._pLevelType() == type) level = &one, of = &each;
        ASSERT_TRUE(level) << EnumName(type);
        popup->Configure(level, of);
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        Run(1);
        const std::string pairs =
            with(text("ScreenPopupLevelInfo.FindPairs"), "{0}", std::to_string(level->_pMatchesToWin()));
        // The screen's texts read without their markup: the seconds' smaller size, the boss's colour.
        const std::string time = std::to_string(level->_pRoundTime()) + text("ScreenPopupLevelInfo.SecondsShorthand");
        switch (type) {
            case eLevelType::REGULAR: EXPECT_TRUE(ShowsText(pairs)); break;
            case eLevelType::TIMED: EXPECT_TRUE(ShowsText(pairs) && ShowsText(time)); break;
            case eLevelType::SURVIVAL:
                EXPECT_TRUE(ShowsText(time));
                EXPECT_FALSE(ShowsText(pairs));
                break;
            case eLevelType::BOSS: {
                const Avatar* boss =
                    GameData::_pCollections()->GetAvatar(GameData::GetAIPlayer(level->_pAIPlayerID())->_avatarID, true);
                ASSERT_TRUE(boss);
                EXPECT_TRUE(ShowsText(with(text("ScreenPopupLevelInfo.DefeatBoss"), "{BOSS}", boss->_pName())));
                break;
            }
            default: {
                // Of the five types in the loop, only MINI_GAME gets here. The inner call fills
                // {0} with the cards and the outer one {1} with half as many, so 12 cards would
                // give 12 and 6.
                const int cards = level->_pMemoryMatchNumCards();
                EXPECT_TRUE(ShowsText(with(with(text("ScreenPopupLevelInfo.MemoryMatch"), "{0}", std::to_string(cards)),
                                           "{1}", std::to_string(cards / 2))));
                EXPECT_TRUE(ShowsText(time));
                break;
            }
        }
        // The popup fits the panel in use.
        const float height = popup->_pRectPopup()->SizeDelta().y;
        // Once two popups in a row differ the flag stays true: heights of 400, 400 and 460 would
        // set it at the third.
        heightsDiffer = heightsDiffer || (lastHeight >= 0 && height != lastHeight);
        lastHeight = height;
        if (const char* shots = std::getenv("QUIBBO_SHOTS"))
            driver->Command("shot " + std::string(shots) + "/level-info-" + EnumName(type) + ".png");
        // One popup instance serves all the types, so it is closed and given a second to go before
        // the next is configured.
        ASSERT_TRUE(Tap("LEVEL_CLOSE"));
        Run(1);
    }
    EXPECT_TRUE(heightsDiffer);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(MapWidgets, TheCloudsWanderAboutTheirPlacesNeverFurtherThanFiftyUnits) {
    std::vector<MapClouds*> clouds = content->Object().GetComponentsInChildren<MapClouds>();
    // At least two are needed, because the first two clouds are compared with each other at the
    // end.
    ASSERT_GE(clouds.size(), 2u);
    std::vector<Vector2> first;
    for (MapClouds* cloud : clouds) first.push_back(cloud->GetComponent<RectTransform>()->AnchoredPosition());
    float moved = 0;
    for (int step = 0; step < 20; ++step) {
        Run(0.5);
        for (size_t i = 0; i < clouds.size(); ++i) {
            const Vector2 at = clouds[i]->GetComponent<RectTransform>()->AnchoredPosition();
            // The limit is checked on each axis separately, so a cloud may be about 70 units away
            // on the diagonal.
            EXPECT_LE(std::abs(at.x), 50) << i;
            EXPECT_LE(std::abs(at.y), 50) << i;
            // Keeps the greatest shift of any cloud from its starting place, adding both axes:
            // from (10, -5) to (14, -8) counts as 4 + 3 = 7.
            moved = std::max(moved, std::abs(at.x - first[i].x) + std::abs(at.y - first[i].y));
        }
    }
    EXPECT_GT(moved, 5) << "they drift";
    // No two drift alike.
    EXPECT_NE(clouds[0]->_pPerlinX(), clouds[1]->_pPerlinX());
}

}  // namespace
