// Keeps a screen's element out of the banner advert: lays its rect out as if the screen ended at
// the banner's edge. An element anchored to the bottom moves up by the banner's height, one
// stretched over the screen's height gives up that much of its bottom, one anchored at the middle
// moves up half as far (and the other way round for a banner at the top). Meant for the children
// of a screen's canvas. The ad service tells where its banner goes from the moment it is created,
// shown or not, so nothing moves when the banner comes, goes or is clicked away.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace KeloExtension::GUI {

class ClearOfBanner : public engine::Component {
public:
    // The banner's height below (x) and above (y) the screen's content, in the units of the
    // canvas whose scale is `canvasScale` pixels per unit.
    static engine::Vector2 BannerSpace(float canvasScale);

    void OnEnable() override;
    void LateUpdate() override;

    static void Describe(engine::FieldList&) {}

private:
    void Apply();
    engine::Vector2 applied{0, 0}; // the space the rect makes room for now
};
ENGINE_SERIALIZABLE(ClearOfBanner);

} // namespace KeloExtension::GUI
