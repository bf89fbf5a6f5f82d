// The picture every frame is drawn into before it is shown or saved, smoothed against jagged
// edges: the scene is drawn multisampled where the device offers it and resolved into the
// picture, or drawn plain and passed through FXAA (a filter that blends along the edges it finds)
// where it does not. The screen's quads (the UI) are drawn on the finished picture, unsmoothed.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/ShaderProgram.h"

#include <string>

namespace engine {

enum class AntiAliasing {
    Auto,        // multisampling when the device has it, else FXAA
    Off,
    Multisample,  // falls back to FXAA when the device has no multisampling
    Fxaa,
};

class OffscreenPicture {
public:
    static constexpr int WantedSamples = 4;

    explicit OffscreenPicture(bool gles) : gles(gles) {}

    // Compiles the filter and learns how many samples the device offers.
    bool Initialise(std::string& error);
    void Release();

    void SetRequested(AntiAliasing mode);
    AntiAliasing Requested() const { return requested; }
    // What the frames are drawn with: Off, Multisample or Fxaa.
    AntiAliasing Active() const { return active; }
    int Samples() const { return active == AntiAliasing::Multisample ? samples : 1; }

    // (Re)makes the framebuffers for this size and mode; false if the device refuses them.
    bool Ensure(int width, int height);
    // Where the scene is drawn; `Resolve` then smooths it into `Picture`, and leaves that bound.
    gl::GLuint SceneTarget() const { return sceneFbo ? sceneFbo : pictureFbo; }
    void Resolve();
    gl::GLuint Picture() const { return pictureFbo; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    bool Make();
    void ReleaseTargets();

    const bool gles;
    AntiAliasing requested = AntiAliasing::Auto, active = AntiAliasing::Off;
    int maxSamples = 0, samples = 1;
    int width = 0, height = 0;
    ShaderProgram fxaa;
    gl::GLuint emptyVao = 0;
    gl::GLuint pictureFbo = 0, pictureColor = 0, pictureDepth = 0;
    // Multisampled: two renderbuffers; FXAA: a colour texture the filter reads and a depth buffer.
    gl::GLuint sceneFbo = 0, sceneColorRb = 0, sceneColorTex = 0, sceneDepth = 0;
    bool dirty = true;
};

} // namespace engine
