/*
 * Checks the small device services on the Linux machine that runs the tests. Graphics card facts
 * are read from a made-up folder tree and locale names from a table, while the other facts come
 * from the real process and machine. Reachability, LaunchLink and Clipboard are used through
 * static calls, so their state outlasts a test. For that reason the tests expect a fresh start and
 * unsubscribe the handlers that hold references to their locals.
 */
#include "platform/device/clipboard.h"
#include "platform/device/device_facts.h"
#include "platform/device/device_locale.h"
#include "platform/device/launch_link.h"
#include "platform/device/reachability.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace {

TEST(GraphicsCardFacts, ComeFromTheFirstCardTheKernelListsAndAreZeroWithoutOne) {
    TempFolder folder;
    EXPECT_EQ(GraphicsCardFacts::Read(folder.Path()).vendorId, 0) << "no card: drawn in software";
    EXPECT_EQ(GraphicsCardFacts::Read(folder.Path() / "missing").memoryMegabytes, 0);
    // Makes the card's folder first, since an ofstream creates a file but not the folders above
    // it.
    auto write = [&](const std::string& card, const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder.Path() / card / "device");
        std::ofstream(folder.Path() / card / "device" / name) << text;
    };
    // An output of the card and a second card come after it.
    std::filesystem::create_directories(folder.Path() / "card0-HDMI-A-1");
    // card1 is written before card0, so the order of creation cannot give the expected answer by
    // itself: the first card is the one with the lowest name.
    write("card1", "vendor", "0x8086\n");
    write("card0", "vendor", "0x1002\n");
    write("card0", "device", "0x73bf\n");
    write("card0", "mem_info_vram_total", "17163091968\n");
    GraphicsCardFacts card = GraphicsCardFacts::Read(folder.Path());
    EXPECT_EQ(card.vendorId, 0x1002);
    EXPECT_EQ(card.deviceId, 0x73bf);
    // The file holds bytes: 17163091968 / 1048576 = 16368 megabytes.
    EXPECT_EQ(card.memoryMegabytes, 16368);
    // A driver that tells no memory size, or garbage, gives 0.
    write("card0", "mem_info_vram_total", "lots\n");
    EXPECT_EQ(GraphicsCardFacts::Read(folder.Path()).memoryMegabytes, 0);
}

TEST(DeviceLocale, ComesFromTheEnvironmentWithBritishEnglishByDefault) {
    struct Case {
        const char* name;
        const char* tag;
    };
    // The encoding after the dot and the variant after the @ are dropped, and letter case is put
    // right, so "EN_us" gives "en-US". A name with one bad part falls back whole: "en_123" does
    // not keep its "en" and drop the rest.
    const Case cases[] = {{"de_AT.UTF-8", "de-AT"}, {"pt_BR.UTF-8@variant", "pt-BR"},
                          {"EN_us", "en-US"},       {"fr", "fr"},
                          {"C", "en-GB"},           {"C.UTF-8", "en-GB"},
                          {"POSIX", "en-GB"},       {"", "en-GB"},
                          {"english", "en-GB"},     {"en_123", "en-GB"}};
    for (const auto& [name, tag] : cases) EXPECT_EQ(DeviceLocale::FromName(name).Tag(), tag) << name;

    unsetenv("LC_ALL");
    // An empty variable counts as unset, so the search goes on to LANG. LC_ALL is removed above
    // because it would win over both.
    setenv("LC_MESSAGES", "", 1);
    setenv("LANG", "nl_BE.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::Get().language, "nl");
    EXPECT_EQ(DeviceLocale::Get().region, "BE");
}

TEST(DeviceFacts, DescribeThisMachine) {
    const DeviceFacts& facts = DeviceFacts::Get();
    EXPECT_EQ(facts.platform, "Linux");
    EXPECT_TRUE(facts.operatingSystem.starts_with("Linux ")) << facts.operatingSystem;
    EXPECT_FALSE(facts.model.empty());
    EXPECT_EQ(facts.type, "Desktop");
    EXPECT_FALSE(facts.processorType.empty());
    EXPECT_GE(facts.processorCount, 1);
    EXPECT_GT(facts.systemMemoryMegabytes, 64);
}

TEST(Reachability, TellsEachChangeOnce) {
    EXPECT_FALSE(Reachability::Reachable());
    std::vector<bool> heard;
    auto id = Reachability::OnChanged().Subscribe([&](bool reachable) { heard.push_back(reachable); });
    // The first call repeats the starting state and the third repeats the second, so four calls
    // give only two notices.
    Reachability::Set(false);
    Reachability::Set(true);
    Reachability::Set(true);
    Reachability::Set(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    Reachability::OnChanged().Unsubscribe(id);
}

TEST(LaunchLink, IsReadOnceAndAnnounced) {
    EXPECT_FALSE(LaunchLink::Take());
    std::string heard;
    auto id = LaunchLink::OnArrived().Subscribe([&](const std::string& url) { heard = url; });
    LaunchLink::Give("quibbo://launch?action=lobby");
    // Give has called the handler by the time it returns, and hearing the link does not use it up:
    // it waits until Take.
    EXPECT_EQ(heard, "quibbo://launch?action=lobby");
    EXPECT_TRUE(LaunchLink::HasLink());
    EXPECT_EQ(LaunchLink::Take(), "quibbo://launch?action=lobby");
    EXPECT_FALSE(LaunchLink::Take());
    LaunchLink::OnArrived().Unsubscribe(id);
}

TEST(Clipboard, KeepsTextWithoutAWindowSystem) {
    Clipboard::SetText("ROOM-1234");
    EXPECT_EQ(Clipboard::GetText(), "ROOM-1234");
}

}  // namespace
