/*
 * Checks that a JSON array becomes a vector of records, that a missing field keeps its default,
 * and that bad input gives an empty vector and a log line.
 */
#include "game/data/JsonHelper.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {
struct Entry {
    std::string name;
    int count = 0;
};
KELO_SAVED_RECORD(Entry, name, count)
} // namespace

TEST(JsonHelperTest, ReadsAnArrayOfRecords) {
    const auto entries = JsonHelper::getJsonArray<Entry>(R"([{"name":"a","count":2},{"name":"b"}])");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a");
    EXPECT_EQ(entries[0].count, 2);
    EXPECT_EQ(entries[1].count, 0);
    engine::LogCapture log;
    EXPECT_TRUE(JsonHelper::getJsonArray<Entry>("{not an array").empty());
    EXPECT_TRUE(JsonHelper::getJsonArray<Entry>("{\"name\":\"a\"}").empty());
    // Numbers the fields cannot hold.
    EXPECT_TRUE(JsonHelper::getJsonArray<Entry>(R"([{"name":"a","count":1e300}])").empty());
    // 4294967296 is 2^32, too large for an int; the valid 1 before it is dropped too.
    EXPECT_TRUE(JsonHelper::getJsonArray<int>("[1, 4294967296]").empty());
    EXPECT_EQ(log.Lines().size(), 4u);
}
