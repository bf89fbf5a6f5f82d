// Sky cubemaps painted from a few colours (zenith, horizon, ground, and an optional sun glow),
// so every land can have its own sky without image files.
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

    static void Describe(FieldList& f) {
        f.field("zenith", &SkyColors::zenith)
            .field("horizon", &SkyColors::horizon)
            .field("ground", &SkyColors::ground)
            .field("sunDirection", &SkyColors::sunDirection).Range(-1000, 1000)
            .field("sun", &SkyColors::sun)
            .field("sunStrength", &SkyColors::sunStrength).Range(0, 1000);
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
