// Event seasons: when a season runs, its tables and lookups, the developer overrides of its dates, and the links
// that open a season's home.
#include "features/features_fixture.h"
#include "flow/game_flow/project_deep_links.h"
#include "services/launch/deep_link_checker.h"

#include <gtest/gtest.h>

namespace {

// Checks the season rules against a clock the tests move, using seasons built on the spot for
// dates and tables and the game data's own Easter season for the stored overrides. Overrides take
// effect when the save data is loaded with developer overrides allowed, and go back to the store
// on a save. Links run through the deep link checker into a remembered season and an event for
// subscribers. The override switch and the remembered season are static, so the tear-down resets
// both before the base fixture goes.
class EventSeasons : public FeatureTest {
protected:
    void TearDown() override {
        EventSeason::AllowDeveloperOverrides(false);
        ProjectDeepLinks::_pEventSeason(std::nullopt);
        FeatureTest::TearDown();
    }
    void SetUtc(int year, int month, int day, int hour = 0, int minute = 0) {
        // The result of FromCivil is dereferenced unchecked, so callers must pass a date that
        // exists.
        clock->SetUtc(*DateTime::FromCivil(year, month, day, hour, minute, 0));
    }
    // Dates are text in day/month/year order, so "10/04/2027" is the 10th of April. Everything not
    // set here keeps its default, which the table tests rely on.
    EventSeason Season(std::string start, std::string end) {
        EventSeason season;
        season._season = eEventSeason::EASTER_2024;
        season._dateStart = std::move(start);
        season._dateEnd = std::move(end);
        return season;
    }
};

}  // namespace

TEST_F(EventSeasons, ASeasonRunsFromItsFirstDayToTheMidnightAfterItsLastAndIsRecentForSevenDays) {
    const EventSeason season = Season("10/04/2027", "20/04/2027");
    struct Case {
        int month, day, hour, minute;
        bool active, recent;
    };
    // With the 20th as last day, the season stops at 00:00 on the 21st and counts as recent until
    // 00:00 on the 28th, seven days later. The first row lies before the start: ended is simply
    // the opposite of active there, so it is already true, while recent is not.
    for (const Case& c :
         {Case{4, 9, 23, 59, false, false}, Case{4, 10, 0, 0, true, false}, Case{4, 20, 23, 59, true, false},
          Case{4, 21, 0, 0, false, true}, Case{4, 27, 23, 59, false, true}, Case{4, 28, 0, 0, false, false}}) {
        SetUtc(2027, c.month, c.day, c.hour, c.minute);
        SCOPED_TRACE(fmt::format("{}/{} {}:{}", c.day, c.month, c.hour, c.minute));
        EXPECT_EQ(season._pIsActive(), c.active);
        EXPECT_EQ(season._pIsEnded(), !c.active);
        EXPECT_EQ(season._pIsWithin7DaysAfterEnded(), c.recent);
    }
    // At 18:00 on the last day, 6 hours remain until the midnight that closes it.
    SetUtc(2027, 4, 20, 18);
    EXPECT_EQ(season._pEndsIn(), TimeSpan::FromHours(6));
    EXPECT_EQ(season._pEndTime(), *DateTime::FromCivil(2027, 4, 21));
}

// A date that cannot be read leaves the season out entirely: never running, never just ended.
TEST_F(EventSeasons, AnUnreadableDateKeepsTheSeasonOffAndNotRecentlyEnded) {
    // A day in the middle of the readable dates, so only the unreadable one can keep the season
    // off.
    SetUtc(2027, 4, 15);
    for (const EventSeason& season :
         {Season("10/04/2027", "the end"), Season("10/04/2027", ""), Season("someday", "20/04/2027")}) {
        EXPECT_FALSE(season._pIsActive());
        EXPECT_TRUE(season._pIsEnded());
        EXPECT_FALSE(season._pIsWithin7DaysAfterEnded());
    }
    EXPECT_EQ(Season("10/04/2027", "the end")._pEndsIn(), TimeSpan::Zero());
}

