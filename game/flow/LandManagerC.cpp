/*
 * Swaps the loaded world for another in a chain of coroutines and keeps track of where the player
 * stands in it. A load detaches and deactivates the player, destroys the old lands, creates the
 * new ones in catalogue order, runs the caller's callback to place the player and then activates
 * it again. The order of `lands` serves as the order of height, so comparing two lands means
 * comparing their indices. Falls arrive from the player's death event, from holes and from the
 * per-frame height check, and all of them end in CheckGoBack.
 */
#include "game/flow/LandManagerC.h"

#include "api/logevent/DataAnalytics.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/player/CustomBlenderC.h"
#include "game/player/PlayerC.h"
#include "game/screens/GoBackGUIC.h"
#include "game/screens/LoadWorldGUIC.h"

#include <algorithm>
#include <cmath>

using KeloExtension::GUI::GUIController;

namespace {
// These waits set the shortest duration of a load. Replacing 3 lands with 5 takes at least 0.5 + 3
// × 0.1 + 5 × 0.2 + 0.1 + 0.5 = 2.4 seconds, plus the time the templates need.
constexpr float kWaitAroundLoad = 0.5f;
constexpr float kWaitAfterDestroy = 0.1f;
constexpr float kWaitAfterLand = 0.2f;
constexpr float kWaitAfterFirstLand = 0.1f;
constexpr float kGoBackDelay = 1.0f; // real time
// How far below the world's lowest point a fall is caught: clear of anything standing on it.
constexpr float kCatchDepth = 2.0f;

PlayerC* ThePlayer() { return GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr; }
} // namespace

LandDataC* LandManagerC::StandingLand() const { return standingLand ? standingLand : firstLandData(); }

void LandManagerC::SetStandingLand(LandDataC* value) {
    // Before the first world is in place, this keeps InitFirstLand from overwriting the saved land
    // with the world's first one.
    if (!isInitilized || !value) return;
    if (standingLand && standingLand->ID == value->ID) return;
    standingLand = value;
    if (DataManagerC* data = DataManagerC::Ins()) data->SetStandingLandID(value->ID);
    if (CustomBlenderC* sky = CustomBlenderC::Ins()) sky->ChangeSky(value->SkyboxTexture);
    OnChangeStandingLand.Invoke(value);
    SetHighestLand(value);
}

LandC* LandManagerC::firstLand() const { return lands.empty() ? nullptr : lands.front().Get(); }
LandC* LandManagerC::lastLand() const { return lands.empty() ? nullptr : lands.back().Get(); }
LandDataC* LandManagerC::firstLandData() const { return firstLand() ? firstLand()->Data() : nullptr; }

void LandManagerC::Load(WorldDatasC* world, bool showGUI, std::function<void()> finish) {
    StartCoroutine(IELoadWorld(world, showGUI, std::move(finish)));
}

engine::Routine LandManagerC::IELoadWorld(WorldDatasC* world, bool showGUI, std::function<void()> finish) {
    currentWorld = world;
    // The player may be a child of a land or of a piece on it, and would be destroyed along with
    // it.
    DetachPlayer();
    if (PlayerC* player = ThePlayer()) player->SetIsActivated(false);
    if (showGUI) GUIController::Ins()->Open<LoadWorldGUIC>();
    co_await engine::WaitForSeconds(kWaitAroundLoad);
    co_await IELoadWorld(world);
    co_await engine::WaitForSeconds(kWaitAroundLoad);
    if (showGUI) GUIController::Ins()->Close<LoadWorldGUIC>();
    // Runs while the player is still deactivated, so it is in its new place before play resumes.
    if (finish) finish();
    if (PlayerC* player = ThePlayer()) player->SetIsActivated(true);
}

