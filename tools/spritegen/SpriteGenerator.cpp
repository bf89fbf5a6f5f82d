// Paints the game's basic UI sprites and writes them as PNG files:
//   skyclimb_spritegen content/Textures/UI
// Every shape is drawn from its signed distance (negative inside, in pixels), so edges are
// anti-aliased at any size. The output is the same on every run.
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float Pi = 3.14159265358979f;

// Holds straight colour while it comes from Hex, Mix or a Paint, but premultiplied colour inside
// Picture::pixels. The type does not tell the two apart, so convert when moving between them.
struct Rgba {
    float r, g, b, a;
};

// Takes 0xRRGGBB, with alpha given separately and not multiplied in: 0xD98500 becomes 217/255,
// 133/255 and 0.
Rgba Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    // The clamp makes a gradient hold its end colours outside its range, so shapes may reach past
    // the rows given to Vertical.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

using Distance = std::function<float(float x, float y)>;
using Paint = std::function<Rgba(float x, float y)>;

Paint Flat(Rgba c) {
    return [c](float, float) { return c; };
}
// From `top` at row y0 to `bottom` at row y1.
Paint Vertical(Rgba top, Rgba bottom, float y0, float y1) {
    // y0 and y1 must differ, as their difference is the divisor.
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// A picture being painted, kept premultiplied so that layers compose with "over".
class Picture {
public:
    // The pixels start as all zeros, which is fully transparent in premultiplied form.
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}

    // Covers the shape with the paint; `softness` widens the edge (pixels) for shadows and glows.
    void Fill(const Distance& shape, const Paint& paint, float softness = 1) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Distances are sampled at pixel centres, so a circle centred on size / 2 in an
                // even-sized picture comes out symmetric.
                const float px = x + 0.5f, py = y + 0.5f;
                // Coverage is one half on the outline and runs from full to none across `softness`
                // pixels centred on it. With softness 4, a distance of -2 gives 1, 0 gives 0.5 and
                // +2 gives 0. Softness must be above zero.
                const float coverage = std::clamp(0.5f - shape(px, py) / softness, 0.0f, 1.0f);
                if (coverage <= 0) continue;
                const Rgba c = paint(px, py);
                const float a = c.a * coverage;
                Rgba& d = pixels[static_cast<size_t>(y * width + x)];
                // The new layer goes on top, so the order of Fill calls is the stacking order.
                // White at alpha 0.5 over opaque black gives 0.5 + 0 * 0.5 = 0.5 for each colour
                // and 0.5 + 1 * 0.5 = 1 for alpha.
                d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
            }
    }

    // PNG stores straight alpha, so the premultiplied pixels are divided by their alpha on a copy;
    // the picture itself stays unchanged. Returns false when the file can't be written.
    bool Save(const std::filesystem::path& file) const {
        std::vector<Rgba> straight(pixels.size());
        std::vector<bool> known(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Rgba& p = pixels[i];
            // Nearly invisible pixels count as unpainted. This keeps the division away from zero,
            // and such pixels get their colour from the spreading passes below.
            if (p.a > 0.002f) {
                straight[i] = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
                known[i] = true;
            }
        }
        // Transparent pixels take the colour of their painted neighbours, so that filtering at
        // the edges never blends in black.
        for (int pass = 0; pass < 8; ++pass) {
            // Each pass reads the flags of the pass before and records new ones in `next`. Marking
            // pixels in `known` directly would let colour run right and down through a whole row
            // or column in one scan; this way it grows by one pixel per pass, eight in all.
            std::vector<bool> next = known;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const size_t i = static_cast<size_t>(y * width + x);
                    if (known[i]) continue;
                    float r = 0, g = 0, b = 0;
                    int n = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                            const size_t j = static_cast<size_t>(ny * width + nx);
                            if (!known[j]) continue;
                            r += straight[j].r, g += straight[j].g, b += straight[j].b, ++n;
                        }
                    // No coloured neighbour yet: a later pass may reach this pixel, otherwise it
                    // stays transparent black.
                    if (n == 0) continue;
                    // Alpha stays 0, so only the hidden colour changes. Writing in place is fine
                    // because known[i] is still false for the rest of this pass.
                    straight[i] = {r / n, g / n, b / n, 0};
                    next[i] = true;
                }
            known = std::move(next);
        }
        std::vector<unsigned char> bytes(pixels.size() * 4);
        // Clamping first keeps a value slightly above 1 from wrapping round to a dark byte; 0.5
        // becomes 127.5 and rounds to 128.
        auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        for (size_t i = 0; i < pixels.size(); ++i) {
            bytes[i * 4 + 0] = byte(straight[i].r);
            bytes[i * 4 + 1] = byte(straight[i].g);
            bytes[i * 4 + 2] = byte(straight[i].b);
            bytes[i * 4 + 3] = byte(straight[i].a);
        }
        // The last argument is the row stride in bytes, and stb returns 0 on failure.
        return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
    }

    const int width, height;

