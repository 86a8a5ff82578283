/*
 * Checks how enumeration values and medal criteria become player-facing texts, through the
 * localisation facade and GetCriteriaMessage. The fixture adds nothing to StoreTest, whose log
 * gathers the errors and warnings that the first test reads back. Expected texts are mostly looked
 * up by key instead of spelled out, so rewording a text leaves the tests passing while pointing a
 * value at another key does not. A text that cannot be found is recognised by the word MISSING in
 * the result.
 */
#include "content/config/game_text_lookups.h"
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_enums.h"
#include "content/config/game_enums.h"
#include "content/config/round_enums.h"
#include "content/medals/medals_progress_manager.h"
#include "storage/storage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace Text = ProjectLocalisationFacade;

class GameTextLookups : public StoreTest {};

TEST_F(GameTextLookups, EnumerationsReadTheirShippedTexts) {
    EXPECT_EQ(Text::GetBossName(eBoss::SQUID), Text::GetLocalisedText("Boss.Kelpmaw"));
    // Compared with a literal, so this line does pin the wording, unlike the key lookups around
    // it.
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
    // Has to stand before the lookups below, which fill the same log. It also shows that
    // MYSTERY_BOX has an empty title without a warning, while SEASONAL_COLLECTABLES has an empty
    // title and warns.
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
    // Values without a text are named and logged; a source without a title warns.
    EXPECT_EQ(Text::GetMedalTier(eMedalTier::NOT_OWNED), "NOT_OWNED");
    // The fallback text is the enumerator's own name, even for the end marker MAX.
    EXPECT_EQ(Text::LocalisedName(eGameRules::MAX), "MAX");
    EXPECT_EQ(Text::GetRewardPopupTitle(eRewardSource::SEASONAL_COLLECTABLES), "");
    // The search wants the whole message to match but ignores its position, so other lines in the
    // log do no harm.
    EXPECT_NE(
        std::find(log.errors.begin(), log.errors.end(), "Couldn't get localised medal tier for eMedalTier.NOT_OWNED"),
        log.errors.end());
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(),
                        "Couldn't get reward popup title for eRewardSource.SEASONAL_COLLECTABLES"),
              log.warnings.end());
    // Only a result that begins with MISSING fails, since find then returns 0; npos passes.
    for (eBoss boss : {eBoss::VARROW, eBoss::DARKCLOUDFIEND, eBoss::SNOWMONSTERS, eBoss::SINGLE})
        EXPECT_NE(Text::GetBossName(boss).find("MISSING"), 0u) << EnumName(boss);
}

// What a medal asks for, as its popups say it: every kind of criterion reads a shipped sentence for one and for
// several, with no placeholder left over; and the rewards popup's two titles for a claimed medal exist.
TEST_F(GameTextLookups, EveryMedalCriterionReadsAShippedSentence) {
    using C = eMedalCriteria;
    for (C type :
         {C::DEFEAT_BOSS, C::COMPLETE_DAILY_QUESTS, C::OPEN_VAULT_CHESTS, C::DO_DAILY_SPINS, C::PLAY_DAILY_PUZZLE,
          C::MAKE_STAR_SHOP_PURCHASES, C::PLAY_ONLINE_GAME_MODE, C::ADD_FRIENDS, C::PLAY_AGAINST_FRIENDS,
          C::COMPLETE_DECKS, C::UNLOCK_COLLECTION_ITEMS, C::MAKE_MATCHES, C::MAKE_FAST_MATCHES, C::PLACE_IN_TOURNAMENT})
        for (int count : {1, 5}) {
            MedalCriteria criteria;
            criteria._type = type;
            // The count doubles as the place, so PLACE_IN_TOURNAMENT is asked for place 1 and
            // place 5; the other criteria take their number from the second argument.
            criteria._tournamentPlace = count;
            const std::string message = GetCriteriaMessage(criteria, count);
            EXPECT_EQ(message.find("MISSING"), std::string::npos) << EnumName(type) << " " << count;
            // A brace left in the message means that a placeholder was not filled in.
            EXPECT_EQ(message.find('{'), std::string::npos) << message;
        }
    // No collection type is set here, so the sentence has to name what a default MedalCriteria
    // stands for: avatars, singular for 1 and plural for 5.
    MedalCriteria items;
    items._type = eMedalCriteria::UNLOCK_COLLECTION_ITEMS;
    EXPECT_NE(GetCriteriaMessage(items, 1).find(Text::GetCollectionName(eCollectionType::AVATAR, true)),
              std::string::npos);
    EXPECT_NE(GetCriteriaMessage(items, 5).find(Text::GetCollectionName(eCollectionType::AVATAR, false)),
              std::string::npos);
    for (const char* title : {"MedalUnlocked", "MedalUpgraded"})
        EXPECT_EQ(Text::GetLocalisedText(title).find("MISSING"), std::string::npos) << title;
}

}  // namespace
