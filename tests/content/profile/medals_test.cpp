/*
 * Checks how deeds become medal progress, tiers, claims and stored records. A test builds medals
 * from a criteria type and a list of targets, publishes them and starts a MedalsProgressManager,
 * which indexes the published content. Static calls such as OnDailySpin then go through that index
 * to the medals that count the deed, and the extension functions read the result back from each
 * medal's save record. One test makes its engines by hand instead, to show that the index ends
 * with the game that built it.
 */
#include "content/collections/collectable_deck.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/collection_item_save_data.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace M = CollectionItemSaveData_Medal_Extensions;
using P = ControllerPlayerProfile;
using C = eMedalCriteria;

Medal MakeMedal(std::string id, C criteria, std::vector<int> targets) {
    Medal medal;
    medal._id = std::move(id);
    medal._medalCriteria._type = criteria;
    for (int target : targets) {
        MedalTier tier;
        tier._targetCount = target;
        medal._tiers.push_back(tier);
    }
    // Runs once the tiers are all in place, since it works on the finished list. Criteria details
    // such as the boss are filled in by the callers afterwards.
    medal.ConfigureTiers();
    return medal;
}

class Medals : public ProfileSceneTest {
protected:
    // Publishes these medals and indexes them as the start-up does.
    void Publish(std::vector<Medal> medals) {
        auto data = std::make_shared<GameData>();
        data->_collections._medalData._items = std::move(medals);
        // The lookup by id that Get uses depends on this step, so it comes before publishing. The
        // manager is created last because it indexes whatever content is published at that time.
        data->_collections.OnLoaded();
        GameData::Publish(data);
        SceneObject::Create("Medals").AddComponent<MedalsProgressManager>();
        Frames(1);
    }
    // Gives the published copy, not the medal handed to Publish. The pointer is dereferenced
    // unchecked, so the id must be one that was published.
    const Medal& Get(const std::string& id) { return *GameData::_pCollections()->GetMedal(id, true); }
    ~Medals() override { GameData::Publish(nullptr); }
};

// Over the store alone, with the games' engines made by the test.
class MedalIndex : public ProfileTest {};

}  // namespace

TEST_F(Medals, ADeedThatReachesATierGivesTheMedalWithItsBadge) {
    Publish({MakeMedal("spins", C::DO_DAILY_SPINS, {1, 5, 10})});
    const Medal& medal = Get("spins");
    // -1 means that no tier has been reached, so the next target is the first tier's.
    EXPECT_EQ(M::CurrentTier(medal), -1);
    EXPECT_EQ(M::NextTarget(medal), 1);
    MedalsProgressManager::OnDailySpin();
    EXPECT_EQ(M::CurrentTier(medal), 0);
    EXPECT_TRUE(CollectionItemSaveData_Extensions::IsOwned(medal));
    EXPECT_TRUE(CollectionItemSaveData_Extensions::IsNotifying(medal));
    // The first medal given also became the player's showcase medal without a separate call.
    EXPECT_EQ(P::_pPlayerShowcaseMedalID(), "spins");
    // The next tier asks for 5 and one spin is counted, which leaves 4.
    EXPECT_EQ(M::ProgressNeededToUpgrade(medal), 4);
    // These make 13 spins in all, three more than the last target.
    for (int i = 0; i < 12; ++i) MedalsProgressManager::OnDailySpin();
    EXPECT_TRUE(M::IsComplete(medal));
    EXPECT_EQ(M::TotalProgress(medal), 10);  // a complete medal stops counting
    EXPECT_EQ(M::ProgressNeededToUpgrade(medal), 0);
    EXPECT_EQ(M::GetUpgradeMessage(medal), "");
    EXPECT_EQ(store.GetString("CI_MEDAL_spins"), R"({"ownd":1,"ntfy":1,"tprog":10})");
}

