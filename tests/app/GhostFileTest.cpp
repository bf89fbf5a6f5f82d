// Ghosts shared between games as files, from a shell: a best climb exported from one game is
// raced in another, and a file that is not a ghost of this game's course is refused with one
// clear line, before the game starts.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testsupport::GameRun;
using testsupport::Quoted;
using testsupport::Shell;

GameRun Skyclimb(const std::string& arguments) { return Shell(Quoted(SKYCLIMB_BINARY) + " " + arguments); }

const std::filesystem::path kGhosts = std::filesystem::path(SKYCLIMB_TEST_FIXTURES) / "ghosts";

TEST(GhostFileTest, AFileThatIsNotAGhostOfTheCourseIsRefusedWithOneClearLine) {
    testsupport::TempDir dir;
    const std::filesystem::path text = dir.Path() / "notes.ghost", huge = dir.Path() / "huge.ghost";
    std::ofstream(text) << "not a ghost\n";
    std::ofstream(huge) << std::string(300'000, 'G');
    struct Case {
        std::filesystem::path file;
        std::string says;
    };
    const Case cases[] = {
        {text, "it is not a ghost (a ghost starts with SKGH)"},
        {huge, "it is 300000 bytes, more than the 131072 a ghost may take"},
        {kGhosts / "cut.ghost", "it ends before its 318 samples"},
        {kGhosts / "park_1_guide.ghost", "it is a land's guide, not a climb to race"},
        {kGhosts / "unknown_land.ghost", "it is a ghost of land 'moon_1', which this game's course does not have"},
        {dir.Path(), "it is not a file"},
    };
    for (const Case& c : cases) {
        const GameRun run = Skyclimb("--headless --frames 1 --data-dir " + Quoted(dir.Path() / "data") + " --import-ghost " + Quoted(c.file));
        EXPECT_EQ(run.exitCode, 2) << c.file << "\n" << run.output;
        ASSERT_EQ(run.Lines().size(), 1u) << c.file << "\n" << run.output;
        EXPECT_EQ(run.Lines()[0], "skyclimb: cannot import the ghost in '" + c.file.string() + "': " + c.says) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "prefs.db")) << "nothing was started";
}

// The autopilot climbs the first lands in one game; their best climb of the first climbing land
// is exported, imported into a fresh game and raced there as the imported ghost; the fresh game
// has no best of its own to export.
TEST(GhostFileTest, ABestClimbExportedFromOneGameIsRacedInAnother) {
    testsupport::TempDir dir;
    const std::string mine = Quoted(dir.Path() / "mine"), theirs = Quoted(dir.Path() / "theirs");
    const std::filesystem::path shared = dir.Path() / "park_1.ghost";
    ASSERT_EQ(Skyclimb("--headless --autopilot --frames 3600 --data-dir " + mine).exitCode, 0);
    const GameRun exported = Skyclimb("--data-dir " + mine + " --export-ghost park_1 " + Quoted(shared));
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_NE(exported.output.find("skyclimb: wrote the ghost of the best climb of land park_1 ("), std::string::npos) << exported.output;
    ASSERT_TRUE(std::filesystem::exists(shared));
    EXPECT_LT(std::filesystem::file_size(shared), 10'000u);

    const GameRun imported = Skyclimb("--headless --autopilot --frames 3600 --data-dir " + theirs + " --import-ghost " + Quoted(shared));
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    EXPECT_NE(imported.output.find("skyclimb: imported a ghost of land park_1 ("), std::string::npos) << imported.output;
    EXPECT_NE(imported.output.find("race: land park_1 against the imported ghost"), std::string::npos) << imported.output;

    const GameRun none = Skyclimb("--data-dir " + Quoted(dir.Path() / "fresh") + " --export-ghost park_1 " + Quoted(dir.Path() / "none.ghost"));
    EXPECT_EQ(none.exitCode, 1) << none.output;
    EXPECT_NE(none.output.find("skyclimb: there is no best climb of land 'park_1' to share yet"), std::string::npos) << none.output;
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "none.ghost"));
}

} // namespace