engine::Routine LandManagerC::IELoadWorld(WorldDatasC* worldData) {
    currentLoadingProgress = 0;
    const int worldLands = worldData ? static_cast<int>(worldData->Datas.size()) : 0;
    // Destroyed and created lands count alike: replacing 3 lands with 5 gives 8 steps, and the
    // fraction stands at 3/8 once the old ones are gone. With nothing to do the total is 0, but
    // then CountProgress is not called and nothing is divided by it.
    totalLoadingProgress = worldLands + static_cast<int>(lands.size());
    // The list is emptied before the first wait, so lookups made during the load do not find lands
    // about to be destroyed.
    std::vector<engine::Ref<LandC>> old = std::move(lands);
    lands.clear();
    // No height is below minus infinity, so Update catches nobody until the new world has been
    // measured.
    lowestPoint = -std::numeric_limits<float>::infinity();
    for (auto& land : old) {
        if (land) engine::Destroy(&land->gameObject());
        co_await engine::WaitForSeconds(kWaitAfterDestroy);
        CountProgress();
    }
    if (worldData)
        for (LandDataC* landData : worldData->Datas) {
            // Awaited one at a time, so `lands` keeps the catalogue order that GetLandIndex relies
            // on.
            co_await IELoadLand(landData);
            co_await engine::WaitForSeconds(kWaitAfterLand);
            // Counted even when the land was skipped, so the fraction still reaches 1.
            CountProgress();
        }
    if (LandC* first = firstLand()) InitFirstLand(*first);
    FindLowestPoint();
    co_await engine::WaitForSeconds(kWaitAfterFirstLand);
}

engine::Routine LandManagerC::IELoadLand(LandDataC* landData) {
    if (!landData) co_return;
    const std::string path = "Lands/" + landData->name();
    auto request = engine::Resources::LoadAsync<LandC>(path);
    co_await request;
    LandC* original = request.asset();
    if (!original) {
        // The world stays playable without it: the land is left out of `lands`.
        engine::Log::Error("LandManagerC: no land template at '" + path + "' for land '" + landData->ID +
                           "'; the land is skipped");
        co_return;
    }
    LandC* land = engine::Instantiate(*original, &transform());
    land->transform().SetPosition(landData->ScenePosition);
    land->transform().SetEulerAngles(landData->SceneEulerAngles);
    lands.emplace_back(land);
}

void LandManagerC::CountProgress() {
    ++currentLoadingProgress;
    OnUpdateLoadingProgress.Invoke(static_cast<float>(currentLoadingProgress) / static_cast<float>(totalLoadingProgress));
}

void LandManagerC::InitFirstLand(LandC& land) {
    // The highest land of the previous world means nothing here, so it is replaced before
    // SetStandingLand compares against it.
    highestLand = land.Data();
    SetStandingLand(land.Data());
}

void LandManagerC::Go(const LandDataC& data) { Go(data.ID); }

void LandManagerC::Go(std::string_view landID) {
    DetachPlayer();
    // The callback below may run many frames later, when the caller's view may no longer be valid.
    std::string id(landID);
    if (currentWorld && currentWorld->Has(id)) {
        FindLandToGo(id);
        return;
    }
    DataManagerC* data = DataManagerC::Ins();
    WorldDatasC* world = data && data->Worlds() ? data->Worlds()->FindWorld(id) : nullptr;
    Load(world, true, [this, id] { FindLandToGo(id); });
}

void LandManagerC::FindLandToGo(const std::string& landID) {
    LandC* land = GetLand(landID);
    if (!land) return;
    if (PlayerC* player = ThePlayer()) player->SetPosition(land->PlayerStartPosition());
    SetStandingLand(land->Data());
    // SetStandingLand can only raise the highest land; this also lowers it. When the highest is
    // index 4 and the player is sent to index 2, the record becomes 2, and no way back to 4 is
    // offered.
    highestLand = land->Data();
}

LandC* LandManagerC::GetLand(std::string_view landID) const {
    for (const auto& land : lands)
        if (land && land->IsMine(landID)) return land.Get();
    return firstLand();
}

int LandManagerC::GetLandIndex(const LandDataC* data) const {
    // A null or unloaded land shares index 0 with the first land, so it never counts as higher
    // than another.
    if (!data) return 0;
    for (size_t i = 0; i < lands.size(); ++i)
        if (lands[i] && lands[i]->IsMine(*data)) return static_cast<int>(i);
    return 0;
}

bool LandManagerC::IsHigher(const LandDataC* land, const LandDataC* compare) const {
    return GetLandIndex(land) > GetLandIndex(compare);
}

