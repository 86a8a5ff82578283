/*
 * Turns each event into one line of JSON and appends it to the current file, first moving that
 * file aside if the line would not fit. The path, the cap and the warning mark live in one static
 * Settings that all calls share.
 */
#include "platform/vendor_kits/analytics/analytics_kit_log.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/files/folders.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace AnalyticsKitLog {
namespace {

struct Settings {
    std::optional<fs::path> file;
    std::uintmax_t cap = kDefaultCapBytes;
    bool warned = false;
};

Settings& State() {
    static Settings settings;
    return settings;
}

// Always answers false, so Append can return it directly. SetFile clears the mark, so a new file
// can warn again.
bool Fail(const fs::path& file) {
    if (!State().warned) Log::Warning("[AnalyticsKitLog] Cannot write {}; analytics go unrecorded", file.string());
    State().warned = true;
    return false;
}

// Moves a full file aside before the line that would overfill it.
void MakeRoomFor(const fs::path& file, std::uintmax_t lineBytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // A missing file needs no room. With a cap of 1000 and 900 bytes held, a line of 100 still
    // fits and one of 101 moves the file. An empty file takes even a line longer than the cap.
    if (error || size == 0 || size + lineBytes <= State().cap) return;
    fs::path old = file;
    old.replace_extension(".old.jsonl");
    fs::rename(file, old, error);
    // If the move fails the old lines are given up, so that the cap still holds.
    if (error) fs::remove(file, error);
}

}  // namespace

fs::path File() {
    if (State().file) return *State().file;
    if (Folders::State().empty()) return {};
    return Folders::State() / "analytics.jsonl";
}

void SetFile(std::optional<fs::path> file) {
    State().file = std::move(file);
    State().warned = false;
}

void SetCap(std::uintmax_t bytes) {
    State().cap = bytes;
}

bool Append(std::string_view kit, std::string_view kind, const Fields& fields) {
    const fs::path file = File();
    if (file.empty()) return false;
    JsonStreamWriter json;
    json.WriteObjectStart();
    json.WritePropertyName("time");
    json.Write(Clock::Current().UtcNow().ToIso());
    json.WritePropertyName("kit");
    json.Write(kit);
    json.WritePropertyName("kind");
    json.Write(kind);
    // An empty function is allowed, for events with no properties of their own.
    if (fields) fields(json);
    json.WriteObjectEnd();
    const std::string line = json.Text() + "\n";
    MakeRoomFor(file, line.size());
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // The flush brings a write error out here, while it can still be reported.
    if (!out || !out.write(line.data(), std::streamsize(line.size())) || !out.flush()) return Fail(file);
    return true;
}

}  // namespace AnalyticsKitLog
