// The daily quests: drawing a set, progress from play, claims and the bonus, the local-midnight reset, and what the
// stored set keeps across a restart or a damaged store.
#include "content/config/card_set_types.h"
#include "features/features_fixture.h"
#include "features/quests/controller_daily_quests.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using C = ControllerDailyQuests;

class DailyQuests : public FeatureTest {
protected:
    // The controller's state is static and would carry over into the next test. It is cleared
    // while the base fixture still stands.
    void TearDown() override {
        C::ResetForNewRun();
        FeatureTest::TearDown();
    }
    // A stored set, as an earlier run left it, then the start of this run.
    void StartWith(const std::string& stored) {
        // The text must be in the store before Start, which reads the set from there.
        SaveDataFacade::SetString(std::string(C::KEY_ACTIVE_QUESTS), NullableText(stored));
        C::Start();
    }
    // Writes a record exactly as the controller stores it, field order included, since one test
    // compares the stored text as a whole. DIFF is the difficulty's number: 0 easy, 1 medium, 2
    // hard.
    static std::string Record(const char* id, int diff, int progress, bool claimed) {
        return fmt::format(R"({{"QUEST_ID":"{}","DIFF":{},"PROG":{},"CLAIMED":{}}})", id, diff, progress, claimed);
    }
    // Any match (easy, goal 15), fast matches (medium, 15) and green symbols (hard, 20).
    void StartWithKnownSet(int progressEach = 0, bool claimed = false) {
        // One progress value goes to all three quests, whose goals differ: 15 would finish the
        // first two and leave the green one at 15 of 20.
        StartWith("[" + Record("QUEST_MATCHES", 0, progressEach, claimed) + "," +
                  Record("QUEST_FAST_MATCHES", 1, progressEach, claimed) + "," +
                  Record("QUEST_GREEN", 2, progressEach, claimed) + "]");
    }
    // Looks the quest up in the current set each time, so after a redraw the same index gives the
    // new quest. An index past a short set throws instead of reading beyond its end.
    ActiveDailyQuest& Quest(size_t index) { return *C::_pActiveQuests().at(index); }
    std::string Stored() { return *SaveDataFacade::GetString(std::string(C::KEY_ACTIVE_QUESTS), {}); }
};

}  // namespace

TEST_F(DailyQuests, AFirstRunDrawsThreeDistinctQuestsAndTheFirstCheckSchedulesLocalMidnight) {
    std::set<std::string> hardSeen;
    for (int run = 0; run < 40; ++run) {
        C::ResetForNewRun();
        // ResetForNewRun leaves the store alone. With the key still there, Start would load the
        // last set again and the 40 runs would show one draw.
        SaveDataFacade::DeleteKey(std::string(C::KEY_ACTIVE_QUESTS));
        C::Start();
        ASSERT_EQ(C::_pActiveQuests().size(), 3u);
        std::set<std::string> ids;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(Quest(slot)._pDifficulty(), static_cast<eDailyQuestDifficulty>(slot));
            EXPECT_EQ(Quest(slot)._pProgress(), 0);
            ids.insert(Quest(slot)._pQuest()->_id);
        }
        EXPECT_EQ(ids.size(), 3u);
        hardSeen.insert(Quest(2)._pQuest()->_id);
    }
    // The hard slot is drawn first, from the whole list.
    EXPECT_GT(hardSeen.size(), 8u);
    EXPECT_EQ(Quest(0)._pCoins(), 100);
    EXPECT_EQ(Quest(2)._pCoins(), 500);

    // Subscribed only after the 40 draws, so the count covers the checks alone. The first check
    // announces a set and fixes the next time; the second finds that time still ahead and stays
    // silent.
    int newSets = 0;
    C::_OnNewDailyQuestsSet().Subscribe(owner, [&] { ++newSets; });
    C::CheckForNewQuests();
    EXPECT_EQ(newSets, 1);
    EXPECT_EQ(C::_pNextNewQuestsTime(), Local(2027, 3, 2));
    EXPECT_EQ(SaveDataFacade::GetDateTime(std::string(C::KEY_NEXT_QUEST_TIME), {}), Local(2027, 3, 2));
    // The fixture's clock stands at noon on 1 March, 12 hours before the midnight that starts 2
    // March.
    EXPECT_NEAR(C::_pTimeUntilNewQuests().TotalHours(), 12, 0.01);
    C::CheckForNewQuests();
    EXPECT_EQ(newSets, 1);
}

