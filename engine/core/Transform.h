// Where a game object is: local position, rotation and scale relative to its parent, with world
// values derived on demand and cached. Every game object has exactly one.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 Position() const;
    void SetPosition(const Vector3& p);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // World scale, exact without rotation or with uniform scales up the chain.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * math::Forward; }
    Vector3 Right() const { return Rotation() * math::Right; }
    Vector3 Up() const { return Rotation() * math::Up; }
    void SetForward(const Vector3& forward);

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = math::Up);

    const Matrix4& LocalToWorldMatrix() const;
    Matrix4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 TransformVector(const Vector3& local) const;

    Transform* Parent() const { return parent; }
    // Re-parents this transform. With `worldPositionStays` the world pose is kept and the local
    // values change; without it the local values are kept. A null parent makes it a root.
    // Parenting under one's own descendant is refused.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Direct or deeper child by name; "a/b" walks a path of names.
    Transform* Find(std::string_view path) const;
    // The first descendant with this name, depth first in child order.
    Transform* FindInDescendants(std::string_view name) const;

    // Bumped whenever the world pose of this transform changes, by its own edit or an ancestor's.
    uint64_t WorldVersion() const { return worldVersion; }
    // Bumped whenever any transform gains, loses or reorders children: unchanged means every
    // parent and sibling order is as it was.
    static uint64_t HierarchyVersion();

private:
    friend class Scene;
    friend class GameObject;
    void MarkDirty();
    void UpdateWorld() const;
    static void HierarchyChanged();
    void DetachFromParent();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};

    mutable bool dirty = true;
    mutable Vector3 worldPosition{0, 0, 0};
    mutable Quaternion worldRotation{1, 0, 0, 0};
    mutable Matrix4 worldMatrix{1.0f};
    uint64_t worldVersion = 0;
};

} // namespace engine