TEST_F(EventSeasons, TablesAndPlacementLookupsAnswerTheirRowsOrTheirDefaults) {
    EventSeason season = Season("10/04/2027", "20/04/2027");
    // The leading 0 is the answer when no row fits, and each row holds a first count, a last count
    // and a value: 7 lies between 6 and 100 and gives 3, while 0 lies in neither row.
    season._matchesToCollectables = {0, {{1, 5, 1}, {6, 100, 3}}};
    season._defaultCardSet = eCardSet::OCEAN_6;
    // The number in a row is the highest percentage it covers: 10 still takes the first row, 11
    // the second, and 80 lies past both and falls back to the default card set.
    season._leaderboardCardSets = {{10, eCardSet::CLASSIC_8}, {50, eCardSet::CLASSIC_6}};
    season._leaderboardAIModifiers = {{10, 0.8f}, {50, 1.1f}};
    // The ranges overlap, and 30 percent fits only the second row, which is therefore tier 2; 51
    // fits none and gives an empty reward.
    season._leaderboardRewardTiers = {{0, 1, "TOP"}, {0, 50, "HALF"}};
    season._collectablesRewardTiers.resize(2);
    season._collectablesRewardTiers[1]._rewardID = "SECOND";
    // Called once the tables are filled: the tier numbers and the link back to the season are
    // expected below, though the test sets neither. The link is the season's address, so the
    // season must stay where it is.
    season.OnLoaded();

    EXPECT_EQ(season.MatchesToCollectables(0), 0);
    EXPECT_EQ(season.MatchesToCollectables(7), 3);
    EXPECT_EQ(season.MatchesToCoins(7), 0);  // no table
    EXPECT_EQ(season.GetLeaderboardCardSetForPlacementPercent(10), eCardSet::CLASSIC_8);
    EXPECT_EQ(season.GetLeaderboardCardSetForPlacementPercent(11), eCardSet::CLASSIC_6);
    EXPECT_EQ(season.GetLeaderboardCardSetForPlacementPercent(80), eCardSet::OCEAN_6);
    EXPECT_FLOAT_EQ(season.GetLeaderboardAIModifierForPlacementPercent(0), 0.8f);
    EXPECT_FLOAT_EQ(season.GetLeaderboardAIModifierForPlacementPercent(80), 1.0f);
    EXPECT_EQ(season.GetLeaderboardRewardTierDataForPlacementPercent(30)._rewardID, "HALF");
    EXPECT_EQ(season.GetLeaderboardRewardTierDataForPlacementPercent(30)._tier, 2);
    EXPECT_EQ(season.GetLeaderboardRewardTierDataForPlacementPercent(51)._rewardID, "");
    EXPECT_EQ(season.GetCollectablesRewardTierData(2)._rewardID, "SECOND");
    EXPECT_EQ(season.GetCollectablesRewardTierData(2)._pSeason(), &season);
    // Tiers count from 1, so with two rows a request for tier 3 gets the default entry, whose tier
    // is 0.
    EXPECT_EQ(season.GetCollectablesRewardTierData(3)._tier, 0);
    EXPECT_EQ(season.GetLeaderboardRewardTierDataForTier(0)._rewardID, "");

    // Without any table the fallbacks differ from those above: the modifier is 0 here, but 1 for a
    // placement past the last row of a filled table.
    EventSeason empty = Season("10/04/2027", "20/04/2027");
    EXPECT_EQ(empty.GetLeaderboardCardSetForPlacementPercent(50), eCardSet::CLASSIC_3);
    EXPECT_FLOAT_EQ(empty.GetLeaderboardAIModifierForPlacementPercent(50), 0.0f);
    // The first error comes from the coin lookup without a table, which also shows that the
    // lookups before it logged none.
    EXPECT_EQ(log.errors.front(), "EventSeason : _matchesToCoins array is null");
    EXPECT_EQ(log.errors.back(),
              "EventSeason.GetLeaderboardAIModifierForPlacementPercent - There are no AI modifiers "
              "set up in season EASTER_2024");
}

// A developer's run keeps its forced dates in the store; a player's run neither reads nor writes them.
TEST_F(EventSeasons, StoredOverridesMoveASeasonOnlyInADevelopersRun) {
    SetUtc(2027, 6, 1);
    // A reference into the shared game data, so forcing the state changes the season that every
    // other lookup sees.
    EventSeason& easter = *GameData::GetEventSeason(eEventSeason::EASTER_2024);
    ASSERT_FALSE(easter._pIsActive());
    // The stored pair opens the season from the earliest date to almost the latest, so if it were
    // read, the season would run on the 1st of June.
    SaveDataFacade::SetDateTime("EASTER_2024_ODS", DateTime::MinValue());
    SaveDataFacade::SetDateTime("EASTER_2024_ODE", DateTime::MaxValue().AddDays(-1));
    SaveDataFacade::Load();
    EXPECT_FALSE(easter._pIsActive());

    EventSeason::AllowDeveloperOverrides(true);
    // Allowing overrides does not fetch them; the dates are taken in by this second load.
    SaveDataFacade::Load();
    EXPECT_TRUE(easter._pIsActive());
    easter.ForceActiveState(false);
    EXPECT_FALSE(easter._pIsActive());
    // A season forced off must not pass for one that has just ended.
    EXPECT_FALSE(easter._pIsWithin7DaysAfterEnded());
    SaveDataFacade::Save();
    EXPECT_EQ(SaveDataFacade::GetDateTime("EASTER_2024_ODE", {}), DateTime::MinValue());

    // Forcing on a season its dates already open clears the overrides, and the save deletes their keys.
    SetUtc(2027, 3, 20);
    easter.ForceActiveState(true);
    EXPECT_TRUE(easter._pIsActive());
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("EASTER_2024_ODS"));
    EXPECT_FALSE(SaveDataFacade::HasKey("EASTER_2024_ODE"));
}

