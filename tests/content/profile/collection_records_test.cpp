/*
 * Covers what the profile stores about collection items: ownership, badges, matched deck symbols,
 * claimed category rewards and the current selection. The extension functions look up a cached
 * record for an item, change it and write it under a key made from the item's kind and id. A
 * record with nothing worth storing has its key removed. SaveDataFacade::Load makes cached records
 * read their keys again, which the tests use to feed in stored text.
 */
#include "content/collections/collectable_deck.h"
#include "content/collections/collection_item.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/collection_item_save_data.h"
#include "platform/scene/scene_object.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

namespace X = CollectionItemSaveData_Extensions;
namespace D = CollectionItemSaveData_Deck_Extensions;
using P = ControllerPlayerProfile;

class CollectionRecords : public ProfileSceneTest {
protected:
    // owl is hidden until owned and fox is owned from the start, which gives the tests both kinds
    // of default.
    CollectionRecords() {
        owl._id = "owl";
        owl._hiddenIfNotOwned = true;
        fox._id = "fox";
        fox._ownedByDefault = true;
        deck._id = "ocean";
    }
    void CreatePermissions() {
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        Frames(1);
    }
    Avatar owl, fox;
    CollectableDeck deck;
};

}  // namespace

TEST_F(CollectionRecords, GrantingAnItemStoresItWithItsBadgeAndOpensTheCollections) {
    CreatePermissions();
    // The permission is shut by hand first, so that the grant can be seen to open it.
    ControllerPermissions::SetPermission(eFeature::NAVIGATION_COLLECTIONS, false, false);
    EXPECT_FALSE(X::IsOwned(owl));
    EXPECT_TRUE(X::IsHiddenDueToNotBeingOwned(owl));
    // The reads above leave no key; the first grant creates it.
    EXPECT_FALSE(SaveDataFacade::HasKey("CI_AVATAR_owl"));
    X::SetOwned(owl, true, true);
    EXPECT_EQ(store.GetString("CI_AVATAR_owl"), R"({"ownd":1,"ntfy":1})");
    EXPECT_TRUE(ControllerPermissions::CheckPermission(eFeature::NAVIGATION_COLLECTIONS));
    X::SetNotifying(owl, false);
    X::SetOwned(owl, true, true);  // already owned: nothing, the badge stays off
    EXPECT_EQ(store.GetString("CI_AVATAR_owl"), R"({"ownd":1})");
    EXPECT_FALSE(X::IsHiddenDueToNotBeingOwned(owl));
}

TEST_F(CollectionRecords, OwnershipByDefaultIsNeverStored) {
    EXPECT_TRUE(X::IsOwned(fox));
    X::SetNotifying(fox, true);
    // The record holds the badge alone, as fox's ownership comes from the item itself.
    EXPECT_EQ(store.GetString("CI_AVATAR_fox"), R"({"ntfy":1})");
    X::SetNotifying(fox, false);
    EXPECT_FALSE(SaveDataFacade::HasKey("CI_AVATAR_fox"));
    // Taking away default ownership lasts in memory for this run but is not written, so it is back
    // once the cache is dropped.
    X::SetOwned(fox, false, false);
    EXPECT_FALSE(X::IsOwned(fox));
    EXPECT_FALSE(SaveDataFacade::HasKey("CI_AVATAR_fox"));
    P::ForgetCachedValues();  // as the next run does
    EXPECT_TRUE(X::IsOwned(fox));
}

