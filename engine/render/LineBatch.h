// A pool of coloured line segments in world space, filled during a frame and drawn by the line
// pass. Its storage is made once, at its full capacity, when the first segment comes: after that
// adding and clearing never allocate, and segments beyond the capacity are dropped (and counted)
// rather than grown into.
#pragma once

#include "engine/math/Math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One end of a segment: a position and a colour packed as RGBA8 (red in the lowest byte).
struct LineVertex {
    Vector3 position;
    uint32_t color;
};

class LineBatch {
public:
    explicit LineBatch(size_t capacitySegments);

    // False (and counted as dropped) once the batch is full.
    bool Add(const Vector3& from, const Vector3& to, const Color& color);
    // Empties the batch, keeping its storage.
    void Clear();

    // Two vertices a segment, in the order they were added.
    const std::vector<LineVertex>& Vertices() const { return vertices; }
    size_t Segments() const { return vertices.size() / 2; }
    size_t Capacity() const { return capacity; }
    // Segments refused since the last `Clear`.
    size_t Dropped() const { return dropped; }

    static uint32_t Pack(const Color& color);

private:
    std::vector<LineVertex> vertices;
    size_t capacity;
    size_t dropped = 0;
};

} // namespace engine
