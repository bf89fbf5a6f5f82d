// The scene's look that belongs to no object: the sky material, the soft ambient light, the
// distance fog and the reach of the sun's shadow. Back to the defaults on every engine reset.
#pragma once

#include "engine/math/Math.h"

#include <memory>

namespace engine {

class Material;

class RenderSettings {
public:
    // The material drawn behind everything, usually "Skybox/Blended"; empty draws the camera's
    // background colour.
    static const std::shared_ptr<Material>& Skybox() { return skybox; }
    static void SetSkybox(std::shared_ptr<Material> material) { skybox = std::move(material); }

    // Ambient light from above and from below, mixed by how much a surface faces up.
    static Color AmbientSkyColor() { return ambientSky; }
    static void SetAmbientSkyColor(const Color& c) { ambientSky = c; }
    static Color AmbientGroundColor() { return ambientGround; }
    static void SetAmbientGroundColor(const Color& c) { ambientGround = c; }

    // Linear fog from `FogStartDistance` (no fog) to `FogEndDistance` (all fog), in metres.
    static bool Fog() { return fog; }
    static void SetFog(bool value) { fog = value; }
    static Color FogColor() { return fogColor; }
    static void SetFogColor(const Color& c) { fogColor = c; }
    static float FogStartDistance() { return fogStart; }
    static void SetFogStartDistance(float d) { fogStart = d; }
    static float FogEndDistance() { return fogEnd; }
    static void SetFogEndDistance(float d) { fogEnd = d; }

    // The sun's shadow reaches this far around the player, in metres; 0 turns it off.
    static float ShadowDistance() { return shadowDistance; }
    static void SetShadowDistance(float d) { shadowDistance = d; }

    static void Reset();

private:
    static inline std::shared_ptr<Material> skybox;
    static inline Color ambientSky{0.44f, 0.48f, 0.56f, 1};
    static inline Color ambientGround{0.26f, 0.25f, 0.24f, 1};
    static inline bool fog = true;
    static inline Color fogColor{0.72f, 0.82f, 0.94f, 1};
    static inline float fogStart = 40.0f;
    static inline float fogEnd = 180.0f;
    static inline float shadowDistance = 25.0f;
};

} // namespace engine
