// The records beside the profile's values are written by one process and read back by another, under their keys.
#include "content/collections/collectable_deck.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/collection_item_save_data.h"
#include "content/profile/event_season_save_data.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = ControllerPlayerProfile;

// The content both processes see: one season, a deck and a medal.
void PublishContent() {
    // Both children call this, because content is not stored and each has its own memory.
    auto data = std::make_shared<GameData>();
    EventSeason halloween;
    halloween._season = eEventSeason::HALLOWEEN_2024;
    data->_eventSeasons.push_back(halloween);
    GameData::Publish(data);
}

// Content lives as long as the records that point at it, to the process's final save.
const CollectableDeck& Deck() {
    static CollectableDeck deck = [] {
        CollectableDeck made;
        made._id = "ocean";
        return made;
    }();
    return deck;
}

const Medal& TheMedal() {
    // A static local is built on the first call and keeps its address until the process ends.
    static Medal medal = [] {
        Medal made;
        made._id = "spins";
        // Targets 1 and 3 put a progress of 2 between the tiers, so the medal is owned but not
        // complete.
        made._tiers.resize(2);
        made._tiers[0]._targetCount = 1;
        made._tiers[1]._targetCount = 3;
        return made;
    }();
    return medal;
}

}  // namespace

TEST(ProfileRestart, RecordsAndPermissionsReadBackInAnotherProcess) {
    // Lives in the parent and outlasts both children, which open the same settings file in it.
    TempFolder folder;
    ASSERT_TRUE(InChildProcess(folder, [](SettingsStore&) {
        Engine engine;
        PublishContent();
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        // The controller starts during this frame; without a running one, SetPermission would do
        // nothing.
        engine.RunFrame();
        ControllerPermissions::SetPermission(eFeature::UNDO, true, false);
        const CollectableDeck& deck = Deck();
        const Medal& medal = TheMedal();
        // The order of these two calls is the order of the names in the stored text, fish before
        // crab.
        CollectionItemSaveData_Deck_Extensions::SetSymbolMatched(deck, "fish", true);
        CollectionItemSaveData_Deck_Extensions::SetSymbolMatched(deck, "crab", true);
        // The profile returns the record by its base type, and a medal's record has to be cast to
        // reach its progress. The pointer is used unchecked, so the cast relies on a medal getting
        // a medal record.
        auto* record = dynamic_cast<CollectionItemSaveData_Medal*>(&P::GetCollectionItemSaveData(medal));
        // The first step reaches the target of 1 and gives the medal with its notification; the
        // second brings the progress to 2.
        record->AddProgress();
        record->AddProgress();
        EventSeasonSaveData& season = P::GetEventSeasonSaveData(eEventSeason::HALLOWEEN_2024);
        season.AddToOwnedCollectables(12, false);
        season.SetHasBossIntroPopupShown(true, false);
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        Engine engine;
        PublishContent();
        // The new controller reads the saved permissions at its start, so UNDO is open here
        // without being set again.
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        engine.RunFrame();
        const CollectableDeck& deck = Deck();
        const Medal& medal = TheMedal();
        // Using &= keeps later comparisons running after a mismatch, so each call to Same can
        // report its own.
        bool same = Same("CI_DECK_ocean", store.GetString("CI_DECK_ocean"), R"({"so":"fish,crab"})");
        same &= Same("CI_MEDAL_spins", store.GetString("CI_MEDAL_spins"), R"({"ownd":1,"ntfy":1,"tprog":2})");
        same &= ControllerPermissions::CheckPermission(eFeature::UNDO);
        same &= CollectionItemSaveData_Deck_Extensions::NumSymbolsMatched(deck) == 2;
        auto* record = dynamic_cast<CollectionItemSaveData_Medal*>(&P::GetCollectionItemSaveData(medal));
        // 2 is at least 1 and less than 3, so the current tier index is 0.
        same &= record->_pTotalProgress() == 2 && record->_pIsOwned() && record->_pCurrentTierIndex() == 0;
        EventSeasonSaveData& season = P::GetEventSeasonSaveData(eEventSeason::HALLOWEEN_2024);
        same &= season._pNumOwnedCollectables() == 12 && season._pHasBossIntroPopupShown();
        // Just the key's presence is checked in the store, since the season's counts are encrypted
        // there; their values were read through the record.
        same &= SaveDataFacade::HasKey("ESD_HALLOWEEN_2024");
        return same;
    }));
}
