/*
 * Dresses the character: it swaps pooled models and passes the hat, vehicle and speed on to the
 * current one. Skin and hat changes arrive through DataManagerC's events, and the first skin is
 * put on by a coroutine once the data has loaded. The speed and vehicle are also kept here, so
 * they can be set while there is no model and ChangeModel can hand them to the next one.
 */
#include "game/player/CharacterGraphicC.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteResources.h"
#include "extension/PoolObjects.h"
#include "game/data/DataManagerC.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/PlayerIKC.h"

namespace math = engine::math;

PlayerIKC* CharacterGraphicC::IK() const { return ik.Get(); }
CharacterModelC* CharacterGraphicC::CurrentModel() const { return currentModel.Get(); }

void CharacterGraphicC::Awake() {
    ik = gameObject().GetComponentInChildren<PlayerIKC>(true);
    currentModel = gameObject().GetComponentInChildren<CharacterModelC>(true);
    if (ik && currentModel) ik->ik = currentModel->FullBodyBipedIK();
    skinToken = DataManagerC::OnChangeUsingSkin.Subscribe([this](SkinDataC* skin) { ChangeModel(skin); });
    hatToken = DataManagerC::OnChangeUsingHat.Subscribe([this](HatDataC* hat) { ChangeHat(hat); });
}

// The events are static and outlive this component, and their handlers capture it, so both must be
// unsubscribed before it goes.
void CharacterGraphicC::OnDestroy() {
    DataManagerC::OnChangeUsingSkin.Unsubscribe(skinToken);
    DataManagerC::OnChangeUsingHat.Unsubscribe(hatToken);
}

void CharacterGraphicC::Start() {
    StartCoroutine(WaitForDataThenDress());
    if (counter) counter->StopCountDown();
}

engine::Routine CharacterGraphicC::WaitForDataThenDress() {
    co_await engine::WaitUntil([] { return DataManagerC::Ins() && DataManagerC::Ins()->IsLoaded(); });
    DataManagerC* data = DataManagerC::Ins();
    if (data && data->ShopSkins()) ChangeModel(dynamic_cast<SkinDataC*>(data->ShopSkins()->Using()));
}

// The checks come before the old model is recycled, so a skin without a usable prefab leaves the
// current model on.
void CharacterGraphicC::ChangeModel(SkinDataC* skin) {
    if (!skin || !skin->ModelPrefab) return;
    auto* prefab = dynamic_cast<CharacterModelC*>(skin->ModelPrefab.Get());
    if (!prefab) return;
    if (currentModel) currentModel->Recyle();
    CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, &transform());
    currentModel = model;
    if (!model) return;
    // Each model brings its own rig, so the IK must be pointed at the new one.
    if (ik) ik->ik = model->FullBodyBipedIK();
    // A model from the pool may still have the hat and scale of its last use, so both are set
    // again.
    if (DataManagerC* data = DataManagerC::Ins(); data && data->Hats()) model->ChangeHat(dynamic_cast<HatDataC*>(data->Hats()->Using()));
    model->transform().SetLocalScale(math::One);
    if (CharacterAnimatorC* animator = model->Animator()) animator->targetMoveSpeed = speed;
    if (currentVehicle) model->SetVehicle(currentVehicle);
}

void CharacterGraphicC::ChangeHat(HatDataC* hat) {
    if (currentModel) currentModel->ChangeHat(hat);
}

void CharacterGraphicC::SetVehicle(VehicleDataC* vehicle) {
    if (!vehicle) return;
    OnEquipVehicle.Invoke();
    if (vehicleAvatar) {
        auto sprite = vehicle->Avatar.IsEmpty() ? nullptr : engine::SpriteResources::LoadSprite(vehicle->Avatar.path);
        vehicleAvatar->SetSprite(sprite ? sprite->texture : nullptr);
        vehicleAvatar->transform().SetLocalScale(math::One * vehicle->avatarScale);
    }
    // Running out of time takes the same path as removing the vehicle by hand, so flying is
    // switched off then too.
    if (counter) counter->CountDown(static_cast<float>(vehicle->TimeUse), [this] { RemoveVehicle(); });
    currentVehicle = vehicle;
    if (currentModel) currentModel->SetVehicle(vehicle);
    OnToggleFly.Invoke(vehicle->IsFly);
}

void CharacterGraphicC::RemoveVehicle() {
    // Cleared before the events are raised, so a listener that changes the model does not get the
    // vehicle put back on.
    currentVehicle = nullptr;
    if (currentModel) currentModel->RemoveVehicle();
    OnToggleFly.Invoke(false);
    if (counter) counter->StopCountDown();
    OnRemoveVehicle.Invoke();
}

void CharacterGraphicC::UpdateRotation() {
    // Held to 1, so a long frame stops at the target rotation instead of turning past it.
    float t = math::Clamp01(rotationSpeed * engine::Time::DeltaTime());
    transform().SetRotation(math::Lerp(transform().Rotation(), targetRotation, t));
}

void CharacterGraphicC::SetSpeed(float value) {
    speed = value;
    if (currentModel)
        if (CharacterAnimatorC* animator = currentModel->Animator()) animator->SetSpeed(value);
}

void CharacterGraphicC::SetRotation(const engine::Quaternion& q) {
    // The target moves too; otherwise the next UpdateRotation would ease back toward the old one.
    targetRotation = q;
    transform().SetRotation(q);
}

void CharacterGraphicC::RotateTo(const engine::Quaternion& q) {
    targetRotation = q;
    // An earlier turn is stopped first, so two tweens do not write the same rotation.
    rotateTween.Kill();
    rotateTween = engine::tween::DORotateQuaternion(transform(), q, 0.5f);
}

// The vehicle and speed are kept, so a later ChangeModel applies them to the new model.
void CharacterGraphicC::Clear() {
    if (currentModel) currentModel->Recyle();
    currentModel = nullptr;
}
