#pragma once
// Where the stand-in analytics kits put what an outside service would have received: one JSON object a line,
// appended to "analytics.jsonl" in the state folder. The file is capped: when a line would take it past the cap it
// moves aside to "analytics.old.jsonl", replacing the one before, and a new file begins, so at most about twice the
// cap is ever kept. Nothing leaves the machine.
//
//     AnalyticsKitLog::Append("stats", "custom", [&](JsonStreamWriter& json) {
//         json.WritePropertyName("name");
//         json.Write(name);
//     });
//     // {"time":"2026-12-28T10:00:00.0000000Z","kit":"stats","kind":"custom","name":"Session_Start"}
#include "platform/base/json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace AnalyticsKitLog {

using Fields = std::function<void(JsonStreamWriter&)>;

inline constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;

// Appends {"time", "kit", "kind", then the fields' own properties}. False when there is no state folder or the
// file cannot be written; a failure is logged once a run, since analytics must never trouble the game.
bool Append(std::string_view kit, std::string_view kind, const Fields& fields);

// The file written to: the one set, else "analytics.jsonl" in the state folder (empty when no folder is open).
std::filesystem::path File();
// Points the log at another file, or with none back at the state folder's.
void SetFile(std::optional<std::filesystem::path> file);
void SetCap(std::uintmax_t bytes);

}  // namespace AnalyticsKitLog
