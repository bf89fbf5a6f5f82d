/*
 * Keeps the enabled lights in the order they were enabled and offers the oldest as the sun.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
} // namespace

Vector3 Light::Direction() const { return transform().Forward(); }

Light* Light::Sun() { return Registry().empty() ? nullptr : Registry().front(); }

void Light::OnEnable() { Registry().push_back(this); }

// Erasing keeps the others' order, so the next oldest takes over; a light enabled again joins at
// the back.
void Light::OnDisable() { std::erase(Registry(), this); }

} // namespace engine
