// Whether something can be seen this frame: inside the view of an enabled camera (the main one or
// one drawing into a picture) and nearer than the fog's end. Work that only changes how a thing
// looks (posing a far character's bones, grounding its feet, stirring ambient particles) can wait
// while nothing shows it. With no camera at all everything counts as seen.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class ViewCulling {
public:
    // A sphere at `centre` of `radius` metres.
    static bool Visible(const Vector3& centre, float radius);
};

} // namespace engine
