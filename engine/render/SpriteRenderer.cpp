/*
 * Keeps the list behind All: OnEnable adds a sprite and OnDisable takes it out again through its
 * registrySlot.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
ComponentRegistry<SpriteRenderer>& Registry() {
    static ComponentRegistry<SpriteRenderer> all;
    return all;
}
} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry().Items(); }
void SpriteRenderer::OnEnable() { Registry().Add(this, registrySlot); }
void SpriteRenderer::OnDisable() { Registry().Remove(registrySlot); }

} // namespace engine
