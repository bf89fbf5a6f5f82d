/*
 * Keeps a process-wide list of the enabled texts, in the order they were enabled, for the
 * transparent pass to walk.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<TextMesh*>& Registry() {
    static std::vector<TextMesh*> all;
    return all;
}
} // namespace

const std::vector<TextMesh*>& TextMesh::All() { return Registry(); }
void TextMesh::OnEnable() { Registry().push_back(this); }
void TextMesh::OnDisable() { std::erase(Registry(), this); }

} // namespace engine
