/*
 * Restores the scene-wide look to its defaults, through a hook registered during static
 * initialisation.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EngineReset.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
const bool resetRegistered = (AddResetHook([] { RenderSettings::Reset(); }), true);
}

void RenderSettings::Reset() {
    (void)resetRegistered;
    skybox.reset();
    // These values repeat the header's initialisers; change both together, or a reset scene will
    // differ from a fresh one.
    ambientSky = {0.44f, 0.48f, 0.56f, 1};
    ambientGround = {0.26f, 0.25f, 0.24f, 1};
    fog = true;
    fogColor = {0.72f, 0.82f, 0.94f, 1};
    fogStart = 40.0f;
    fogEnd = 180.0f;
    shadowDistance = 25.0f;
}

} // namespace engine
