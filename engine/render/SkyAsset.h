// A sky authored as content ("Skies/GreenPark"): the colours and clouds a sky cubemap is painted
// from, and the size of its faces. The cubemap is painted the first time it is asked for and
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

    const std::shared_ptr<Texture>& Cubemap() const;

    static void Describe(FieldList& f) {
        f.field("colors", &SkyAsset::colors).field("faceSize", &SkyAsset::faceSize).Range(4, 512);
    }

private:
    mutable std::shared_ptr<Texture> cubemap;
};

ENGINE_SERIALIZABLE(SkyAsset);

} // namespace engine