TEST_F(DailyQuests, PlayAdvancesTheQuestsWhoseObjectiveItMeets) {
    StartWithKnownSet();
    ImageDefinition green;
    green._matchingObjectives = {EnumInt(eObjective::COLLECT_GREEN), EnumInt(eObjective::COLLECT_GREEN_OR_RED)};
    ImageDefinition red;
    red._matchingObjectives = {EnumInt(eObjective::COLLECT_RED)};
    std::vector<std::string> progressed;
    C::_OnQuestProgressAdded().Subscribe(owner, [&](ActiveDailyQuest& q) { progressed.push_back(q._pQuest()->_id); });

    // The green match advances the any-match and the green quest, the red one only the any-match
    // quest, and the fast match only the fast one. The power-up meets no objective in this set,
    // which leaves four entries, in set order within each call.
    C::NotifyMatchMade(&green);
    C::NotifyMatchMade(&red);
    C::NotifyFastMatchMade();
    C::NotifyPowerupUsed();
    EXPECT_EQ(progressed,
              (std::vector<std::string>{"QUEST_MATCHES", "QUEST_GREEN", "QUEST_MATCHES", "QUEST_FAST_MATCHES"}));
    // Locked, the feature hears nothing.
    ControllerPermissions::SetPermission(eFeature::DAILY_QUESTS, false, false);
    C::NotifyMatchMade(&green);
    // Still the 2 from the green and the red match: the call made while locked added nothing.
    EXPECT_EQ(Quest(0)._pProgress(), 2);
}

TEST_F(DailyQuests, AQuestCompletesOnceAndIsPaidOnceThenAllThreeEarnTheBonusOnce) {
    StartWithKnownSet();
    int completions = 0, claimableChanges = 0;
    C::_OnQuestCompleted().Subscribe(owner, [&](ActiveDailyQuest&) { ++completions; });
    C::_OnNumClaimableQuestsChanged().Subscribe(owner, [&] { ++claimableChanges; });
    ActiveDailyQuest& easy = Quest(0);
    // Takes the quest straight to its goal of 15 and raises the completion event. The AddProgress
    // after it must neither pass the goal nor raise the event again, and logs an error instead.
    easy.ForceComplete();
    EXPECT_EQ(easy._pProgress(), easy._pGoal());
    easy.AddProgress();
    EXPECT_EQ(easy._pProgress(), easy._pGoal());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"[DailyQuest:MAKE_MATCHES,EASY] Can't add progress - already completed"});
    EXPECT_EQ(C::_pNumClaimableQuests(), 1);

    const int before = Coins();
    easy.Claim(true, true);
    // The repeated claim is ignored: the coins rise by 100 once.
    easy.Claim(true, true);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(C::_pNumClaimableQuests(), 0);
    // One change when the quest became claimable (0 to 1) and one when it was claimed (1 to 0).
    // The second claim raises none.
    EXPECT_EQ(claimableChanges, 2);

    Quest(1).ForceComplete();
    Quest(1).Claim(false, true);
    Quest(2).ForceComplete();
    Quest(2).Claim(false, true);
    // The medium quest pays 250 and the hard one 500, so the three come to 850. The bonus below
    // adds 500 coins and a key, once for two calls.
    EXPECT_EQ(Coins(), before + 100 + 250 + 500);
    const int keys = ControllerPlayerProfile::_pKeys();
    C::ClaimAllQuestsCompleteBonus(true, true);
    C::ClaimAllQuestsCompleteBonus(true, true);
    EXPECT_EQ(Coins(), before + 100 + 250 + 500 + 500);
    EXPECT_EQ(ControllerPlayerProfile::_pKeys(), keys + 1);
    EXPECT_TRUE(C::_pHasClaimedAllCompleteBonus());
}

