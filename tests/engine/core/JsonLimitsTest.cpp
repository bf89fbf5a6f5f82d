/*
 * Checks that JSON text is refused, with an exact reason, when it is too long or too deeply
 * nested.
 */
#include "engine/core/JsonLimits.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonLimitsTest, CountsTheNestingOfBracketsOutsideStrings) {
    // Exactly three levels pass and a fourth fails; an escaped backslash doesn't hide a string's
    // closing quote.
    const engine::JsonLimits limits{64, 3};
    struct Case {
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {R"({"a": [[1]]})", ""},
        {R"({"a": [[[1]]]})", "nested deeper than 3 levels"},
        {R"({"a": "[[[[[[", "b": "\"[[[["})", ""},
        {R"([{"a": "\\"}, [[[2]]]])", "nested deeper than 3 levels"},
        {std::string(65, ' '), "65 bytes, more than the 64 allowed"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(limits.Check(c.text), c.reason) << c.text;
}

} // namespace
