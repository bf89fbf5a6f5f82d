// CPU time of drawing one frame, the draw calls it takes (the sun's shadow pass included) and the
// heap allocations of a steady frame: the stand-in scene, and a land-sized scene of 600 still
// blocks in 8 materials with 10 moving platforms, under the sun, with a drop-shadowed player. Offscreen on whatever GL the
// machine has (llvmpipe on a server), so "with_gpu" numbers include software rasterising; the
// 18x32 picture leaves mostly the engine's own work and the driver's vertex processing.
#include "AllocationCounter.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/StandInScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Owns the hidden window and the renderer that both scenes are drawn with. A null renderer is the
// one sign of failure, whether the window did not open or the renderer did not initialise, and
// each benchmark tests it before building a scene. The window is declared first because members
// are destroyed in reverse order, so the renderer goes while its window still exists.
struct Context {
    engine::GlWindow window;
    std::unique_ptr<engine::Renderer> renderer;
    Context() {
        // The final 0 means do not overwrite: a video driver already set in the environment wins
        // over offscreen.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowSettings ws;
        ws.hidden = true;
        ws.fitToDisplay = false;
        std::string error;
        if (!window.Open(ws, error)) return;
        renderer = std::make_unique<engine::Renderer>(window.IsGles());
        renderer->SetOutputSize(720, 1280);
        renderer->SetPresent(false);
        if (!renderer->Initialise(error)) renderer.reset();
    }
};

// The static is built on the first call and then shared by every benchmark in the process. A
// failed setup is therefore not retried, and later callers see the same null renderer.
Context& Gl() {
    static Context context;
    return context;
}

// Builds the scene and returns just the ten lifts, since RunFrames moves those and leaves the
// blocks where they are placed here.
std::vector<engine::GameObject*> BuildLand() {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 12, -10});
    cam->transform().LookAt({0, 4, 20});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    engine::GameObject* player = engine::CreatePrimitive(engine::PrimitiveType::Capsule, "Player");
    player->transform().SetPosition({0, 1, 2});
    player->AddComponent<engine::DropShadow>();
    std::vector<std::shared_ptr<engine::Material>> paints;
    for (int i = 0; i < 8; ++i) {
        auto m = std::make_shared<engine::Material>();
        // Red rises and blue falls with i, from (0.2, 0.5, 0.8) at 0 to (0.9, 0.5, 0.24) at 7, so
        // the eight materials differ in colour.
        m->SetColor("_BaseColor", {0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.8f - 0.08f * static_cast<float>(i), 1});
        paints.push_back(m);
    }
    const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Box, engine::PrimitiveType::Wedge,
                                            engine::PrimitiveType::Cylinder};
    // Lays the blocks out in 20 rows of 30, with heights cycling from 0 to 6. Block 65 is a
    // cylinder (65 % 3 = 2) at x = 5 * 1.5 - 22 = -14.5, y = 2, z = 4. As 3 and 8 share no factor,
    // all 24 pairs of shape and material occur, 25 blocks each.
    for (int i = 0; i < 600; ++i) {
        engine::GameObject* block = engine::CreatePrimitive(shapes[i % 3], "Block");
        block->transform().SetPosition({static_cast<float>(i % 30) * 1.5f - 22.0f, static_cast<float>(i % 7),
                                        static_cast<float>(i / 30) * 2.0f});
        block->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paints[static_cast<size_t>(i % 8)]);
    }
    std::vector<engine::GameObject*> movers;
    // No position is set here; RunFrames places the lifts before its first draw.
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* lift = engine::CreatePrimitive(engine::PrimitiveType::Box, "Lift");
        lift->transform().SetLocalScale({3, 0.5f, 3});
        lift->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paints[static_cast<size_t>(i % 8)]);
        movers.push_back(lift);
    }
    return movers;
}

void Report(benchmark::State& state, const engine::RenderStats& stats) {
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["batches"] = stats.staticBatches;
}

// Expects a non-null renderer and a scene that is already built. Argument 1 of the benchmark is
// the picture height.
void RunFrames(benchmark::State& state, bool withGpu, const std::vector<engine::GameObject*>& movers) {
    engine::Renderer& r = *Gl().renderer;
    const int height = static_cast<int>(state.range(1));
    // Multiplying before dividing keeps the integer result right: 32 gives 18 and 1280 gives 720,
    // while 9 / 16 on its own would be 0.
    r.SetOutputSize(height * 9 / 16, height);
    float t = 0;
    // Time advances by a fixed step per call, so the motion does not depend on how fast the
    // machine draws. Each lift bobs between y = 2 and y = 4, one radian ahead of the lift before
    // it.
    auto move = [&] {
        t += 0.016f;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->transform().SetPosition({static_cast<float>(i) * 4.0f - 20.0f, 3.0f + std::sin(t + static_cast<float>(i)), 30});
    };
    // Once before counting: the picture is made at this size, and the movers leave their batches.
    move();
    r.DrawFrame();
    // Read after the warm-up draw, so that allocations made by setup stay out of the count.
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        move();
        r.DrawFrame();
        // Waits for the GL to complete the frame, which puts rasterising inside the timed
        // iteration. Without it the time covers little beyond issuing the commands.
        if (withGpu) engine::gl::Finish();
    }
    benchsupport::ReportAllocations(state, before);
    // The counters describe the last frame drawn, not a sum over the iterations.
    Report(state, r.Stats());
}

// Nothing is moved by hand in this scene, so RunFrames gets an empty list and its move step merely
// advances the time.
void BM_StandInScene(benchmark::State& state) {
    if (!Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::ResetEngine();
    engine::BuildStandInScene();
    engine::Application::Instance().Run(3);
    // This first draw and the wait after it keep pending GL work from setup out of the timed loop.
    Gl().renderer->DrawFrame();
    engine::gl::Finish();
    RunFrames(state, state.range(0) != 0, {});
    engine::ResetEngine();
    Gl().renderer->Reset();
}

void BM_LandOf600Blocks(benchmark::State& state) {
    if (!Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::ResetEngine();
    const std::vector<engine::GameObject*> movers = BuildLand();
    Gl().renderer->DrawFrame();
    engine::gl::Finish();
    RunFrames(state, state.range(0) != 0, movers);
    engine::ResetEngine();
    // The renderer outlives the benchmark inside Gl(), so it is reset along with the engine before
    // another run builds its own scene.
    Gl().renderer->Reset();
}

} // namespace

// Two modes times two heights give four runs for each scene, at 18x32 and 720x1280.
BENCHMARK(BM_StandInScene)
    ->ArgNames({"with_gpu", "height"})
    ->ArgsProduct({{0, 1}, {32, 1280}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandOf600Blocks)
    ->ArgNames({"with_gpu", "height"})
    ->ArgsProduct({{0, 1}, {32, 1280}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
