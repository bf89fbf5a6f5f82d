// A trace of the player on the test land shows where the game's frame goes.
#include "engine/audio/AudioSystem.h"
#include "engine/profile/Profiler.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/PlayerC.h"
#include "support/ShippedContentFixture.h"
#include "support/TestLandScene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using namespace engine;

namespace {

class FrameTraceTest : public testsupport::ShippedContentFixture {};

TEST_F(FrameTraceTest, TheTraceOfAWalkHasEverySystemOfTheFrame) {
    AudioSystem::Get(); // mixing from the first frame, as when the game's music starts at launch
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    ASSERT_TRUE(land.player);
    Run(10);
    testsupport::TempDir dir;
    const std::string path = (dir.Path() / "walk.json").string();
    Profiler::Instance().StartTrace(path, 20);
    for (int i = 0; i < 20; ++i) {
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({0, 0.5f});
        Step();
    }

    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    const nlohmann::json trace = nlohmann::json::parse(file);
    std::set<std::string> names;
    for (const nlohmann::json& e : trace.at("traceEvents")) names.insert(e.at("name").get<std::string>());
    for (const char* system : {"Frame", "Physics", "Player", "Animation", "UI", "Audio", "Tweens", "Input"})
        EXPECT_TRUE(names.count(system)) << system;
}

} // namespace