// Over midnight the finished quests are paid without a popup; the bonus only when every quest was claimed.
TEST_F(DailyQuests, MidnightPaysWhatWasEarnedThenDrawsAFreshSet) {
    struct Case {
        const char* name;
        std::vector<int> complete;  // slots finished before midnight
        std::vector<int> claimed;   // of those, slots the player claimed
        // Only what the check after midnight adds. Coins from the player's own claims are already
        // in the balance read before it, so "all claimed" expects the bonus of 500 alone, while
        // two unclaimed quests expect 100 + 250 and no bonus.
        int paidAtMidnight;
    };
    for (const Case& c :
         {Case{"two finished, none claimed", {0, 1}, {}, 100 + 250},
          Case{"all claimed by the player", {0, 1, 2}, {0, 1, 2}, 500}, Case{"nothing finished", {}, {}, 0}}) {
        SCOPED_TRACE(c.name);
        C::ResetForNewRun();
        SetLocal(2027, 3, 1, 23, 30);
        StartWithKnownSet();
        // Counts from the clock set above, so the clock has to be set first: from 23:30 on 1 March
        // the next set is due at 00:00 on 2 March.
        C::SetNextNewQuestsTimeToMidnight();
        for (int slot : c.complete) Quest(slot).ForceComplete();
        for (int slot : c.claimed) Quest(slot).Claim(false, true);
        const int before = Coins();
        // At 23:30 the set is not yet due, so finished quests stay unpaid until the day turns.
        C::CheckForNewQuests();
        EXPECT_EQ(Coins(), before);
        SetLocal(2027, 3, 2, 0, 0, 1);
        C::CheckForNewQuests();
        EXPECT_EQ(Coins(), before + c.paidAtMidnight);
        EXPECT_FALSE(C::_pHasClaimedAllCompleteBonus());
        EXPECT_EQ(C::_pNumCompleteQuests(), 0);
        EXPECT_EQ(C::_pNextNewQuestsTime(), Local(2027, 3, 3));
        // A clock set back to the evening before pays nothing again and keeps the new set.
        const std::string set = Quest(0)._pQuest()->_id;
        // The due time has already moved to 3 March, so 23:45 on 1 March lies before it and the
        // check does nothing.
        SetLocal(2027, 3, 1, 23, 45);
        C::CheckForNewQuests();
        EXPECT_EQ(Coins(), before + c.paidAtMidnight);
        EXPECT_EQ(Quest(0)._pQuest()->_id, set);
    }
}

TEST_F(DailyQuests, TheStoredSetKeepsItsProgressAndClaimsAcrossARestart) {
    StartWithKnownSet();
    Quest(0).AddProgress();
    Quest(1).ForceComplete();
    Quest(1).Claim(false, true);
    SaveDataFacade::Save();
    // One step of progress, a finished and claimed quest at its goal of 15, and an untouched one:
    // each state a record can be in must survive being written.
    EXPECT_EQ(Stored(), "[" + Record("QUEST_MATCHES", 0, 1, false) + "," + Record("QUEST_FAST_MATCHES", 1, 15, true) +
                            "," + Record("QUEST_GREEN", 2, 0, false) + "]");
    const int coins = Coins();
    // Clears what the controller holds in memory but not the store, which is how a restart is
    // played here.
    C::ResetForNewRun();
    C::Start();
    ASSERT_EQ(C::_pActiveQuests().size(), 3u);
    EXPECT_EQ(Quest(0)._pProgress(), 1);
    EXPECT_TRUE(Quest(1)._pClaimed());
    // The claimed flag came back from the store, so claiming again after the restart pays nothing.
    Quest(1).Claim(false, true);
    EXPECT_EQ(Coins(), coins);
}

