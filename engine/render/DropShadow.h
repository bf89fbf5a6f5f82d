// Marks an object (the player) whose soft round shadow is drawn straight below it on whatever it
// would land on, so the player can judge a jump. The ground is found with a downward probe: the
// physics module installs a ray cast with `SetGroundProbe`; until then the renderers' boxes stand in.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <functional>
#include <vector>

namespace engine {

class DropShadow : public Component {
public:
    // Casts down from `origin` up to `maxDistance`; true with the hit point when something is below.
    using GroundProbe = std::function<bool(const Vector3& origin, float maxDistance, Vector3& hit)>;

    // Radius of the shadow on the ground in metres, right under the object.
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    // Darkness right under the object, 0..1; it fades out with height toward `MaxDistance`.
    float Strength() const { return strength; }
    void SetStrength(float value) { strength = math::Clamp01(value); }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }
    // Where the probe starts, above the object's position (inside the character's body).
    float ProbeHeight() const { return probeHeight; }
    void SetProbeHeight(float value) { probeHeight = value; }

    // The ground point below the object, or false when there is none within `MaxDistance`.
    bool FindGround(Vector3& hit) const;
    // The darkness at the ground after fading with the height above it.
    float StrengthAt(float height) const;

    static void SetGroundProbe(GroundProbe probe);
    static const std::vector<DropShadow*>& All();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.property("radius", &DropShadow::Radius, &DropShadow::SetRadius).Range(0, engine::math::WorldExtent)
            .property("strength", &DropShadow::Strength, &DropShadow::SetStrength).Range(0, 1)
            .property("maxDistance", &DropShadow::MaxDistance, &DropShadow::SetMaxDistance).Range(0, engine::math::WorldExtent)
            .property("probeHeight", &DropShadow::ProbeHeight, &DropShadow::SetProbeHeight).Range(0, engine::math::WorldExtent);
    }

private:
    float radius = 0.45f;
    float strength = 0.6f;
    float maxDistance = 40.0f;
    float probeHeight = 0.5f;
};

ENGINE_SERIALIZABLE(DropShadow);

} // namespace engine
