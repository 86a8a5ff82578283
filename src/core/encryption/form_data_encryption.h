#pragma once
// Scrambles the key/value entries of a request's form data with the text scrambler, and back.
//
//     std::vector<FormDataEntry> form{{"uid", "P1"}, {"score", "120"}};
//     FormDataEncryption::EncryptImmediate(form, std::nullopt, "x");   // one entry x holding "uid=P1&score=120&"
//     FormDataEncryption::DecryptImmediate(form, std::nullopt, "x");   // the two entries again, at the end
//
// Entry by entry, each flagged entry gets its key and its value scrambled; joined, the flagged entries become one
// query text (values URL-escaped) scrambled whole under a single key.
#include "core/serialize/simple_data_serializer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FormDataEntry {
    // A none value is logged: the entry is sent without one.
    FormDataEntry(std::string key, std::optional<std::string> value, bool doEncrypt = true);

    std::string key;
    std::optional<std::string> value;
    bool doEncrypt = true;
};

// The frame-aware flow works through a form-data list, scrambling each flagged entry's key and value: a text of at
// most `BasicEncryption::CHARACTER_THRESHOLD` characters at once, a longer one over frames on the scrambler's
// shared instance (at once when that is busy or there is no engine). Empty texts stay empty, an entry that cannot
// be scrambled is logged and dropped, and `onComplete` is called exactly once, when all is done. The list must
// live until then.
class FormDataEncryption {
public:
    // Starts the flow; it carries on by itself, so this object need not be kept.
    FormDataEncryption(std::vector<FormDataEntry>& formData, std::function<void()> onComplete);

    static void EncryptImmediate(std::vector<FormDataEntry>& formData,
                                 std::optional<std::string_view> encryptionKeyOverride = std::nullopt,
                                 std::optional<std::string_view> singleEncryptedEntryKey = std::nullopt);
    static void DecryptImmediate(std::vector<FormDataEntry>& formData,
                                 std::optional<std::string_view> encryptionKeyOverride = std::nullopt,
                                 std::optional<std::string_view> singleEncryptedEntryKey = std::nullopt);

private:
    // Splits a joined query text back into its pairs: "&" between pairs, "=" within one, an empty value read as
    // none. What it reads is decrypted form data, so its messages never show it.
    static SimpleDataSerializer _queryStringParser;

    struct Run;
    std::shared_ptr<Run> _run;
};
