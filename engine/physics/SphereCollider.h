// A sphere collider; its radius grows with the largest of the object's scale axes.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    static void Describe(FieldList& f) {
        Collider::Describe(f);
        f.property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius).Range(0, engine::math::WorldExtent);
    }

protected:
    std::unique_ptr<physics::CollisionShape> BuildShape(const Vector3& scale) const override;

private:
    float radius = 0.5f;
};

ENGINE_SERIALIZABLE(SphereCollider);

} // namespace engine