private:
    std::vector<Rgba> pixels;
};

// Signed distances.
Distance Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// q is measured from an inner box that is smaller by the radius. Outside that box the hypot term
// gives the distance, inside it the min term does, and subtracting the radius rounds the corners.
// With half sizes 10 and radius 4, a point 12 to the right of the centre has qx = 6 and qy = -6,
// giving 6 + 0 - 4 = 2. The radius should not exceed either half size.
Distance RoundedBox(float cx, float cy, float halfWidth, float halfHeight, float radius) {
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - halfWidth + radius, qy = std::abs(y - cy) - halfHeight + radius;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
Distance Segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float vx = bx - ax, vy = by - ay;
        // Projects the point onto the line and clamps it to the two ends, which gives the stroke
        // round caps. The ends must differ, or the divisor is zero.
        const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        return std::hypot(x - ax - vx * t, y - ay - vy * t) - halfWidth;
    };
}
// The outline closes itself, since j starts at the last point, and the points may run in either
// direction.
Distance Polygon(std::vector<std::array<float, 2>> points) {
    return [points](float x, float y) {
        float best = 1e9f;
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto& a = points[j];
            const auto& b = points[i];
            const float vx = b[0] - a[0], vy = b[1] - a[1];
            const float t = std::clamp(((x - a[0]) * vx + (y - a[1]) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
            best = std::min(best, std::hypot(x - a[0] - vx * t, y - a[1] - vy * t));
            // Counts the edges crossed by a ray going right; an odd count means inside. Comparing
            // both ends with the same strict test counts a shared corner once and skips horizontal
            // edges, so the division never meets a zero height.
            if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) / (b[1] - a[1]) * (b[0] - a[0])) inside = !inside;
        }
        return inside ? -best : best;
    };
}
// A five-pointed star with its top point up, its corners rounded by `round` pixels.
Distance Star(float cx, float cy, float outer, float innerShare, float round) {
    std::vector<std::array<float, 2>> points;
    // The polygon is made smaller by `round` and grown back by the same amount below, which rounds
    // the tips while they still reach `outer`. For the 104-pixel star, outer is 47.84 and round is
    // 5.2, so the tips are placed at 42.64. innerShare * outer has to stay above round.
    const float o = outer - round, in = outer * innerShare - round;
    for (int i = 0; i < 10; ++i) {
        // Rows grow downward, so -Pi / 2 points up. Each step is 36 degrees, with even steps on
        // tips and odd ones on notches.
        const float angle = -Pi / 2 + i * Pi / 5;
        const float r = i % 2 == 0 ? o : in;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    Distance polygon = Polygon(points);
    return [polygon, round](float x, float y) { return polygon(x, y) - round; };
}
// A positive `grow` expands the shape by that many pixels; a negative one insets it, which is how
// the painters leave rims.
Distance Offset(Distance d, float grow) {
    return [d, grow](float x, float y) { return d(x, y) - grow; };
}
Distance Moved(Distance d, float dx, float dy) {
    return [d, dx, dy](float x, float y) { return d(x - dx, y - dy); };
}
// The larger distance is negative only where both shapes are. Away from the edges it can differ
// from the true distance, so wide softness on an intersection gives a less even blur.
Distance Intersect(Distance a, Distance b) {
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
// The band is centred on the outline, so it is twice halfWidth thick in total.
Distance Ring(Distance d, float halfWidth) {
    return [d, halfWidth](float x, float y) { return std::abs(d(x, y)) - halfWidth; };
}

// Call this before filling the shape itself, or the shadow darkens it. Positive `drop` moves down,
// and `blur` spreads half inside and half outside the moved outline.
void Shadow(Picture& p, const Distance& shape, float drop, float blur, float alpha) {
    p.Fill(Moved(shape, 0, drop), Flat(Hex(0x000000, alpha)), blur);
}

// Colours are 0xRRGGBB; `gloss` is the highlight's alpha, and 0 leaves the highlight out.
struct StarLook {
    unsigned outline, top, bottom;
    float gloss;
};

Picture PaintStar(int size, const StarLook& look) {
    Picture p(size, size);
    const float c = size / 2.0f, outer = size * 0.46f;
    const float cy = c + size * 0.035f; // a star's weight sits low; lift it to look centred
    const Distance star = Star(c, cy, outer, 0.5f, size * 0.05f);
    Shadow(p, star, size * 0.03f, size * 0.04f, 0.22f);
    p.Fill(star, Flat(Hex(look.outline)));
    const Distance face = Offset(star, -size * 0.045f);
    // The lower tips sit about 0.81 of `outer` below the centre (the cosine of 36 degrees), so the
    // gradient ends there rather than at a full radius.
    p.Fill(face, Vertical(Hex(look.top), Hex(look.bottom), cy - outer, cy + outer * 0.8f));
    if (look.gloss > 0)
        p.Fill(Intersect(Offset(face, -size * 0.03f), Circle(c - outer * 0.2f, cy - outer * 0.9f, outer * 0.85f)),
               Flat(Hex(0xFFFFFF, look.gloss)));
    return p;
}

Picture PaintCoin(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.45f;
    Shadow(p, Circle(c, c, r), size * 0.03f, size * 0.05f, 0.25f);
    p.Fill(Circle(c, c, r), Flat(Hex(0xD98500)));
    p.Fill(Circle(c, c, r - size * 0.05f), Vertical(Hex(0xFFDD55), Hex(0xF4A300), c - r, c + r));
    p.Fill(Ring(Circle(c, c, r * 0.7f), size * 0.018f), Flat(Hex(0xD98500, 0.85f)));
    // This disc ends at the ring's inner edge, so it does not cover the translucent ring.
    p.Fill(Circle(c, c, r * 0.7f - size * 0.018f), Vertical(Hex(0xFFE680), Hex(0xFFBE1A), c - r, c + r));
    const Distance star = Star(c, c + size * 0.015f, r * 0.42f, 0.5f, size * 0.02f);
    // A pale copy goes down slightly lower first; the star painted over it leaves a thin light
    // edge below, which looks embossed.
    p.Fill(Moved(star, 0, size * 0.015f), Flat(Hex(0xFFF3C0, 0.9f)));
    p.Fill(star, Flat(Hex(0xE08C00)));
    p.Fill(Intersect(Circle(c, c, r - size * 0.06f), Circle(c - r * 0.35f, c - r * 0.75f, r * 0.8f)),
           Flat(Hex(0xFFFFFF, 0.28f)));
    return p;
}

Picture PaintJoystickBase(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.47f;
    p.Fill(Circle(c, c, r), Flat(Hex(0x000000, 0.18f)), 3);
    p.Fill(Circle(c, c, r - size * 0.03f), Flat(Hex(0xFFFFFF, 0.14f)));
    p.Fill(Ring(Circle(c, c, r - size * 0.03f), size * 0.012f), Flat(Hex(0xFFFFFF, 0.65f)));
    // Arrowheads at the four directions.
    const float tip = r * 0.86f, back = r * 0.72f, half = r * 0.12f;
    for (int i = 0; i < 4; ++i) {
        // With rows growing downward, the steps point right, down, left and up. (vx, vy) is the
        // same direction turned by 90 degrees and sets the width of the arrowhead's back.
        const float angle = i * Pi / 2, ux = std::cos(angle), uy = std::sin(angle);
        const float vx = -uy, vy = ux;
        Distance arrow = Polygon({{c + ux * tip, c + uy * tip},
                                  {c + ux * back + vx * half, c + uy * back + vy * half},
                                  {c + ux * back - vx * half, c + uy * back - vy * half}});
        p.Fill(Offset(arrow, -1), Flat(Hex(0xFFFFFF, 0.55f)));
    }
    return p;
}

Picture PaintJoystickKnob(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.42f;
    Shadow(p, Circle(c, c, r), size * 0.04f, size * 0.06f, 0.3f);
    p.Fill(Circle(c, c, r), Vertical(Hex(0xFFFFFF, 0.96f), Hex(0xD5DCE5, 0.96f), c - r, c + r));
    p.Fill(Ring(Circle(c, c, r * 0.62f), size * 0.012f), Flat(Hex(0xAAB4C2, 0.55f)));
    p.Fill(Intersect(Circle(c, c, r - size * 0.04f), Circle(c, c - r * 0.8f, r * 0.9f)), Flat(Hex(0xFFFFFF, 0.5f)));
    return p;
}

// White so that an image's colour tints it.
Picture PaintButton(int width, int height) {
    Picture p(width, height);
    const float cx = width / 2.0f, depth = height * 0.08f;
    // Face and base are the same size, with the base `depth` lower, and together they fill the
    // height less 4 pixels at each end. At height 96, depth is 7.68 and halfHeight 40.16: the face
    // spans 4 to 84.32 and the base 11.68 to 92. The shadow, dropped by 2 with 2 more of blur,
    // then ends exactly at 96.
    const float halfWidth = width / 2.0f - 4, halfHeight = (height - depth) / 2.0f - 4;
    const float radius = halfHeight * 0.75f;
    const Distance base = RoundedBox(cx, 4 + halfHeight + depth, halfWidth, halfHeight, radius);
    const Distance face = RoundedBox(cx, 4 + halfHeight, halfWidth, halfHeight, radius);
    Shadow(p, base, 2, 4, 0.25f);
    p.Fill(base, Flat(Hex(0xB4B9C2)));
    p.Fill(face, Vertical(Hex(0xFFFFFF), Hex(0xE6E9EE), 4, 4 + 2 * halfHeight));
    // The highlight covers the upper half of the face, and the inset keeps it 4 pixels clear of
    // the edge.
    p.Fill(Intersect(Offset(face, -4), RoundedBox(cx, 4 + halfHeight * 0.5f, halfWidth, halfHeight * 0.5f, radius * 0.6f)),
           Flat(Hex(0xFFFFFF, 0.35f)));
    return p;
}

// White so that an image's colour tints it.
Picture PaintRoundButton(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.44f, depth = size * 0.05f;
    // Base and face move half the depth in opposite directions, so the pair stays centred in the
    // picture.
    const Distance base = Circle(c, c + depth * 0.5f, r);
    const Distance face = Circle(c, c - depth * 0.5f, r);
    Shadow(p, base, size * 0.02f, size * 0.04f, 0.3f);
    p.Fill(base, Flat(Hex(0xB4B9C2)));
    p.Fill(face, Vertical(Hex(0xFFFFFF), Hex(0xE3E6EC), c - r, c + r));
    p.Fill(Intersect(Offset(face, -size * 0.04f), Circle(c, c - r * 0.95f, r * 0.85f)), Flat(Hex(0xFFFFFF, 0.4f)));
    return p;
}

Picture PaintPanel(int width, int height) {
    Picture p(width, height);
    const float margin = 8, radius = 22;
    const Distance panel = RoundedBox(width / 2.0f, height / 2.0f - 2, width / 2.0f - margin, height / 2.0f - margin, radius);
    Shadow(p, panel, 3, 6, 0.3f);
    p.Fill(panel, Vertical(Hex(0xFFFFFF), Hex(0xEEF1F6), margin, height - margin));
    // A light line lying from 0.5 to 2.5 pixels inside the panel's edge.
    p.Fill(Ring(Offset(panel, -1.5f), 1.0f), Flat(Hex(0xFFFFFF, 0.8f)));
    return p;
}

Picture PaintClose(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.42f;
    Shadow(p, Circle(c, c, r), size * 0.04f, size * 0.05f, 0.3f);
    p.Fill(Circle(c, c, r), Flat(Hex(0xC7303A)));
    p.Fill(Circle(c, c, r - size * 0.05f), Vertical(Hex(0xFF6B6B), Hex(0xE5383F), c - r, c + r));
    const float arm = r * 0.42f, stroke = size * 0.065f;
    // Both strokes are opaque, so their crossing looks no brighter; with a translucent paint it
    // would. `stroke` is half the thickness.
    p.Fill(Segment(c - arm, c - arm, c + arm, c + arm, stroke), Flat(Hex(0xFFFFFF)));
    p.Fill(Segment(c - arm, c + arm, c + arm, c - arm, stroke), Flat(Hex(0xFFFFFF)));
    return p;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skyclimb_spritegen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const StarLook lit{0xE07800, 0xFFE45C, 0xFFA800, 0.3f};
    const StarLook unlit{0xAEB5C0, 0xE6E9EE, 0xCCD2DA, 0.0f};
    // All sprites are painted before the first is saved; each name becomes the file name.
    const std::vector<std::pair<std::string, Picture>> sprites = {
        {"StarOn", PaintStar(104, lit)},
        {"StarOff", PaintStar(104, unlit)},
        {"Coin", PaintCoin(72)},
        {"JoystickBase", PaintJoystickBase(256)},
        {"JoystickKnob", PaintJoystickKnob(128)},
        {"Button", PaintButton(256, 96)},
        {"RoundButton", PaintRoundButton(160)},
        {"Panel", PaintPanel(256, 208)},
        {"Close", PaintClose(80)},
    };
    int failures = 0;
    for (const auto& [name, picture] : sprites) {
        const auto file = folder / (name + ".png");
        // A failed sprite is reported and the rest are still written; the exit code is 1 if at
        // least one failed.
        if (!picture.Save(file)) {
            std::fprintf(stderr, "skyclimb_spritegen: cannot write %s\n", file.string().c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
