// What a component is to the UI's walks over the hierarchy (drawing, finding the graphic under a
// finger). Found once per component type: a dynamic cast for every component of every object on
// every walk would cost more than the rest of the walk.
#pragma once

#include <cstdint>

namespace engine {

class Component;

enum UIComponentKind : uint16_t {
    IsGraphic = 1,
    IsImage = 2,
    IsText = 4,
    IsGroup = 8,
    IsMask = 16,
    IsRect = 32,
    IsCanvas = 64,
    IsScaler = 128,
    IsRaycastFilter = 256,
};

uint16_t UIKindOf(const Component& component);

} // namespace engine
