/*
 * Tables of inputs and expected results for string padding, string repetition, byte-to-mebibyte
 * conversion and a range test.
 */
#include "extension/NumberExtension.h"
#include "extension/StringExtension.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;

TEST(StringExtensionTest, FillsUpToTheLength) {
    struct Case {
        const char *str, *fill;
        int maxLength;
        const char *before, *after;
    };
    // The fill is repeated once per missing character, whatever its own length: "5" lacks two of
    // three, so "ab" is added twice, giving five characters. Strings already long enough are not
    // cut.
    const std::vector<Case> cases = {
        {"7", "0", 2, "07", "70"},
        {"123", "0", 2, "123", "123"},
        {"", "-", 3, "---", "---"},
        {"5", "ab", 3, "abab5", "5abab"},     // a long fill overshoots
        {"é", "0", 2, "0é", "é0"},             // characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.str);
        EXPECT_EQ(StringExtension::FillBefore(c.str, c.fill, c.maxLength), c.before);
        EXPECT_EQ(StringExtension::FillAfter(c.str, c.fill, c.maxLength), c.after);
    }
    EXPECT_EQ(StringExtension::Loop("ab", 3), "ababab");
    EXPECT_EQ(StringExtension::Loop("ab", -1), "");
}

TEST(NumberExtensionTest, MebibytesRoundUpAndRangesIncludeTheirEnds) {
    struct Case {
        int64_t bytes;
        int mb;
    };
    // One byte past a full mebibyte, 1048577, already counts as 2.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{1048576, 1}, Case{1048577, 2}, Case{5 * 1048576LL, 5}})
        EXPECT_EQ(NumberExtension::GetMbSize(c.bytes), c.mb) << c.bytes;
    EXPECT_TRUE(NumberExtension::InRange(1, 1, 2));
    EXPECT_TRUE(NumberExtension::InRange(2, 1, 2));
    // Fails if the value is truncated to an integer, since 2 is in range.
    EXPECT_FALSE(NumberExtension::InRange(2.01f, 1, 2));
}
