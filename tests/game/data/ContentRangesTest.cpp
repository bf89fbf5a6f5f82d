// The game's own records refuse numbers outside their ranges: the shipped file with one value
// changed fails to load, naming the file, the field and the range.
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// One shipped value and its out-of-range replacement, with the exact error expected. The original
// text must match the shipped file to the letter, spaces included, because it is searched for as
// plain text.
struct RangeCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* asset;    // a shipped data asset
    const char* original; // text in it
    const char* changed;  // what it becomes
    const char* path;
    const char* reason;
    // Null when the asset needs no other file; the copying is then skipped.
    const char* refersTo = nullptr; // a shipped asset the file names, copied beside it
};

class ContentRangesTest : public testsupport::ContentFolderFixture, public ::testing::WithParamInterface<RangeCase> {};

// A file that cannot be opened gives an empty string, not an error; for the tested asset, the
// search for the original text then fails.
std::string Shipped(const std::string& asset) {
    std::ifstream in(std::string(SKYCLIMB_CONTENT_DIR) + "/" + asset + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the file twice: first unchanged, to prove that the copy is valid by itself, then with the
// one value replaced. A failure in the second load can therefore only come from that value.
TEST_P(ContentRangesTest, AShippedFileWithOneValueOutOfRangeFailsNamingIt) {
    const RangeCase& c = GetParam();
    std::string content = Shipped(c.asset);
    if (c.refersTo) Write(c.refersTo, Shipped(c.refersTo));
    const size_t at = content.find(c.original);
    ASSERT_NE(at, std::string::npos) << c.asset << " no longer holds " << c.original;
    Write(c.asset, content);
    EXPECT_TRUE(engine::Resources::Errors(c.asset).empty());
    ASSERT_NE(engine::Resources::Load<engine::DataAsset>(c.asset), nullptr) << "the shipped file loads";

    // Starts over so that the changed file is loaded afresh, with the folder and the files set up
    // again.
    engine::ResetEngine();
    engine::Resources::SetContentFolder(folder.string());
    if (c.refersTo) Write(c.refersTo, Shipped(c.refersTo));
    // The position found earlier still holds, as the text has not changed since. The replacement
    // may differ in length: 0.3 becomes 3, and [0, 0, 0] becomes [0, 1e6, 0].
    Write(c.asset, content.replace(at, std::string(c.original).size(), c.changed));
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::DataAsset>(c.asset), nullptr);
    auto errors = engine::Resources::Errors(c.asset);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, std::string(c.asset) + ".json");
    EXPECT_EQ(errors[0].path, c.path);
    // The reason is compared word for word, so it also fixes how numbers are printed: 1e6 in the
    // file is reported as 1000000.
    EXPECT_EQ(errors[0].reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentRangesTest,
    ::testing::Values(
        RangeCase{"NegativeTime", "Datas/Configs/PlayerMoveConfigs", R"("JumpBufferTime": 0.5)",
                  R"("JumpBufferTime": -0.5)", "JumpBufferTime", "value -0.5 is out of range (0 to 86400)"},
        RangeCase{"TimeScaleAboveOne", "Datas/Configs/GameConfigs", R"("SlomoSpeed": 0.3)", R"("SlomoSpeed": 3)",
                  "SlomoSpeed", "value 3 is out of range (0 to 1)"},
        RangeCase{"LandPastTheWorld", "Datas/Lands/Hub", R"("ScenePosition": [0, 0, 0])",
                  R"("ScenePosition": [0, 1e6, 0])", "ScenePosition[1]",
                  "value 1000000 is out of range (-100000 to 100000)", "Skies/Hub"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
