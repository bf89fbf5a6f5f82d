// skyclimb_detailgen <dir>: paints the detail textures the lit surfaces are tiled with by world
// position (wood grain, stone, grass, metal) as grey PNGs that tile seamlessly. Their mean is one
// half, so laid over a material's colour they darken and lighten it about equally.
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int Size = 128;
constexpr float Pi = 3.14159265f;

float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Value noise on a grid of `cells` cells across the texture, wrapping so the texture tiles.
float TiledNoise(float u, float v, int cells, int seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float tx = Smooth(x - std::floor(x)), ty = Smooth(y - std::floor(y));
    auto at = [&](int cx, int cy) { return Hash(((cx % cells) + cells) % cells, ((cy % cells) + cells) % cells, seed); };
    const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(float u, float v, int cells, int octaves, int seed) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += TiledNoise(u, v, cells << o, seed + o * 17) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
    }
    return sum / total;
}

// Long grain along u, with rings that wander and a few darker streaks.
float Wood(float u, float v) {
    const float wander = Fractal(u, v, 2, 3, 11) * 3.0f;
    const float rings = 0.5f + 0.5f * std::sin((v * 9.0f + wander) * 2.0f * Pi);
    const float streaks = Fractal(u * 0.25f, v, 16, 2, 12);
    return 0.62f + 0.22f * rings - 0.35f * std::max(0.0f, streaks - 0.55f) + 0.06f * (Fractal(u, v, 32, 2, 13) - 0.5f);
}

// Blotchy rock with cracks between cells.
float Stone(float u, float v) {
    float nearest = 10, second = 10;
    const int cells = 5;
    for (int cy = -1; cy <= cells; ++cy)
        for (int cx = -1; cx <= cells; ++cx) {
            const int wx = (cx + cells) % cells, wy = (cy + cells) % cells;
            const float px = (static_cast<float>(cx) + Hash(wx, wy, 21)) / cells, py = (static_cast<float>(cy) + Hash(wx, wy, 22)) / cells;
            const float d = std::hypot(u - px, v - py);
            if (d < nearest) {
                second = nearest;
                nearest = d;
            } else {
                second = std::min(second, d);
            }
        }
    const float crack = std::clamp((second - nearest) * 40.0f, 0.0f, 1.0f);
    return 0.3f + 0.18f * Fractal(u, v, 4, 4, 23) + 0.2f * crack;
}

// Fine speckle of blades, lighter and darker.
float Grass(float u, float v) {
    const float blades = Fractal(u * 1.0f, v * 1.0f, 32, 2, 31);
    const float patches = Fractal(u, v, 3, 3, 32);
    return 0.34f + 0.25f * blades + 0.22f * patches;
}

// Brushed streaks along u with faint panel seams.
float Metal(float u, float v) {
    const float brushed = TiledNoise(u * 0.0625f, v, 64, 41) * 0.6f + TiledNoise(u * 0.125f, v, 128, 42) * 0.4f;
    const float seam = (std::fmod(u * 2.0f, 1.0f) < 0.015f || std::fmod(v * 2.0f, 1.0f) < 0.015f) ? -0.12f : 0.0f;
    return 0.47f + 0.1f * brushed + 0.04f * Fractal(u, v, 4, 2, 43) + seam;
}

bool Write(const std::string& dir, const char* name, const std::function<float(float, float)>& paint) {
    std::vector<float> values(static_cast<size_t>(Size * Size));
    double sum = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float v = paint((static_cast<float>(x) + 0.5f) / Size, (static_cast<float>(y) + 0.5f) / Size);
            values[static_cast<size_t>(y * Size + x)] = v;
            sum += v;
        }
    // Centred on one half, so the surface keeps its colour on average.
    const float shift = 0.5f - static_cast<float>(sum / static_cast<double>(values.size()));
    std::vector<uint8_t> pixels(static_cast<size_t>(Size * Size * 4));
    for (size_t i = 0; i < values.size(); ++i) {
        const auto grey = static_cast<uint8_t>(std::lround(std::clamp(values[i] + shift, 0.0f, 1.0f) * 255.0f));
        pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = grey;
        pixels[i * 4 + 3] = 255;
    }
    const std::string path = dir + "/" + name + ".png";
    if (!stbi_write_png(path.c_str(), Size, Size, 4, pixels.data(), Size * 4)) {
        std::fprintf(stderr, "skyclimb_detailgen: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: skyclimb_detailgen DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = Write(dir, "Wood", Wood);
    ok &= Write(dir, "Stone", Stone);
    ok &= Write(dir, "Grass", Grass);
    ok &= Write(dir, "Metal", Metal);
    return ok ? 0 : 1;
}
