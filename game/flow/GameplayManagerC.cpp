/*
 * Counts play time every frame and passes state changes on to whoever subscribed to the static
 * events. The setters store the new value before they invoke their event, so a listener that reads
 * the manager back sees the new state. The view switch and the restart do their work through other
 * objects: the cameras and the character model for the first, the world list and LandManagerC for
 * the second. The key chords run at the start of each Update, before the time is advanced.
 */
#include "game/flow/GameplayManagerC.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/RenderSettings.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/flow/DevelopmentKeys.h"
#include "game/flow/LandManagerC.h"
#include "game/player/CameraControllerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/CustomBlenderC.h"
#include "game/player/PlayerC.h"
#include "game/player/VirtualCameraControllerC.h"

#include <string>

using engine::Input;
using engine::Key;

namespace {
// Stands in when no configuration is assigned, so Configs can return a reference in either case
// and callers need no null check.
const GameConfigsC kDefaultConfigs{};
}

PlayerC* GameplayManagerC::Player() const { return player.Get(); }

const GameConfigsC& GameplayManagerC::Configs() const { return configs ? *configs : kDefaultConfigs; }

void GameplayManagerC::SetPlayTime(float value) {
    playTime = value;
    OnUpdatePlayTime.Invoke(value);
}

void GameplayManagerC::SetIsSlowmotion(bool value) {
    isSlomotion = value;
    // The time scale changes before the event, so listeners already run under the new speed;
    // leaving slow motion sets the scale to 1, whatever it was before.
    engine::Time::SetTimeScale(value ? Configs().SlomoSpeed : 1.0f);
    UpdateSlomotion.Invoke(value);
}

void GameplayManagerC::SetCanUseHourglass(bool value) {
    canUseHourglass = value;
    UpdateHourglassUsability.Invoke(value);
}

void GameplayManagerC::ToggleView(bool isThirdPerson) {
    // The virtual cameras switch even when there is no player; the model and the follow camera are
    // reached through the player.
    if (VirtualCameraControllerC* cameras = VirtualCameraControllerC::Ins()) cameras->ToggleView(isThirdPerson);
    PlayerC* pc = Player();
    if (!pc) return;
    if (CharacterGraphicC* graphic = pc->Graphic())
        if (CharacterModelC* model = graphic->CurrentModel()) model->ToggleGraphic(isThirdPerson);
    if (CameraControllerC* follow = pc->CamFollow()) follow->ToggleView(isThirdPerson);
}

void GameplayManagerC::RestartGame() {
    DataManagerC* data = DataManagerC::Ins();
    LandManagerC* lands = LandManagerC::Ins();
    ListWorldDataC* worlds = data ? data->Worlds() : nullptr;
    // Tested before the reset, so progress is not wiped when there is no manager to load the first
    // land.
    if (!worlds || !lands) return;
    worlds->ResetDatas();
    LandDataC* first = worlds->FirstLand();
    if (!first) return;
    // Copied because the callback runs after a load that spans many frames; the lambda keeps its
    // own string.
    std::string firstID = first->ID;
    // The load sets the current world before it calls back, so Go finds the land there and places
    // the player at once instead of starting a second load.
    lands->Load(worlds->FindWorld(*first), true, [firstID] {
        if (LandManagerC* manager = LandManagerC::Ins()) manager->Go(firstID);
    });
}

void GameplayManagerC::Update() {
    CheckDevelopmentKeys();
    SetPlayTime(playTime + engine::Time::DeltaTime());
}

void GameplayManagerC::CheckDevelopmentKeys() {
    if (!Input::AnyKey() || !DevelopmentKeys::Enabled()) return;
    CharacterGraphicC* graphic = Player() ? Player()->Graphic() : nullptr;
    // The index counts from 0 and the message from 1: with three vehicles, V+4 asks for index 3,
    // fails the size test and logs "no vehicle 4". The same message appears when there is no
    // character graphic.
    auto vehicle = [&](size_t index) {
        if (index < vehicles.size() && graphic) graphic->SetVehicle(vehicles[index]);
        else engine::Log::Info("GameplayManagerC: no vehicle " + std::to_string(index + 1) + " to mount");
    };
    auto sky = [&](size_t index) {
        if (index < skyboxes.size()) engine::RenderSettings::SetSkybox(skyboxes[index]);
        else engine::Log::Info("GameplayManagerC: no sky " + std::to_string(index + 1) + " to show");
    };
    // The letter has to be held and the second key pressed in this frame, so holding a chord fires
    // it once. With V and B both held, pressing 1 mounts a vehicle and changes the sky.
    const bool v = Input::GetKey(Key::V), b = Input::GetKey(Key::B), c = Input::GetKey(Key::C),
               f = Input::GetKey(Key::F);
    if (v && Input::GetKeyDown(Key::Alpha1)) vehicle(0);
    if (v && Input::GetKeyDown(Key::Alpha2)) vehicle(1);
    if (v && Input::GetKeyDown(Key::Alpha3)) vehicle(2);
    if (v && Input::GetKeyDown(Key::Alpha4)) vehicle(3);
    if (v && Input::GetKeyDown(Key::R) && graphic) graphic->RemoveVehicle();
    if (b && Input::GetKeyDown(Key::Alpha1))
        if (CustomBlenderC* blender = CustomBlenderC::Ins()) engine::RenderSettings::SetSkybox(blender->blendMaterial);
    if (b && Input::GetKeyDown(Key::Alpha2)) sky(0);
    if (b && Input::GetKeyDown(Key::Alpha3)) sky(1);
    if (c && Input::GetKeyDown(Key::Alpha1)) ToggleView(true);
    if (c && Input::GetKeyDown(Key::Alpha2)) ToggleView(false);
    // Sets the engine's scale directly: the slow-motion flag and its event are left alone.
    if (f && Input::GetKeyDown(Key::Alpha1)) engine::Time::SetTimeScale(0.1f);
    if (f && Input::GetKeyDown(Key::Alpha2)) engine::Time::SetTimeScale(1.0f);
}

void GameplayManagerC::Describe(engine::FieldList& f) {
    f.field("player", &GameplayManagerC::player)
        .field("configs", &GameplayManagerC::configs)
        .field("vehicles", &GameplayManagerC::vehicles)
        .field("skyboxes", &GameplayManagerC::skyboxes);
}
