// The game's own screens at play: the shipped play screen (HUD, controls, boosters) alone, and
// with the skin screen open over it showing 60 rows. Per frame: the CPU time of the UI's work
// (the widgets' updates with the height and clock changing every frame, a finger on the camera
// panel, and building the draw list), the draw calls that list takes (one per batch; with an
// OpenGL context also the renderer's own count for a frame of UI over an empty scene), and the
// heap allocations of a steady frame.
#include "AllocationCounter.h"
#include "OffscreenGl.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawList.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/PlayerC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SelectSkinListC.h"
#include "game/screens/SkinGUIC.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using KeloExtension::GUI::GUIController;


using benchsupport::Gl;

constexpr int SkinRows = 60;

// The play screen up, the hint closed; with `skins`, the skin screen over it with 60 rows (the
// catalogue's skins over and over).
bool OpenScreens(bool skins) {
    engine::ResetEngine();
    engine::Screen::SetSize(720, 1280);
    engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject::Create("Gameplay")->AddComponent<GameplayManagerC>();
    auto* data = engine::GameObject::Create("Data")->AddComponent<DataManagerC>();
    for (int i = 0; i < 600 && !data->IsLoaded(); ++i) engine::Application::Instance().Step(1.0f / 60);
    if (!data->IsLoaded()) return false;
    PlayGUIC* play = GUIController::Ins()->Open<PlayGUIC>();
    if (!play) return false;
    engine::Application::Instance().Run(3, 1.0f / 60);
    if (play->tutorial) play->tutorial->Close();
    if (skins) {
        SkinGUIC* screen = GUIController::Ins()->Open<SkinGUIC>();
        if (!screen || !screen->list || !data->ShopSkins() || data->ShopSkins()->Datas.empty()) return false;
        std::vector<ShopDataC*> rows;
        while (rows.size() < SkinRows)
            for (ShopDataC* skin : data->ShopSkins()->Datas)
                if (rows.size() < SkinRows) rows.push_back(skin);
        screen->list->Display(rows);
        if (screen->list->UsingItems().size() != SkinRows) return false;
    }
    engine::Application::Instance().Run(10, 1.0f / 60);
    return true;
}

// One frame as the player sees it: the height and the clock move, a thumb rests on the view.
struct Frame {
    float height = 3;
    float clock = 75;
    std::vector<engine::UIDrawBatch> batches;
    void Step() {
        height += 0.05f;
        clock += 1.0f / 60;
        PlayerC::OnUpdateHeight.Invoke(height);
        engine::EventSystem::SendPointer(1, {540, 700}, engine::PointerPhase::Move);
        engine::Application::Instance().Step(1.0f / 60);
        engine::UIDrawList::Build(batches);
    }
};

// Argument: 0 the play screen alone, 1 with the skin screen and its 60 rows.
void BM_ScreensFrame(benchmark::State& state) {
    if (!OpenScreens(state.range(0) != 0)) {
        state.SkipWithError("the screens did not open");
        return;
    }
    Frame frame;
    engine::EventSystem::SendPointer(1, {540, 700}, engine::PointerPhase::Down);
    for (int i = 0; i < 120; ++i) frame.Step(); // every text has grown its buffers
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) {
        frame.Step();
        benchmark::DoNotOptimize(frame.batches.data());
    }
    benchsupport::ReportAllocations(state, before);
    state.counters["ui_draw_calls"] = static_cast<double>(frame.batches.size());
    engine::EventSystem::SendPointer(1, {540, 700}, engine::PointerPhase::Up);
    engine::ResetEngine();
}
BENCHMARK(BM_ScreensFrame)->ArgName("skin_list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frames drawn offscreen: the renderer's draw calls for the UI over an empty scene.
void BM_ScreensFrameDrawn(benchmark::State& state) {
    if (!Gl().renderer) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    if (!OpenScreens(state.range(0) != 0)) {
        state.SkipWithError("the screens did not open");
        return;
    }
    engine::Renderer& renderer = *Gl().renderer;
    engine::Application::Instance().AddSystem(renderer);
    Frame frame;
    for (int i = 0; i < 30; ++i) frame.Step();
    const uint64_t before = benchsupport::Allocations();
    for (auto _ : state) frame.Step();
    benchsupport::ReportAllocations(state, before);
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    engine::Application::Instance().RemoveSystem(renderer);
    engine::ResetEngine();
    renderer.Reset();
}
BENCHMARK(BM_ScreensFrameDrawn)->ArgName("skin_list")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
