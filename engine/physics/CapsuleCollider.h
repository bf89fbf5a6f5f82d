// A capsule collider: `height` is the full height with both caps; `direction` is the local axis
// it lies along (0 x, 1 y, 2 z).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    int Direction() const { return direction; }
    void SetDirection(int axis);

    static void Describe(FieldList& f) {
        Collider::Describe(f);
        f.property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius).Range(0, engine::math::WorldExtent)
            .property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight).Range(0, engine::math::WorldExtent)
            .property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection).Range(0, 2);
    }

protected:
    std::unique_ptr<physics::CollisionShape> BuildShape(const Vector3& scale) const override;
    Quaternion ShapeRotation() const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

ENGINE_SERIALIZABLE(CapsuleCollider);

} // namespace engine
