// The player's visual: the character model of the skin in use (from the pool) with its hat, the
// smooth turn toward the walking direction, and the vehicle mounted on the model.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/player/TimeCounterC.h"

class CharacterModelC;
class HatDataC;
class PlayerIKC;
class SkinDataC;
class VehicleDataC;

class CharacterGraphicC : public engine::Component {
public:
    float rotationSpeed = 12.0f; // 1/s
    engine::Quaternion targetRotation{1, 0, 0, 0};
    engine::Ref<TimeCounterC> counter; // the vehicle countdown; may be empty
    engine::Ref<engine::SpriteRenderer> vehicleAvatar; // the mounted vehicle's icon; may be empty

    static inline engine::Event<bool> OnToggleFly;
    static inline engine::Event<> OnRemoveVehicle;
    static inline engine::Event<> OnEquipVehicle;

    PlayerIKC* IK() const;
    CharacterModelC* CurrentModel() const;
    VehicleDataC* CurrentVehicle() const { return currentVehicle; }
    bool HasVehicle() const { return currentVehicle != nullptr; }

    void ChangeModel(SkinDataC* skin);
    void ChangeHat(HatDataC* hat);
    void SetVehicle(VehicleDataC* vehicle);
    void RemoveVehicle();
    void UpdateRotation();
    void SetSpeed(float speed);
    void SetRotation(const engine::Quaternion& q);
    void SetTargetRotation(const engine::Quaternion& q) { targetRotation = q; }
    void RotateTo(const engine::Quaternion& q);
    void Clear();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList& f) {
        f.field("rotationSpeed", &CharacterGraphicC::rotationSpeed).Range(0, 100000).field("counter", &CharacterGraphicC::counter)
            .field("vehicleAvatar", &CharacterGraphicC::vehicleAvatar);
    }

private:
    engine::Routine WaitForDataThenDress();

    engine::Ref<PlayerIKC> ik;
    engine::Ref<CharacterModelC> currentModel;
    VehicleDataC* currentVehicle = nullptr;
    float speed = 0;
    engine::tween::Tween rotateTween;
    engine::EventToken skinToken, hatToken;
};
ENGINE_SERIALIZABLE(CharacterGraphicC);
