/*
 * Paints a sky into the six faces of a cubemap on the CPU. Create walks every texel, FaceDirection
 * turns it into a direction, and ColorToward layers gradient, clouds and sun glow for that
 * direction. The clouds come from hashed value noise with no stored state, so equal settings give
 * an equal picture.
 */
#include "engine/render/SkyCubemap.h"

#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Unsigned arithmetic wraps, so negative cells are fine. The low 16 bits are scaled to 0..1 with
// both ends included.
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise on a plane, 0..1.
float ValueNoise(float x, float y, int seed) {
    // Floor rather than a plain cast keeps cells even below zero: -0.3 falls in cell -1 with
    // fraction 0.7.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // Eases the fraction so the slope is zero at cell borders and no creases show: 0.25 becomes
    // about 0.16, and 0.5 stays.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed), c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
    return math::Lerp(math::Lerp(a, b, tx), math::Lerp(c, d, tx), ty);
}

// How much cloud covers the sky toward `d` (upward directions only), 0..1.
float CloudDensity(const SkyColors& c, const Vector3& d) {
    if (c.cloudCover <= 0 || d.y <= 0) return 0;
    // The clouds lie on a flat layer overhead, so they shrink and crowd toward the horizon.
    const float x = d.x / (d.y + 0.12f) * c.cloudScale * 0.5f, y = d.z / (d.y + 0.12f) * c.cloudScale * 0.5f;
    float n = 0, amplitude = 0.5f, frequency = 1;
    for (int octave = 0; octave < 4; ++octave) {
        n += ValueNoise(x * frequency, y * frequency, c.cloudSeed + octave * 101) * amplitude;
        amplitude *= 0.5f;
        frequency *= 2.1f;
    }
    // The four amplitudes add up to 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375, so this brings the sum
    // back to 0..1.
    n /= 0.9375f;
    // More cover lowers the bar: cover 0.5 gives 0.525, and noise of 0.585 is then halfway up the
    // soft edge.
    const float threshold = 0.75f - c.cloudCover * 0.45f;
    const float edge = math::Clamp01((n - threshold) / 0.12f);
    // No cloud up to a height of 0.04 and full density from 0.34; squared below, so 0.19 gives a
    // quarter.
    const float nearHorizon = math::Clamp01((d.y - 0.04f) / 0.3f);
    return edge * edge * (3 - 2 * edge) * nearHorizon * nearHorizon;
}

} // namespace

Vector3 SkyCubemap::FaceDirection(int face, float x, float y, int faceSize) {
    // Texel centres mapped to -1..1; rows run down the face as the cubemap convention has them.
    const float s = (x + 0.5f) / static_cast<float>(faceSize) * 2.0f - 1.0f;
    const float t = (y + 0.5f) / static_cast<float>(faceSize) * 2.0f - 1.0f;
    // Faces follow OpenGL's order +X, -X, +Y, -Y, +Z, -Z, with 5 as the default case. For a face
    // of size 2, s is -0.5 and 0.5.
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
    // Powers below 1 make the colour leave the horizon quickly: a height of 0.1 is already about
    // 28% of the way to the zenith.
    Color out = d.y >= 0 ? math::Lerp(c.horizon, c.zenith, std::pow(d.y, 0.55f))
                         : math::Lerp(c.horizon, c.ground, std::pow(-d.y, 0.35f));
    if (const float cloud = CloudDensity(c, d); cloud > 0) {
        // Lit tops, a touch of the sky's own blue in their undersides.
        const Color shaded = math::Lerp(c.clouds, math::Lerp(c.clouds, c.zenith, 0.35f), 1.0f - math::Clamp01(d.y * 1.5f));
        out = math::Lerp(out, shaded, cloud * 0.9f);
    }
    if (c.sunStrength > 0) {
        // The dot product is cut at 0 because an even power would otherwise light the side
        // opposite the sun too. At strength 1 the glow is about 0.69 at 10 degrees off and 0.03 at
        // 30.
        const float glow = std::pow(std::max(0.0f, math::Dot(d, math::Normalized(c.sunDirection))), 24.0f) * c.sunStrength;
        out = math::Lerp(out, c.sun, math::Clamp01(glow));
    }
    // The blends above mix alpha as well, so it is set back to opaque.
    out.a = 1;
    return out;
}

std::shared_ptr<Texture> SkyCubemap::Create(const SkyColors& colors, int faceSize, std::string name) {
    // A size of zero or less still yields one texel per face.
    faceSize = std::max(1, faceSize);
    std::array<std::vector<uint8_t>, Texture::FaceCount> faces;
    for (int f = 0; f < Texture::FaceCount; ++f) {
        auto& pixels = faces[static_cast<size_t>(f)];
        // Four bytes per texel, red first, row by row; size 64 takes 16384 bytes per face.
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
