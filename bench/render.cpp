// CPU time of drawing one frame, the draw calls it takes (the sun's shadow pass included) and the
// heap allocations of a steady frame: the stand-in scene; land-sized scenes of 600 and 3,000
// still blocks in 8 materials with 10 moving platforms, under the sun, with a drop-shadowed
// player; and the shipped game with every shipped land placed at once, its UI on top.
// Offscreen on whatever GL the machine has (llvmpipe on a server). The `gl` argument splits the
// time: 0 replaces every GL entry point by one that does nothing, so the time is the renderer's
// own code alone; 1 calls the driver (Mesa's CPU work of taking the calls in); 2 also waits for
// the picture (software rasterising on a server).
#include "AllocationCounter.h"
#include "OffscreenGl.h"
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
#include "support/StandInScene.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "game/flow/GameScene.h"
#include "game/flow/LandManagerC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {


using benchsupport::Gl;

template <class F>
struct NoOp;
template <class R, class... A>
struct NoOp<R (*)(A...)> {
    static R Call(A...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

// While it lives, every GL entry point does nothing (a framebuffer is always complete): what
// drawing then costs is the renderer's own code. Only new objects' names still come from the
// driver: a texture first drawn in the timed frames (a screen that opens mid-run) named 0 would
// look never uploaded, and be uploaded again on every frame.
class NoDriver {
public:
    explicit NoDriver(bool on) : on(on) {
        if (!on) return;
#define SKYCLIMB_BENCH_STUB(ret, name, args) \
    saved.name = engine::gl::name;          \
    engine::gl::name = &NoOp<engine::gl::name##Fn>::Call;
        SKYCLIMB_GL_FUNCTIONS(SKYCLIMB_BENCH_STUB)
#undef SKYCLIMB_BENCH_STUB
        engine::gl::CheckFramebufferStatus = [](engine::gl::GLenum) { return engine::gl::FRAMEBUFFER_COMPLETE; };
        engine::gl::GenTextures = saved.GenTextures;
        engine::gl::GenBuffers = saved.GenBuffers;
        engine::gl::GenVertexArrays = saved.GenVertexArrays;
        engine::gl::GenFramebuffers = saved.GenFramebuffers;
        engine::gl::GenRenderbuffers = saved.GenRenderbuffers;
    }
    ~NoDriver() {
        if (!on) return;
#define SKYCLIMB_BENCH_RESTORE(ret, name, args) engine::gl::name = saved.name;
        SKYCLIMB_GL_FUNCTIONS(SKYCLIMB_BENCH_RESTORE)
#undef SKYCLIMB_BENCH_RESTORE
    }
    NoDriver(const NoDriver&) = delete;
    NoDriver& operator=(const NoDriver&) = delete;

private:
    struct Saved {
#define SKYCLIMB_BENCH_FIELD(ret, name, args) engine::gl::name##Fn name = nullptr;
        SKYCLIMB_GL_FUNCTIONS(SKYCLIMB_BENCH_FIELD)
#undef SKYCLIMB_BENCH_FIELD
    };
    bool on;
    Saved saved;
};

std::vector<engine::GameObject*> BuildLand(int blocks) {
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
        m->SetColor("_BaseColor", {0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.8f - 0.08f * static_cast<float>(i), 1});
        paints.push_back(m);
    }
    const engine::PrimitiveType shapes[] = {engine::PrimitiveType::Box, engine::PrimitiveType::Wedge,
                                            engine::PrimitiveType::Cylinder};
    for (int i = 0; i < blocks; ++i) {
        engine::GameObject* block = engine::CreatePrimitive(shapes[i % 3], "Block");
        block->transform().SetPosition({static_cast<float>(i % 30) * 1.5f - 22.0f, static_cast<float>(i % 7),
                                        static_cast<float>(i / 30) * 2.0f});
        block->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(paints[static_cast<size_t>(i % 8)]);
    }
    std::vector<engine::GameObject*> movers;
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
    state.counters["unbatched"] = stats.individualRenderers;
}

// Arguments: gl (0 none, 1 driver, 2 driver and picture), height of the picture.
void RunFrames(benchmark::State& state, const std::vector<engine::GameObject*>& movers) {
    const bool withGpu = state.range(0) == 2;
    engine::Renderer& r = *Gl().renderer;
    const int height = static_cast<int>(state.range(1));
    r.SetOutputSize(height * 9 / 16, height);
    float t = 0;
    auto move = [&] {
        t += 0.016f;
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->transform().SetPosition({static_cast<float>(i) * 4.0f - 20.0f, 3.0f + std::sin(t + static_cast<float>(i)), 30});
    };
    // Once before counting: the picture is made at this size, and the movers leave their batches.
    move();
    r.DrawFrame();
    engine::gl::Finish();
    NoDriver stubs(state.range(0) == 0);
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        move();
        r.DrawFrame();
        if (withGpu) engine::gl::Finish();
    }
    benchsupport::ReportAllocations(state, before);
    Report(state, r.Stats());
}

