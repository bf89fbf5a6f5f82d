/*
 * Computes sky colours by direction and fills a cubemap with them. Create walks the texels of each
 * face, asks FaceDirection where a texel points and ColorToward what is seen there, so a direct
 * call to ColorToward agrees with the texture up to rounding and texel size.
 */
#include "engine/render/SkyCubemap.h"

#include <cmath>

namespace engine {

Vector3 SkyCubemap::FaceDirection(int face, float x, float y, int faceSize) {
    // Texel centres mapped to -1..1; rows run down the face as the cubemap convention has them.
    const float s = (x + 0.5f) / static_cast<float>(faceSize) * 2.0f - 1.0f;
    const float t = (y + 0.5f) / static_cast<float>(faceSize) * 2.0f - 1.0f;
    // With 32 texels a side, x = 0 gives s = -0.96875 and x = 31 gives 0.96875. The default case
    // takes face 5.
    switch (face) {
    case 0: return math::Normalized({1, -t, -s});
    case 1: return math::Normalized({-1, -t, s});
    case 2: return math::Normalized({s, 1, t});
    case 3: return math::Normalized({s, -1, -t});
    case 4: return math::Normalized({s, -t, 1});
    default: return math::Normalized({-s, -t, -1});
    }
}

Color SkyCubemap::ColorToward(const SkyColors& c, const Vector3& direction) {
    const Vector3 d = math::Normalized(direction);
    // Powers below 1 leave the horizon colour quickly: at d.y = 0.1 the sky is already about 28%
    // of the way to the zenith.
    Color out = d.y >= 0 ? math::Lerp(c.horizon, c.zenith, std::pow(d.y, 0.55f))
                         : math::Lerp(c.horizon, c.ground, std::pow(-d.y, 0.35f));
    if (c.sunStrength > 0) {
        // Without the max, the even power would raise a second glow opposite the sun. A dot
        // product of 0.9 gives about 0.08 before the strength is applied.
        const float glow = std::pow(std::max(0.0f, math::Dot(d, math::Normalized(c.sunDirection))), 24.0f) * c.sunStrength;
        out = math::Lerp(out, c.sun, math::Clamp01(glow));
    }
    out.a = 1;
    return out;
}

std::shared_ptr<Texture> SkyCubemap::Create(const SkyColors& colors, int faceSize, std::string name) {
    faceSize = std::max(1, faceSize);
    std::array<std::vector<uint8_t>, Texture::FaceCount> faces;
    for (int f = 0; f < Texture::FaceCount; ++f) {
        auto& pixels = faces[static_cast<size_t>(f)];
        pixels.reserve(static_cast<size_t>(faceSize * faceSize * 4));
        for (int y = 0; y < faceSize; ++y) {
            for (int x = 0; x < faceSize; ++x) {
                const Color c = ColorToward(colors, FaceDirection(f, static_cast<float>(x), static_cast<float>(y), faceSize));
                for (float v : {c.r, c.g, c.b, c.a})
                    pixels.push_back(static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)));
            }
        }
    }
    return Texture::CreateCubemap(faceSize, std::move(faces), std::move(name));
}

} // namespace engine
