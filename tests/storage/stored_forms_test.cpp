// Each stored form is written by one process and read back, byte for byte and through the same classes, by
// another: nothing may depend on memory that a restart loses.
#include "platform/store/failing_disk.h"
#include "storage/prefs/player_prefs_dictionary.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/prefs/player_prefs_list.h"
#include "storage/savedata/remote_save_backend.h"
#include "storage/savedata/save_data_backend_player_prefs.h"
#include "storage/savedata/save_data_dictionary.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/savedata/save_data_list.h"
#include "storage/savedata/save_data_value.h"
#include "storage/savedata/save_slot_facade.h"
#include "storage/serialize/serializer_utils.h"
#include "storage_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// Opens the store in the folder as the app does, runs `body` on it in a process of its own, saves the whole store
// and reports whether `body` held and the save succeeded (or, when `saveFails`, failed).
bool InChildProcess(const TempFolder& folder, const std::function<bool(SettingsStore& store)>& body,
                    bool saveFails = false) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = SettingsStore::Open(folder / "settings.db", error);
        // Exit code 2 sets a store that did not open apart from a failed check, which gives 1.
        // _exit also skips the exit handlers and destructors the child inherited from the test
        // runner.
        if (!store) _exit(2);
        // The store has to be attached before the facade starts, as the facade loads from it.
        PlayerPrefsFacade::AttachStore(store.get());
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        // Both start false, so a body that throws or a save that never calls back counts as not
        // done.
        bool held = false, saved = false;
        try {
            held = body(*store);
            // Runs after `body` has returned, so lists and dictionaries local to the body no
            // longer exist at this point.
            SaveDataFacade::Save([&](bool ok) { saved = ok; });
        } catch (const std::exception& exception) {
            // Caught here so that the exception cannot unwind into the child's copy of the running
            // test.
            std::fprintf(stderr, "raised: %s\n", exception.what());
        }
        // _exit does not flush stdio, so messages would be lost without this.
        std::fflush(nullptr);
        // With `saveFails` true and a failed save, `saved` is false and differs from it, so the
        // child exits with 0; a save that succeeds would then give 1.
        _exit(held && saved != saveFails ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child killed by a signal did not exit normally and counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reports a mismatch on standard error, as a child process cannot fail the test itself.
bool Same(std::string_view what, const std::string& actual, std::string_view expected) {
    if (actual == expected) return true;
    // The views need not end in a null character, so their lengths are passed to the format.
    std::fprintf(stderr, "%.*s: stored \"%s\", expected \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 actual.c_str(), static_cast<int>(expected.size()), expected.data());
    return false;
}

}  // namespace

TEST(StoredForms, TheSettingsRegistryAndItsEncodingsReadBackInAnotherProcess) {
    TempFolder folder;
    // Asserted, as the second process has nothing to read if the first one failed.
    ASSERT_TRUE(InChildProcess(folder, [](SettingsStore&) {
        PlayerPrefsFacade::SetBool("tut", true);
        // Too large for 32 bits, so a narrowing anywhere on the way would show.
        PlayerPrefsFacade::SetLong("big", -9000000000);
        PlayerPrefsFacade::SetDouble("vol", 0.66);
        PlayerPrefsFacade::SetDateTime("last", *DateTime::FromCivil(2026, 12, 20, 4, 57, 10));
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        // The registry lists its own key too, right after the first key set.
        bool same = Same("ppkd", store.GetString("ppkd"),
                         R"({"tut":"BOOL","ppkd":"STRING","big":"LONG","vol":"DOUBLE","last":"DATE_TIME"})");
        // A bool is held as the integer 1, while the long, double and date below are held as text.
        // `&=` does not short-circuit, so one run prints each mismatch that `Same` finds.
        same &= store.GetInt("tut") == 1;
        same &= Same("big", store.GetString("big"), "-9000000000");
        same &= Same("vol", store.GetString("vol"), "0.66");
        same &= Same("last", store.GetString("last"), "12/20/2026 04:57:10");
        same &= PlayerPrefsFacade::GetBool("tut") && PlayerPrefsFacade::GetLong("big") == -9000000000 &&
                PlayerPrefsFacade::GetDouble("vol") == 0.66;
        // The raw texts were checked above; the typed getters must turn the same entries back into
        // equal values.
        same &= PlayerPrefsFacade::GetDateTime("last") == *DateTime::FromCivil(2026, 12, 20, 4, 57, 10);
        // The registry read from the file keeps exporting what the first process wrote.
        same &=
            Same("export", PlayerPrefsFacade::SerializePlayerPrefs(false).value_or(""),
                 R"({"tut":true,"ppkd":"{\"tut\":\"BOOL\",\"ppkd\":\"STRING\",\"big\":\"LONG\",\"vol\":)"
                 R"(\"DOUBLE\",\"last\":\"DATE_TIME\"}","big":-9000000000,"vol":0.66,"last":"12/20/2026 04:57:10"})");
        return same;
    }));
}

TEST(StoredForms, GroupsAndTheirKeyListsReadBackInAnotherProcess) {
    TempFolder folder;
    ASSERT_TRUE(InChildProcess(folder, [](SettingsStore&) {
        SaveDataFacade::SetInt("coins", 250);
        // Keys of this group are stored with the prefix "TEC_", including the group's own key
        // list.
        auto tec = SaveDataFacade::CreateSaveDataGroup("TEC");
        tec->SetDateTime("lastSpin", *DateTime::FromCivil(2024, 3, 7, 18, 5, 9));
        tec->SetString("name", std::string("Ann Lee"));
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        // Each group keeps a list of its keys with their types, and the list names itself after
        // the first key.
        bool same = Same("SDGKLK", store.GetString("SDGKLK"), "coins:INT;SDGKLK:STRING");
        same &= Same("TEC_SDGKLK", store.GetString("TEC_SDGKLK"), "lastSpin:DATE_TIME;SDGKLK:STRING;name:STRING");
        same &= Same("TEC_lastSpin", store.GetString("TEC_lastSpin"), "03/07/2024 18:05:09");
        // The defaults passed here and below differ from the stored values, so a missing key
        // cannot pass for a read one.
        same &= SaveDataFacade::GetInt("coins", 0) == 250;
        auto tec = SaveDataFacade::FindOrCreateSaveDataGroup("TEC");
        same &= tec->GetDateTime("lastSpin", DateTime()) == *DateTime::FromCivil(2024, 3, 7, 18, 5, 9);
        same &= tec->GetString("name", std::nullopt) == "Ann Lee";
        int count = 0;
        SaveDataFacade::CountKeys(count);
        // The first process set three keys, coins, lastSpin and name; the two SDGKLK entries in
        // the lists above are not part of that number.
        same &= count == 3;
        return same;
    }));
}

TEST(StoredForms, ListsAndDictionariesReadBackInAnotherProcess) {
    TempFolder folder;
    ASSERT_TRUE(InChildProcess(folder, [](SettingsStore&) {
        SaveDataList<int> levels("levels", SerializerUtils::TryParseInt);
        levels.Add(3);
        levels.Add(5);
        SaveDataDictionary<std::string, int> stars("stars", SerializerUtils::TryParseString,
                                                   SerializerUtils::TryParseInt);
        stars.Set("a", 1);
        stars.Set("b", 2);
        // The second argument names the group, so the text lands under "TEC_best" and not "best".
        SaveDataDictionary<int, int> best("best", std::string("TEC"), SerializerUtils::TryParseInt,
                                          SerializerUtils::TryParseInt);
        best.Set(4, 40);
        SaveDataValue<DateTime> opened("opened", SaveDataFacade::GetDateTime, SaveDataFacade::SetDateTime,
                                       *DateTime::FromCivil(2027, 3, 1, 12, 0, 0));
        // Reading is enough: the value was never set, yet the default is found in the store by the
        // second process.
        opened._pValue();
        PlayerPrefsList<std::string> tips("tips", SerializerUtils::TryParseString);
        tips.Add("shop");
        PlayerPrefsDictionary<std::string, int> counts("counts", SerializerUtils::TryParseString,
                                                       SerializerUtils::TryParseInt);
        counts.Set("x", 7);
        // Lists and dictionaries write their texts in a whole-store save.
        SaveDataFacade::Save();
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        // As in the serializer tests, a separator follows each item, the last one included.
        bool same = Same("levels", store.GetString("levels"), "3;5;");
        same &= Same("stars", store.GetString("stars"), "a:1;b:2;");
        same &= Same("TEC_best", store.GetString("TEC_best"), "4:40;");
        same &= Same("opened", store.GetString("opened"), "03/01/2027 12:00:00");
        same &= Same("tips", store.GetString("tips"), "shop;");
        same &= Same("counts", store.GetString("counts"), "x:7;");
        // "best" is missing because it belongs to the TEC group, and "tips" and "counts" because
        // they are player prefs outside the save data.
        same &= Same("SDGKLK", store.GetString("SDGKLK"), "levels:STRING;SDGKLK:STRING;stars:STRING;opened:DATE_TIME");
        // Built anew from the key and parser alone, so the contents can come only from the stored
        // text.
        SaveDataList<int> levels("levels", SerializerUtils::TryParseInt);
        same &= levels.Count() == 2 && levels[1] == 5;
        SaveDataDictionary<int, int> best("best", std::string("TEC"), SerializerUtils::TryParseInt,
                                          SerializerUtils::TryParseInt);
        same &= best[4] == 40;
        PlayerPrefsDictionary<std::string, int> counts("counts", SerializerUtils::TryParseString,
                                                       SerializerUtils::TryParseInt);
        same &= counts["x"] == 7;
        return same;
    }));
}

namespace {

// A remote store that never answers, so that only the local cache holds the text.
class UnreachableRemote : public SaveDataBackend_RemoteSaveSerializedBase {
public:
    // The name becomes part of the cache key, with the space replaced: "SDBRSSLC_Cloud_Save".
    UnreachableRemote() : SaveDataBackend_RemoteSaveSerializedBase("Cloud Save", nullptr, true) {}

protected:
    // Answers before returning, so the local flags captured by the callers' callbacks are set by
    // the next line.
    void RemoteSaveImpl(const std::string&, DOnRemoteSaveImplResult onResult) override { onResult(false); }
    void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) override { onResult(false, std::nullopt); }
};

}  // namespace

