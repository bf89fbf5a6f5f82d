/*
 * Keeps one shared table of layer names, built on first use, through which names, indices and
 * masks are translated and renamed.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, LayerMask::Count> DefaultNames() {
    std::array<std::string, LayerMask::Count> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names = DefaultNames();
    return names;
}

} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots such as 3 hold empty strings, so an empty name would otherwise match the first
    // of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower index wins.
    for (int i = 0; i < Count; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return {};
    return Names()[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which Bit turns into 0; "Water" and "UI" give 16 | 32 = 48.
    for (auto name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count) return false;
    Names()[layer] = std::string(name);
    return true;
}

void LayerMask::ResetLayerNames() { Names() = DefaultNames(); }

} // namespace engine
