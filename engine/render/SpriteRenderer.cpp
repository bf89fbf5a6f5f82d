#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<SpriteRenderer*>& Registry() {
    static std::vector<SpriteRenderer*> all;
    return all;
}
} // namespace

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry(); }
void SpriteRenderer::OnEnable() { Registry().push_back(this); }
void SpriteRenderer::OnDisable() { std::erase(Registry(), this); }

} // namespace engine
