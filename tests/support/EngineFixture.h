// Every test starts on a fresh engine and leaves one behind, with the content folder it found.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngine();
        contentFolder = engine::Resources::ContentFolder();
    }
    void TearDown() override {
        engine::ResetEngine();
        engine::Resources::SetContentFolder(contentFolder);
    }

    static void Step(float dt = 1.0f / 60.0f) { engine::Application::Instance().Step(dt); }
    static void Run(int frames, float dt = 1.0f / 60.0f) { engine::Application::Instance().Run(frames, dt); }

private:
    std::string contentFolder;
};

} // namespace testsupport
