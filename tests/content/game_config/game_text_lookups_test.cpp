#include "content/config/game_text_lookups.h"
#include "content/collections/collection_enums.h"
#include "content/config/game_enums.h"
#include "gameplay/round/round_enums.h"
#include "storage/storage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace Text = ProjectLocalisationFacade;

class GameTextLookups : public StoreTest {};

TEST_F(GameTextLookups, EnumerationsReadTheirShippedTexts) {
    EXPECT_EQ(Text::GetBossName(eBoss::SQUID), Text::GetLocalisedText("Boss.Kelpmaw"));
    EXPECT_EQ(Text::GetBossName(eBoss::WHISKERS), "Whiskers");
    EXPECT_EQ(Text::LocalisedName(eGameRules::CHAOS), Text::GetLocalisedText("GameInfo.Chaos.Name"));
    EXPECT_EQ(Text::LocalisedDescription(eGameRules::BATTLE, true),
              Text::GetLocalisedText("GameInfo.Battle.DescriptionShort"));
    EXPECT_EQ(Text::GetCollectionName(eCollectionType::AVATAR, true),
              Text::GetLocalisedText("Collections.Avatars.Single"));
    EXPECT_EQ(Text::Localised(eCallToActionArea::ONLINE), Text::GetLocalisedText("ScreenHome.PlayOnline.Title"));
    EXPECT_EQ(Text::GetRewardPopupTitle(eRewardSource::LEVEL_COMPLETED),
              Text::GetLocalisedText("RewardsPopupTitle.LevelCompleted"));
    EXPECT_EQ(Text::GetRewardPopupTitle(eRewardSource::MYSTERY_BOX), "");
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
    // Values without a text are named and logged; a source without a title warns.
    EXPECT_EQ(Text::GetMedalTier(eMedalTier::NOT_OWNED), "NOT_OWNED");
    EXPECT_EQ(Text::LocalisedName(eGameRules::MAX), "MAX");
    EXPECT_EQ(Text::GetRewardPopupTitle(eRewardSource::SEASONAL_COLLECTABLES), "");
    EXPECT_NE(
        std::find(log.errors.begin(), log.errors.end(), "Couldn't get localised medal tier for eMedalTier.NOT_OWNED"),
        log.errors.end());
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(),
                        "Couldn't get reward popup title for eRewardSource.SEASONAL_COLLECTABLES"),
              log.warnings.end());
    for (eBoss boss : {eBoss::VARROW, eBoss::DARKCLOUDFIEND, eBoss::SNOWMONSTERS, eBoss::SINGLE})
        EXPECT_NE(Text::GetBossName(boss).find("MISSING"), 0u) << EnumName(boss);
}

}  // namespace