// Unreadable records are skipped; a short set is replaced after paying what it had earned, and a set of which
// nothing could be read has earned nothing.
TEST_F(DailyQuests, DamagedRecordsAreSkippedAndAShortSetIsReplaced) {
    struct Case {
        const char* name;
        std::string stored;
        int paid;
        const char* error;
    };
    // Three ways a record can be unreadable: an id no quest has, a missing difficulty, and a
    // difficulty out of range. The last carries progress of 100, beyond any goal here, so it would
    // pay if it were wrongly accepted.
    const std::string gone = R"({"QUEST_ID":"QUEST_GONE","DIFF":0,"PROG":1,"CLAIMED":false})";
    const std::string noDiff = R"({"QUEST_ID":"QUEST_MATCHES","PROG":1})";
    const std::string badDiff = R"({"QUEST_ID":"QUEST_RED","DIFF":7,"PROG":100})";
    // In the first case the matches quest stands at 15 of 15 unclaimed and pays 100, while green
    // at 5 of 20 pays nothing. In the second both readable quests are already paid, so only the
    // bonus of 500 is due. In the last two no record is read; a set of none would pass a check
    // that every quest is claimed, yet it must pay 0.
    for (const Case& c : {
             Case{"one of three names no quest",
                  "[" + Record("QUEST_MATCHES", 0, 15, false) + "," + gone + "," + Record("QUEST_GREEN", 2, 5, false) +
                      "]",
                  100, "Quest ID \"QUEST_GONE\" is invalid"},
             Case{"both readable claimed, so the bonus too",
                  "[" + Record("QUEST_MATCHES", 0, 15, true) + "," + noDiff + "," + Record("QUEST_GREEN", 2, 20, true) +
                      "]",
                  500, "Key DIFF not found"},
             Case{"no difficulty it names", "[" + badDiff + "]", 0, "Key DIFF holds no difficulty"},
             Case{"not JSON", "[{\"QUEST_ID\":", 0, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        C::ResetForNewRun();
        // An error logged by an earlier case must not satisfy the search below.
        log.errors.clear();
        // Read before StartWith, because the payment for the replaced set is made during Start.
        const int before = Coins();
        StartWith(c.stored);
        EXPECT_EQ(Coins() - before, c.paid);
        EXPECT_EQ(C::_pActiveQuests().size(), 3u);
        EXPECT_EQ(C::_pNumCompleteQuests(), 0);
        // A null error means the case asks for no particular log line. Otherwise part of a line is
        // enough, as the log may put a prefix before the message.
        if (c.error) {
            bool found = false;
            for (const std::string& line : log.errors) found = found || line.find(c.error) != std::string::npos;
            EXPECT_TRUE(found) << c.error;
        }
    }
}

TEST_F(DailyQuests, AGameDataWithTooFewQuestsGivesAShortSetThatIsKept) {
    // Two quests cannot fill three slots. The hard slot draws first and the medium one next, so
    // the easy slot goes without and index 0 is the medium quest.
    data->_dailyQuestData._dailyQuests.resize(2);
    C::Start();
    ASSERT_EQ(C::_pActiveQuests().size(), 2u);
    EXPECT_EQ(Quest(0)._pDifficulty(), eDailyQuestDifficulty::MEDIUM);
    EXPECT_EQ(Quest(1)._pDifficulty(), eDailyQuestDifficulty::HARD);
    Quest(0).AddProgress();
    SaveDataFacade::Save();
    C::ResetForNewRun();
    C::Start();
    ASSERT_EQ(C::_pActiveQuests().size(), 2u);
    // A redraw would have put the progress back to 0. The 1 shows that a short set is kept when
    // the game data has no more quests to offer, unlike one cut short by damaged records.
    EXPECT_EQ(Quest(0)._pProgress(), 1);
}
