// Paints the game's basic UI sprites and writes them as PNG files:
//   skyclimb_spritegen content/Textures/UI
// and the browser build's home-screen icons: skyclimb_spritegen --app-icons web/icons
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

// Channels run from 0 to 1. The same struct carries two meanings: `Hex`, `Mix` and the paints give
// straight colour, while `Picture` stores colour already multiplied by alpha. Only `Fill` and
// `Save` convert between them, so don't hand a stored pixel to a paint or the other way round.
struct Rgba {
    float r, g, b, a;
};

// Takes 0xRRGGBB, with alpha given apart: 0xFFA800 becomes r 1, g 168/255 = 0.66, b 0. Bits above
// the lowest 24 are masked off, so an alpha packed into the number would be lost.
Rgba Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// The clamp lets callers pass a `t` outside 0 to 1 and get the nearer end colour. Alpha is blended
// along with the colour, on straight values.
Rgba Mix(Rgba a, Rgba b, float t) {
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
    // Rows above y0 keep `top` and rows below y1 keep `bottom`, because `Mix` clamps. With y0 = 8
    // and y1 = 200, row 104 gives (104 - 8) / 192 = 0.5, an even mix. y0 and y1 must differ, or
    // this divides by zero.
    return [=](float, float y) { return Mix(top, bottom, (y - y0) / (y1 - y0)); };
}

// A picture being painted, kept premultiplied so that layers compose with "over".
class Picture {
public:
    // Every pixel starts as all zeros, which is fully transparent. The names in this list are the
    // parameters, not the members, so the size of `pixels` doesn't depend on the order in which
    // the members are set.
    Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width * height)) {}

    // Covers the shape with the paint; `softness` widens the edge (pixels) for shadows and glows.
    void Fill(const Distance& shape, const Paint& paint, float softness = 1) {
        // Visits the whole picture for every layer, whatever the shape's size, calling `shape`
        // once per pixel. Layers can't be reordered afterwards: each call paints over what earlier
        // calls left.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Samples at the pixel's centre, so a shape centred on width / 2 comes out
                // symmetrical.
                const float px = x + 0.5f, py = y + 0.5f;
                // Turns distance into an edge ramp `softness` pixels wide, centred on the outline.
                // At softness 1, a distance of -0.5 gives 1, 0 gives 0.5 and 0.25 gives 0.25. At
                // softness 4 the ramp runs from 2 pixels inside to 2 pixels outside. `softness`
                // must be above zero.
                const float coverage = std::clamp(0.5f - shape(px, py) / softness, 0.0f, 1.0f);
                if (coverage <= 0) continue;
                const Rgba c = paint(px, py);
                const float a = c.a * coverage;
                Rgba& d = pixels[static_cast<size_t>(y * width + x)];
                // The paint's straight colour is multiplied by `a` here, while `d` is
                // premultiplied already and only fades by 1 - a. White at a = 0.5 over opaque
                // black gives 0.5 + 0 * 0.5 = 0.5, with alpha 0.5 + 1 * 0.5 = 1.
                d = {c.r * a + d.r * (1 - a), c.g * a + d.g * (1 - a), c.b * a + d.b * (1 - a), a + d.a * (1 - a)};
            }
    }

    // Works on copies, so the picture itself stays premultiplied and could be painted further. PNG
    // stores straight alpha, so the colours are divided by alpha first, then spread into the
    // transparent surroundings, then rounded to bytes.
    bool Save(const std::filesystem::path& file) const {
        std::vector<Rgba> straight(pixels.size());
        std::vector<bool> known(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) {
            const Rgba& p = pixels[i];
            // Dividing by an alpha near zero would blow up rounding errors, so the faintest pixels
            // count as unpainted and take their colour from their neighbours below.
            if (p.a > 0.002f) {
                straight[i] = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
                known[i] = true;
            }
        }
        // Transparent pixels take the colour of their painted neighbours, so that filtering at
        // the edges never blends in black.
        for (int pass = 0; pass < 8; ++pass) {
            // Pixels filled in this pass are marked only in `next`, so they don't serve as sources
            // until the following pass. Colour therefore spreads by one ring of pixels per pass,
            // eight in all, and the result doesn't depend on the scan direction. Marking them in
            // `known` at once would smear colour to the right and down.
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
                            // Also skips the pixel itself, which is unknown here, so the loop
                            // needs no special case for dx = dy = 0.
                            if (!known[j]) continue;
                            r += straight[j].r, g += straight[j].g, b += straight[j].b, ++n;
                        }
                    // No coloured neighbour yet. A later pass may reach this pixel; one more than
                    // eight pixels from the paint stays zero in all four channels.
                    if (n == 0) continue;
                    // The plain average of the known neighbours, with alpha kept at 0: the pixel
                    // stays invisible and only its hidden colour changes.
                    straight[i] = {r / n, g / n, b / n, 0};
                    next[i] = true;
                }
            known = std::move(next);
        }
        std::vector<unsigned char> bytes(pixels.size() * 4);
        // Rounds to the nearest step, so 0.5 * 255 = 127.5 becomes 128. The clamp comes first
        // because a value slightly above 1 could otherwise wrap round to a dark byte.
        auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        for (size_t i = 0; i < pixels.size(); ++i) {
            bytes[i * 4 + 0] = byte(straight[i].r);
            bytes[i * 4 + 1] = byte(straight[i].g);
            bytes[i * 4 + 2] = byte(straight[i].b);
            bytes[i * 4 + 3] = byte(straight[i].a);
        }
        // The last argument is the length of a row in bytes; rows are packed with no padding. The
        // writer returns 0 on failure, which becomes false.
        return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
    }

    // Being const, these let a `Picture` be copied into the lists in `main` but not assigned over
    // another one.
    const int width, height;

private:
    // Row by row from the top, at y * width + x, with colour premultiplied by alpha.
    std::vector<Rgba> pixels;
};

