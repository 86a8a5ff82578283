// The store under a full disk and under a writer killed at random moments.
#include "platform/store/settings_store.h"

#include "failing_disk.h"
#include "open_store.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A flush that writes many pages, so that a failure or a kill can land inside it.
void WriteGeneration(SettingsStore& store, int generation) {
    for (int key = 0; key < 20; ++key) store.SetInt(fmt::format("key{}", key), generation);
    store.SetString("page", std::string(3000 + generation % 5000, char('a' + generation % 26)));
    store.SetInt("generation", generation);
}

// The generation that the whole store holds, or -1 when its keys disagree.
int StoredGeneration(const SettingsStore& store) {
    int generation = store.GetInt("generation", -1);
    for (int key = 0; key < 20; ++key)
        if (store.GetInt(fmt::format("key{}", key), -1) != generation) return -1;
    if (store.GetString("page") != std::string(3000 + generation % 5000, char('a' + generation % 26))) return -1;
    return generation;
}

TEST(SettingsStoreDurability, AFullDiskFailsTheFlushAndLosesNothing) {
    TempFolder folder;
    fs::path file = folder / "settings.db";
    FailingDisk disk;
    auto store = OpenStore(file);
    WriteGeneration(*store, 1);
    ASSERT_TRUE(store->Flush());

    // The disk fills at every point of a flush in turn: before it, inside the journal, at its very end.
    for (int allowed = 0; allowed < 12; ++allowed) {
        SCOPED_TRACE(allowed);
        WriteGeneration(*store, 2);
        store->DeleteKey("gone");
        disk.FailAfter(allowed);
        bool flushed = store->Flush();
        disk.Heal();
        if (flushed) break;
        EXPECT_TRUE(store->HasUnflushedChanges());
        EXPECT_EQ(StoredGeneration(*store), 2);
        EXPECT_EQ(StoredGeneration(*OpenStore(file)), 1);

        // Once there is room again, the next flush writes what the failed one could not.
        ASSERT_TRUE(store->Flush());
        EXPECT_EQ(StoredGeneration(*OpenStore(file)), 2);
        WriteGeneration(*store, 1);
        store->SetInt("gone", 1);
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_GT(disk.Failures(), 0);
    EXPECT_FALSE(fs::exists(folder / "settings.db.unreadable"));
}

// Writes generation after generation, telling the pipe each one that its flush has confirmed, until killed.
[[noreturn]] void RunWriter(const fs::path& file, int confirmed) {
    std::string error;
    auto store = SettingsStore::Open(file, error);
    if (!store) _exit(2);
    for (int generation = StoredGeneration(*store) + 1;; ++generation) {
        WriteGeneration(*store, generation);
        if (!store->Flush()) _exit(3);
        if (write(confirmed, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST(SettingsStoreDurability, AWriterKilledAtAnyMomentLeavesTheLastFlushOrTheOneBefore) {
    TempFolder folder;
    fs::path file = folder / "settings.db";
    {
        auto store = OpenStore(file);
        WriteGeneration(*store, 0);
        ASSERT_TRUE(store->Flush());
    }
    unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE(fmt::format("seed {}", seed));
    int lastConfirmed = 0;
    int kills = 0;
    for (int round = 0; round < 30; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(pipeEnds[0]);
            RunWriter(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Every other round waits for the writer's first flush, so that a busy machine, slow to start the writer,
        // still sees real writes killed; the rest kill it at any moment, starting up included.
        if (round % 2 == 0) {
            int first;
            if (read(pipeEnds[0], &first, sizeof first) == sizeof first) lastConfirmed = first;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 30000)(random)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        ++kills;
        int generation;
        while (read(pipeEnds[0], &generation, sizeof generation) == sizeof generation) lastConfirmed = generation;
        close(pipeEnds[0]);

        auto store = OpenStore(file);
        int stored = StoredGeneration(*store);
        ASSERT_TRUE(stored == lastConfirmed || stored == lastConfirmed + 1)
            << "round " << round << ": stored " << stored << ", last confirmed " << lastConfirmed;
        lastConfirmed = stored;
    }
    EXPECT_EQ(kills, 30);
    EXPECT_GE(lastConfirmed, 15) << "the writer hardly wrote anything";
    EXPECT_FALSE(fs::exists(folder / "settings.db.unreadable"));
}

}  // namespace
