/*
 * Checks the names, order and values of the events that the game's analytics calls produce. A test
 * calls the static project facade or raises an ad result, the event passes through the started
 * analytics facade to one recording adapter, and Take turns what arrived into text to compare. The
 * virtual clock supplies the dates and the session description the online facts, so a test changes
 * those before it makes the call. Take also empties the adapter, so a comparison covers just the
 * calls since the previous one.
 */
#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/analytics/project/online_session_facts.h"
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "analytics_fixture.h"
#include "content/collections/collection_enums.h"
#include "content/config/ai_player.h"
#include "content/config/round_enums.h"
#include "services/lifecycle/app_session_events.h"
#include "storage/savedata/save_data_facade.h"

namespace {

using Facade = ProjectAnalyticsFacade;

class ProjectAnalytics : public AnalyticsTest {
protected:
    // The base constructor has already attached the store in memory and reset the analytics
    // statics. The clock is set before either facade starts, as 1 March 2027 is the install date
    // the tests expect. The analytics facade finishes its start-up before the project facade is
    // initialised on top of it.
    ProjectAnalytics() {
        clock->SetUtc(*DateTime::FromCivil(2027, 3, 1, 9, 0, 0));
        SaveDataFacade::InitOnLoad();
        AnalyticsFacade& facade = MakeFacade({EGlobalDataHandling::NONE});
        FinishStartUp(facade);
        Facade::Init();
        // The online session as the game describes it to the analytics; no session controller or networked match
        // exists here.
        OnlineSessionFacts::Set({.description = [this] { return session; }});
    }
    // The description callback captures this fixture, so it is dropped while the session member
    // still exists. The base destructor detaches the store after this body, so both shutdowns run
    // with the store still attached.
    ~ProjectAnalytics() override {
        OnlineSessionFacts::Set({});
        Facade::Shutdown();
        SaveDataFacade::Shutdown();
    }

    // The events that reached the adapter since the last call, with their pairs as "key=value" texts.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        for (const auto& [id, data] : systems[0]->events) {
            std::string line = id;
            // Pairs are appended in the order the event holds them, so a changed order fails a
            // comparison as a changed value does. An empty value leaves a bare "ID=".
            for (const auto& [key, value] : data.Entries()) line += " " + key + "=" + AnalyticsValues::ToText(value);
            taken.push_back(line);
        }
        systems[0]->events.clear();
        return taken;
    }
    // Counts from the current virtual time, so calls add up: 3 and then -2 from 1 March give 4
    // March and then 2 March.
    void NewDay(int days) { clock->SetUtc(clock->UtcNow().AddDays(days)); }

    // A new session's description.
    OnlineSessionFacts::Description session{
        .rules = eGameRules::CLASSIC, .symbolsPerCard = 6, .deck = eImageSet::CLASSIC, .matchesToWin = 20};
};

TEST_F(ProjectAnalytics, SessionsCountDaysPlayedOncePerDay) {
    Facade::OnBeginSession();
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "Session_Start Session_Count=1",
                          "Played_Today Install_Date=03/01/2027 Days_Since_Install=0 Days_Played=1",
                      }));
    Facade::OnBeginSession();
    EXPECT_EQ(Take(), std::vector<std::string>{"Session_Start Session_Count=2"}) << "the same day plays once";
    // 4 March is three days after the install but only the second day played, because days without
    // a session are not counted. The first day played had no Days_Since_Last_Played pair, having
    // no earlier day to measure from.
    NewDay(3);
    Facade::OnBeginSession();
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "Session_Start Session_Count=3",
                          "Played_Today Install_Date=03/01/2027 Days_Since_Install=3 Days_Played=2 "
                          "Days_Since_Last_Played=3",
                      }));
    // The trusted date moving back sends no day played, and still moves the last day.
    NewDay(-2);
    Facade::OnBeginSession();
    EXPECT_EQ(Take(), std::vector<std::string>{"Session_Start Session_Count=4"});
    EXPECT_EQ(Facade::_pLastSessionDay(), DateTime::FromCivil(2027, 3, 2, 0, 0, 0)->Date());
    EXPECT_EQ(Facade::_pDaysCount(), 2);
}

