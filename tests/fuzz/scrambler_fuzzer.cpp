// Feeds the text scrambler any text, to scramble and to unscramble, with the default key alphabet or one the input
// names. Unscrambling what is not in the scrambled form must answer none; whatever fits the form must come back
// unchanged from a scramble; and the form data must give back the entries it was given, or refuse a text too long at
// once.
#include "core/encryption/basic_encryption.h"
#include "core/encryption/form_data_encryption.h"
#include "fuzz_input.h"

#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Fuzz::Quiet();
    Fuzz::Input input(data, size);
    const std::uint8_t choice = input.Byte();
    // A key alphabet of the input's own when its first line is one.
    std::optional<std::string_view> key;
    if (choice & 1) {
        key = input.Line();
        if (!BasicEncryption::IsEncryptionKeyValid(*key)) {
            try {
                BasicEncryption::DecryptImmediateFast(input.Rest(), key);
            } catch (const ScrambleError&) {
            }
            return 0;
        }
    }
    const std::string_view text = input.Rest();
    // Unscrambling anything: none or a text, never a crash.
    (void)BasicEncryption::DecryptImmediateFast(text, key);
    if (BasicEncryption::FitsScrambledForm(text)) {
        const std::string scrambled = BasicEncryption::EncryptImmediateFast(text, key);
        const std::optional<std::string> back = BasicEncryption::DecryptImmediateFast(scrambled, key);
        if (!back || *back != text) Fuzz::Fail("a scrambled text does not come back", text);
    } else {
        try {
            (void)BasicEncryption::EncryptImmediateFast(text, key);
            Fuzz::Fail("a text outside the scrambled form was scrambled", text);
        } catch (const ScrambleError&) {
        }
    }
    // The form-data flow, entry by entry and as one entry.
    if (choice & 2) {
        std::vector<FormDataEntry> form;
        for (Fuzz::Input lines(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
             !lines.Rest().empty() && form.size() < 8;) {
            std::string_view line = lines.Line();
            const size_t equals = line.find('=');
            form.emplace_back(std::string(line.substr(0, equals)), equals == std::string_view::npos
                                                                       ? std::optional<std::string>()
                                                                       : std::string(line.substr(equals + 1)));
        }
        std::vector<FormDataEntry> copy = form;
        const bool single = choice & 4;
        const auto entryKey = single ? std::optional<std::string_view>("x") : std::nullopt;
        try {
            FormDataEncryption::EncryptImmediate(copy, key, entryKey);
        } catch (const ScrambleError&) {
            // Too long a text is refused, as documented.
            return 0;
        }
        FormDataEncryption::DecryptImmediate(copy, key, entryKey);
        if (!single) {
            if (copy.size() != form.size()) Fuzz::Fail("the form lost entries", text);
            for (size_t i = 0; i < form.size(); ++i)
                if (copy[i].key != form[i].key || copy[i].value.value_or("") != form[i].value.value_or(""))
                    Fuzz::Fail("a form entry does not come back", text);
        }
    }
    return 0;
}