TEST(StoredForms, SlotsAndTheRemoteCacheReadBackInAnotherProcess) {
    TempFolder folder;
    ASSERT_TRUE(InChildProcess(
        folder,
        [](SettingsStore&) {
            SaveSlotFacade::SetCurrentSlot(2);
            // Goes to the current slot, so it is stored as "slot2_coins".
            SaveSlotFacade::SetInt("coins", 1);
            SaveSlotFacade::SetCurrentSlot(0);
            UnreachableRemote remote;
            remote.SetString("name", std::string("Ann Lee!"));
            remote.SetFloat("music", 0.66f);
            bool saved = false;
            remote.Save([&](bool ok) { saved = ok; });
            // True although the remote store answered false: keeping the text in the local cache
            // is enough for this save to succeed.
            return saved;
            // The group of slot 2 is detached now, and a group without a backend fails the whole-store save.
        },
        /*saveFails=*/true));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        // The default -5 tells a missing key from a stored slot 0.
        bool same = Same("SDF_CSI", std::to_string(store.GetInt("SDF_CSI", -5)), "0");
        // The slots appear in the order in which they were made current, not sorted.
        same &= Same("SDF_SIL", store.GetString("SDF_SIL"), "2|0");
        same &= Same("slot2_coins", std::to_string(store.GetInt("slot2_coins")), "1");
        // Each entry is key=TYPE~value, joined by "&". Values are escaped, with a space as "+" and
        // "!" as "%21", so they cannot be mistaken for the separators.
        same &= Same("cache", store.GetString("SDBRSSLC_Cloud_Save"),
                     "SaveDataBuffer:SIMPLE:name=STRING~Ann+Lee%21&music=FLOAT~0.66");
        // Makes slot 2 current again, which is needed before its coins can be read through the
        // facade.
        SaveSlotFacade::SetCurrentSlot(2);
        same &= Same("slot coins", std::to_string(SaveSlotFacade::GetInt("coins", 0)), "1");
        UnreachableRemote remote;
        bool loaded = false;
        remote.Load([&](bool ok) { loaded = ok; });
        // The remote load fails as well, so the name below can come only from the cache.
        same &= loaded;
        same &= Same("name", remote.GetString("name", std::nullopt).value_or("(none)"), "Ann Lee!");
        return same;
    }));
}

