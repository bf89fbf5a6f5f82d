// The character's appearance in a world of a few thousand pieces: a skin change and a vehicle
// mount once the pool is warm (each with its heap allocations, counted through a replaced global
// operator new), and one character's animation and IK for a frame (state machine, foot grounding,
// hand IK).
#include "engine/anim/Animator.h"
#include "engine/anim/BipedIK.h"
#include "engine/anim/FootGrounder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/PlayerC.h"
#include "support/TestLandScene.h"

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

using engine::Resources;

// The test land and 3,000 static boxes beyond it, as the rest of a course would be, settled. The
// shipped player carries the vehicle countdown and its icon.
CharacterGraphicC* SettledWorld() {
    engine::ResetEngine();
    Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    testsupport::TestLandScene land = testsupport::LoadTestLand();
    engine::GameObject* course = engine::GameObject::Create("Course");
    for (int i = 0; i < 3000; ++i) {
        engine::GameObject* box = engine::GameObject::Create("Box", &course->transform());
        box->transform().SetPosition({200.0f + float(i % 100) * 3, float(i / 100) * 3, 200});
        box->AddComponent<engine::BoxCollider>();
    }
    CharacterGraphicC* graphic = land.player->Graphic();
    for (int i = 0; i < 30; ++i) engine::Application::Instance().Step(1.0f / 60.0f);
    return graphic;
}

SkinDataC* Skin(const char* name) { return Resources::Load<SkinDataC>(std::string("Datas/Skins/") + name); }
VehicleDataC* Vehicle(const char* name) { return Resources::Load<VehicleDataC>(std::string("Datas/Vehicles/") + name); }

void BM_SkinChange(benchmark::State& state) {
    CharacterGraphicC* graphic = SettledWorld();
    SkinDataC* skins[] = {Skin("Knight"), Skin("Robot")};
    for (SkinDataC* skin : skins) graphic->ChangeModel(skin); // one of each in the pool
    graphic->ChangeModel(skins[0]);
    size_t i = 1;
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) graphic->ChangeModel(skins[i++ % 2]);
    benchsupport::ReportAllocations(state, before, "allocs_per_change");
    engine::ResetEngine();
}
BENCHMARK(BM_SkinChange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VehicleMount(benchmark::State& state) {
    CharacterGraphicC* graphic = SettledWorld();
    VehicleDataC* vehicles[] = {Vehicle("HoverBike"), Vehicle("Jetpack"), Vehicle("Skates")};
    for (VehicleDataC* vehicle : vehicles) graphic->SetVehicle(vehicle); // their parts in the pool
    size_t i = 0;
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) graphic->SetVehicle(vehicles[i++ % 3]);
    benchsupport::ReportAllocations(state, before, "allocs_per_mount");
    engine::ResetEngine();
}
BENCHMARK(BM_VehicleMount)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of one running character's animation: the state machine's pose, the feet put on the
// ground and the arms' IK, as the frame runs them.
void BM_CharacterAnimationAndIK(benchmark::State& state) {
    CharacterGraphicC* graphic = SettledWorld();
    CharacterModelC* model = graphic->CurrentModel();
    CharacterAnimatorC* character = model->Animator();
    engine::Animator* animator = character->animator();
    auto* grounder = model->GetComponent<engine::FootGrounder>();
    engine::BipedIK* ik = model->FullBodyBipedIK();
    // Running, past the cross-fade (the player's own update, which would stop it, is not run).
    character->SetSpeed(1);
    character->ChangeSetState(AnimationState::Move);
    for (int i = 0; i < 30; ++i) {
        character->Update();
        animator->Advance(1.0f / 60.0f);
    }
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        character->Update();
        animator->Advance(1.0f / 60.0f);
        grounder->LateUpdate();
        ik->LateUpdate();
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["state_is_run"] = animator->CurrentStateName() == "Run" ? 1 : 0;
    engine::ResetEngine();
}
BENCHMARK(BM_CharacterAnimationAndIK)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
