/*
 * Holds RGBA8 pixels on the CPU, one buffer per face, and keeps every buffer at exactly width *
 * height * 4 bytes, which is what lets `Sample` index without a further check. The factories build
 * an opaque white texture first and then hand the pixels to `SetPixels`, which fixes the length
 * and raises the version.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Ids start at 1 and are not reused. The counter has no lock.
uint64_t NextTextureId() {
    static uint64_t next = 0;
    return ++next;
}
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }
} // namespace

Texture::Texture(TextureKind kind, int width, int height)
    : kind(kind), width(std::max(1, width)), height(std::max(1, height)),
      faces(kind == TextureKind::Cubemap ? FaceCount : 1), id(NextTextureId()) {
    // `this->` picks the members, already raised to at least 1; the bare names are the parameters,
    // which may be zero or negative.
    for (auto& f : faces) f.assign(static_cast<size_t>(this->width) * static_cast<size_t>(this->height) * 4, 255);
}

std::shared_ptr<Texture> Texture::Create2D(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    auto t = std::make_shared<Texture>(TextureKind::Texture2D, width, height);
    t->SetPixels(std::move(rgba));
    t->name = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::CreateCubemap(int size, std::array<std::vector<uint8_t>, FaceCount> faces,
                                                std::string name) {
    auto t = std::make_shared<Texture>(TextureKind::Cubemap, size, size);
    for (int f = 0; f < FaceCount; ++f) t->SetPixels(std::move(faces[static_cast<size_t>(f)]), f);
    t->name = std::move(name);
    t->wrap = WrapMode::Clamp;
    return t;
}

std::shared_ptr<Texture> Texture::Solid(const Color& color, std::string name) {
    return Create2D(1, 1, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, std::move(name));
}

void Texture::SetPixels(std::vector<uint8_t> rgba, int face) {
    // A face the texture does not have is ignored and leaves the version as it was.
    if (face < 0 || face >= static_cast<int>(faces.size())) return;
    // A short buffer is padded with opaque white so a bad image never reads out of bounds.
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
    faces[static_cast<size_t>(face)] = std::move(rgba);
    ++version;
}

Color Texture::Sample(float u, float v, int face) const {
    if (face < 0 || face >= static_cast<int>(faces.size())) return Color::Clear();
    // The clamp keeps the far edge inside: with width 4, u = 1 gives 4 and becomes 3. Coordinates
    // outside 0 to 1 take the edge texel, whatever the wrap mode.
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(width)), 0, width - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(height)), 0, height - 1);
    const uint8_t* p = &faces[static_cast<size_t>(face)][(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

} // namespace engine
