// Each stored form is written by one process and read back, byte for byte and through the same classes, by
// another: nothing may depend on memory that a restart loses.
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "storage_fixture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

// Opens the store in the folder as the app does, runs `body` on it in a process of its own, flushes and reports
// whether `body` held.
bool InChildProcess(const TempFolder& folder, const std::function<bool(SettingsStore& store)>& body) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = SettingsStore::Open(folder / "settings.db", error);
        if (!store) _exit(2);
        PlayerPrefsFacade::AttachStore(store.get());
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        bool held = body(*store);
        bool saved = false;
        SaveDataFacade::Save([&](bool ok) { saved = ok; });
        std::fflush(nullptr);
        _exit(held && saved ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reports a mismatch on standard error, as a child process cannot fail the test itself.
bool Same(std::string_view what, const std::string& actual, std::string_view expected) {
    if (actual == expected) return true;
    std::fprintf(stderr, "%.*s: stored \"%s\", expected \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 actual.c_str(), static_cast<int>(expected.size()), expected.data());
    return false;
}

}  // namespace

TEST(StoredForms, TheSettingsRegistryAndItsEncodingsReadBackInAnotherProcess) {
    TempFolder folder;
    ASSERT_TRUE(InChildProcess(folder, [](SettingsStore&) {
        PlayerPrefsFacade::SetBool("tut", true);
        PlayerPrefsFacade::SetLong("big", -9000000000);
        PlayerPrefsFacade::SetDouble("vol", 0.66);
        PlayerPrefsFacade::SetDateTime("last", *DateTime::FromCivil(2026, 12, 20, 4, 57, 10));
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        bool same = Same("ppkd", store.GetString("ppkd"),
                         R"({"tut":"BOOL","ppkd":"STRING","big":"LONG","vol":"DOUBLE","last":"DATE_TIME"})");
        same &= store.GetInt("tut") == 1;
        same &= Same("big", store.GetString("big"), "-9000000000");
        same &= Same("vol", store.GetString("vol"), "0.66");
        same &= Same("last", store.GetString("last"), "12/20/2026 04:57:10");
        same &= PlayerPrefsFacade::GetBool("tut") && PlayerPrefsFacade::GetLong("big") == -9000000000 &&
                PlayerPrefsFacade::GetDouble("vol") == 0.66;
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
        auto tec = SaveDataFacade::CreateSaveDataGroup("TEC");
        tec->SetDateTime("lastSpin", *DateTime::FromCivil(2024, 3, 7, 18, 5, 9));
        tec->SetString("name", std::string("Ann Lee"));
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [](SettingsStore& store) {
        bool same = Same("SDGKLK", store.GetString("SDGKLK"), "coins:INT;SDGKLK:STRING");
        same &= Same("TEC_SDGKLK", store.GetString("TEC_SDGKLK"), "lastSpin:DATE_TIME;SDGKLK:STRING;name:STRING");
        same &= Same("TEC_lastSpin", store.GetString("TEC_lastSpin"), "03/07/2024 18:05:09");
        same &= SaveDataFacade::GetInt("coins", 0) == 250;
        auto tec = SaveDataFacade::FindOrCreateSaveDataGroup("TEC");
        same &= tec->GetDateTime("lastSpin", DateTime()) == *DateTime::FromCivil(2024, 3, 7, 18, 5, 9);
        same &= tec->GetString("name", std::nullopt) == "Ann Lee";
        int count = 0;
        SaveDataFacade::CountKeys(count);
        same &= count == 3;
        return same;
    }));
}
