// Every test starts on a fresh engine and leaves one behind.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"

#include <gtest/gtest.h>

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }

    static void Step(float dt = 1.0f / 60.0f) { engine::Application::Instance().Step(dt); }
    static void Run(int frames, float dt = 1.0f / 60.0f) { engine::Application::Instance().Run(frames, dt); }
};

} // namespace testsupport