TEST_F(EventSeasons, LinksAskForASeasonByItsExactNameAndLogOnlyASafeShortForm) {
    std::vector<eEventSeason> asked;
    // Collects every season announced, so a link that is refused can be told from one that is
    // announced without being remembered.
    ProjectDeepLinks::_OnEventActionHandled().Subscribe(owner, [&](eEventSeason season) { asked.push_back(season); });
    ProjectDeepLinks::Init();
    struct Case {
        const char* url;
        std::optional<eEventSeason> season;
        const char* warning;
    };
    // An unexpected path only earns a warning and the event is still handled, while the name must
    // match in case: "halloween" is accepted and "Halloween" is not. The last lobby number is too
    // large for 32 bits and fails to parse, unlike 12345, which gets as far as the handler's own
    // warning.
    for (const Case& c : {
             Case{"quibbo://launch?action=event&eventid=easter", eEventSeason::EASTER_2024, nullptr},
             Case{"quibbo://open/elsewhere?action=event&eventid=halloween", eEventSeason::HALLOWEEN_2024,
                  "[ProjectDeepLinks] OnAppOpenViaDeepLink: Unexpected link path: elsewhere"},
             Case{"quibbo://launch?action=event&eventid=Halloween", std::nullopt,
                  "[ProjectDeepLinks] HandleEventAction: Unhandled 'eventid' parameter: Halloween"},
             Case{"quibbo://launch?action=event", std::nullopt,
                  "[ProjectDeepLinks] HandleEventAction: Failed to find 'eventid' parameter"},
             Case{"quibbo://launch?eventid=easter", std::nullopt,
                  "[ProjectDeepLinks] OnAppOpenViaDeepLink: Failed to find 'action' parameter"},
             Case{"quibbo://launch?action=lobbyinvite&lobbyid=12345", std::nullopt,
                  "[ProjectDeepLinks] HandleLobbyInviteAction: Not yet implemented"},
             Case{"quibbo://launch?action=lobbyinvite&lobbyid=99999999999", std::nullopt,
                  "[ProjectDeepLinks] HandleLobbyInviteAction: Failed to parse 'lobbyid' parameter: 99999999999"},
         }) {
        SCOPED_TRACE(c.url);
        // A named season replaces the last one, and an unknown name empties it.
        const bool names = std::string_view(c.url).find("action=event&eventid=") != std::string_view::npos;
        // Starting from a season that no link names shows both effects: "easter" has to replace it
        // and "Halloween" has to clear it. The other links start from none and must leave it so.
        ProjectDeepLinks::_pEventSeason(names ? std::optional(eEventSeason::CHRISTMAS_2023) : std::nullopt);
        log.warnings.clear();
        asked.clear();
        DeepLinkChecker::ProcessUrl(c.url);
        EXPECT_EQ(ProjectDeepLinks::_pEventSeason(), c.season);
        EXPECT_EQ(asked.size(), c.season ? 1u : 0u);
        if (c.warning)
            EXPECT_EQ(log.warnings, std::vector<std::string>{c.warning});
        else
            EXPECT_TRUE(log.warnings.empty());
    }

    // What a link carries is logged cut short, with its quotes and controls escaped, so it cannot forge a line.
    log.warnings.clear();
    // The id decodes to a quote, a line break, "forged line", a quote and 80 x's. The first 14
    // characters and 50 of the x's make 64, where the text is cut; the escapes that replace the
    // quotes and the break do not count towards that length.
    DeepLinkChecker::ProcessUrl("quibbo://launch?action=event&eventid=%22%0Aforged%20line%22" + std::string(80, 'x'));
    EXPECT_EQ(log.warnings, std::vector<std::string>{"[ProjectDeepLinks] HandleEventAction: Unhandled 'eventid' "
                                                     "parameter: \\\"\\x0Aforged line\\\"" +
                                                     std::string(50, 'x') + "..."});
}
