#include "engine/render/LineBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

LineBatch::LineBatch(size_t capacitySegments) : capacity(capacitySegments) {}

uint32_t LineBatch::Pack(const Color& color) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

bool LineBatch::Add(const Vector3& from, const Vector3& to, const Color& color) {
    if (vertices.size() + 2 > capacity * 2) {
        ++dropped;
        return false;
    }
    // The whole storage at the first segment: a batch never used costs nothing, one in use never grows.
    if (vertices.capacity() == 0) vertices.reserve(capacity * 2);
    const uint32_t packed = Pack(color);
    vertices.push_back({from, packed});
    vertices.push_back({to, packed});
    return true;
}

void LineBatch::Clear() {
    vertices.clear();
    dropped = 0;
}

} // namespace engine
