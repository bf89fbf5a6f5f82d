// skyclimb_courseshots OUT_DIR [CONTENT_DIR]: plays the shipped course offscreen and writes, for
// every climbing world, the start of its first land, a moment mid-climb on its middle land and a
// view down from the top of its last land, each as a PNG at the phone's size; each picture's line
// in the log says how many draw calls and triangles it took. Run it after rebuilding the course
// and look.
#include "tools/common/OffscreenGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Renderer.h"
#include "extension/gui/GUIController.h"
#include "game/autopilot/RouteHintC.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameScene.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CameraControllerC.h"
#include "game/player/PlayerC.h"
#include "support/RunningGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int Width = 720, Height = 1280;
using testsupport::GameFrame;
using testsupport::Player;

// Closes the screens that open on the way (the tutorial, a reached checkpoint's, a stand's offer)
// on sight.
void CloseOpenScreens() {
    // Screens asked to close that are still fading out: asked again, they would start their fade
    // over every frame and never go.
    static std::set<std::string> closing;
    // Only screens that show: closing one never opened would open it to close it.
    if (auto* screens = KeloExtension::GUI::GUIController::Ins()) {
        std::vector<std::string> open;
        for (const auto& [name, screen] : screens->instantiatedGUIs) {
            const bool shown = name != "PlayGUIC" && screen && screen->gameObject().ActiveInHierarchy();
            if (!shown) closing.erase(name);
            else if (closing.insert(name).second) open.push_back(name);
        }
        for (const std::string& name : open) screens->Close(name);
    }
}

// Steps the game, closing the screens that open.
void Run(float seconds) { testsupport::RunSeconds(seconds, CloseOpenScreens); }

// Sends the player to a land and waits until it stands there, the world loaded.
bool GoTo(const LandDataC& land) {
    LandManagerC::Ins()->Go(land.ID);
    for (int i = 0; i < 60 * 30; ++i) {
        Application::Instance().Step(GameFrame);
        if (LandManagerC::Ins()->currentWorld && LandManagerC::Ins()->currentWorld->Has(land.ID) && Player()->IsActivated())
            break;
    }
    Run(1.0f);
    return LandManagerC::Ins()->GetLand(land.ID) && LandManagerC::Ins()->GetLand(land.ID)->IsMine(land.ID);
}

void Look(float pitch, float yaw) {
    if (CameraControllerC* pivot = Player()->CamFollow()) pivot->targetAngle = {pitch, yaw, 0};
}

// The median of a few frames' milliseconds: the whole frame (game and drawing) and the drawing's
// own share, as the statistics overlay (F3) shows them.
struct FrameCost {
    float frame = 0, drawing = 0;
};

FrameCost MeasureFrames(tools::OffscreenGame& game) {
    constexpr int Frames = 15;
    std::vector<float> frames, drawing;
    Application::Instance().AddSystem(*game.renderer);
    for (int i = 0; i < Frames; ++i) {
        const auto started = std::chrono::steady_clock::now();
        Application::Instance().Step(GameFrame);
        frames.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count());
        drawing.push_back(game.renderer->Stats().cpuMilliseconds);
    }
    Application::Instance().RemoveSystem(*game.renderer);
    std::sort(frames.begin(), frames.end());
    std::sort(drawing.begin(), drawing.end());
    return {frames[Frames / 2], drawing[Frames / 2]};
}

// Draws the next two frames (drawing every frame of the run would take minutes), saves the last
// and logs its draw calls, then the frame's cost over a few more.
bool Save(tools::OffscreenGame& game, const std::string& dir, const std::string& name) {
    Run(0.8f); // a closing screen fades out
    if (!game.SaveFrame("skyclimb_courseshots", dir + "/" + name + ".png")) return false;
    const RenderStats stats = game.renderer->Stats();
    const FrameCost cost = MeasureFrames(game);
    char milliseconds[96];
    std::snprintf(milliseconds, sizeof milliseconds, "; frame %.2f ms, drawing %.2f ms of it", cost.frame, cost.drawing);
    Log::Info("skyclimb_courseshots: " + name + ": " + std::to_string(stats.drawCalls) + " draw calls, " +
              std::to_string(stats.triangles) + " triangles: " +
              std::to_string(stats.staticBatches) + " static batches of " + std::to_string(stats.batchedRenderers) +
              " renderers, " + std::to_string(stats.individualRenderers) + " drawn one by one" + milliseconds);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Log::Error("usage: skyclimb_courseshots OUT_DIR [CONTENT_DIR]");
        return 2;
    }
    const std::string out = argv[1];
    const std::string content = argc > 2 ? argv[2] : SKYCLIMB_SOURCE_CONTENT_DIR;
    tools::OffscreenGame game;
    if (!game.Start("skyclimb_courseshots", content, Width, Height)) return 1;
    if (!Player() || !DataManagerC::Ins() || !DataManagerC::Ins()->Worlds()) {
        Log::Error("skyclimb_courseshots: the game did not place the player");
        return 1;
    }
    bool ok = true;
    Run(1.5f);
    ok &= Save(game, out, "hub");
    const ListWorldDataC& worlds = *DataManagerC::Ins()->Worlds();
    for (size_t w = 1; w < worlds.Datas.size(); ++w) {
        const WorldDatasC& world = *worlds.Datas[w];
        if (world.Datas.empty()) continue;
        const std::string name = world.name();
        ok &= GoTo(*world.Datas.front());
        Look(18, 0);
        Run(1.0f);
        ok &= Save(game, out, name + "_start");

        // Mid-climb: two fifths along the middle land's route, facing the next waypoint.
        const LandDataC& middle = *world.Datas[world.Datas.size() / 2];
        ok &= GoTo(middle);
        if (LandC* land = LandManagerC::Ins()->GetLand(middle.ID))
            if (const RouteHintC* route = RouteHintC::Of(land->gameObject()); route && route->Waypoints.size() > 2) {
                const size_t at = route->Waypoints.size() * 2 / 5;
                const Vector3 here = route->WorldPosition(land->gameObject(), at);
                const Vector3 next = route->WorldPosition(land->gameObject(), at + 1);
                Vector3 to{next.x - here.x, 0, next.z - here.z};
                const float yaw = math::Magnitude(to) > 0.01f ? math::Rad2Deg * std::atan2(to.x, to.z) : 0.0f;
                Player()->SetPosition(here + Vector3(0, 0.05f, 0), math::Euler(0, yaw, 0));
                Look(22, 0);
                Run(1.5f);
            }
        ok &= Save(game, out, name + "_mid");

        // The top of the world, turned round at its edge and looking back down the way up.
        const LandDataC& last = *world.Datas.back();
        ok &= GoTo(last);
        if (LandC* land = LandManagerC::Ins()->GetLand(last.ID)) {
            // Facing the middle of the world's lands, so the camera behind looks over the tower.
            Vector3 middle(0, 0, 0);
            for (const LandDataC* data : world.Datas) middle += data->ScenePosition / static_cast<float>(world.Datas.size());
            const Vector3 at = land->EndPoint().Position();
            const float yaw = math::Rad2Deg * std::atan2(middle.x - at.x, middle.z - at.z);
            Player()->SetPosition(at, math::Euler(0, yaw, 0));
        }
        Run(0.5f);
        Look(62, 0);
        Run(1.5f);
        ok &= Save(game, out, name + "_down");
    }
    game.Close();
    return ok ? 0 : 1;
}