TEST_F(ProjectAnalytics, AdsCountWhenShownAndRewardedBannersOnlyWhenCompleted) {
    auto& results = AdFacade::_OnAdResult();
    // The skipped rewarded banner and the interstitial without an ad leave both counts alone, so
    // the skipped interstitial is number 1 and the completed video number 2. The counts run across
    // placements and ad types.
    results.Raise("home_banner", EAdType::REWARD_BANNER, nullptr, EAdResult::OK_SKIPPED);
    results.Raise("level_end", EAdType::INTERSTITIAL, nullptr, EAdResult::ERROR_NO_AD);
    results.Raise("level_end", EAdType::INTERSTITIAL, nullptr, EAdResult::OK_SKIPPED);
    results.Raise("spin", EAdType::REWARD_VIDEO, nullptr, EAdResult::OK_COMPLETED);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "AdWatched Placement=level_end LifetimeCount=1 SessionCount=1",
                          "AdWatched Placement=spin LifetimeCount=2 SessionCount=2",
                      }));
    // A new session restarts the session count and keeps the lifetime one, so the next ad reads 3
    // and 1. The Take after it discards the session's own events.
    Facade::OnBeginSession();
    Take();
    results.Raise("spin", EAdType::REWARD_VIDEO, nullptr, EAdResult::OK_COMPLETED);
    EXPECT_EQ(Take(), std::vector<std::string>{"AdWatched Placement=spin LifetimeCount=3 SessionCount=1"});
}

TEST_F(ProjectAnalytics, GameEventsCarryTheirPairsInOrder) {
    Facade::OnButtonPressed("PLAY");
    Facade::OnButtonPressed("PLAY");
    Facade::OnPlayerProfileSetup(18, "noto/fox", {});
    Facade::OnPlayerProfileSetup(18, "noto/fox", {"Bad", "Worse"});
    // A DEBUG reward sends no event, so the LEVEL_COMPLETED one alone is expected. Its missing ID
    // goes out as empty text.
    Facade::OnRewardReceived(eRewardSource::DEBUG, eRewardType::COINS, std::nullopt, 50);
    Facade::OnRewardReceived(eRewardSource::LEVEL_COMPLETED, eRewardType::COINS, std::nullopt, 50);
    Facade::OnMapLevelStart(12, "CHAPTER_2");
    Facade::MapLevelEnd end;
    end.levelNumber = 12;
    end.chapterID = "CHAPTER_2";
    end.levelType = eLevelType::REGULAR;
    end.won = true;
    end.score = 900;
    end.stars = 2;
    // A float holds 12.125 exactly, and it is sent as 12.12, while 7.5 below keeps its single
    // decimal.
    end.timeRemaining = 12.125f;
    end.aiReactionSpeed = 7.5f;
    // A power-up with a count of 0 is still sent, as WAND_Used=0, after the event's fixed pairs.
    end.powerUpsUsed = {{{"HAMMER", 2}, {"WAND", 0}}};
    Facade::OnMapLevelEnd(end);
    // Some events are written over two lines: the literals are joined on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "Button_Pressed Button=PLAY Count=1 Gametime=0",
                          "Button_Pressed Button=PLAY Count=2 Gametime=0",
                          "PlayerProfileSetup AgeNumber=18 AvatarID=noto/fox FilteredNames=",
                          "PlayerProfileSetup AgeNumber=18 AvatarID=noto/fox FilteredNames=Bad;Worse",
                          "RewardReceived Placement=LEVEL_COMPLETED Type=COINS ID= Count=50",
                          "MapLevelStart LevelNumber=12 ChapterPortal=CHAPTER_2",
                          "AnyGameStarted GameType=Story",
                          "MapLevelEnd LevelNumber=12 ChapterPortal=CHAPTER_2 LevelType=REGULAR Won=True Score=900 "
                          "Stars=2 PlayerMatches=0 AIMatches=0 PlayerHealth=0 BossHealth=0 UndosUsed=0 "
                          "KeepPlayingUsedCoins=0 KeepPlayingUsedAds=0 aiReactionSpeed=7.5 timeRemaining=12.12 "
                          "coinsRemaining=0 HAMMER_Used=2 WAND_Used=0",
                      }));
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

