/*
 * Checks the form of generated ids and that a hundred in a row differ.
 */
#include "extension/Identificator.h"

#include <gtest/gtest.h>

#include <set>

using namespace KeloExtension;

TEST(IdentificatorTest, ResetGivesAFreshIdOfThirtyTwoLowerCaseHexDigits) {
    Identificator id;
    // Duplicates collapse in the set, so its size reveals them.
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        id.ResetID();
        ASSERT_EQ(id.UniqueID.size(), 32u);
        EXPECT_EQ(id.UniqueID.find_first_not_of("0123456789abcdef"), std::string::npos) << id.UniqueID;
        seen.insert(id.UniqueID);
    }
    EXPECT_EQ(seen.size(), 100u);
}
