// A line through a list of points, drawn one pixel wide by the line pass with a colour running
// from `startColor` at the first point to `endColor` at the last. Points are in world space, or in
// the object's local space when `useWorldSpace` is off; `loop` joins the last point to the first.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <cstddef>
#include <vector>

namespace engine {

class LineBatch;

class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions.size()); }
    Vector3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, const Vector3& position) { positions.at(static_cast<size_t>(index)) = position; }
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    // Copies the points into `out` (resized to fit); the number of points.
    int GetPositions(std::vector<Vector3>& out) const;

    // Adds the line's segments, in world space, to `batch`.
    void AppendTo(LineBatch& batch) const;

    static const std::vector<LineRenderer*>& All();
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList& f) {
        f.field("positions", &LineRenderer::positions).Range(-math::WorldExtent, math::WorldExtent)
            .field("useWorldSpace", &LineRenderer::useWorldSpace)
            .field("loop", &LineRenderer::loop)
            .field("startColor", &LineRenderer::startColor)
            .field("endColor", &LineRenderer::endColor);
    }

private:
    size_t registrySlot = 0;
};
ENGINE_SERIALIZABLE(LineRenderer);

} // namespace engine