TEST(StoredForms, AFlushTheDiskRefusesIsReportedAsAFailure) {
    TempFolder folder;
    // The store writes through the failing disk from its opening on.
    FailingDisk disk;
    std::string error;
    auto store = SettingsStore::Open(folder / "settings.db", error);
    ASSERT_TRUE(store) << error;
    PlayerPrefsFacade::AttachStore(store.get());
    SaveDataFacade::InitOnLoad();
    LogLines log;
    {
        // Leaves an unflushed change, so the saves below have something to write.
        SaveDataFacade::SetInt("coins", 3);
        // From here on the disk refuses, and each route to a flush has to pass the failure on.
        disk.FailAfter(0);
        EXPECT_FALSE(PlayerPrefsFacade::Save());
        // Optional, so that a callback that never runs is told apart from one that reports false.
        std::optional<bool> handler, direct, whole;
        PlayerPrefsFacade::SaveDataHandler().Save([&](bool ok) { handler = ok; });
        SaveDataBackend_PlayerPrefs().Save([&](bool ok) { direct = ok; });
        SaveDataFacade::Save([&](bool ok) { whole = ok; });
        EXPECT_EQ(handler, false);
        EXPECT_EQ(direct, false);
        EXPECT_EQ(whole, false);
        EXPECT_TRUE(HasError(log, "[PlayerPrefsFacade] Save: the store could not be flushed"));
        disk.Heal();
        // No value is set again: the failed attempts must leave the store able to flush once the
        // disk works.
        SaveDataFacade::Save([&](bool ok) { whole = ok; });
        EXPECT_EQ(whole, true);
    }
    // The facades are static and outlive the local `store`, so they let go of it before it is
    // destroyed, the save data first because it works on the attached store.
    SaveDataFacade::Shutdown();
    PlayerPrefsFacade::AttachStore(nullptr);
}
