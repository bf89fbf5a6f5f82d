// The sun: a directional light shining along its object's forward axis. The renderer lights the
// scene with the first enabled one (`Sun()`), plus the ambient light of RenderSettings.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <vector>

namespace engine {

class Light : public Component {
public:
    Color LightColor() const { return color; }
    void SetLightColor(const Color& value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    // The direction the light travels, in world space.
    Vector3 Direction() const;

    static Light* Sun();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.property("color", &Light::LightColor, &Light::SetLightColor).property("intensity", &Light::Intensity, &Light::SetIntensity).Range(0, 1000);
    }

private:
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;
};

ENGINE_SERIALIZABLE(Light);

} // namespace engine