// Signed distances.
Distance Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
Distance RoundedBox(float cx, float cy, float halfWidth, float halfHeight, float radius) {
    // Measures to a box shrunk by `radius` and then grows the result back, which rounds the
    // corners. For half sizes 10 and radius 4, a point 10 to the right of the centre has qx = 4
    // and qy = -6, so 4 + 0 - 4 = 0: on the edge. At the centre both are -6, giving 0 - 6 - 4 =
    // -10. Keep `radius` no larger than the smaller half size; equal to it, the ends become half
    // circles.
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - halfWidth + radius, qy = std::abs(y - cy) - halfHeight + radius;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}
Distance Segment(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float vx = bx - ax, vy = by - ay;
        // Finds the nearest point of the line as a share from a to b. The clamp holds it between
        // the ends, which is what gives the stroke round caps. The two ends must differ, or this
        // is 0 / 0.
        const float t = std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        return std::hypot(x - ax - vx * t, y - ay - vy * t) - halfWidth;
    };
}
// Accepts the corners in either direction and closes the outline itself: `j` starts at the last
// point, so the first edge runs from the last corner to the first. The points are captured by
// value because the returned function outlives the argument. No two neighbouring corners may
// coincide, since each edge's length is divided by.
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
            // Counts the edges crossed by a ray going right from the point; an odd count means
            // inside. The test is strict for both ends, so a corner shared by two edges isn't
            // counted twice, and level edges are skipped before the division by b[1] - a[1]. An
            // edge from (10, 0) to (10, 10) crosses at x = 10, so the point (5, 5) flips once.
            if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) / (b[1] - a[1]) * (b[0] - a[0])) inside = !inside;
        }
        return inside ? -best : best;
    };
}
// A five-pointed star with its top point up, its corners rounded by `round` pixels.
Distance Star(float cx, float cy, float outer, float innerShare, float round) {
    std::vector<std::array<float, 2>> points;
    // The corners are drawn in by `round` here and the whole polygon is grown by `round` at the
    // end, so the rounded tips still reach `outer`. For the 104-pixel star, outer is 47.84 and
    // round 5.2: the tips are placed at 42.64 and the notches at 23.92 - 5.2 = 18.72.
    const float o = outer - round, in = outer * innerShare - round;
    for (int i = 0; i < 10; ++i) {
        // Starts at -Pi / 2, which is straight up because y grows downward, and turns 36 degrees a
        // step. Even steps are tips and odd steps are notches.
        const float angle = -Pi / 2 + i * Pi / 5;
        const float r = i % 2 == 0 ? o : in;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    Distance polygon = Polygon(points);
    return [polygon, round](float x, float y) { return polygon(x, y) - round; };
}
// A positive `grow` widens the shape by that many pixels on every side, a negative one shrinks it.
// Growing a polygon also rounds its outer corners, which is how several glyphs below get soft
// tips.
Distance Offset(Distance d, float grow) {
    return [d, grow](float x, float y) { return d(x, y) - grow; };
}
// Shifts the question rather than the shape: asking at (x - dx, y - dy) moves the shape right by
// dx and down by dy.
Distance Moved(Distance d, float dx, float dy) {
    return [d, dx, dy](float x, float y) { return d(x - dx, y - dy); };
}
// Inside only where both are inside, so the larger distance wins. Away from the edges the result
// is a bound rather than the true distance, which matters if a combined shape is then offset or
// softened by a lot.
Distance Intersect(Distance a, Distance b) {
    return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
// Keeps a band along the outline of `d`, reaching `halfWidth` to each side, so the line is twice
// that thick and its outer edge lies outside the original shape.
Distance Ring(Distance d, float halfWidth) {
    return [d, halfWidth](float x, float y) { return std::abs(d(x, y)) - halfWidth; };
}
Distance Union(Distance a, Distance b) {
    return [a, b](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// Negating `b` swaps its inside and outside, so this is `a` intersected with everything that isn't
// `b`.
Distance Subtract(Distance a, Distance b) {
    return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// The part of the plane on the left of the line from (ax, ay) to (bx, by), y down.
Distance HalfPlane(float ax, float ay, float bx, float by) {
    // The normal is scaled to length 1 so that the result is in pixels. For a line from (0, 0) to
    // (10, 0) it is (0, -1): the point (5, 3), lower on the screen, gets -3 and is inside.
    // Swapping the two points selects the other side. They must not coincide.
    const float len = std::hypot(bx - ax, by - ay), nx = (by - ay) / len, ny = -(bx - ax) / len;
    return [=](float x, float y) { return (x - ax) * nx + (y - ay) * ny; };
}

// Has to be called before the shape itself is painted, since it fills the whole silhouette and not
// just the part that shows. The blur reaches half its width beyond the shifted outline, so the
// picture needs a margin of about drop + blur / 2 below the shape.
void Shadow(Picture& p, const Distance& shape, float drop, float blur, float alpha) {
    p.Fill(Moved(shape, 0, drop), Flat(Hex(0x000000, alpha)), blur);
}

// Colours are 0xRRGGBB; `top` and `bottom` are the ends of the face's gradient. A `gloss` of 0
// leaves the highlight out.
struct StarLook {
    unsigned outline, top, bottom;
    float gloss;
};

Picture PaintStar(int size, const StarLook& look) {
    Picture p(size, size);
    const float c = size / 2.0f, outer = size * 0.46f;
    // y grows downward, so this moves the star down. Its top point reaches `outer` above cy, but
    // the two lowest points reach only cos 36 degrees = 0.81 of that below it, so centring on cy =
    // c would leave more space at the bottom.
    const float cy = c + size * 0.035f; // a star's weight sits low; lift it to look centred
    const Distance star = Star(c, cy, outer, 0.5f, size * 0.05f);
    Shadow(p, star, size * 0.03f, size * 0.04f, 0.22f);
    p.Fill(star, Flat(Hex(look.outline)));
    // The same star drawn in by 4.5 % of the size, 4.7 pixels at 104, so the outline colour
    // painted before it is left showing as a rim of even width.
    const Distance face = Offset(star, -size * 0.045f);
    p.Fill(face, Vertical(Hex(look.top), Hex(look.bottom), cy - outer, cy + outer * 0.8f));
    if (look.gloss > 0)
        p.Fill(Intersect(Offset(face, -size * 0.03f), Circle(c - outer * 0.2f, cy - outer * 0.9f, outer * 0.85f)),
               Flat(Hex(0xFFFFFF, look.gloss)));
    return p;
}

// Builds the coin from large to small, each layer leaving a rim of the one beneath. The inner
// disc's radius, 0.7 r less the ring's half width, is where the ring's inner edge lies, so the two
// meet without a gap.
Picture PaintCoin(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.45f;
    Shadow(p, Circle(c, c, r), size * 0.03f, size * 0.05f, 0.25f);
    p.Fill(Circle(c, c, r), Flat(Hex(0xD98500)));
    p.Fill(Circle(c, c, r - size * 0.05f), Vertical(Hex(0xFFDD55), Hex(0xF4A300), c - r, c + r));
    p.Fill(Ring(Circle(c, c, r * 0.7f), size * 0.018f), Flat(Hex(0xD98500, 0.85f)));
    p.Fill(Circle(c, c, r * 0.7f - size * 0.018f), Vertical(Hex(0xFFE680), Hex(0xFFBE1A), c - r, c + r));
    const Distance star = Star(c, c + size * 0.015f, r * 0.42f, 0.5f, size * 0.02f);
    // A pale copy slightly lower, painted before the darker star, shows only along the lower edges
    // and makes the star look pressed into the metal.
    p.Fill(Moved(star, 0, size * 0.015f), Flat(Hex(0xFFF3C0, 0.9f)));
    p.Fill(star, Flat(Hex(0xE08C00)));
    p.Fill(Intersect(Circle(c, c, r - size * 0.06f), Circle(c - r * 0.35f, c - r * 0.75f, r * 0.8f)),
           Flat(Hex(0xFFFFFF, 0.28f)));
    return p;
}

// All layers are see-through, so the game stays visible behind the stick.
Picture PaintJoystickBase(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.47f;
    p.Fill(Circle(c, c, r), Flat(Hex(0x000000, 0.18f)), 3);
    p.Fill(Circle(c, c, r - size * 0.03f), Flat(Hex(0xFFFFFF, 0.14f)));
    p.Fill(Ring(Circle(c, c, r - size * 0.03f), size * 0.012f), Flat(Hex(0xFFFFFF, 0.65f)));
    // Arrowheads at the four directions.
    const float tip = r * 0.86f, back = r * 0.72f, half = r * 0.12f;
    for (int i = 0; i < 4; ++i) {
        // (ux, uy) points outward and (vx, vy) across it. With y downward, the four turns go
        // right, down, left and up. Each arrowhead has its tip at 0.86 r and its two back corners
        // at 0.72 r.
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
    // Base and face are the same box, the base lower by `depth`, which shows as the button's
    // thickness. At height 96, depth is 7.68 and halfHeight 40.16, so the base ends at 4 + 80.32 +
    // 7.68 = 92. That leaves 4 pixels, just what the shadow's drop of 2 and half its blur of 4
    // need.
    const float cx = width / 2.0f, depth = height * 0.08f;
    const float halfWidth = width / 2.0f - 4, halfHeight = (height - depth) / 2.0f - 4;
    const float radius = halfHeight * 0.75f;
    const Distance base = RoundedBox(cx, 4 + halfHeight + depth, halfWidth, halfHeight, radius);
    const Distance face = RoundedBox(cx, 4 + halfHeight, halfWidth, halfHeight, radius);
    Shadow(p, base, 2, 4, 0.25f);
    p.Fill(base, Flat(Hex(0xB4B9C2)));
    p.Fill(face, Vertical(Hex(0xFFFFFF), Hex(0xE6E9EE), 4, 4 + 2 * halfHeight));
    p.Fill(Intersect(Offset(face, -4), RoundedBox(cx, 4 + halfHeight * 0.5f, halfWidth, halfHeight * 0.5f, radius * 0.6f)),
           Flat(Hex(0xFFFFFF, 0.35f)));
    return p;
}

// White so that an image's colour tints it.
Picture PaintRoundButton(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.44f, depth = size * 0.05f;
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
    // Sits 2 pixels above the middle to leave the shadow more room below than above.
    const Distance panel = RoundedBox(width / 2.0f, height / 2.0f - 2, width / 2.0f - margin, height / 2.0f - margin, radius);
    Shadow(p, panel, 3, 6, 0.3f);
    p.Fill(panel, Vertical(Hex(0xFFFFFF), Hex(0xEEF1F6), margin, height - margin));
    // The ring is centred 1.5 pixels inside the edge and reaches 1 pixel to each side, so the
    // light line lies between 0.5 and 2.5 pixels in and never widens the panel.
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
    p.Fill(Segment(c - arm, c - arm, c + arm, c + arm, stroke), Flat(Hex(0xFFFFFF)));
    p.Fill(Segment(c - arm, c + arm, c + arm, c - arm, stroke), Flat(Hex(0xFFFFFF)));
    return p;
}


// White, sliceable pictures painted at twice the reference size: an image shows them with
// `pixelsPerUnitMultiplier` 2 and `sliceBorder` of the corner radius plus the margin.
Picture PaintRoundPanel(int size, float radius) {
    Picture p(size, size);
    // The slice border a user of the picture needs is this margin plus `radius`: 12 + 44 = 56 for
    // the 160-pixel panel, leaving 48 pixels in the middle to stretch, and 12 + 24 = 36 for the
    // 96-pixel card, leaving 24. Change the margin and those borders must change too.
    const float margin = 12;
    const Distance panel = RoundedBox(size / 2.0f, size / 2.0f - 3, size / 2.0f - margin, size / 2.0f - margin, radius);
    Shadow(p, panel, 6, 10, 0.28f);
    p.Fill(panel, Vertical(Hex(0xFFFFFF), Hex(0xF1F3F8), margin, size - margin));
    return p;
}

// A raised pill for buttons: a darker base under a lighter face, white so the image tints it.
Picture PaintPill(int width, int height) {
    Picture p(width, height);
    const float depth = height * 0.09f, margin = 6;
    const float halfWidth = width / 2.0f - margin, halfHeight = (height - depth) / 2.0f - margin;
    const float radius = halfHeight * 0.62f;
    const Distance base = RoundedBox(width / 2.0f, margin + halfHeight + depth, halfWidth, halfHeight, radius);
    const Distance face = RoundedBox(width / 2.0f, margin + halfHeight, halfWidth, halfHeight, radius);
    Shadow(p, base, 3, 6, 0.3f);
    p.Fill(base, Flat(Hex(0xA7ADB8)));
    p.Fill(face, Vertical(Hex(0xFFFFFF), Hex(0xE4E7EE), margin, margin + 2 * halfHeight));
    p.Fill(Intersect(Offset(face, -5), RoundedBox(width / 2.0f, margin + halfHeight * 0.55f, halfWidth, halfHeight * 0.45f, radius * 0.6f)),
           Flat(Hex(0xFFFFFF, 0.45f)));
    return p;
}

// A shop tab: a raised coloured pill when selected, a flat muted one otherwise.
Picture PaintTab(int width, int height, bool on) {
    Picture p(width, height);
    const float depth = on ? height * 0.09f : height * 0.04f, margin = 6;
    const float halfWidth = width / 2.0f - margin, halfHeight = (height - height * 0.09f) / 2.0f - margin;
    // `halfHeight` always allows for the 9 % depth and `top` takes up the difference, so both
    // states share one face size and one bottom edge. At height 120 the selected face starts at 6
    // and the other at 6 + 10.8 - 4.8 = 12; both bases end at 114. Switching a tab therefore lifts
    // its face by 6 pixels without moving its foot.
    const float radius = halfHeight * 0.62f, top = margin + height * 0.09f - depth;
    const Distance base = RoundedBox(width / 2.0f, top + halfHeight + depth, halfWidth, halfHeight, radius);
    const Distance face = RoundedBox(width / 2.0f, top + halfHeight, halfWidth, halfHeight, radius);
    if (on) Shadow(p, base, 3, 6, 0.3f);
    p.Fill(base, Flat(Hex(on ? 0x4B2FC4 : 0x7C88A3)));
    p.Fill(face, on ? Vertical(Hex(0x9B7BFF), Hex(0x6A47F0), top, top + 2 * halfHeight) : Flat(Hex(0x99A4BD)));
    if (on)
        p.Fill(Intersect(Offset(face, -5), RoundedBox(width / 2.0f, top + halfHeight * 0.55f, halfWidth, halfHeight * 0.45f, radius * 0.6f)),
               Flat(Hex(0xFFFFFF, 0.3f)));
    return p;
}

// A capsule groove for sliders and switches.
Picture PaintTrack(int width, int height) {
    Picture p(width, height);
    // The corner radius equals the half height, which turns the ends into half circles.
    const float r = height / 2.0f - 2;
    const Distance track = RoundedBox(width / 2.0f, height / 2.0f, width / 2.0f - 2, r, r);
    p.Fill(track, Flat(Hex(0xFFFFFF)));
    return p;
}

Picture PaintKnob(int size) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.4f;
    Shadow(p, Circle(c, c, r), size * 0.04f, size * 0.07f, 0.35f);
    p.Fill(Circle(c, c, r), Vertical(Hex(0xFFFFFF), Hex(0xE2E6EE), c - r, c + r));
    p.Fill(Ring(Circle(c, c, r - 1), 1.2f), Flat(Hex(0xB9C0CC)));
    return p;
}

// An on/off switch: a coloured groove with the knob at the end it is switched to.
Picture PaintSwitch(int width, int height, bool on) {
    Picture p(width, height);
    const float r = height / 2.0f - 6, cy = height / 2.0f;
    const Distance track = RoundedBox(width / 2.0f, cy, width / 2.0f - 6, r, r);
    p.Fill(Moved(track, 0, 2), Flat(Hex(0x000000, 0.18f)), 4);
    p.Fill(track, on ? Vertical(Hex(0x4CD964), Hex(0x2DB84C), cy - r, cy + r) : Vertical(Hex(0xC9CFDA), Hex(0xB3BAC7), cy - r, cy + r));
    // Centres the knob on the groove's rounded end. At 176 by 96, r is 42, so kx is 128 when on
    // and 48 when off; a knob radius of 37 leaves 5 pixels of groove around it.
    const float kx = on ? width - 6 - r : 6 + r, kr = r - 5;
    p.Fill(Circle(kx, cy + 3, kr), Flat(Hex(0x000000, 0.22f)), 5);
    p.Fill(Circle(kx, cy, kr), Vertical(Hex(0xFFFFFF), Hex(0xE9ECF2), cy - kr, cy + kr));
    return p;
}

// Icons: white glyphs with a soft dark edge so they read on any colour; tinted by the image.
using Glyph = std::function<Distance(float s)>;
// Asks the glyph for its shape at this size in pixels; the glyphs place everything as shares of
// `s`, so they scale freely. The dark copy goes first, slightly larger, lower and blurred: at 128
// pixels it is grown by 1.5, dropped by 3.2 and softened over 5.1.
Picture PaintIcon(int size, const Glyph& glyph) {
    Picture p(size, size);
    const Distance d = glyph(static_cast<float>(size));
    p.Fill(Moved(Offset(d, size * 0.012f), 0, size * 0.025f), Flat(Hex(0x000000, 0.28f)), size * 0.04f);
    p.Fill(d, Flat(Hex(0xFFFFFF)));
    return p;
}

Distance GearGlyph(float s) {
    const float c = s / 2;
    Distance teeth = Circle(c, c, s * 0.3f);
    for (int i = 0; i < 8; ++i) {
        const float a = i * Pi / 4, ux = std::cos(a), uy = std::sin(a);
        // Each tooth starts at 0.2 s, well within the disc of 0.3 s, so no seam shows at its root,
        // and its round cap ends at 0.38 + 0.065 = 0.445 s. The hole is cut after all the teeth
        // are joined.
        teeth = Union(teeth, Segment(c + ux * s * 0.2f, c + uy * s * 0.2f, c + ux * s * 0.38f, c + uy * s * 0.38f, s * 0.065f));
    }
    return Subtract(teeth, Circle(c, c, s * 0.12f));
}

Distance ShirtGlyph(float s) {
    const Distance body = Polygon({{s * 0.3f, s * 0.36f}, {s * 0.7f, s * 0.36f}, {s * 0.7f, s * 0.86f}, {s * 0.3f, s * 0.86f}});
    const Distance shoulders = Polygon({{s * 0.36f, s * 0.16f}, {s * 0.64f, s * 0.16f}, {s * 0.92f, s * 0.34f},
                                        {s * 0.8f, s * 0.52f}, {s * 0.2f, s * 0.52f}, {s * 0.08f, s * 0.34f}});
    // The circle cuts the neckline: it reaches down to 0.24 s while the shoulders start at 0.16 s,
    // a notch 0.08 s deep.
    return Subtract(Offset(Union(body, shoulders), -s * 0.0f), Circle(s * 0.5f, s * 0.14f, s * 0.1f));
}

Distance HatGlyph(float s) {
    const Distance crown = RoundedBox(s * 0.5f, s * 0.42f, s * 0.2f, s * 0.24f, s * 0.04f);
    const Distance brim = RoundedBox(s * 0.5f, s * 0.7f, s * 0.4f, s * 0.06f, s * 0.06f);
    return Union(crown, brim);
}

Distance LockGlyph(float s) {
    const Distance body = RoundedBox(s * 0.5f, s * 0.64f, s * 0.3f, s * 0.23f, s * 0.07f);
    // Keeps the ring's upper half. The legs continue it downward: they stand at 0.5 - 0.17 = 0.33
    // s and 0.67 s with the ring's half width, and end at 0.5 s, inside the body that begins at
    // 0.41 s. Change the ring's radius and the legs must move with it.
    const Distance shackle = Intersect(Ring(Circle(s * 0.5f, s * 0.4f, s * 0.17f), s * 0.055f), HalfPlane(s, s * 0.42f, 0, s * 0.42f));
    const Distance legs = Union(Segment(s * 0.33f, s * 0.4f, s * 0.33f, s * 0.5f, s * 0.055f), Segment(s * 0.67f, s * 0.4f, s * 0.67f, s * 0.5f, s * 0.055f));
    const Distance hole = Union(Circle(s * 0.5f, s * 0.6f, s * 0.06f), Segment(s * 0.5f, s * 0.6f, s * 0.5f, s * 0.72f, s * 0.03f));
    return Subtract(Union(body, Union(shackle, legs)), hole);
}

Distance CheckGlyph(float s) {
    // Both strokes share the point (0.42 s, 0.74 s), where their round caps merge into a smooth
    // corner.
    return Union(Segment(s * 0.2f, s * 0.52f, s * 0.42f, s * 0.74f, s * 0.075f), Segment(s * 0.42f, s * 0.74f, s * 0.8f, s * 0.28f, s * 0.075f));
}

// A screen with a play triangle: the rewarded advert.
Distance AdGlyph(float s) {
    const Distance screen = RoundedBox(s * 0.5f, s * 0.5f, s * 0.4f, s * 0.3f, s * 0.08f);
    const Distance play = Offset(Polygon({{s * 0.42f, s * 0.36f}, {s * 0.64f, s * 0.5f}, {s * 0.42f, s * 0.64f}}), s * 0.02f);
    // The triangle is a hole, so whatever lies behind the icon shows through it.
    return Subtract(screen, play);
}

Distance SpeakerGlyph(float s) {
    const Distance cone = Polygon({{s * 0.12f, s * 0.38f}, {s * 0.28f, s * 0.38f}, {s * 0.48f, s * 0.2f}, {s * 0.48f, s * 0.8f},
                                   {s * 0.28f, s * 0.62f}, {s * 0.12f, s * 0.62f}});
    // Two sound waves: rings cut to a wedge opening to the right.
    const Distance wedge = Intersect(HalfPlane(s * 0.5f, s * 0.5f, s * 1.0f, s * 0.0f), HalfPlane(s * 1.0f, s * 1.0f, s * 0.5f, s * 0.5f));
    const Distance waves = Union(Ring(Circle(s * 0.5f, s * 0.5f, s * 0.16f), s * 0.045f), Ring(Circle(s * 0.5f, s * 0.5f, s * 0.32f), s * 0.045f));
    // The wedge keeps points that are further right of the centre than they are above or below it,
    // a quarter turn facing right. Only the waves are cut by it; the cone is joined afterwards so
    // that it stays whole.
    return Union(cone, Intersect(waves, wedge));
}

Distance MusicGlyph(float s) {
    const Distance heads = Union(Circle(s * 0.3f, s * 0.74f, s * 0.11f), Circle(s * 0.72f, s * 0.66f, s * 0.11f));
    const Distance stems = Union(Segment(s * 0.38f, s * 0.74f, s * 0.38f, s * 0.24f, s * 0.04f), Segment(s * 0.8f, s * 0.66f, s * 0.8f, s * 0.16f, s * 0.04f));
    const Distance beam = Offset(Polygon({{s * 0.38f, s * 0.22f}, {s * 0.8f, s * 0.12f}, {s * 0.8f, s * 0.24f}, {s * 0.38f, s * 0.34f}}), s * 0.01f);
    return Union(heads, Union(stems, beam));
}

Distance VibrateGlyph(float s) {
    const Distance phone = Subtract(RoundedBox(s * 0.5f, s * 0.5f, s * 0.17f, s * 0.3f, s * 0.05f), RoundedBox(s * 0.5f, s * 0.48f, s * 0.11f, s * 0.21f, s * 0.01f));
    Distance marks = Segment(s * 0.16f, s * 0.36f, s * 0.16f, s * 0.64f, s * 0.035f);
    marks = Union(marks, Segment(s * 0.84f, s * 0.36f, s * 0.84f, s * 0.64f, s * 0.035f));
    marks = Union(marks, Segment(s * 0.06f, s * 0.42f, s * 0.06f, s * 0.58f, s * 0.03f));
    marks = Union(marks, Segment(s * 0.94f, s * 0.42f, s * 0.94f, s * 0.58f, s * 0.03f));
    return Union(phone, marks);
}

Distance RestartGlyph(float s) {
    const float c = s / 2;
    // The triangle removes the eighth of the ring between due right and up-right, leaving the gap
    // that the arrowhead is set against.
    const Distance arc = Subtract(Ring(Circle(c, c, s * 0.28f), s * 0.065f), Polygon({{c, c}, {c + s * 0.5f, c - s * 0.5f}, {c + s * 0.5f, c}}));
    const Distance head = Offset(Polygon({{c + s * 0.1f, c - s * 0.44f}, {c + s * 0.36f, c - s * 0.28f}, {c + s * 0.1f, c - s * 0.1f}}), s * 0.01f);
    return Union(arc, head);
}

// The camera's view: a camera body with its lens.
Distance CameraGlyph(float s) {
    const Distance body = RoundedBox(s * 0.5f, s * 0.56f, s * 0.38f, s * 0.26f, s * 0.07f);
    const Distance top = RoundedBox(s * 0.4f, s * 0.28f, s * 0.12f, s * 0.06f, s * 0.03f);
    const Distance lens = Ring(Circle(s * 0.5f, s * 0.56f, s * 0.15f), s * 0.045f);
    // The hole of 0.2 s is cut before the lens is added. The lens ring's outer edge, 0.15 + 0.045
    // = 0.195 s, fits inside it; cutting last would remove the lens too.
    return Union(Subtract(Union(body, top), Circle(s * 0.5f, s * 0.56f, s * 0.2f)), Union(lens, Circle(s * 0.5f, s * 0.56f, s * 0.06f)));
}

// A finger's drag: a pointing hand reduced to a tap ring with arrows.
Distance SwipeGlyph(float s) {
    Distance d = Ring(Circle(s * 0.5f, s * 0.5f, s * 0.13f), s * 0.05f);
    d = Union(d, Offset(Polygon({{s * 0.06f, s * 0.5f}, {s * 0.24f, s * 0.36f}, {s * 0.24f, s * 0.64f}}), s * 0.01f));
    d = Union(d, Offset(Polygon({{s * 0.94f, s * 0.5f}, {s * 0.76f, s * 0.36f}, {s * 0.76f, s * 0.64f}}), s * 0.01f));
    return d;
}

// A climber in a few shapes: the picture of a skin that has none of its own yet.
Distance ClimberGlyph(float s) {
    const Distance head = Circle(s * 0.5f, s * 0.24f, s * 0.13f);
    const Distance body = RoundedBox(s * 0.5f, s * 0.6f, s * 0.2f, s * 0.2f, s * 0.09f);
    const Distance legs = Union(RoundedBox(s * 0.41f, s * 0.84f, s * 0.07f, s * 0.1f, s * 0.04f), RoundedBox(s * 0.59f, s * 0.84f, s * 0.07f, s * 0.1f, s * 0.04f));
    return Union(head, Union(body, legs));
}

Distance PlayGlyph(float s) {
    return Offset(Polygon({{s * 0.32f, s * 0.2f}, {s * 0.8f, s * 0.5f}, {s * 0.32f, s * 0.8f}}), s * 0.03f);
}

Distance MapGlyph(float s) {
    // Each lower corner lies 0.64 s below the upper one at the same x, so the top and bottom edges
    // zigzag together like a folded sheet.
    return Polygon({{s * 0.1f, s * 0.22f}, {s * 0.36f, s * 0.12f}, {s * 0.64f, s * 0.24f}, {s * 0.9f, s * 0.14f},
                    {s * 0.9f, s * 0.78f}, {s * 0.64f, s * 0.88f}, {s * 0.36f, s * 0.76f}, {s * 0.1f, s * 0.86f}});
}

// A pointing hand, finger up: the tutorial's pointer.
Distance HandGlyph(float s) {
    const Distance finger = RoundedBox(s * 0.42f, s * 0.32f, s * 0.08f, s * 0.22f, s * 0.08f);
    const Distance palm = RoundedBox(s * 0.54f, s * 0.66f, s * 0.22f, s * 0.2f, s * 0.1f);
    Distance knuckles = Circle(s * 0.6f, s * 0.48f, s * 0.07f);
    knuckles = Union(knuckles, Circle(s * 0.72f, s * 0.52f, s * 0.07f));
    const Distance thumb = Segment(s * 0.3f, s * 0.58f, s * 0.22f, s * 0.48f, s * 0.06f);
    return Union(Union(finger, palm), Union(knuckles, thumb));
}

Distance ArrowGlyph(float s) {
    // The tip is at 0.86 s, below the other two corners, so this arrow points down.
    const Distance head = Offset(Polygon({{s * 0.5f, s * 0.86f}, {s * 0.14f, s * 0.48f}, {s * 0.86f, s * 0.48f}}), s * 0.02f);
    return Union(head, RoundedBox(s * 0.5f, s * 0.3f, s * 0.14f, s * 0.2f, s * 0.04f));
}

// A stopwatch: slow motion.
Distance ClockGlyph(float s) {
    const float c = s / 2;
    // The dial is centred 0.05 s below the middle to make room for the button on top. Both hands
    // start from that same lowered centre.
    Distance d = Ring(Circle(c, c + s * 0.05f, s * 0.3f), s * 0.055f);
    d = Union(d, RoundedBox(c, s * 0.14f, s * 0.08f, s * 0.04f, s * 0.02f));
    d = Union(d, Segment(c, c + s * 0.05f, c, c - s * 0.14f, s * 0.04f));
    d = Union(d, Segment(c, c + s * 0.05f, c + s * 0.13f, c + s * 0.12f, s * 0.04f));
    return d;
}

// A battery lying on its side, half full: the frame rate that saves it.
Distance BatteryGlyph(float s) {
    const float c = s / 2;
    Distance d = Ring(RoundedBox(c - s * 0.04f, c, s * 0.3f, s * 0.19f, s * 0.06f), s * 0.045f);
    d = Union(d, RoundedBox(c + s * 0.33f, c, s * 0.04f, s * 0.08f, s * 0.02f));
    // The two charge bars fill the left part of the shell: the second ends at c + 0.025 s, while
    // the shell's inside goes on to c + 0.215 s.
    d = Union(d, RoundedBox(c - s * 0.2f, c, s * 0.065f, s * 0.11f, s * 0.02f));
    return Union(d, RoundedBox(c - s * 0.04f, c, s * 0.065f, s * 0.11f, s * 0.02f));
}

// The sign over every bomb, read by its shape and by light against dark, never by its hue alone:
// a warning triangle, black edged and white haloed on any sky, holding a black bomb with its fuse
// and a white spark.
Picture PaintHazardSign(int size) {
    Picture p(size, size);
    const float s = static_cast<float>(size);
    const Distance triangle = Offset(Polygon({{s * 0.5f, s * 0.16f}, {s * 0.88f, s * 0.82f}, {s * 0.12f, s * 0.82f}}), s * 0.05f);
    Shadow(p, triangle, s * 0.025f, s * 0.04f, 0.35f);
    // Painted from the outside in: the white halo is 0.03 s wider than the triangle, and the
    // yellow 0.06 s narrower, which leaves a black border of 7.7 pixels at size 128. Any other
    // order would hide a layer.
    p.Fill(Offset(triangle, s * 0.03f), Flat(Hex(0xFFFFFF)));
    p.Fill(triangle, Flat(Hex(0x17181C)));
    p.Fill(Offset(triangle, -s * 0.06f), Flat(Hex(0xFFD23A)));
    // The neck, fuse, glint and spark are all placed in multiples of `br` from this centre, so the
    // bomb moves as one when bx or by changes.
    const float bx = s * 0.48f, by = s * 0.63f, br = s * 0.14f;
    p.Fill(Circle(bx, by, br), Flat(Hex(0x17181C)));
    p.Fill(RoundedBox(bx + br * 0.55f, by - br * 0.85f, s * 0.035f, s * 0.03f, s * 0.01f), Flat(Hex(0x17181C)));
    p.Fill(Segment(bx + br * 0.7f, by - br * 1.0f, bx + br * 1.15f, by - br * 1.55f, s * 0.018f), Flat(Hex(0x17181C)));
    p.Fill(Circle(bx - br * 0.38f, by - br * 0.38f, br * 0.22f), Flat(Hex(0xFFFFFF, 0.85f)));
    // The spark: a white star with a dark rim.
    const float sx = bx + br * 1.25f, sy = by - br * 1.7f;
    p.Fill(Star(sx, sy, s * 0.07f, 0.45f, s * 0.006f), Flat(Hex(0x17181C)));
    p.Fill(Star(sx, sy, s * 0.05f, 0.45f, s * 0.004f), Flat(Hex(0xFFFFFF)));
    return p;
}

// A round badge holding a glyph, for the play screen's side buttons.
Picture PaintBadge(int size, unsigned top, unsigned bottom, const Glyph& glyph) {
    Picture p(size, size);
    const float c = size / 2.0f, r = size * 0.43f, depth = size * 0.05f;
    Shadow(p, Circle(c, c + depth, r), size * 0.02f, size * 0.05f, 0.3f);
    // The base takes the badge's lower colour a quarter of the way to black, so each badge gets a
    // matching side without a third colour being passed in.
    p.Fill(Circle(c, c + depth * 0.6f, r), Flat(Mix(Hex(bottom), Hex(0x000000), 0.25f)));
    p.Fill(Circle(c, c - depth * 0.4f, r), Vertical(Hex(top), Hex(bottom), c - r, c + r));
    p.Fill(Ring(Circle(c, c - depth * 0.4f, r - size * 0.015f), size * 0.015f), Flat(Hex(0xFFFFFF, 0.9f)));
    p.Fill(Intersect(Circle(c, c - depth * 0.4f, r - size * 0.05f), Circle(c, c - r * 0.95f, r * 0.8f)), Flat(Hex(0xFFFFFF, 0.22f)));
    const float inner = size * 0.56f, offset = (size - inner) / 2;
    // The glyph is built for a square 56 % of the badge, then moved to the middle and raised as
    // much as the face is. At 208 pixels, inner is 116.5 and the offset 45.8, less 4.2 in height.
    // Without that rise it would sit low on the face.
    const Distance g = Moved(glyph(inner), offset, offset - depth * 0.4f);
    p.Fill(Moved(Offset(g, size * 0.006f), 0, size * 0.02f), Flat(Hex(0x000000, 0.25f)), size * 0.03f);
    p.Fill(g, Flat(Hex(0xFFFFFF)));
    return p;
}

// The game's icon on a phone's home screen: a climber on top of a stair of ledges against the sky.
// `fullBleed` paints the whole square (a launcher's mask, or iOS, rounds it) and keeps the picture
// inside the middle 80 %, where every mask shape leaves it; otherwise the square has rounded corners.
Picture PaintAppIcon(int size, bool fullBleed) {
    Picture p(size, size);
    const float s = static_cast<float>(size), c = s / 2;
    // For a full bleed the box reaches half a picture past every side, so even the corners are
    // fully opaque; otherwise it leaves a 4 % margin where the shadow falls.
    const Distance square = fullBleed ? RoundedBox(c, c, s, s, 0) : RoundedBox(c, c, s * 0.46f, s * 0.46f, s * 0.1f);
    if (!fullBleed) Shadow(p, square, s * 0.01f, s * 0.03f, 0.3f);
    p.Fill(square, Vertical(Hex(0x7CC4FF), Hex(0x2B6CD4), 0, s));
    // The scene is laid out on a unit square, shrunk about the centre to fit the safe part.
    const float k = fullBleed ? 0.8f : 0.92f;
    // `at` maps a position on the unit square and `len` a length, which is scaled but not shifted.
    // At 512 pixels and full bleed, at(0.2) = 256 - 0.3 * 512 * 0.8 = 133.1 and len(0.2) = 81.9.
    // Mixing them up misplaces a shape by up to half the icon.
    auto at = [&](float u) { return c + (u - 0.5f) * s * k; };
    auto len = [&](float u) { return u * s * k; };
    const Paint cloud = Flat(Hex(0xFFFFFF, 0.85f));
    // Clipped to the square so that a cloud can't spill onto the transparent margin.
    p.Fill(Intersect(square, Union(Circle(at(0.2f), at(0.24f), len(0.08f)),
                                   Union(Circle(at(0.3f), at(0.2f), len(0.1f)), Circle(at(0.4f), at(0.25f), len(0.07f))))), cloud);
    p.Fill(Intersect(square, Union(Circle(at(0.78f), at(0.1f), len(0.05f)), Circle(at(0.86f), at(0.12f), len(0.06f)))), cloud);
    // Three ledges rising to the right, each a lit top over a shaded front.
    const float ledges[3][3] = {{0.2f, 0.86f, 0.26f}, {0.46f, 0.69f, 0.25f}, {0.72f, 0.52f, 0.24f}};
    for (const auto& l : ledges) {
        // Each row of `ledges` holds the centre's x and y and the full width, hence the halving
        // here; the height is the same for all three.
        const float x = at(l[0]), y = at(l[1]), hw = len(l[2] / 2), hh = len(0.075f);
        const Distance block = RoundedBox(x, y, hw, hh, len(0.025f));
        Shadow(p, block, len(0.02f), len(0.03f), 0.25f);
        p.Fill(block, Vertical(Hex(0xD9A55B), Hex(0xA8733A), y - hh, y + hh));
        // The strip is centred on the block's top edge, and the intersection drops its upper half
        // and follows the rounded corners.
        p.Fill(Intersect(block, RoundedBox(x, y - hh, hw, len(0.03f), len(0.02f))), Flat(Hex(0x7ED957)));
    }
    // The climber on the highest ledge, arms up.
    const float gx = at(0.72f), top = at(0.52f) - len(0.075f);
    const float h = len(0.36f);
    // Every part is placed upward from `top` in shares of the height `h`. The legs are centred
    // 0.12 h up with a half height of 0.12 h, so the feet just touch the ledge, and the raised
    // hands reach about 1 h.
    const Distance climber = Union(
        Union(Circle(gx, top - h * 0.8f, h * 0.13f), RoundedBox(gx, top - h * 0.42f, h * 0.15f, h * 0.2f, h * 0.07f)),
        Union(Union(Segment(gx - h * 0.12f, top - h * 0.55f, gx - h * 0.3f, top - h * 0.95f, h * 0.055f),
                    Segment(gx + h * 0.12f, top - h * 0.55f, gx + h * 0.3f, top - h * 0.95f, h * 0.055f)),
              Union(RoundedBox(gx - h * 0.08f, top - h * 0.12f, h * 0.055f, h * 0.12f, h * 0.05f),
                    RoundedBox(gx + h * 0.08f, top - h * 0.12f, h * 0.055f, h * 0.12f, h * 0.05f))));
    p.Fill(Moved(Offset(climber, s * 0.006f), 0, s * 0.012f), Flat(Hex(0x000000, 0.3f)), s * 0.02f);
    // A slightly grown dark copy under the yellow figure gives it an outline that stands out
    // against the sky.
    p.Fill(Offset(climber, s * 0.008f), Flat(Hex(0x0D1B2A)));
    p.Fill(climber, Vertical(Hex(0xFFD84A), Hex(0xF39A1E), top - h, top));
    return p;
}

} // namespace

int main(int argc, char** argv) {
    // Two arguments count only when the first is the flag; any other number or pair ends in the
    // usage text and exit code 2, apart from the failure code 1 that `save` gives.
    const bool appIcons = argc == 3 && std::string(argv[1]) == "--app-icons";
    if (argc != 2 && !appIcons) {
        std::fprintf(stderr, "usage: skyclimb_spritegen <output folder>\n"
                             "       skyclimb_spritegen --app-icons <output folder>  (the browser build's home-screen icons)\n");
        return 2;
    }
    const std::filesystem::path folder = argv[appIcons ? 2 : 1];
    // A folder that already exists is fine. This overload throws when the folder can't be made,
    // rather than returning an error.
    std::filesystem::create_directories(folder);
    // Carries on after a failed file, so one run reports every picture that couldn't be written,
    // and gives the exit code: 0 if all were saved, otherwise 1.
    auto save = [&](const std::vector<std::pair<std::string, Picture>>& pictures) {
        int failures = 0;
        for (const auto& [name, picture] : pictures) {
            const auto file = folder / (name + ".png");
            if (!picture.Save(file)) {
                std::fprintf(stderr, "skyclimb_spritegen: cannot write %s\n", file.string().c_str());
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    };
    // The sizes phones ask for: 192 and 512 for Android's launchers and install prompts, 180 for iOS.
    if (appIcons)
        return save({{"icon-192", PaintAppIcon(192, false)},
                     {"icon-512", PaintAppIcon(512, false)},
                     {"icon-maskable-512", PaintAppIcon(512, true)},
                     {"apple-touch-icon", PaintAppIcon(180, true)}});
    const StarLook lit{0xE07800, 0xFFE45C, 0xFFA800, 0.3f};
    const StarLook unlit{0xAEB5C0, 0xE6E9EE, 0xCCD2DA, 0.0f};
    // The names become the file names, with .png added. All pictures are painted into memory while
    // this list is built, before the first file is written.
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
        {"RoundPanel", PaintRoundPanel(160, 44)},
        {"Card", PaintRoundPanel(96, 24)},
        {"Pill", PaintPill(192, 120)},
        {"Track", PaintTrack(96, 40)},
        {"TabOn", PaintTab(192, 120, true)},
        {"TabOff", PaintTab(192, 120, false)},
        {"Knob", PaintKnob(96)},
        {"SwitchOn", PaintSwitch(176, 96, true)},
        {"SwitchOff", PaintSwitch(176, 96, false)},
        {"IconGear", PaintIcon(128, GearGlyph)},
        {"IconShirt", PaintIcon(128, ShirtGlyph)},
        {"IconHat", PaintIcon(128, HatGlyph)},
        {"IconLock", PaintIcon(128, LockGlyph)},
        {"IconCheck", PaintIcon(128, CheckGlyph)},
        {"IconAd", PaintIcon(128, AdGlyph)},
        {"IconSound", PaintIcon(128, SpeakerGlyph)},
        {"IconMusic", PaintIcon(128, MusicGlyph)},
        {"IconVibrate", PaintIcon(128, VibrateGlyph)},
        {"IconRestart", PaintIcon(128, RestartGlyph)},
        {"IconCamera", PaintIcon(128, CameraGlyph)},
        {"IconSwipe", PaintIcon(128, SwipeGlyph)},
        {"IconClimber", PaintIcon(256, ClimberGlyph)},
        {"IconPlay", PaintIcon(128, PlayGlyph)},
        {"IconMap", PaintIcon(128, MapGlyph)},
        {"IconHand", PaintIcon(128, HandGlyph)},
        {"IconArrow", PaintIcon(128, ArrowGlyph)},
        {"IconClock", PaintIcon(128, ClockGlyph)},
        {"IconBattery", PaintIcon(128, BatteryGlyph)},
        {"SettingsBadge", PaintBadge(208, 0x8F9BB3, 0x5E6A85, GearGlyph)},
        {"ShopBadge", PaintBadge(208, 0xFF8FC8, 0xE0468F, ShirtGlyph)},
        {"MapBadge", PaintBadge(208, 0x7EE08A, 0x2FA24A, MapGlyph)},
        {"HazardBomb", PaintHazardSign(128)},
    };
    return save(sprites);
}
