// A sky authored as content ("Skies/GreenPark"): the colours and clouds a sky cubemap is painted
// from, the size of its faces, and the ambient light it casts. The cubemap is painted the first time it is asked for and
// shared from then on.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/SkyCubemap.h"

#include <memory>

namespace engine {

class SkyAsset : public DataAsset {
public:
    SkyColors colors;
    int faceSize = 64; // texels along a cube face's side
    // The soft light the sky casts on every surface while it shows, from above and from below
    // (RenderSettings' ambient colours; the same defaults).
    Color ambientSky{0.44f, 0.48f, 0.56f, 1};
    Color ambientGround{0.26f, 0.25f, 0.24f, 1};

    const std::shared_ptr<Texture>& Cubemap() const;

    static void Describe(FieldList& f) {
        f.field("colors", &SkyAsset::colors)
            .field("faceSize", &SkyAsset::faceSize).Range(4, 512)
            .field("ambientSky", &SkyAsset::ambientSky)
            .field("ambientGround", &SkyAsset::ambientGround);
    }

private:
    mutable std::shared_ptr<Texture> cubemap;
};

ENGINE_SERIALIZABLE(SkyAsset);

} // namespace engine
