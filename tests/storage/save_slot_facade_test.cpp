/*
 * Tests SaveSlotFacade, which maps numbered slots to groups named "slot" plus the number and sends
 * reads and writes to the current one. The default backend here is the settings store, so its raw
 * keys show the effect: SDF_SIL lists the slot numbers, SDF_CSI holds the current one, and a value
 * lies under a key such as slot2_coins. Changing slots detaches the previous group but leaves its
 * data stored.
 */
#include "storage/savedata/save_slot_facade.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

namespace {

class SlotTest : public StoreTest {
protected:
    SlotTest() { StartSaveData(); }
    // Runs before the base fixture's destructor, so the slot facade is shut down while the
    // fixture's store still exists.
    ~SlotTest() override { SaveSlotFacade::Shutdown(); }
};

}  // namespace

TEST_F(SlotTest, WithoutACurrentSlotNothingIsReadOrWritten) {
    EXPECT_EQ(SaveSlotFacade::_pCurrentSlot(), -1);
    EXPECT_EQ(SaveSlotFacade::GetInt("coins", 4), 4);
    SaveSlotFacade::SetInt("coins", 5);
    std::optional<bool> saved;
    SaveSlotFacade::SaveCurrentSlot([&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, false);
    // The bare key would exist if the write had fallen through to the global group.
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_FALSE(SaveSlotFacade::_pHasCurrentSlotLoaded());
}

TEST_F(SlotTest, TheCurrentSlotsGroupHoldsItsValuesUnderItsPrefix) {
    SaveSlotFacade::SetCurrentSlot(2);
    SaveSlotFacade::SetInt("coins", 1);
    EXPECT_EQ(store.GetInt("slot2_coins"), 1);
    EXPECT_EQ(store.GetString("SDF_SIL"), "2");
    EXPECT_EQ(store.GetInt("SDF_CSI"), 2);
    EXPECT_TRUE(SaveDataFacade::FindSaveDataGroup("slot2"));

    SaveSlotFacade::SetCurrentSlot(5);
    EXPECT_EQ(store.GetString("SDF_SIL"), "2|5");
    auto slot2 = SaveDataFacade::FindSaveDataGroup("slot2");
    EXPECT_EQ(slot2->GetInt("coins", 7), 7) << "a slot that is not current is detached";
    EXPECT_EQ(store.GetInt("slot2_coins"), 1) << "its values wait in the backend";
    EXPECT_EQ(SaveSlotFacade::GetInt("coins", 9), 9);

    // Returning to the slot attaches its group again, and the 1 written earlier becomes readable.
    SaveSlotFacade::SetCurrentSlot(2);
    EXPECT_EQ(SaveSlotFacade::GetInt("coins", 0), 1);
}

TEST_F(SlotTest, TheCurrentSlotsEventsAreRaisedAsTheFacadesOwn) {
    std::vector<std::string> heard;
    // Subscribed before any slot is current: these are the facade's own events and carry over from
    // slot to slot.
    SaveSlotFacade::_OnSaveCurrentSlot().Subscribe([&] { heard.push_back("save"); });
    SaveSlotFacade::_OnSaveCurrentSlotResult().Subscribe([&](bool ok) { heard.push_back(ok ? "saved" : "failed"); });
    SaveSlotFacade::_OnCurrentSlotLoaded().Subscribe([&] { heard.push_back("loaded"); });
    SaveSlotFacade::SetCurrentSlot(1);
    EXPECT_EQ(heard, std::vector<std::string>{"loaded"});
    SaveSlotFacade::SetCurrentSlot(1);
    EXPECT_EQ(heard.size(), 1u) << "the current number again does nothing";
    // The second argument forces the load even though the number is unchanged.
    SaveSlotFacade::SetCurrentSlot(1, true);
    EXPECT_EQ(heard.size(), 2u);
    SaveSlotFacade::SaveCurrentSlot();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "loaded", "save", "saved"}));

    SaveSlotFacade::SetCurrentSlot(3);
    heard.clear();
    // Slot 1 is detached, so this save fails and its group still raises a false result. A leftover
    // subscription would therefore add "failed" to `heard`.
    SaveDataFacade::FindSaveDataGroup("slot1")->Save(nullptr);
    EXPECT_TRUE(heard.empty()) << "a slot that is no longer current is not heard";
}

TEST_F(SlotTest, DeletingASlotThatIsNotCurrentDeletesItsData) {
    SaveSlotFacade::SetCurrentSlot(2);
    SaveSlotFacade::SetInt("coins", 1);
    SaveSlotFacade::SetCurrentSlot(5);
    // Slot 2's group is detached at this point, so the delete has to reach the stored values
    // although the group itself has no backend.
    SaveSlotFacade::DeleteSlotData(2);
    EXPECT_FALSE(store.HasKey("slot2_coins"));
    EXPECT_FALSE(store.HasKey("slot2_SDGKLK"));
    EXPECT_EQ(SaveDataFacade::FindSaveDataGroup("slot2"), nullptr);
    EXPECT_EQ(store.GetString("SDF_SIL"), "5");
    EXPECT_FALSE(SaveSlotFacade::HasSlotData(2));

    // A group of a number that is not in the list is still deleted, and the list is left as it is.
    store.SetString("slot7_SDGKLK", "x:INT;SDGKLK:STRING");
    store.SetInt("slot7_x", 1);
    SaveSlotFacade::DeleteSlotData(7);
    EXPECT_FALSE(store.HasKey("slot7_x"));
    EXPECT_EQ(store.GetString("SDF_SIL"), "5");
}

TEST_F(SlotTest, BadPiecesOfTheStoredListAreLoggedAndSkipped) {
    store.SetString("SDF_SIL", "0|x|-3|4");
    EXPECT_TRUE(SaveSlotFacade::HasSlotData(0));
    EXPECT_TRUE(SaveSlotFacade::HasSlotData(4));
    EXPECT_FALSE(SaveSlotFacade::HasSlotData(-3));
    // Two messages for three lookups: the list is parsed on the first one and kept.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[SaveSlotFacade] _pSlotIdxList: Unexpected idxStr: x",
                                                    "[SaveSlotFacade] _pSlotIdxList: Unexpected idx: -3"}));
    // A negative number selects no slot, so the getter hands back its fallback.
    SaveSlotFacade::SetCurrentSlot(-2);
    EXPECT_EQ(SaveSlotFacade::GetInt("k", 3), 3);
}
