// Eases an object's rotation after the character's (a head or a light that trails the body).
#pragma once

#include "engine/core/GameObject.h"

class LookatUpdateC : public engine::Component {
public:
    engine::Ref<engine::GameObject> cameraRotator;
    engine::Ref<engine::GameObject> characterTrans;
    float clampAngle = 45.0f;
    float speed = 8.0f;
    engine::Quaternion targetQ{1, 0, 0, 0};

    void Update() override;
};
