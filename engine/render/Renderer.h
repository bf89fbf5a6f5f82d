// Draws the scene from the main camera with OpenGL 3.3 core or OpenGL ES 3.0 as a few passes,
// each in its own file: the sun's shadow map, opaque meshes (merged into static batches, see StaticBatcher), the sky,
// transparent meshes with particles, sprites and 3D text, lines (line renderers and the debug
// gizmos, F4), then the screen (UI canvases and the
// frame statistics overlay, F3). Every frame goes to an offscreen picture first, smoothed against
// jagged edges (see OffscreenPicture), so a screenshot reads exactly what was shown.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int staticBatches = 0;
    int batchedRenderers = 0;
    int individualRenderers = 0;
    float fps = 0;                // frames per second, averaged over about half a second
    float frameMilliseconds = 0;  // time between frames, averaged the same way
    float cpuMilliseconds = 0;    // time spent issuing the last frame's drawing
};

class Texture;
enum class AntiAliasing;

// A corner of a screen quad: pixels from the bottom-left of the picture, texture coordinates with
// v = 0 at the bottom of the image.
struct ScreenVertex {
    float x, y;
    float u, v;
    Color color;
};

class Renderer : public FrameSystem {
public:
    // Draws on top of the scene (the UI canvases), in screen pixels; see `DrawScreenQuads`.
    using ScreenPass = std::function<void(Renderer&)>;

    static constexpr int SettleFrames = 90;

    // Needs a current context whose functions have been loaded with gl::Load; `gles` picks the
    // OpenGL ES 3.0 shading language.
    explicit Renderer(bool gles);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders and makes the offscreen picture; false with the reason on failure.
    bool Initialise(std::string& error);

    // The size of the picture in pixels (the window's drawable size).
    void SetOutputSize(int width, int height);
    int OutputWidth() const;
    int OutputHeight() const;
    // Whether each frame is copied to the window's own framebuffer after drawing (on by default).
    void SetPresent(bool value);

    // Draws one frame (and presents it); called by the application's frame.
    void Render() override;
    void DrawFrame();
    // The last frame as RGBA8, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;

    // Screen passes run after the scene, lowest order first, and before the statistics overlay.
    // They stay across engine resets: they belong to modules, not to the scene.
    int AddScreenPass(int order, ScreenPass pass);
    void RemoveScreenPass(int id);
    // Only inside a screen pass: quads of four corners each (bottom-left, bottom-right, top-right,
    // top-left), alpha-blended, in one draw call. A null texture draws plain colour.
    void DrawScreenQuads(const std::shared_ptr<Texture>& texture, const ScreenVertex* vertices, size_t count);
    // Only inside a screen pass: later quads are cut to this rectangle (pixels from the bottom-left).
    void SetScreenClip(int x, int y, int width, int height);
    void ClearScreenClip();

    // Smoothing of edges (multisampling where the device has it, else FXAA, by default); takes
    // effect on the next frame. `ActiveAntiAliasing` is what the frames are drawn with.
    void SetAntiAliasing(AntiAliasing mode);
    AntiAliasing RequestedAntiAliasing() const;
    AntiAliasing ActiveAntiAliasing() const;
    int Samples() const;

    const RenderStats& Stats() const;
    bool StatsOverlay() const;
    void SetStatsOverlay(bool value);

    int Order() const override { return 1000; }
    const char* ProfileName() const override { return "Render"; }
    void Reset() override;

    // The renderer drawing the game, or null when headless.
    static Renderer* Current();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
