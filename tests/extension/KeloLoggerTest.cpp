/*
 * Checks that a message and a colour become exactly one log line with a hex colour tag.
 */
#include "extension/KeloLogger.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace KeloExtension;

TEST(KeloLoggerTest, WritesOneLineWrappedInTheColourTag) {
    struct Case {
        const char* content;
        engine::Color color;
        const char* line;
    };
    // Channels are clamped to 0..1, scaled by 255 and rounded: 0.92156863 gives 235, or EB, and
    // 0.5 gives 127.5, which becomes 128, or 80.
    const std::vector<Case> cases = {
        {"KeloExtension init game", {0, 1, 0, 1}, "<color=#00FF00>KeloExtension init game</color>"},
        {"[Ad Manager] ready", {1, 0, 1, 1}, "<color=#FF00FF>[Ad Manager] ready</color>"},
        {"[RemoteConfigs] fetched", {1, 0.92156863f, 0.015686275f, 1}, "<color=#FFEB04>[RemoteConfigs] fetched</color>"},
        {"alpha is ignored, channels clamp", {2, -1, 0.5f, 0}, "<color=#FF0080>alpha is ignored, channels clamp</color>"},
        {"", {0, 0, 0, 1}, "<color=#000000></color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::LogCapture capture;
        KeloLogger::Log(c.content, c.color);
        EXPECT_EQ(capture.Lines(), std::vector<std::string>{c.line});
    }
}
