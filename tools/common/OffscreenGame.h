// Starts the shipped game offscreen for the picture tools: the offscreen context of the tests
// (support/OffscreenGl.h) at the given size, a data folder of the run's own, and a player who has
// seen the climbing tips (they would cover the pictures); then steps frames until the player is placed.
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Screen.h"
#include "engine/render/DropShadow.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/flow/GameScene.h"
#include "game/flow/LandManagerC.h"
#include "support/OffscreenGl.h"

#include <cstdlib>
#include <string>

namespace tools {

class OffscreenGame : public testsupport::OffscreenGl {
public:

    // False, with a log line that names `tool`, when no context can be had or the game does not
    // place the player within a minute of game time.
    bool Start(const std::string& tool, const std::string& content, int width, int height, bool gles = false) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // Progress, settings and analytics of the run go to a folder of their own.
        std::string folder = "/tmp/" + tool + "_XXXXXX";
        if (!mkdtemp(folder.data())) return Fail(tool, "no data folder could be made");
        engine::AppPaths::SetDataDir(folder);
        engine::ResetEngine();
        engine::Resources::SetContentFolder(content);
        engine::Screen::SetSize(width, height);
        std::string error;
        if (!Open(width, height, gles, error)) return Fail(tool, error);
        engine::DropShadow::SetGroundProbe([](const engine::Vector3& origin, float maxDistance, engine::Vector3& hit) {
            engine::RaycastHit h;
            if (!engine::Physics::Raycast(origin, engine::math::Down, h, maxDistance)) return false;
            hit = h.point;
            return true;
        });
        KeloExtension::PreferenceStoreExtension::SetBool("ShowTutorial", true);
        if (!GameScene::Load()) return Fail(tool, "the game scene did not load");
        for (int i = 0; i < 3600 && !(LandManagerC::Ins() && LandManagerC::Ins()->IsInitilized()); ++i)
            engine::Application::Instance().Step(1.0f / 60.0f);
        if (!LandManagerC::Ins() || !LandManagerC::Ins()->IsInitilized()) return Fail(tool, "the game did not place the player");
        return true;
    }

    // Draws the next two frames (drawing every frame of a run would take minutes) and saves the
    // last as `path`; false, with a log line that names `tool`, when it cannot be written.
    bool SaveFrame(const std::string& tool, const std::string& path) {
        engine::Application::Instance().AddSystem(*renderer);
        engine::Application::Instance().Step(1.0f / 60.0f);
        engine::Application::Instance().Step(1.0f / 60.0f);
        engine::Application::Instance().RemoveSystem(*renderer);
        std::string error;
        if (!renderer->SaveScreenshot(path, &error)) return Fail(tool, error);
        engine::Log::Info(tool + ": wrote " + path);
        return true;
    }

    void Close() {
        engine::ResetEngine();
        OffscreenGl::Close();
    }

private:
    static bool Fail(const std::string& tool, const std::string& why) {
        engine::Log::Error(tool + ": " + why);
        return false;
    }
};

} // namespace tools
