// Feeds the text markup reader any text. It must never break: every run's link names one of the text's links,
// every size is a number the drawing can hold in bounds, and the plain reading shows the text exactly as written.
#include "fuzz_input.h"
#include "platform/graphics/rich_text.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RichText rich = ParseRichText(text);
    size_t shown = 0;
    for (const TextRun& run : rich.runs) {
        if (run.link < -1 || run.link >= static_cast<int>(rich.links.size())) Fuzz::Fail("a run names no link", text);
        // The drawing holds a size to 1 to 10000 units, which takes any number but one that is none.
        if (std::isnan(run.Size(40))) Fuzz::Fail("a run's size is not a number", text);
        if (run.monoSpace && !std::isfinite(*run.monoSpace)) Fuzz::Fail("a run's spacing is not a number", text);
        shown += run.text.size();
    }
    if (shown > text.size()) Fuzz::Fail("markup shows more than was written", text);
    if (PlainText(text).Shown() != text) Fuzz::Fail("plain text does not show as written", text);
    return 0;
}