void BM_StandInScene(benchmark::State& state) {
    if (!Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::ResetEngine();
    testsupport::BuildStandInScene();
    engine::Application::Instance().Run(3);
    Gl().renderer->DrawFrame();
    engine::gl::Finish();
    RunFrames(state, {});
    engine::ResetEngine();
    Gl().renderer->Reset();
}

void BM_LandOfBlocks(benchmark::State& state) {
    if (!Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    engine::ResetEngine();
    const std::vector<engine::GameObject*> movers = BuildLand(static_cast<int>(state.range(2)));
    Gl().renderer->DrawFrame();
    engine::gl::Finish();
    RunFrames(state, movers);
    engine::ResetEngine();
    Gl().renderer->Reset();
}

// The shipped content with one more world, first in the list, that holds every shipped land.
class EveryLandContent {
public:
    EveryLandContent() {
        namespace fs = std::filesystem;
        folder = fs::temp_directory_path() / "skyclimb_bench_render";
        fs::remove_all(folder);
        fs::copy(SKYCLIMB_CONTENT_DIR, folder, fs::copy_options::recursive);
        std::string datas, worlds = R"("Datas/Worlds/EveryLand")";
        for (const auto& entry : fs::directory_iterator(folder / "Datas/Worlds")) {
            worlds += ", \"Datas/Worlds/" + entry.path().stem().string() + "\"";
        }
        for (const auto& entry : fs::directory_iterator(folder / "Datas/Lands"))
            datas += std::string(datas.empty() ? "" : ", ") + "\"Datas/Lands/" + entry.path().stem().string() + "\"";
        std::ofstream(folder / "Datas/Worlds/EveryLand.json")
            << R"({"type": "WorldDatasC", "ID": "every_land", "Datas": [)" << datas << "]}";
        std::ofstream(folder / "Datas/_List/Worlds.json")
            << R"({"type": "ListWorldDataC", "ID": "worlds", "Datas": [)" << worlds << "]}";
    }
    ~EveryLandContent() { std::filesystem::remove_all(folder); }
    std::string Folder() const { return folder.string(); }

private:
    std::filesystem::path folder;
};

// The running game: the game steps between frames (untimed), the renderer draws what it left.
// Argument `every_land`: 0 the shipped course as the game starts it, on the first land of its
// first world (the other worlds are not loaded); 1 every shipped land at once, in one world.
void BM_ShippedCourse(benchmark::State& state) {
    if (!Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    static EveryLandContent content;
    engine::ResetEngine();
    engine::Resources::SetContentFolder(state.range(2) ? content.Folder() : std::string(SKYCLIMB_CONTENT_DIR));
    engine::DropShadow::SetGroundProbe([](const engine::Vector3& origin, float maxDistance, engine::Vector3& hit) {
        engine::RaycastHit h;
        if (!engine::Physics::Raycast(origin, engine::math::Down, h, maxDistance)) return false;
        hit = h.point;
        return true;
    });
    GameScene::Load();
    auto step = [] { engine::Application::Instance().Step(1.0f / 60.0f); };
    for (int i = 0; i < 3600 && !(LandManagerC::Ins() && LandManagerC::Ins()->IsInitilized()); ++i) step();
    for (int i = 0; i < 120; ++i) step();
    engine::Renderer& r = *Gl().renderer;
    const int height = static_cast<int>(state.range(1));
    r.SetOutputSize(height * 9 / 16, height);
    r.DrawFrame();
    engine::gl::Finish();
    int renderers = 0;
    for (engine::MeshRenderer* m : engine::MeshRenderer::All()) renderers += m->IsActiveAndEnabled();
    uint64_t allocations = 0;
    double stepSeconds = 0;
    {
        NoDriver stubs(state.range(0) == 0);
        for (auto _ : state) {
            state.PauseTiming();
            // The game's own step, untimed by the benchmark but shown beside it: the frame's
            // whole CPU cost is the step and the drawing.
            const auto stepStart = std::chrono::steady_clock::now();
            step();
            stepSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count();
            const uint64_t before = benchsupport::Allocations();
            state.ResumeTiming();
            r.DrawFrame();
            if (state.range(0) == 2) engine::gl::Finish();
            state.PauseTiming();
            allocations += benchsupport::Allocations() - before;
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["step_us"] = stepSeconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["renderers"] = renderers;
    state.counters["lands"] = static_cast<double>(LandManagerC::Ins()->lands.size());
    Report(state, r.Stats());
    engine::ResetEngine();
    Gl().renderer->Reset();
}

} // namespace

BENCHMARK(BM_StandInScene)
    ->ArgNames({"gl", "height"})
    ->ArgsProduct({{0, 1, 2}, {32, 1280}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LandOfBlocks)
    ->ArgNames({"gl", "height", "blocks"})
    ->ArgsProduct({{0, 1, 2}, {32, 1280}, {600, 3000}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedCourse)
    ->ArgNames({"gl", "height", "every_land"})
    ->ArgsProduct({{0, 1, 2}, {1280}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
