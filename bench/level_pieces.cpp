// The cost of a land's moving pieces: one frame with 200 shuttles looping their paths and 100
// billboards facing the camera, one frame with 100 ships under way, and sampling a Bézier route.
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/level/BizierRouteC.h"
#include "game/level/FollowCameraObjectC.h"
#include "game/level/MoveObjectC.h"
#include "game/level/ShipC.h"

#include <benchmark/benchmark.h>

namespace {

// Makes a bare object that only marks a place, as shuttles, ships and the route are given their
// paths as objects, not coordinates.
engine::GameObject* Point(const engine::Vector3& position) {
    auto* point = engine::GameObject::Create("Point");
    point->transform().SetPosition(position);
    return point;
}

void BM_FrameWithShuttlesAndBillboards(benchmark::State& state) {
    engine::ResetEngine();
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    for (int i = 0; i < 200; ++i) {
        auto* shuttle = engine::GameObject::Create("Platform")->AddComponent<MoveObjectC>();
        float x = static_cast<float>(i);
        // The corners of an upright 5 x 5 square in the plane x = i, so neighbouring shuttles keep
        // 1 unit apart.
        shuttle->points = {Point({x, 0, 0}), Point({x, 5, 0}), Point({x, 5, 5}), Point({x, 0, 5})};
        // From 2 for the first shuttle to 3.99 for the last, so no two share a value and their
        // moves drift out of step.
        shuttle->timeMove = 2 + 0.01f * x;
    }
    for (int i = 0; i < 100; ++i) engine::GameObject::Create("Sign")->AddComponent<FollowCameraObjectC>();
    auto& app = engine::Application::Instance();
    for (int i = 0; i < 10; ++i) app.Step(1.0f / 60.0f);
    float yaw = 0;
    for (auto _ : state) {
        // Turned a little further before every timed step, so the billboards have a new direction
        // to face each frame.
        camera->transform().SetRotation(engine::math::Euler(0, yaw += 1, 0));
        app.Step(1.0f / 60.0f);
    }
    engine::ResetEngine();
}
BENCHMARK(BM_FrameWithShuttlesAndBillboards)->Unit(benchmark::kMicrosecond);

void BM_FrameWithSailingShips(benchmark::State& state) {
    engine::ResetEngine();
    std::vector<ShipC*> ships;
    for (int i = 0; i < 100; ++i) {
        auto* ship = engine::GameObject::Create("Ship")->AddComponent<ShipC>();
        float x = static_cast<float>(i) * 10;
        // A flat zigzag: x, x + 5, x and so on, with z rising from 0 to 45. Ships start 10 apart,
        // so these 5-wide paths never overlap.
        for (int k = 0; k < 10; ++k)
            ship->movePoints.emplace_back(Point({x + static_cast<float>(k % 2) * 5, 0, static_cast<float>(k) * 5}));
        ship->speed = 5;
        ships.push_back(ship);
    }
    auto& app = engine::Application::Instance();
    app.Step(1.0f / 60.0f);
    for (ShipC* ship : ships) ship->Go();
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        // The scan and any restarts stay out of the timing. Without restarts, ships that had
        // arrived would make later frames cheaper.
        state.PauseTiming();
        for (ShipC* ship : ships)
            if (!ship->moveTween.IsActive()) ship->Go(); // keep every ship under way
        state.ResumeTiming();
    }
    engine::ResetEngine();
}
BENCHMARK(BM_FrameWithSailingShips)->Unit(benchmark::kMicrosecond);

void BM_BezierPath32(benchmark::State& state) {
    engine::ResetEngine();
    auto* route = engine::GameObject::Create("Route")->AddComponent<BizierRouteC>();
    // The first element spells out Vector3 because the loop deduces the list's type from it; bare
    // braces alone give nothing to deduce.
    for (const engine::Vector3& p : {engine::Vector3(0, 0, 0), {0, 3, 0}, {3, 3, 0}, {3, 0, 0}})
        route->controlPoints.emplace_back(Point(p));
    route->numOfPoint = 32;
    for (auto _ : state) benchmark::DoNotOptimize(route->GetPath());
    engine::ResetEngine();
}
BENCHMARK(BM_BezierPath32);

} // namespace