TEST_F(ProjectAnalytics, MatchedGamesPickTheirRulesCountersAndChaosPairs) {
    Facade::OnStartRandomMpGame(false, false, 2);
    // The first argument picks the rules, false for chaos, and the next three are sent as
    // AgainstPlayer, Win and QuitGame. The classic finish below is given the same 3 and 1 spell
    // counts, but its event leaves both pairs out.
    Facade::OnFinishRandomMpGame(false, true, false, true, 3, 1, 2);
    Facade::OnFinishRandomMpGame(true, true, true, false, 3, 1, 2);
    Facade::OnMpMagicUsed(1, eChaosAbility::BLIZZARD);  // no networked match: nothing
    // The fixture's facts give no number of players, so this event says NumPlayers=0.
    Facade::OnFriendHostedGameFinish(true);
    // Some events are written over two lines: the literals are joined on purpose.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "OnlineChaosStartMatch CountNumTotal=0 CountNumThisSession=0 AgainstPlayer=False "
                          "NumPlayers=2",
                          "AnyGameStarted GameType=OnlineChaos",
                          "OnlineChaosEndMatch CountNumTotal=0 CountNumThisSession=0 AgainstPlayer=True Win=False "
                          "QuitGame=True ChaosSpellsUsed=3 ChaosSpellsHitBy=1 NumPlayers=2",
                          "OnlineClassicEndMatch CountNumTotal=0 CountNumThisSession=0 AgainstPlayer=True Win=True "
                          "QuitGame=False NumPlayers=2",
                          // The session's description, as it stands on this device, then the counts.
                          "Friends_HostGame_EndGame GameMode=CLASSIC SymbolsPerCard=6 CardDeckID=CLASSIC "
                          "MatchesToWin=20 FriendsCanInvite=False NumPlayers=0 FriendsGamesFinished=0 Won=True",
                      }));
    // NOLINTEND(bugprone-suspicious-missing-comma)
}

TEST_F(ProjectAnalytics, ChaosSpellsInANetworkedMatchCarryItsTimeAndFriendsGamesTheSessionsPlayers) {
    // Takes the place of the fixture's facts, so the description is given again. With a match time
    // present the spell events are sent, with 12.5 as their PlayTime.
    OnlineSessionFacts::Set({.description = [this] { return session; },
                             .playersInSession = [] { return 3; },
                             .matchTime = [] { return std::optional<float>(12.5f); }});
    Facade::OnMpMagicAppear(1, eChaosAbility::WHOOSH);
    Facade::OnMpMagicUsed(2, eChaosAbility::BLIZZARD);
    Facade::OnFriendHostedGameFinish(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "OnlineChaosMagicAppeared Count=1 Type=WHOOSH PlayTime=12.5 NumberOfChaosGamesPlayed=0",
                          "OnlineChaosMagicUsed Count=2 Type=BLIZZARD PlayTime=12.5 NumberOfChaosGamesPlayed=0",
                          "Friends_HostGame_EndGame GameMode=CLASSIC SymbolsPerCard=6 CardDeckID=CLASSIC "
                          "MatchesToWin=20 FriendsCanInvite=False NumPlayers=3 FriendsGamesFinished=0 Won=False",
                      }));
}

TEST_F(ProjectAnalytics, AFriendsLobbyGameSaysWhetherThisDeviceHostsAndTypesTheGameByItsRules) {
    struct Case {
        bool hosting;
        eGameRules rules;
        const char* originalHost;
        const char* gameType;
    };
    // BATTLE is typed as Unknown, though the start event still names it as the GameMode.
    for (const Case& c :
         {Case{true, eGameRules::CLASSIC, "True", "FriendsClassic"},
          Case{false, eGameRules::CHAOS, "False", "FriendsChaos"}, Case{true, eGameRules::BATTLE, "True", "Unknown"}}) {
        // The callback copies the session when it is asked, so a change here reaches the next
        // event without setting the facts again.
        session.hosting = c.hosting;
        session.rules = c.rules;
        Facade::OnFriendHostedGameStart();
        const std::vector<std::string> events = Take();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(events[0].starts_with("Friends_HostGame_StartGame GameMode=" + std::string(EnumName(c.rules))));
        EXPECT_TRUE(events[0].ends_with(std::string(" OriginalHost=") + c.originalHost)) << events[0];
        EXPECT_EQ(events[1], std::string("AnyGameStarted GameType=") + c.gameType);
    }
}

}  // namespace
