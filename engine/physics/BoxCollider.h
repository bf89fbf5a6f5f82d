// A box collider: `size` in the object's local space around the collider's centre.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value);

    static void Describe(FieldList& f) {
        Collider::Describe(f);
        f.property("size", &BoxCollider::Size, &BoxCollider::SetSize).Range(0, math::WorldExtent);
    }

protected:
    std::unique_ptr<physics::CollisionShape> BuildShape(const Vector3& scale) const override;
    std::shared_ptr<physics::CollisionShape> BuildSharedShape(const Vector3& scale) const override;

private:
    Vector3 size{1, 1, 1};
};

ENGINE_SERIALIZABLE(BoxCollider);

} // namespace engine
