#pragma once
// The profile's tests run over a settings store in memory (`StoreTest`), or, to see what a restart keeps, over a
// store file that one child process writes and another reads.
#include "content/config/chapter.h"
#include "content/profile/controller_player_profile.h"
#include "storage/storage_fixture.h"
#include "support/temp_folder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// A chapter of `levels` levels, each paying 10 coins a star and carrying one completion reward.
inline Chapter MakeChapter(std::string id, int levels = 10) {
    Chapter chapter;
    chapter._id = std::move(id);
    chapter._levels.resize(static_cast<size_t>(levels));
    for (Level& level : chapter._levels) {
        level._coinRewards = {0, 10, 20, 30};
        level._completionRewardIDs = {"REWARD"};
    }
    return chapter;
}

class ProfileTest : public StoreTest {
protected:
    ProfileTest() { StartSaveData(); }
    ~ProfileTest() override { ControllerPlayerProfile::ForgetCachedValues(); }
};

// Opens the store in the folder as the app does, runs `body` in a process of its own, saves the whole store and
// reports whether `body` held and the save succeeded. A child reports its mismatches on standard error.
inline bool InChildProcess(const TempFolder& folder, const std::function<bool(SettingsStore& store)>& body) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = SettingsStore::Open(folder / "settings.db", error);
        if (!store) _exit(2);
        PlayerPrefsFacade::AttachStore(store.get());
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        bool held = false, saved = false;
        try {
            held = body(*store);
            SaveDataFacade::Save([&](bool ok) { saved = ok; });
        } catch (const std::exception& exception) {
            std::fprintf(stderr, "raised: %s\n", exception.what());
        }
        std::fflush(nullptr);
        _exit(held && saved ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

inline bool Same(std::string_view what, const std::string& actual, std::string_view expected) {
    if (actual == expected) return true;
    std::fprintf(stderr, "%.*s: stored \"%s\", expected \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
                 actual.c_str(), static_cast<int>(expected.size()), expected.data());
    return false;
}

#include "support/frames.h"

// The profile with frames, a virtual clock and scene objects, over a settings store in memory.
class ProfileSceneTest : public FramesTest {
protected:
    ProfileSceneTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
    }
    void TearDown() override {
        FramesTest::TearDown();
        ControllerPlayerProfile::ForgetCachedValues();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        clock->SetUtc(*DateTime::FromCivil(year, month, day, hour, minute, second));
    }

    SettingsStore store;
    LogLines log;
};
