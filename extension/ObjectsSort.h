// Editor settings for lining up an object's children along the chosen axes; the game does not
// run it.
#pragma once

#include "extension/SortAnchor.h"

#include "engine/core/Component.h"

namespace KeloExtension {

class ObjectsSort : public engine::Component {
public:
    SortAnchor sortMode = SortAnchor::First;
    bool sortByX = false;
    bool sortByY = false;
    bool sortByZ = false;
    float distanceBetweenX = 0;
    float distanceBetweenY = 0;
    float distanceBetweenZ = 0;
};

} // namespace KeloExtension
