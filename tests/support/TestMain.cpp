#include "engine/assets/Resources.h"
#include "engine/platform/AppPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests never open a window or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The shipped content, for what the engine itself loads from it (the UI's font) in tests
    // that set no folder of their own.
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    // Saved data, event files and remote values go to a folder of this run, never the player's.
    testsupport::TempDir dataDir;
    engine::AppPaths::SetDataDir(dataDir.Path().string());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
