// Runs the built game as a player or a developer would from a shell, and checks what it prints
// and how it exits.
#include "engine/input/InputRecording.h"
#include "engine/input/Key.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testsupport::GameRun;
using testsupport::Quoted;
using testsupport::Shell;

// The arguments reach a shell as one piece of text, so a path in them has to go through Quoted
// first, or a space in it would split it into two arguments.
GameRun Skyclimb(const std::string& arguments) { return Shell(Quoted(SKYCLIMB_BINARY) + " " + arguments); }

TEST(CommandLineTest, AMistakeIsOneClearLineAndExitCodeTwo) {
    testsupport::TempDir dir;
    const std::filesystem::path file = dir.Path() / "plain.txt";
    std::ofstream(file) << "not a folder, not a recording\n";
    // `says` is a part of the expected line, not the whole of it; the common start of the line is
    // checked apart from it.
    struct Case {
        std::string arguments;
        std::string says;
    };
    // The numbers sit on the edges of what is accepted: 18446744073709551615 is the largest
    // unsigned 64-bit value, so the row ending in 616 is one past it, and 2147483647 is the
    // largest signed 32-bit value.
    const Case cases[] = {
        {"--content-dir " + Quoted(dir.Path() / "missing"), "--content-dir: Directory does not exist"},
        {"--content-dir " + Quoted(file), "--content-dir: Directory is actually a file"},
        {"--seed -1", "--seed: '-1' is not a whole number from 0 to 18446744073709551615"},
        {"--seed 18446744073709551616", "is not a whole number from 0 to 18446744073709551615"},
        {"--seed 12x", "is not a whole number"},
        {"--frames -1", "--frames: Value -1 not in range 0 to 2147483647"},
        {"--log-level loud", "unknown log level 'loud'"},
        {"--replay " + Quoted(dir.Path() / "missing.rec"), "--replay: File does not exist"},
        {"--replay " + Quoted(file), "cannot replay " + file.string() + ":1: not an input recording"},
        {"--record " + Quoted(dir.Path() / "missing" / "x.rec"), "cannot write the recording"},
        {"--no-such-option", "not expected: --no-such-option"},
        {"--safe-area 0,120,0", "--safe-area: At least 4 required but received 3"},
        {"--safe-area 0,-1,0,90", "--safe-area: Value -1 not in range 0 to 100000"},
    };
    for (const Case& c : cases) {
        // With one headless frame asked for, a mistake that slips through ends as a short run with
        // the wrong exit code instead of a game that keeps the test waiting. The `--frames -1` row
        // therefore gives that option twice.
        const GameRun run = Skyclimb("--headless --frames 1 " + c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments << "\n" << run.output;
        // This has to be an ASSERT, because the next check reads the first line and there may be
        // none.
        ASSERT_EQ(run.Lines().size(), 1u) << c.arguments << "\n" << run.output;
        // rfind with position 0 can match at the very start and nowhere else, so a result of 0
        // means the line begins with the program's name.
        EXPECT_EQ(run.Lines()[0].rfind("skyclimb: ", 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(CommandLineTest, AHeadlessRunEndsWellAndItsLogCarriesNoColourTags) {
    testsupport::TempDir data;
    // The seed is the largest one accepted, the other side of the limit that the table of mistakes
    // above steps over by one.
    const GameRun run = Skyclimb("--headless --frames 3 --seed 18446744073709551615 --data-dir " + Quoted(data.Path()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("KeloExtension init game"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("<color"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("</color>"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("skyclimb: ran 3 frames"), std::string::npos) << run.output;
}

TEST(CommandLineTest, ARecordedSessionReplaysToTheSamePlace) {
    testsupport::TempDir dir;
    // The player's hands on the keys, once the first start's loading screen (about 8 s of these
    // frames) has gone: walk forward, turn, jump, at uneven frame times.
    constexpr int LoadingFrames = 300;
    engine::InputRecording hands;
    // The four times add up to about 0.102 s, and the 300 loading frames hold 75 such rounds, so
    // they last about 7.6 s of game time.
    const float frameTimes[] = {1.0f / 30, 1.0f / 144, 1.0f / 60, 0.045f};
    for (int frame = 0; frame < LoadingFrames + 90; ++frame) {
        engine::InputRecording::Frame f{frameTimes[frame % 4], {}};
        // The lambda writes into this frame's own event list, so it has to be called before the
        // frame is moved into the recording at the end of the loop body.
        auto key = [&](engine::Key k, bool down) {
            f.events.push_back({engine::InputEvent::Kind::Key, static_cast<int>(k), down ? 1 : 0});
        };
        // The count is below zero while the game loads, so no key matches then. W goes down at 2,
        // which is frame 302 of the recording, and up at 80; that leaves nine more frames, up to
        // 89, with no key held.
        const int played = frame - LoadingFrames;
        if (played == 2) key(engine::Key::W, true);
        if (played == 30) key(engine::Key::D, true);
        if (played == 45) key(engine::Key::Space, true);
        if (played == 47) key(engine::Key::Space, false);
        if (played == 60) key(engine::Key::D, false);
        if (played == 80) key(engine::Key::W, false);
        hands.frames.push_back(std::move(f));
    }
    const std::filesystem::path handsPath = dir.Path() / "hands.rec", session = dir.Path() / "session.rec";
    ASSERT_TRUE(hands.Save(handsPath.string()));

    // The text ends with the option's name, so a quoted folder must follow directly. Each of the
    // three runs gets a folder of its own, so that nothing one run saves can change where the
    // player of another one starts or ends.
    const std::string fresh = " --headless --data-dir ";
    const GameRun recorded = Skyclimb("--replay " + Quoted(handsPath) + " --record " + Quoted(session) + fresh +
                                  Quoted(dir.Path() / "a"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    const engine::InputRecording::LoadResult loaded = engine::InputRecording::Load(session.string());
    ASSERT_TRUE(loaded.recording) << loaded.error;
    // The loop below indexes both lists with one counter, so their sizes must agree before it
    // starts.
    ASSERT_EQ(loaded.recording->frames.size(), hands.frames.size()) << "a headless replay runs its frames, then stops";
    for (size_t i = 0; i < hands.frames.size(); ++i)
        EXPECT_EQ(loaded.recording->frames[i], hands.frames[i]) << "frame " << i << " steps the recorded time";

    // This replays the session the game itself wrote, not the handmade file, so the recording made
    // during a replay has to be complete enough to be replayed in turn.
    const GameRun replayed = Skyclimb("--replay " + Quoted(session) + fresh + Quoted(dir.Path() / "b"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    // The third run lasts the same 390 frames but is given no keys. It guards the comparison
    // below: if the keys did nothing, two equal end positions would prove nothing.
    const GameRun standing = Skyclimb("--frames " + std::to_string(hands.frames.size()) + fresh + Quoted(dir.Path() / "c"));
    // Two runs that print no position would compare as equal, so an empty one is ruled out first.
    ASSERT_NE(recorded.PlayerPosition(), "") << recorded.output;
    EXPECT_EQ(replayed.PlayerPosition(), recorded.PlayerPosition());
    EXPECT_NE(standing.PlayerPosition(), recorded.PlayerPosition()) << "the recorded keys moved the player";
}

TEST(CommandLineTest, AnInstalledTreeRunsWhereverItIsMovedWithItsOwnContent) {
    testsupport::TempDir dir;
    const GameRun install = Shell(Quoted(SKYCLIMB_CMAKE) + " --install " + Quoted(SKYCLIMB_BUILD_DIR) +
                                  " --prefix " + Quoted(dir.Path() / "installed"));
    ASSERT_EQ(install.exitCode, 0) << install.output;
    // The move comes after the install, so a path fixed at install time now leads nowhere and the
    // game has to find its content from where it stands.
    std::filesystem::rename(dir.Path() / "installed", dir.Path() / "moved");
    const std::filesystem::path game = dir.Path() / "moved/bin/skyclimb";
    const std::string content = (dir.Path() / "moved/share/skyclimb/content").string();

    const GameRun help = Shell(Quoted(game) + " --help");
    // The help text shows the default content folder after `DIR=`, which tells which tree the game
    // would use without starting it.
    EXPECT_NE(help.output.find("DIR=" + content), std::string::npos) << "its own content, not the source tree's\n"
                                                                     << help.output;
    const GameRun check = Shell(Quoted(game) + " --check-content");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    const GameRun play = Shell(Quoted(game) + " --headless --frames 10 --data-dir " + Quoted(dir.Path() / "data"));
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("skyclimb: ran 10 frames"), std::string::npos) << play.output;
}

} // namespace
