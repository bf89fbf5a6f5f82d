// Small builders for the level piece tests: trigger volumes and things that walk into them.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Kinematic.h"

#include <string>

namespace leveltest {

inline engine::GameObject* Volume(std::string name, const engine::Vector3& position, const engine::Vector3& size) {
    auto* object = engine::GameObject::Create(std::move(name));
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    return object;
}

// A small moving box, as the player's collider or a thrown object would be.
inline engine::GameObject* Mover(std::string tag, const engine::Vector3& position) {
    auto* object = engine::GameObject::Create(tag + " Mover");
    object->SetTag(std::move(tag));
    object->transform().SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    object->AddComponent<engine::Kinematic>();
    return object;
}

} // namespace leveltest