TEST_F(CollectionRecords, ADeckRemembersItsMatchedSymbolsInOrder) {
    D::SetSymbolMatched(deck, "fish", true);
    D::SetSymbolMatched(deck, "crab", true);
    // A symbol matched twice is kept once and holds its first place.
    D::SetSymbolMatched(deck, "fish", true);
    EXPECT_EQ(D::NumSymbolsMatched(deck), 2);
    EXPECT_EQ(store.GetString("CI_DECK_ocean"), R"({"so":"fish,crab"})");
    D::SetSymbolMatched(deck, "fish", false);
    EXPECT_EQ(store.GetString("CI_DECK_ocean"), R"({"so":"crab"})");
    SaveDataFacade::SetString("CI_DECK_ocean", std::string(R"({"so":"a,b,c","ntfy":2})"));
    SaveDataFacade::Load();
    EXPECT_TRUE(D::GetSymbolMatched(deck, "b"));
    EXPECT_EQ(D::NumSymbolsMatched(deck), 3);
    // The stored value 2 does not count as a set badge; a granted badge is stored as 1.
    EXPECT_FALSE(X::IsNotifying(deck));
    // Taking out the last symbol empties the record, and its key goes with it.
    for (const char* symbol : {"a", "b", "c"}) D::SetSymbolMatched(deck, symbol, false);
    EXPECT_FALSE(SaveDataFacade::HasKey("CI_DECK_ocean"));
}

TEST_F(CollectionRecords, KindsAreKeptApartAndAResetStartsAfresh) {
    // The frame shares the avatar's id on purpose: the kind is part of the key, so CI_AVATAR_owl
    // and CI_FRAME_owl do not mix.
    Frame frame;
    frame._id = "owl";
    X::SetOwned(owl, true, false);
    EXPECT_FALSE(X::IsOwned(frame));
    EXPECT_NE(&X::GetSaveData(owl), &X::GetSaveData(frame));
    EXPECT_EQ(X::GetSaveData(frame)._pSaveDataKey(), "CI_FRAME_owl");
    X::ResetProgress(owl);
    EXPECT_FALSE(SaveDataFacade::HasKey("CI_AVATAR_owl"));
    EXPECT_FALSE(X::IsOwned(owl));
}

TEST_F(CollectionRecords, ABrokenRecordIsLoggedAndKeepsWhatItHad) {
    X::SetOwned(owl, true, false);
    // The text breaks off before the value, so parsing fails and the ownership already in memory
    // stays.
    SaveDataFacade::SetString("CI_AVATAR_owl", std::string("{\"ownd\":"));
    SaveDataFacade::Load();
    EXPECT_TRUE(X::IsOwned(owl));
    EXPECT_TRUE(HasError(log, "Error loading progress for AVATAR \"owl\": "));
}

TEST_F(CollectionRecords, CategoryRewardFlagsLiveInTheSettingsStore) {
    EXPECT_FALSE(P::GetHasClaimedCollectionCategoryReward(eCollectionType::FRAME, "space"));
    P::SetHasClaimedCollectionCategoryReward(eCollectionType::FRAME, "space", true);
    EXPECT_TRUE(P::GetHasClaimedCollectionCategoryReward(eCollectionType::FRAME, "space"));
    // The key joins the collection kind and the category, so a claim counts for that pair.
    EXPECT_EQ(store.GetInt("ColCatRewCl_FRAME_space"), 1);
}

TEST_F(CollectionRecords, SelectingEquipsAndListsHoldEachIdOnce) {
    SocialEmoji wave;
    wave._id = "wave";
    // Deselecting an emoji that is not equipped has no effect. Emojis go into a list without
    // repeats, while an avatar takes a single slot.
    P::SetCollectionItemSelected(wave, false);
    P::SetCollectionItemSelected(wave, true);
    P::SetCollectionItemSelected(wave, true);
    EXPECT_EQ(P::_pEquippedEmojiIDs(), std::vector<std::string>{"wave"});
    EXPECT_TRUE(P::GetCollectionItemSelected(wave));
    P::SetCollectionItemSelected(owl, true);
    EXPECT_EQ(P::_pPlayerAvatarID(), "owl");
    P::SetCollectionItemSelected(owl, false);  // no collections: no default avatar to fall back on
    EXPECT_EQ(P::_pPlayerAvatarID(), "");
    EXPECT_FALSE(P::GetCollectionItemSelected(deck));
}
