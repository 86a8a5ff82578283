/*
 * Collects the machine's facts from uname, sysconf and the text files under /etc, /proc and /sys.
 * DeviceFacts::Get runs Gather on its first call and hands out that same object afterwards. Text
 * sources go through Read, which turns an unreadable file into empty text, so a missing source
 * leads to a fallback or a default value rather than an error. The graphics card is read from a
 * folder passed in, and its numbers fall back to 0 in the same way.
 */
#include "platform/device/device_facts.h"

#include "platform/files/files.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

std::string Trim(std::string text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// The value of the first line of a "name=value" or "name : value" file that begins with `name`.
std::string ValueOf(const std::string& text, std::string_view name, char separator) {
    // Walks the text line by line. A line that begins with the name but holds no separator is
    // passed over, and the split is at the first separator, so the value may hold more of them:
    // "model name : A: B" gives "A: B".
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string_view line = std::string_view(text).substr(at, end == std::string::npos ? end : end - at);
        if (line.starts_with(name)) {
            size_t split = line.find(separator);
            if (split != std::string_view::npos) return Trim(std::string(line.substr(split + 1)));
        }
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return {};
}

std::string Unquote(std::string text) {
    // The length check keeps a lone quote mark from counting as both the opening and the closing
    // one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

std::string Read(const char* file) {
    return Files::Read(file).value_or(std::string());
}

DeviceFacts Gather() {
    DeviceFacts facts;
    utsname system{};
    uname(&system);
    facts.platform = system.sysname;
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    if (std::string release = Unquote(ValueOf(Read("/etc/os-release"), "PRETTY_NAME", '=')); !release.empty())
        facts.operatingSystem += fmt::format(" ({})", release);

    std::string product = Trim(Read("/sys/class/dmi/id/product_name"));
    facts.model = product.empty() ? "Desktop" : product;
    char host[256] = {};
    // One byte less than the zeroed buffer is offered, so a host name that is cut short still ends
    // in a zero.
    gethostname(host, sizeof host - 1);
    facts.name = host;
    facts.type = "Desktop";

    facts.processorType = ValueOf(Read("/proc/cpuinfo"), "model name", ':');
    // Where cpuinfo has no "model name" line, the machine name from uname, such as "aarch64",
    // stands in.
    if (facts.processorType.empty()) facts.processorType = system.machine;
    // hardware_concurrency may return 0 when the count is unknown; the count kept is then 1.
    facts.processorCount = int(std::max(1u, std::thread::hardware_concurrency()));
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened to 64 bits before multiplying: 4194304 pages of 4096 bytes are 17179869184 bytes,
    // which gives 16384.
    if (pages > 0 && pageSize > 0) facts.systemMemoryMegabytes = int(std::int64_t(pages) * pageSize / (1024 * 1024));
    facts.graphicsCard = GraphicsCardFacts::Read("/sys/class/drm");
    return facts;
}

// A number the kernel writes in decimal or, with "0x", in hexadecimal; 0 when unreadable.
long long NumberIn(const std::filesystem::path& file) {
    const std::string text = Trim(Files::Read(file).value_or(std::string()));
    if (text.empty()) return 0;
    try {
        size_t used = 0;
        // Base 0 lets the prefix choose the base: "0x10de" gives 4318. Text left over after the
        // number, or a value below 1, gives 0, and stoll's exceptions for no number or one too
        // large end in 0 too.
        long long value = std::stoll(text, &used, 0);
        return used == text.size() && value > 0 ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

GraphicsCardFacts GraphicsCardFacts::Read(const std::filesystem::path& displayFolder) {
    GraphicsCardFacts card;
    std::error_code error;
    std::vector<std::filesystem::path> cards;
    // With the error code passed, a folder that cannot be opened yields no entries instead of
    // throwing, and the card stays all 0.
    for (const auto& entry : std::filesystem::directory_iterator(displayFolder, error)) {
        // "card0"; its outputs ("card0-HDMI-A-1") and the render nodes are not cards of their own.
        const std::string name = entry.path().filename().string();
        if (name.starts_with("card") && name.find('-') == std::string::npos) cards.push_back(entry.path());
    }
    if (cards.empty()) return card;
    // A directory lists its entries in no fixed order; sorting makes "card0" win over "card1" on
    // each run.
    std::sort(cards.begin(), cards.end());
    const std::filesystem::path device = cards.front() / "device";
    card.vendorId = static_cast<int>(NumberIn(device / "vendor"));
    card.deviceId = static_cast<int>(NumberIn(device / "device"));
    // Divided while still a long long, since a byte count would overflow an int: 8589934592
    // becomes 8192.
    card.memoryMegabytes = static_cast<int>(NumberIn(device / "mem_info_vram_total") / (1024 * 1024));
    return card;
}

const DeviceFacts& DeviceFacts::Get() {
    static const DeviceFacts facts = Gather();
    return facts;
}
