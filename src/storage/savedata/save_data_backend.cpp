/*
 * Stores dates as text through a backend's string calls, so a backend needs no date kind of its
 * own.
 */
#include "storage/savedata/save_data_backend.h"

#include "storage/serialize/invariant_text.h"

namespace SaveDataBackendExtensions {

DateTime GetDateTime(ISaveDataBackend& backend, const std::string& key, const DateTime& defaultValue) {
    // A null default makes a missing key come back as no text, which then takes the same way out
    // as an empty one.
    NullableText text = backend.GetString(key, std::nullopt);
    if (!text || text->empty()) return defaultValue;
    return InvariantText::ParseDateTime(*text).value_or(defaultValue);
}

void SetDateTime(ISaveDataBackend& backend, const std::string& key, const DateTime& value) {
    backend.SetString(key, InvariantText::FormatDateTime(value));
}

void SetDate(ISaveDataBackend& backend, const std::string& key, const DateTime& value) {
    backend.SetString(key, InvariantText::FormatShortDate(value));
}

}  // namespace SaveDataBackendExtensions
