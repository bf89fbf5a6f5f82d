// Pixels for drawing: a 2D image or a cubemap of six square faces, RGBA8, kept on the CPU and
// uploaded by the renderer when it first draws with it (and again after a change). Shared by
// materials through std::shared_ptr; headless runs never upload anything.
#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureKind { Texture2D, Cubemap };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture {
public:
    // Cubemap faces in the order +x, -x, +y, -y, +z, -z.
    static constexpr int FaceCount = 6;

    // `rgba` holds width * height * 4 bytes, rows from the top.
    static std::shared_ptr<Texture> Create2D(int width, int height, std::vector<uint8_t> rgba, std::string name = "");
    static std::shared_ptr<Texture> CreateCubemap(int size, std::array<std::vector<uint8_t>, FaceCount> faces,
                                                  std::string name = "");
    static std::shared_ptr<Texture> Solid(const Color& color, std::string name = "");

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    TextureKind Kind() const { return kind; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The image (face 0) or one cubemap face.
    const std::vector<uint8_t>& Pixels(int face = 0) const { return faces[static_cast<size_t>(face)]; }
    void SetPixels(std::vector<uint8_t> rgba, int face = 0);
    // The pixels to change in place (a glyph added to an atlas); `MarkEdited` afterwards, so that
    // the renderer uploads them again.
    std::vector<uint8_t>& EditPixels(int face = 0) { return faces[static_cast<size_t>(face)]; }
    void MarkEdited() { ++version; }
    // The nearest texel at normalised coordinates (v = 0 is the top row), for CPU-side use.
    Color Sample(float u, float v, int face = 0) const;

    FilterMode Filter() const { return filter; }
    void SetFilter(FilterMode value) { filter = value; ++version; }
    WrapMode Wrap() const { return wrap; }
    void SetWrap(WrapMode value) { wrap = value; ++version; }

    // Unique per texture for the whole run; `Version` changes with every edit.
    uint64_t Id() const { return id; }
    uint64_t Version() const { return version; }

    Texture(TextureKind kind, int width, int height);

private:
    TextureKind kind;
    int width;
    int height;
    std::string name;
    std::vector<std::vector<uint8_t>> faces;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Repeat;
    uint64_t id;
    uint64_t version = 1;
};

} // namespace engine
