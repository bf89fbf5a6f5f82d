/*
 * Owns the framebuffers a frame passes through on its way to the finished picture. A changed mode
 * only marks the targets dirty; Ensure then deletes and rebuilds them, and Make settles which
 * smoothing is really used. Each frame calls Ensure, draws into SceneTarget, then calls Resolve,
 * which copies or filters the scene into the picture. With smoothing off there is no separate
 * scene target and the scene goes straight into the picture. Everything here needs the GL context
 * to be current.
 */
#include "engine/render/OffscreenPicture.h"

#include "engine/core/Log.h"
#include "engine/render/Shaders.h"

#include <algorithm>

namespace engine {

using namespace gl;

bool OffscreenPicture::Initialise(std::string& error) {
    if (!fxaa.Compile(gles, shaders::FullScreenVertex, shaders::FxaaFragment, error)) return false;
    GenVertexArrays(1, &emptyVao);
    GetIntegerv(MAX_SAMPLES, &maxSamples);
    // A context that does not know MAX_SAMPLES raises an error and leaves maxSamples at 0, which
    // later selects FXAA. GL may hold several error flags, so they are read until none is left and
    // later checks do not see them.
    while (GetError() != NO_ERROR) {
    }
    dirty = true;
    return true;
}

void OffscreenPicture::Release() {
    ReleaseTargets();
    fxaa.Release();
    if (emptyVao) DeleteVertexArrays(1, &emptyVao);
    emptyVao = 0;
}

void OffscreenPicture::SetRequested(AntiAliasing mode) {
    if (mode == requested) return;
    requested = mode;
    dirty = true;
}

bool OffscreenPicture::Ensure(int w, int h) {
    if (!dirty && pictureFbo && w == width && h == height) return true;
    width = w;
    height = h;
    dirty = false;
    // Storage is fixed to the old size and sample count, so all targets are replaced. Handles
    // taken from Picture or SceneTarget before this are no longer valid.
    ReleaseTargets();
    return Make();
}

bool OffscreenPicture::Make() {
    GenFramebuffers(1, &pictureFbo);
    BindFramebuffer(FRAMEBUFFER, pictureFbo);
    GenTextures(1, &pictureColor);
    BindTexture(TEXTURE_2D, pictureColor);
    TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), width, height, 0, RGBA, UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with only level 0 filled, the texture would
    // count as incomplete and not sample properly.
    TexParameteri(TEXTURE_2D, TEXTURE_MIN_FILTER, static_cast<GLint>(LINEAR));
    TexParameteri(TEXTURE_2D, TEXTURE_MAG_FILTER, static_cast<GLint>(LINEAR));
    FramebufferTexture2D(FRAMEBUFFER, COLOR_ATTACHMENT0, TEXTURE_2D, pictureColor, 0);
    GenRenderbuffers(1, &pictureDepth);
    BindRenderbuffer(RENDERBUFFER, pictureDepth);
    RenderbufferStorage(RENDERBUFFER, DEPTH_COMPONENT24, width, height);
    FramebufferRenderbuffer(FRAMEBUFFER, DEPTH_ATTACHMENT, RENDERBUFFER, pictureDepth);
    if (CheckFramebufferStatus(FRAMEBUFFER) != FRAMEBUFFER_COMPLETE) {
        Log::Error("Renderer: the offscreen picture could not be made");
        BindFramebuffer(FRAMEBUFFER, 0);
        return false;
    }

