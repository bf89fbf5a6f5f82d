// One step of drawing a frame (shadow, opaque, sky, transparent, screen), run in that order by
// the renderer into its offscreen picture (the shadow pass into its own map). A pass owns its shaders and GPU state; what passes
// share lives in the RenderContext each is made with.
#pragma once

#include "engine/math/Math.h"

#include <string>

namespace engine {

class Camera;

// The frame being drawn, as every pass sees it.
struct FrameView {
    const Camera* camera = nullptr; // null: nothing but the screen is drawn
    int width = 0, height = 0;      // of the picture, in pixels
    float aspect = 1;
    Vector3 cameraPos{0};
    Matrix4 viewProj{1.0f};
    bool sky = false; // the sky material fills what the scene leaves empty
    unsigned target = 0; // the framebuffer of the picture
};

class RenderPass {
public:
    virtual ~RenderPass() = default;

    // Compiles the pass's shaders and makes its GPU objects; false with the reason.
    virtual bool Initialise(std::string& error) = 0;
    virtual void Draw(const FrameView& view) = 0;
    // Frees the GPU objects while the context is still current.
    virtual void Release() = 0;
};

} // namespace engine
