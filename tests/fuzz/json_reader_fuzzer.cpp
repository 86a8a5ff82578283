// Feeds the JSON reader any text. Malformed text must be refused with a JsonError, never a crash or another error;
// text it accepts must write out as JSON that reads back to the same tree, and the token reader must agree with
// the tree reader on what is valid.
#include "fuzz_input.h"
#include "platform/base/json.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonPtr tree;
    try {
        tree = Json::ParseOrThrow(text);
    } catch (const JsonError&) {
    }
    bool tokensRead = true;
    try {
        JsonTokenReader reader(text);
        while (reader.Read()) {
        }
    } catch (const JsonError&) {
        tokensRead = false;
    }
    if (tokensRead != (tree != nullptr)) Fuzz::Fail("the token and tree readers disagree on", text);
    if (!tree) return 0;
    if (text.find('\0') != std::string_view::npos) Fuzz::Fail("text with a NUL byte was read as JSON", text);
    for (bool pretty : {false, true}) {
        const std::string written = Json::Write(*tree, pretty);
        JsonPtr again = Json::ParseOrThrow(written);
        if (Json::Write(*again) != Json::Write(*tree)) Fuzz::Fail("written JSON reads back differently", written);
    }
    return 0;
}