TEST_F(Medals, EachTierOfAPublishedMedalTellsItsOwnTargetsDeed) {
    // The medals are copied into the published content: each tier answers for the copy it lies in.
    Publish({MakeMedal("spins", C::DO_DAILY_SPINS, {1, 5, 10})});
    const Medal& medal = Get("spins");
    for (const MedalTier& tier : medal._pTiers()) {
        // Compares addresses: a tier still pointing at the medal that was copied from would fail
        // here, even though its contents are equal.
        EXPECT_EQ(tier._pParentMedal, &medal);
        EXPECT_FALSE(tier._pCriteriaMessage().empty());
        EXPECT_EQ(tier._pCriteriaMessage(), GetCriteriaMessage(medal._pMedalCriteria(), tier._pTargetCount()));
    }
    MedalsProgressManager::OnDailySpin();
    // One spin reaches tier 0, so the upgrade message is that of index 1, whose target is 5.
    EXPECT_EQ(M::GetUpgradeMessage(medal), medal._pTiers()[1]._pCriteriaMessage());
    EXPECT_EQ(MedalTier()._pCriteriaMessage(), "");  // a tier of no medal
}

TEST_F(Medals, AMedalSaysWhatItsFirstTierAsksAndWhereItIsDone) {
    using A = eCallToActionArea;
    // One row of the table: the criteria with its boss and item type, and the area the player
    // should be sent to. A boss or item type alone does not pick the area: MAKE_FAST_MATCHES with
    // VARROW still gives NONE.
    struct Case {
        C criteria;
        eBoss boss;
        eCollectionType items;
        A area;
    };
    const Case cases[] = {
        {C::DEFEAT_BOSS, eBoss::VARROW, eCollectionType::AVATAR, A::CHAPTER_QUIBBYSVILLAGE},
        {C::DEFEAT_BOSS, eBoss::SINGLE, eCollectionType::AVATAR, A::CHAPTER_DARKCLOUDKINGDOM},
        {C::DEFEAT_BOSS, eBoss::WHISKERS, eCollectionType::AVATAR, A::NONE},  // a season's boss has no chapter
        {C::COMPLETE_DAILY_QUESTS, eBoss::VARROW, eCollectionType::AVATAR, A::DAILY_QUESTS},
        {C::PLAY_AGAINST_FRIENDS, eBoss::VARROW, eCollectionType::AVATAR, A::FRIENDS},
        {C::UNLOCK_COLLECTION_ITEMS, eBoss::VARROW, eCollectionType::SOCIAL_PHRASE, A::CHAT_PHRASES},
        {C::UNLOCK_COLLECTION_ITEMS, eBoss::VARROW, eCollectionType::MEDAL, A::MEDALS},
        {C::MAKE_FAST_MATCHES, eBoss::VARROW, eCollectionType::AVATAR, A::NONE},
    };
    for (const Case& at : cases) {
        // This medal is never published; the messages come from the medal itself. With targets 4
        // and 8, just the first tier's text is expected.
        Medal medal = MakeMedal("medal", at.criteria, {4, 8});
        medal._medalCriteria._boss = at.boss;
        medal._medalCriteria._collectionItemType = at.items;
        const auto& messages = medal.GetUnlockMessagesAndCTAs();
        // Stops the test here if the list is empty, because the lines below index its first entry.
        ASSERT_EQ(messages.size(), 1u) << EnumName(at.criteria);
        EXPECT_EQ(messages[0].first, GetCriteriaMessage(medal._pMedalCriteria(), 4)) << EnumName(at.criteria);
        EXPECT_FALSE(messages[0].first.empty()) << EnumName(at.criteria);
        EXPECT_EQ(messages[0].second, at.area) << EnumName(at.criteria);
    }
}

TEST_F(Medals, ClaimsTakeOneTierAtATime) {
    Publish({MakeMedal("quests", C::COMPLETE_DAILY_QUESTS, {1, 5, 10})});
    const Medal& medal = Get("quests");
    // Each call lifts the medal one tier without any deed, from -1 to 2, and claims nothing.
    M::ForceUpgrade(medal);
    M::ForceUpgrade(medal);
    M::ForceUpgrade(medal);
    EXPECT_EQ(M::CurrentTier(medal), 2);
    EXPECT_EQ(GetNextClaimableMedal(), &medal);
    // Three tiers are waiting, so three claims are needed; the last one also clears the
    // notification.
    for (int claim = 0; claim < 3; ++claim) M::Claim(medal, false);
    EXPECT_EQ(M::HighestClaimedTier(medal), 2);
    EXPECT_FALSE(M::CanClaim(medal));
    EXPECT_FALSE(CollectionItemSaveData_Extensions::IsNotifying(medal));
    EXPECT_EQ(GetNextClaimableMedal(), nullptr);
    // With nothing left to claim, this logs an error and leaves the highest claimed tier at 2.
    M::Claim(medal, false);
    EXPECT_TRUE(HasError(log, "Can't claim - have already claimed up to the current tier"));
    EXPECT_EQ(M::HighestClaimedTier(medal), 2);
}

