// Helpers on transforms: set one coordinate of a position, rotation or scale, collect positions,
// search descendants by name or tag, and turn a character toward a target on the ground plane.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

#include <queue>
#include <string_view>
#include <vector>

namespace KeloExtension::TransformExtension {

void SetLocalPositionX(engine::Transform& transform, float value);
void SetLocalPositionY(engine::Transform& transform, float value);
void SetLocalPositionZ(engine::Transform& transform, float value);
void SetPositionX(engine::Transform& transform, float value);
void SetPositionY(engine::Transform& transform, float value);
void SetPositionZ(engine::Transform& transform, float value);
void SetLocalScaleX(engine::Transform& transform, float value);
void SetLocalScaleY(engine::Transform& transform, float value);
void SetLocalScaleZ(engine::Transform& transform, float value);
// Euler angles in degrees.
void SetLocalEulerAngleX(engine::Transform& transform, float value);
void SetLocalEulerAngleY(engine::Transform& transform, float value);
void SetLocalEulerAngleZ(engine::Transform& transform, float value);
void SetEulerAngleX(engine::Transform& transform, float value);
void SetEulerAngleY(engine::Transform& transform, float value);
void SetEulerAngleZ(engine::Transform& transform, float value);

// The transform behind a list entry: a transform pointer, or a reference to an object or a
// component; null for an empty or destroyed entry.
inline engine::Transform* TransformOf(engine::Transform* transform) { return transform; }
inline engine::Transform* TransformOf(engine::GameObject* object) { return object ? &object->transform() : nullptr; }
inline engine::Transform* TransformOf(engine::Component* component) { return component ? &component->transform() : nullptr; }
template <class T>
engine::Transform* TransformOf(const engine::Ref<T>& ref) {
    return TransformOf(ref.Get());
}

// World positions in list order; empty or destroyed entries are skipped.
template <class List>
std::vector<engine::Vector3> ToVectors(const List& transforms) {
    std::vector<engine::Vector3> points;
    for (const auto& entry : transforms)
        if (engine::Transform* t = TransformOf(entry)) points.push_back(t->Position());
    return points;
}

// The transforms of a list of objects or components, empty entries skipped.
template <class List>
std::vector<engine::Transform*> ToTransforms(const List& items) {
    std::vector<engine::Transform*> out;
    for (const auto& entry : items)
        if (engine::Transform* t = TransformOf(entry)) out.push_back(t);
    return out;
}

// Squared distance <= range².
bool IsInRange(const engine::Transform& transform, const engine::Transform& target, float range);
// Those strictly farther than `minDistance` and strictly nearer than `maxDistance`.
std::vector<engine::Transform*> InRange(const std::vector<engine::Transform*>& transforms,
                                        const engine::Vector3& position, float minDistance, float maxDistance);
// Those strictly farther than `distance`.
std::vector<engine::Transform*> OutRange(const std::vector<engine::Transform*>& transforms,
                                         const engine::Vector3& position, float distance);

std::vector<engine::Transform*> ChildsList(const engine::Transform& transform);
std::queue<engine::Transform*> ChildsQueue(const engine::Transform& transform);

// Breadth-first over the descendants (not the transform itself); the first match or null.
engine::Transform* FindObjectByName(const engine::Transform& transform, std::string_view name);
engine::Transform* FindObjectByNameContain(const engine::Transform& transform, std::string_view part);
engine::GameObject* FindObjectWithTag(const engine::Transform& transform, std::string_view tag);
// Depth-first over the descendants in child order; every match.
std::vector<engine::Transform*> FindObjectsByName(const engine::Transform& transform, std::string_view name);
std::vector<engine::Transform*> FindObjectsByNameContain(const engine::Transform& transform, std::string_view part);
std::vector<engine::GameObject*> FindObjectsWithTag(const engine::Transform& transform, std::string_view tag);
std::vector<engine::Transform*> FindTransformsWithTag(const engine::Transform& transform, std::string_view tag);

// The rotation that faces `target` with the height difference ignored; the current rotation
// when the target is straight above or below.
engine::Quaternion GetCharacterLookRotation(const engine::Transform& transform, const engine::Vector3& target);
void CharacterLook(engine::Transform& transform, const engine::Vector3& target);
inline void CharacterLook(engine::Transform& transform, const engine::Transform& target) {
    CharacterLook(transform, target.Position());
}

} // namespace KeloExtension::TransformExtension