void LandManagerC::SetHighestLand(LandDataC* landData) {
    if (GetLandIndex(landData) > GetLandIndex(highestLand)) highestLand = landData;
}

void LandManagerC::CheckGoBack() {
    DataAnalytics::LogEvent("dead_fall", "id", highestLand ? highestLand->ID : std::string());
    // Before the player's first entry into a land is reported, the first loaded land stands in.
    if (GetLandIndex(StandingLand()) >= GetLandIndex(highestLand)) return;
    // Kept apart from the member, which may change during the delay before the screen opens.
    LandDataC* target = highestLand;
    engine::tween::Tween::DelayedCall(
        kGoBackDelay,
        [this, target] {
            if (GoBackGUIC* screen = GUIController::Ins()->Open<GoBackGUIC>()) screen->SetLand(target);
            // Makes the offer a single one: no index is below 0, so CheckGoBack returns early
            // until the player enters a higher land.
            highestLand = firstLandData();
        },
        true)
        .SetTarget(*this);
}

void LandManagerC::EnterHole() {
    if (PlayerC* player = ThePlayer(); player && firstLand()) player->SetPosition(firstLand()->PlayerStartPosition());
    CheckGoBack();
}

void LandManagerC::FindLowestPoint() {
    lowestPoint = std::numeric_limits<float>::infinity();
    for (const auto& land : lands)
        if (land)
            for (engine::MeshRenderer* renderer : land->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
                lowestPoint = std::min(lowestPoint, renderer->WorldBounds().min.y);
    // With no renderer found the minimum is still plus infinity, which would make every position
    // count as a fall; minus infinity turns the catch off instead.
    if (lands.empty() || !std::isfinite(lowestPoint)) lowestPoint = -std::numeric_limits<float>::infinity();
}

void LandManagerC::Update() {
    PlayerC* player = ThePlayer();
    // With the lowest mesh point at -3 m the limit is -5 m: a player at exactly -5 is left alone,
    // one at -5.1 is caught. A deactivated player is skipped, as during a load.
    if (!player || !player->IsActivated() || player->transform().Position().y >= lowestPoint - kCatchDepth) return;
    CatchFall();
}

void LandManagerC::CatchFall() {
    LandC* land = GetLand(StandingLand() ? StandingLand()->ID : std::string());
    PlayerC* player = ThePlayer();
    if (!land || !player) return;
    engine::Log::Warning("LandManagerC: caught a fall below the world's lowest point (" + std::to_string(lowestPoint) +
                         " m) and put the player back on land '" + land->Data()->ID + "'");
    player->SetPosition(land->PlayerStartPosition());
    CheckGoBack();
}

void LandManagerC::DetachPlayer() const {
    GameplayManagerC* gameplay = GameplayManagerC::Ins();
    PlayerC* player = ThePlayer();
    if (gameplay && player) player->transform().SetParent(&gameplay->transform(), true);
}

void LandManagerC::Start() {
    deadToken = PlayerC::OnDead.Subscribe([this] { CheckGoBack(); });
    StartCoroutine(IEStart());
}

void LandManagerC::OnDestroy() {
    PlayerC::OnDead.Unsubscribe(deadToken);
    // This override replaces the singleton's own OnDestroy, so it has to be called explicitly.
    Singleton::OnDestroy();
}

engine::Routine LandManagerC::IEStart() {
    co_await engine::WaitUntil([] { return DataManagerC::Ins() && DataManagerC::Ins()->IsLoaded(); });
    DataManagerC* data = DataManagerC::Ins();
    WorldDatasC* world = data->StandingWorld();
    if (!world) {
        engine::Log::Error("LandManagerC: there is no world to start in (the world catalogue did not load)");
        co_return;
    }
    const std::string landID = data->StandingLandID();
    // Named first: g++ 12 mishandles a lambda temporary inside a co_await operand.
    std::function<void()> finish = [this, landID] {
        Go(landID);
        // Set after Go, so neither the load nor this placement records a standing land; the first
        // entry reported afterwards does.
        isInitilized = true;
    };
    co_await IELoadWorld(world, false, std::move(finish));
}