TEST_F(Medals, EventsReachOnlyTheMedalsThatCountThem) {
    Medal chaos = MakeMedal("chaos", C::PLAY_ONLINE_GAME_MODE, {3});
    chaos._medalCriteria._gameRules = eGameRules::CHAOS;
    Medal boss = MakeMedal("boss", C::DEFEAT_BOSS, {1, 2, 3, 8});
    boss._medalCriteria._boss = eBoss::VARROW;
    Medal medals = MakeMedal("medals", C::UNLOCK_COLLECTION_ITEMS, {1, 2});
    medals._medalCriteria._collectionItemType = eCollectionType::MEDAL;
    // Chaos, matches and fast stay below their first targets in this test (1 of 3, 1 of 5, 1 of
    // 5), so they are never given and add nothing to the medals medal.
    Publish({chaos, boss, medals, MakeMedal("matches", C::MAKE_MATCHES, {5}),
             MakeMedal("fast", C::MAKE_FAST_MATCHES, {5})});
    MedalsProgressManager::OnOnlineGamePlayed(eGameRules::CLASSIC);
    MedalsProgressManager::OnOnlineGamePlayed(eGameRules::CHAOS);
    EXPECT_EQ(M::TotalProgress(Get("chaos")), 1);

    MedalsProgressManager::OnSymbolMatchMade(false);
    MedalsProgressManager::OnSymbolMatchMade(true);
    // A fast match does not count as an ordinary one too: each medal gets 1 from the two calls.
    EXPECT_EQ(M::TotalProgress(Get("matches")), 1);
    EXPECT_EQ(M::TotalProgress(Get("fast")), 1);

    // The 2 puts the total at 3, as a position counted from zero would. The later 1 would stand
    // for 2, which is less, so the total is not lowered. Passing three targets at once still
    // counts as one medal given.
    MedalsProgressManager::OnBossDefeated(eBoss::VARROW, 2);
    EXPECT_EQ(M::TotalProgress(Get("boss")), 3);
    MedalsProgressManager::OnBossDefeated(eBoss::VARROW, 1);
    EXPECT_EQ(M::TotalProgress(Get("boss")), 3);
    // The boss medal and then the medals medal itself were given: each counts for the medals medal.
    EXPECT_EQ(M::TotalProgress(Get("medals")), 2);
}

// The index belongs to the game that built it: the next game in the same process counts no deed to the medals of
// the content the last one published, which that game has let go of.
TEST_F(MedalIndex, ANextGameCountsNoDeedToTheMedalsTheLastGameIndexed) {
    // Kept alive here, so that a deed counted to it shows instead of reaching freed content.
    auto last = std::make_shared<GameData>();
    // The second target of 5 leaves room for more progress, so a spin wrongly counted later would
    // show as 2.
    last->_collections._medalData._items = {MakeMedal("spins", C::DO_DAILY_SPINS, {1, 5})};
    last->_collections.OnLoaded();
    const Medal& medal = *last->_collections.GetMedal("spins", true);
    {
        Engine game;
        GameData::Publish(last);
        MedalsProgressManager::BuildIndex();
        MedalsProgressManager::OnDailySpin();
        EXPECT_EQ(M::TotalProgress(medal), 1);
        // Takes the content out of use while the first engine still exists; the local pointer
        // keeps the medal itself alive.
        GameData::Publish(nullptr);
    }
    // Drops the records held in memory, so the checks below rest on what was stored.
    P::ForgetCachedValues();
    Engine next;
    // No index has been built under this engine, so the spin finds no medal to count for.
    MedalsProgressManager::OnDailySpin();
    EXPECT_EQ(M::TotalProgress(medal), 1);
    EXPECT_EQ(store.GetString("CI_MEDAL_spins"), R"({"ownd":1,"ntfy":1,"tprog":1})");
}
