/*
 * Creates a sky's cubemap on demand inside a const getter.
 */
#include "engine/render/SkyAsset.h"

namespace engine {

const std::shared_ptr<Texture>& SkyAsset::Cubemap() const {
    // Later edits to colors or faceSize do not repaint an existing cubemap.
    if (!cubemap) cubemap = SkyCubemap::Create(colors, faceSize, name());
    return cubemap;
}

} // namespace engine
