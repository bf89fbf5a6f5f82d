// Sky cubemaps painted from a few colours (zenith, horizon, ground, an optional sun glow and
// clouds), so every land can have its own sky without image files. Clouds thin out toward the
// horizon, so the horizon keeps the one colour the fog takes.
#pragma once

#include "engine/assets/FieldList.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

struct SkyColors {
    Color zenith{0.20f, 0.45f, 0.85f, 1};
    Color horizon{0.72f, 0.84f, 0.96f, 1};
    Color ground{0.42f, 0.45f, 0.50f, 1};
    // A soft glow toward `sunDirection` (the direction to the sun); strength 0 for none.
    Vector3 sunDirection{0.3f, 0.5f, 0.8f};
    Color sun{1.0f, 0.95f, 0.80f, 1};
    float sunStrength = 0.0f;
    // Soft clouds above the horizon: `cloudCover` 0 for none to 1 for overcast; `cloudScale` how
    // many puffs cross the sky; `cloudSeed` picks another pattern.
    Color clouds{1, 1, 1, 1};
    float cloudCover = 0.0f;
    float cloudScale = 3.0f;
    int cloudSeed = 1;

    static void Describe(FieldList& f) {
        f.field("zenith", &SkyColors::zenith)
            .field("horizon", &SkyColors::horizon)
            .field("ground", &SkyColors::ground)
            .field("sunDirection", &SkyColors::sunDirection).Range(-1000, 1000)
            .field("sun", &SkyColors::sun)
            .field("sunStrength", &SkyColors::sunStrength).Range(0, 1000)
            .field("clouds", &SkyColors::clouds)
            .field("cloudCover", &SkyColors::cloudCover).Range(0, 1)
            .field("cloudScale", &SkyColors::cloudScale).Range(0.1, 100)
            .field("cloudSeed", &SkyColors::cloudSeed).Range(0, 1000000);
    }
};

class SkyCubemap {
public:
    static std::shared_ptr<Texture> Create(const SkyColors& colors, int faceSize = 32, std::string name = "");
    // The colour the cubemap holds toward a world direction (the same painting, without a texture).
    static Color ColorToward(const SkyColors& colors, const Vector3& direction);
    // The world direction through texel (x, y) of cubemap face `face` (+x, -x, +y, -y, +z, -z).
    static Vector3 FaceDirection(int face, float x, float y, int faceSize);
};

} // namespace engine
