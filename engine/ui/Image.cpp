/*
 * Turns an image into a list of triangles in screen pixels with texture coordinates. The layout
 * shape is built first, as a full quad, nine slices, a cut quad or a radial sweep, and the
 * placement's frame is applied to the new vertices afterwards. Partial fills take their texture
 * coordinates from position within the whole rect, so the picture is cut off and not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where a ray from `c` in direction `d` leaves the rect (c lies inside or on the border).
Vector2 RayToBorder(const UIRect& r, Vector2 c, Vector2 d) {
    // `t` becomes the distance to the nearest border ahead; directions near zero on an axis are
    // skipped to avoid dividing by them. In a 100 by 50 rect, from the centre at 45 degrees, x
    // allows 70.7 and y 35.4, so the ray ends at (75, 50).
    float t = INFINITY;
    Vector2 hi = r.Max();
    if (d.x > 1e-5f) t = std::min(t, (hi.x - c.x) / d.x);
    if (d.x < -1e-5f) t = std::min(t, (r.min.x - c.x) / d.x);
    if (d.y > 1e-5f) t = std::min(t, (hi.y - c.y) / d.y);
    if (d.y < -1e-5f) t = std::min(t, (r.min.y - c.y) / d.y);
    if (!std::isfinite(t)) t = 0;
    return c + d * std::max(0.0f, t);
}

Vector2 Dir(float degrees) {
    float a = degrees * math::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}

} // namespace

void Image::SetFillAmount(float amount) { fillAmount = math::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = rectTransform();
    rect.SetSizeWithCurrentAnchors(0, sprite->size.x);
    rect.SetSizeWithCurrentAnchors(1, sprite->size.y);
}

void Image::BuildTriangles(std::vector<Vertex>& out) const { BuildTriangles(rectTransform().ScreenPlacement(), out); }

void Image::BuildTriangles(const RectTransform::Placement& placed, std::vector<Vertex>& out) const {
    // `out` may already hold other triangles; only those added from here on are transformed.
    const size_t first = out.size();
    BuildLayoutTriangles(placed.screen, placed.scale, out);
    if (!placed.frame.identity)
        for (size_t i = first; i < out.size(); ++i) out[i].position = placed.frame.Apply(out[i].position);
}

void Image::BuildSlicedTriangles(const UIRect& r, Vector2 scale, std::vector<Vertex>& out) const {
    const Vector4 uv = sprite->uv;
    const Vector2 size = sprite->size;
    // Corners on screen, shrunk together when the rect is smaller than two of them.
    const float ppu = std::max(pixelsPerUnitMultiplier, 0.01f);
    // Sprite pixels over `ppu` are canvas units, and times `scale` screen pixels: a border of 32
    // at 2 pixels per unit and scale 1.5 is 24 pixels wide.
    float left = sliceBorder.x / ppu * scale.x, right = sliceBorder.z / ppu * scale.x;
    float bottom = sliceBorder.y / ppu * scale.y, top = sliceBorder.w / ppu * scale.y;
    // Two borders of 30 in a rect 40 wide get k = 0.667 and become 20 each, leaving no middle.
    // Without this the columns would overlap.
    if (left + right > r.size.x && left + right > 0) {
        const float k = r.size.x / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > r.size.y && bottom + top > 0) {
        const float k = r.size.y / (bottom + top);
        bottom *= k, top *= k;
    }
    const Vector2 hi = r.Max();
    const float xs[4] = {r.min.x, r.min.x + left, hi.x - right, hi.x};
    const float ys[4] = {r.min.y, r.min.y + bottom, hi.y - top, hi.y};
    // Texture coordinates: v grows downwards, so the bottom border sits at the high v.
    const float us[4] = {uv.x, uv.x + (uv.z - uv.x) * sliceBorder.x / size.x, uv.z - (uv.z - uv.x) * sliceBorder.z / size.x, uv.z};
    // These use the full border even when the corners were shrunk, so a corner's whole picture is
    // squeezed into it. With v from 0 to 1, a height of 100, bottom border 20 and top border 10,
    // the rows are 1, 0.8, 0.1 and 0.
    const float vs[4] = {uv.w, uv.w - (uv.w - uv.y) * sliceBorder.y / size.y, uv.y + (uv.w - uv.y) * sliceBorder.w / size.y, uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Borders of zero, or a middle squeezed away, give empty cells that need no triangles.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vertex a{{xs[i], ys[j]}, {us[i], vs[j]}}, b{{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}};
            const Vertex c{{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}}, d{{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}};
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

void Image::BuildLayoutTriangles(const UIRect& r, Vector2 scale, std::vector<Vertex>& out) const {
    // The slices divide by the sprite's size, so without a sprite or a size the image is drawn as
    // a plain quad.
    if (type == ImageType::Sliced && sprite && sprite->size.x > 0 && sprite->size.y > 0) {
        BuildSlicedTriangles(r, scale, out);
        return;
    }
    const Vector4 uv = sprite ? sprite->uv : Vector4(0, 0, 1, 1);
    auto vertex = [&](Vector2 p) {
        // Fractions across the rect; an empty side gives 0 instead of a division by zero. `1 -
        // f.y` flips v, which grows downwards.
        Vector2 f{r.size.x > 0 ? (p.x - r.min.x) / r.size.x : 0, r.size.y > 0 ? (p.y - r.min.y) / r.size.y : 0};
        return Vertex{p, {uv.x + f.x * (uv.z - uv.x), uv.y + (1 - f.y) * (uv.w - uv.y)}};
    };
    auto quad = [&](Vector2 lo, Vector2 hi) {
        Vertex a = vertex(lo), b = vertex({hi.x, lo.y}), c = vertex(hi), d = vertex({lo.x, hi.y});
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    if (type != ImageType::Filled || fillAmount >= 1) {
        quad(r.min, r.Max());
        return;
    }
    if (fillAmount <= 0) return;
    const Vector2 hi = r.Max();
    switch (fillMethod) {
    case FillMethod::Horizontal:
        if (fillOrigin == 1) quad({hi.x - r.size.x * fillAmount, r.min.y}, hi);
        else quad(r.min, {r.min.x + r.size.x * fillAmount, hi.y});
        return;
    case FillMethod::Vertical:
        if (fillOrigin == 1) quad({r.min.x, hi.y - r.size.y * fillAmount}, hi);
        else quad(r.min, {hi.x, r.min.y + r.size.y * fillAmount});
        return;
    default: break;
    }

    // A sweep about a centre: [low, high] in degrees, counter-clockwise positive.
    Vector2 centre = r.Center();
    float low = 0, span = 360;
    // Wraps any origin into 0..3, negative ones too: -1 becomes 3 and 5 becomes 1.
    int o = ((fillOrigin % 4) + 4) % 4;
    if (fillMethod == FillMethod::Radial90) {
        const Vector2 corners[4] = {r.min, {r.min.x, hi.y}, hi, {hi.x, r.min.y}};
        // The angle where each corner's quarter begins, so that `low` to `low + 90` covers the
        // rect: from the top-right corner that is 180 to 270.
        const float lows[4] = {0, -90, 180, 90};
        centre = corners[o];
        low = lows[o];
        span = 90;
    } else if (fillMethod == FillMethod::Radial180) {
        const Vector2 edges[4] = {{centre.x, r.min.y}, {r.min.x, centre.y}, {centre.x, hi.y}, {hi.x, centre.y}};
        const float lows[4] = {0, -90, 180, 90};
        centre = edges[o];
        low = lows[o];
        span = 180;
    } else {
        const float starts[4] = {-90, 0, 90, 180};
        // Clockwise, the range must end at the start angle, as the sweep is taken from its high
        // end. Origin 2 (top) at a quarter gives low -270, so from 0 to 90: the quarter right of
        // the top.
        low = fillClockwise ? starts[o] - 360 : starts[o];
    }
    const float sweep = span * fillAmount;
    float from = fillClockwise ? low + span - sweep : low;
    float to = from + sweep;

    // Rect corners inside the sweep become extra cuts, since one triangle across a corner would
    // slice it off. In a square, the sweep from 0 to 90 also gets 45 and makes two triangles.
    std::vector<float> angles{from, to};
    for (Vector2 corner : {r.min, Vector2(hi.x, r.min.y), hi, Vector2(r.min.x, hi.y)}) {
        Vector2 d = corner - centre;
        // A corner that is the centre itself, as with Radial90, has no direction.
        if (glm::length(d) < 1e-5f) continue;
        float a = std::atan2(d.y, d.x) * math::Rad2Deg;
        // `atan2` gives -180..180 while the sweep can lie a turn away, so whole turns are tried.
        // The strict bounds leave out corners on the sweep's ends, which would add empty
        // triangles.
        for (float k = -720; k <= 720; k += 360)
            if (a + k > from && a + k < to) angles.push_back(a + k);
    }
    std::sort(angles.begin(), angles.end());
    Vertex c = vertex(centre);
    // Between neighbouring cuts the border is straight, so one triangle from the centre fills each
    // gap exactly.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vertex p0 = vertex(RayToBorder(r, centre, Dir(angles[i])));
        Vertex p1 = vertex(RayToBorder(r, centre, Dir(angles[i + 1])));
        out.insert(out.end(), {c, p0, p1});
    }
}

} // namespace engine