    active = requested;
    // With maxSamples 8 this gives multisampling at 4 samples, with 2 it gives 2 samples, and with
    // 1 or 0 it falls back to FXAA.
    if (active == AntiAliasing::Auto || active == AntiAliasing::Multisample)
        active = maxSamples >= 2 ? AntiAliasing::Multisample : AntiAliasing::Fxaa;
    samples = std::min(WantedSamples, maxSamples);
    if (active != AntiAliasing::Off) {
        GenFramebuffers(1, &sceneFbo);
        BindFramebuffer(FRAMEBUFFER, sceneFbo);
        GenRenderbuffers(1, &sceneDepth);
        BindRenderbuffer(RENDERBUFFER, sceneDepth);
        if (active == AntiAliasing::Multisample) {
            GenRenderbuffers(1, &sceneColorRb);
            BindRenderbuffer(RENDERBUFFER, sceneColorRb);
            RenderbufferStorageMultisample(RENDERBUFFER, samples, RGBA8, width, height);
            FramebufferRenderbuffer(FRAMEBUFFER, COLOR_ATTACHMENT0, RENDERBUFFER, sceneColorRb);
            BindRenderbuffer(RENDERBUFFER, sceneDepth);
            // Depth must have the same sample count as colour, or the framebuffer is incomplete.
            RenderbufferStorageMultisample(RENDERBUFFER, samples, DEPTH_COMPONENT24, width, height);
        } else {
            GenTextures(1, &sceneColorTex);
            BindTexture(TEXTURE_2D, sceneColorTex);
            TexImage2D(TEXTURE_2D, 0, static_cast<GLint>(RGBA8), width, height, 0, RGBA, UNSIGNED_BYTE, nullptr);
            TexParameteri(TEXTURE_2D, TEXTURE_MIN_FILTER, static_cast<GLint>(LINEAR));
            TexParameteri(TEXTURE_2D, TEXTURE_MAG_FILTER, static_cast<GLint>(LINEAR));
            // Without clamping, reads just past one border would blend in colours from the
            // opposite side of the picture.
            TexParameteri(TEXTURE_2D, TEXTURE_WRAP_S, static_cast<GLint>(CLAMP_TO_EDGE));
            TexParameteri(TEXTURE_2D, TEXTURE_WRAP_T, static_cast<GLint>(CLAMP_TO_EDGE));
            FramebufferTexture2D(FRAMEBUFFER, COLOR_ATTACHMENT0, TEXTURE_2D, sceneColorTex, 0);
            BindRenderbuffer(RENDERBUFFER, sceneDepth);
            RenderbufferStorage(RENDERBUFFER, DEPTH_COMPONENT24, width, height);
        }
        FramebufferRenderbuffer(FRAMEBUFFER, DEPTH_ATTACHMENT, RENDERBUFFER, sceneDepth);
        if (CheckFramebufferStatus(FRAMEBUFFER) != FRAMEBUFFER_COMPLETE) {
            // A device that refuses the smoothed target still draws, plainly.
            Log::Warning("Renderer: no smoothed scene target on this device; edges stay unsmoothed");
            // ReleaseTargets skips zero handles, so setting the picture's aside lets it delete
            // only the scene targets. With sceneFbo back at 0, SceneTarget returns the picture,
            // and Off makes Resolve do no copying.
            const GLuint picture = pictureFbo, color = pictureColor, depth = pictureDepth;
            pictureFbo = pictureColor = pictureDepth = 0;
            ReleaseTargets();
            pictureFbo = picture;
            pictureColor = color;
            pictureDepth = depth;
            active = AntiAliasing::Off;
        }
    }
    BindRenderbuffer(RENDERBUFFER, 0);
    BindFramebuffer(FRAMEBUFFER, 0);
    return true;
}

void OffscreenPicture::Resolve() {
    if (active == AntiAliasing::Multisample) {
        BindFramebuffer(READ_FRAMEBUFFER, sceneFbo);
        BindFramebuffer(DRAW_FRAMEBUFFER, pictureFbo);
        // This blit averages the samples into one per pixel. Source and target rectangles must
        // match for a multisampled source. Only colour is copied, so the picture's depth buffer
        // does not receive the scene's depth.
        BlitFramebuffer(0, 0, width, height, 0, 0, width, height, COLOR_BUFFER_BIT, NEAREST);
    } else if (active == AntiAliasing::Fxaa) {
        BindFramebuffer(FRAMEBUFFER, pictureFbo);
        Viewport(0, 0, width, height);
        // The triangle must replace every pixel, whatever depth the picture holds and whichever
        // way the triangle winds. These states stay off afterwards, so later drawing must set what
        // it needs.
        Disable(DEPTH_TEST);
        Disable(BLEND);
        Disable(CULL_FACE);
        UseProgram(fxaa.Id());
        ActiveTexture(TEXTURE0);
        BindTexture(TEXTURE_2D, sceneColorTex);
        Uniform1i(fxaa["uScene"], 0);
        // The size of one pixel in texture coordinates: a picture 800 wide and 500 high gives
        // 0.00125 and 0.002.
        Uniform2f(fxaa["uTexel"], 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
        BindVertexArray(emptyVao);
        // No vertex attributes are fed in, but a core profile still refuses to draw without a
        // vertex array bound, hence the empty one.
        DrawArrays(TRIANGLES, 0, 3);
        BindVertexArray(0);
    }
    // Needed in every mode: it also ends the split left by the blit, where reading and drawing had
    // different framebuffers.
    BindFramebuffer(FRAMEBUFFER, pictureFbo);
}

void OffscreenPicture::ReleaseTargets() {
    if (pictureFbo) DeleteFramebuffers(1, &pictureFbo);
    if (pictureColor) DeleteTextures(1, &pictureColor);
    if (pictureDepth) DeleteRenderbuffers(1, &pictureDepth);
    if (sceneFbo) DeleteFramebuffers(1, &sceneFbo);
    if (sceneColorRb) DeleteRenderbuffers(1, &sceneColorRb);
    if (sceneColorTex) DeleteTextures(1, &sceneColorTex);
    if (sceneDepth) DeleteRenderbuffers(1, &sceneDepth);
    pictureFbo = pictureColor = pictureDepth = sceneFbo = sceneColorRb = sceneColorTex = sceneDepth = 0;
}

} // namespace engine
