// Placeholders filled in the texts of the table.
#include "core/text/placeholders.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceholdersTest, EveryTokenIsFilledAndWhatAValueBringsInIsLeftAlone) {
    struct Case {
        std::string text, token, value, filled;
    };
    // Replacing {0} in {0}{0} with {0}{0} gives exactly four tokens, since the search goes on
    // after the inserted text; scanning that again would never end. An empty token matches nothing
    // and leaves the text as it was.
    const Case cases[] = {
        {"{0} and {1}", "{0}", "7", "7 and {1}"},    {"{0}, {0}!", "{0}", "Sam", "Sam, Sam!"},
        {"{0}{0}", "{0}", "{0}{0}", "{0}{0}{0}{0}"}, {"Hi {0}", "{0}", "", "Hi "},
        {"no token", "{0}", "x", "no token"},        {"{0}", "", "x", "{0}"},
    };
    for (const Case& c : cases) EXPECT_EQ(Replace(c.text, c.token, c.value), c.filled) << c.text << " / " << c.token;
}

}  // namespace
