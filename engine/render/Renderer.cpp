/*
 * Runs a frame from start to finish: it clears the offscreen picture, sends one FrameView through
 * the passes in order, then copies the result to the window. The passes share a RenderContext and
 * a StaticBatcher, both owned by Impl. Just before the screen pass, cameras with a target texture
 * are drawn and the scene is resolved into the final picture, which ReadPixels and SaveScreenshot
 * read back. Initialise must succeed first; until then Render and DrawFrame return without
 * drawing.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/profile/Profiler.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/LinePass.h"
#include "engine/render/LitShading.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/OpaquePass.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenSpacePass.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/SkyPass.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/Texture.h"
#include "engine/render/TransparentPass.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <unordered_map>

namespace engine {

using namespace gl;

namespace {

// The renderer constructed last; a destructor clears it only if it still points at that same
// object.
Renderer* current = nullptr;

} // namespace

// Members are built in declaration order, so the order here matters: context and batcher come
// before the passes that take them, shadow before lit, and lit before opaque and transparent.
struct Renderer::Impl {
    RenderContext context;
    StaticBatcher batcher;
    ShadowPass shadow{context, batcher};
    LitShading lit{context, shadow};
    OpaquePass opaque{context, batcher, lit};
    SkyPass sky{context};
    TransparentPass transparent{context, batcher, lit};
    LinePass lines{context};
    ScreenSpacePass screen;
    // This one order serves for initialising, drawing and releasing. The screen pass has to stay
    // last, because DrawFrame resolves the scene when it reaches it and whatever follows would
    // draw on the resolved picture.
    const std::array<RenderPass*, 6> passes{&shadow, &opaque, &sky, &transparent, &lines, &screen};

    OffscreenPicture picture;

    // The framebuffers of the cameras' target textures, by texture id.
    struct Target {
        GLuint fbo = 0, depthRb = 0, colorTex = 0;
        int width = 0, height = 0;
        std::weak_ptr<Texture> texture;
    };
    // Entries hold their texture weakly, so a cached framebuffer does not keep alive a texture
    // that nobody else uses.
    std::unordered_map<uint64_t, Target> targets;

    // Set only once the whole of Initialise has succeeded.
    bool ready = false;
    bool present = true;
    int width = 720, height = 1280;
    // Counts only frames that had a main camera; it paces the cache sweep.
    uint64_t frame = 0;
    float fpsClock = 0;
    int fpsFrames = 0;

    // Runs while the Renderer's own `impl` is still null, so the screen pass may keep the
    // reference but must not call through it during construction.
    Impl(bool gles, Renderer& renderer) : context(gles), screen(context, renderer), picture(gles) {}

    void ReleaseTargets() {
        for (auto& [id, t] : targets) {
            DeleteFramebuffers(1, &t.fbo);
            DeleteRenderbuffers(1, &t.depthRb);
        }
        targets.clear();
    }

    // The framebuffer drawing into `texture`, made on first use (and again if the texture's GPU
    // copy changed); 0 when it cannot be made.
    GLuint TargetFor(const std::shared_ptr<Texture>& texture) {
        const GLuint colorTex = context.gpu.TextureFor(texture);
        Target& t = targets[texture->Id()];
        // A framebuffer is reused only while the GPU texture and both dimensions match. If a
        // 256x256 texture becomes 512x512, the colour attachment and the depth storage are set up
        // again on the same objects.
        if (t.fbo && t.colorTex == colorTex && t.width == texture->Width() && t.height == texture->Height()) return t.fbo;
        if (!t.fbo) GenFramebuffers(1, &t.fbo);
        if (!t.depthRb) GenRenderbuffers(1, &t.depthRb);
        BindFramebuffer(FRAMEBUFFER, t.fbo);
        FramebufferTexture2D(FRAMEBUFFER, COLOR_ATTACHMENT0, TEXTURE_2D, colorTex, 0);
        BindRenderbuffer(RENDERBUFFER, t.depthRb);
        RenderbufferStorage(RENDERBUFFER, DEPTH_COMPONENT24, texture->Width(), texture->Height());
        FramebufferRenderbuffer(FRAMEBUFFER, DEPTH_ATTACHMENT, RENDERBUFFER, t.depthRb);
        t.colorTex = colorTex;
        t.width = texture->Width();
        t.height = texture->Height();
        t.texture = texture;
        if (CheckFramebufferStatus(FRAMEBUFFER) != FRAMEBUFFER_COMPLETE) {
            Log::Error("Renderer: a camera's target texture could not be drawn into");
            return 0;
        }
        return t.fbo;
    }

    // Every enabled camera with a target texture draws the meshes, particles and 3D text it sees.
    void DrawTargets(const FrameView& main) {
        // Drops entries whose texture has died before drawing any camera. `erase` returns the next
        // entry, so the iterator advances in only one of the two branches.
        for (auto it = targets.begin(); it != targets.end();) {
            if (!it->second.texture.expired()) {
                ++it;
                continue;
            }
            DeleteFramebuffers(1, &it->second.fbo);
            DeleteRenderbuffers(1, &it->second.depthRb);
            it = targets.erase(it);
        }
        for (Camera* camera : Camera::All()) {
            const std::shared_ptr<Texture>& texture = camera->TargetTexture();
            if (!texture || texture->Kind() != TextureKind::Texture2D) continue;
            const GLuint fbo = TargetFor(texture);
            if (!fbo) continue;
            // Each camera gets a view of its own, with the aspect taken from its texture rather
            // than the window. `sky` stays false, so the background colour fills whatever the
            // meshes leave empty.
            FrameView view;
            view.camera = camera;
            view.width = texture->Width();
            view.height = texture->Height();
            view.target = fbo;
            view.aspect = static_cast<float>(view.width) / static_cast<float>(view.height);
            view.cameraPos = camera->transform().Position();
            view.viewProj = camera->ProjectionMatrix(view.aspect) * camera->ViewMatrix();
            BindFramebuffer(FRAMEBUFFER, fbo);
            Viewport(0, 0, view.width, view.height);
            const Color clear = camera->BackgroundColor();
            ClearColor(clear.r, clear.g, clear.b, clear.a);
            // glClear obeys the depth mask: if an earlier pass left depth writes off, the old
            // depth values would survive the clear.
            DepthMask(TRUE_);
            Clear(COLOR_BUFFER_BIT | DEPTH_BUFFER_BIT);
            // Only these two passes run for a target. The shadow pass has already run by now, as
            // DrawFrame calls this on reaching the screen pass.
            opaque.Draw(view);
            transparent.Draw(view);
            // The UI shows the picture smaller than drawn: its smaller copies must follow.
            BindTexture(TEXTURE_2D, targets[texture->Id()].colorTex);
            GenerateMipmap(TEXTURE_2D);
        }
        // The loop leaves a camera's framebuffer and viewport bound, so the main ones are put back
        // for the steps that follow.
        BindFramebuffer(FRAMEBUFFER, main.target);
        Viewport(0, 0, main.width, main.height);
    }

    // Averages over windows of at least half a second: 30 frames in 0.5 s give 60 fps and about
    // 16.7 ms. Unscaled time keeps slow motion or a pause in the game from distorting the figures.
    void CountFrameTime() {
        fpsClock += Time::UnscaledDeltaTime();
        ++fpsFrames;
        if (fpsClock >= 0.5f) {
            context.stats.fps = static_cast<float>(fpsFrames) / fpsClock;
            context.stats.frameMilliseconds = fpsClock * 1000.0f / static_cast<float>(fpsFrames);
            fpsClock = 0;
            fpsFrames = 0;
        }
    }
};

Renderer::Renderer(bool gles) : impl(std::make_unique<Impl>(gles, *this)) { current = this; }

// Makes GL calls once the renderer is ready, so the context must still be current here.
Renderer::~Renderer() {
    if (current == this) current = nullptr;
    if (!impl->ready) return;
    impl->batcher.Release();
    for (RenderPass* pass : impl->passes) pass->Release();
    impl->lit.Release();
    impl->context.Release();
    impl->picture.Release();
}

bool Renderer::Initialise(std::string& error) {
    if (!gl::IsLoaded()) {
        error = "OpenGL functions are not loaded";
        return false;
    }
    Impl& r = *impl;
    // The shared shading and context come before the passes that are built on them. The first
    // failure ends the sequence with its reason in `error`, and `ready` stays false.
    if (!r.lit.Initialise(error) || !r.context.Initialise(error)) return false;
    for (RenderPass* pass : r.passes)
        if (!pass->Initialise(error)) return false;
    if (!r.picture.Initialise(error)) return false;
    if (!r.picture.Ensure(r.width, r.height)) {
        error = "the offscreen picture could not be made";
        return false;
    }
    r.ready = true;
    const char* version = reinterpret_cast<const char*>(GetString(VERSION));
    const char* device = reinterpret_cast<const char*>(GetString(RENDERER));
    const AntiAliasing aa = r.picture.Active();
    const std::string smoothing = aa == AntiAliasing::Multisample ? std::to_string(r.picture.Samples()) + "x multisampling"
                                  : aa == AntiAliasing::Fxaa      ? "FXAA"
                                                                  : "no anti-aliasing";
    // glGetString may return null, which could not be appended to a string, hence the "?".
    Log::Info(std::string("Renderer: ") + (version ? version : "?") + " on " + (device ? device : "?") + ", " + smoothing);
    return true;
}

// Only records the size; the next DrawFrame resizes the picture. The floor of 1 keeps the aspect
// division defined when a minimised window reports 0x0.
void Renderer::SetOutputSize(int width, int height) {
    impl->width = std::max(1, width);
    impl->height = std::max(1, height);
}

int Renderer::OutputWidth() const { return impl->width; }
int Renderer::OutputHeight() const { return impl->height; }
void Renderer::SetPresent(bool value) { impl->present = value; }

void Renderer::Render() {
    if (!impl->ready) return;
    DrawFrame();
    if (impl->present) {
        BindFramebuffer(READ_FRAMEBUFFER, impl->picture.Picture());
        BindFramebuffer(DRAW_FRAMEBUFFER, 0);
        // Source and destination rectangles are equal, so pixels are copied one to one without
        // scaling.
        BlitFramebuffer(0, 0, impl->width, impl->height, 0, 0, impl->width, impl->height, COLOR_BUFFER_BIT, NEAREST);
        BindFramebuffer(FRAMEBUFFER, 0);
    }
}

void Renderer::DrawFrame() {
    if (!impl->ready) return;
    Impl& r = *impl;
    const auto started = std::chrono::steady_clock::now();
    RenderStats& stats = r.context.stats;
    // Only the counters that build up during a frame restart here; fps and frame time keep their
    // last average between updates.
    stats.drawCalls = 0;
    stats.triangles = 0;
    stats.batchedRenderers = 0;
    r.CountFrameTime();
    // The count starts at 0 and rises further down, so the first sweep falls on the 600th counted
    // frame.
    if (r.frame % 600 == 599) r.context.gpu.Sweep();

    r.picture.Ensure(r.width, r.height);
    BindFramebuffer(FRAMEBUFFER, r.picture.SceneTarget());
    Viewport(0, 0, r.width, r.height);
    FrameView view;
    view.width = r.width;
    view.height = r.height;
    view.target = r.picture.SceneTarget();
    view.camera = Camera::Main();
    Color clear = view.camera ? view.camera->BackgroundColor() : Color{0.1f, 0.1f, 0.12f, 1};
    // The sky needs three things: a main camera, its Skybox clear flag and a sky material. Lacking
    // one, the background colour shows, or a dark grey when there is no camera.
    view.sky = view.camera && view.camera->ClearFlags() == CameraClearFlags::Skybox && RenderSettings::Skybox();
    if (view.sky) clear = RenderSettings::FogColor();
    ClearColor(clear.r, clear.g, clear.b, 1.0f);
    DepthMask(TRUE_);
    Clear(COLOR_BUFFER_BIT | DEPTH_BUFFER_BIT);

    if (view.camera) {
        view.aspect = static_cast<float>(r.width) / static_cast<float>(r.height);
        view.cameraPos = view.camera->transform().Position();
        view.viewProj = view.camera->ProjectionMatrix(view.aspect) * view.camera->ViewMatrix();
        // Has to come before the pass loop, since the shadow, opaque and transparent passes share
        // this batcher.
        r.batcher.Gather(view.cameraPos);
        ++r.frame;
    }
    // Kept in step every frame: an engine reset turns the profiler off.
    Profiler::Instance().SetSummaryEnabled(r.screen.overlay);
    for (RenderPass* pass : r.passes) {
        // The screen's quads go on the smoothed picture, so text and icons stay crisp.
        if (pass == &r.screen) {
            // Target textures are finished before the screen pass, so UI showing one gets this
            // frame's image. From here on `view.target` is the resolved picture rather than the
            // scene target.
            r.DrawTargets(view);
            r.picture.Resolve();
            view.target = r.picture.Picture();
            Viewport(0, 0, r.width, r.height);
        }
        pass->Draw(view);
    }
    BindFramebuffer(FRAMEBUFFER, 0);
    // Measures the time the CPU spent issuing commands; the GPU may still be working on them.
    stats.cpuMilliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}

bool Renderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!impl->ready || !impl->picture.Picture()) return false;
    width = impl->picture.Width();
    height = impl->picture.Height();
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    BindFramebuffer(FRAMEBUFFER, impl->picture.Picture());
    // Rows are packed without padding, matching the `width * 4` stride used below.
    PixelStorei(PACK_ALIGNMENT, 1);
    // The `gl::` is needed because the member function of the same name hides the GL one.
    gl::ReadPixels(0, 0, width, height, RGBA, UNSIGNED_BYTE, raw.data());
    BindFramebuffer(FRAMEBUFFER, 0);
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // OpenGL returns the bottom row first, so rows are flipped: with a height of 3, output row 0
    // comes from raw row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height - 1 - y) * row), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row));
    // Alpha is forced opaque, so whatever blending left in that channel cannot make a screenshot
    // see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

// Fails if the renderer is not ready or the file cannot be written. `error` may be null, in which
// case only the result tells.
bool Renderer::SaveScreenshot(const std::string& path, std::string* error) const {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(pixels, w, h)) {
        if (error) *error = "nothing has been drawn";
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    return true;
}

int Renderer::AddScreenPass(int order, ScreenPass pass) { return impl->screen.Add(order, std::move(pass)); }
void Renderer::RemoveScreenPass(int id) { impl->screen.Remove(id); }

void Renderer::DrawScreenQuads(const std::shared_ptr<Texture>& texture, const ScreenVertex* vertices, size_t count) {
    impl->screen.DrawQuads(texture, vertices, count);
}

void Renderer::SetScreenClip(int x, int y, int width, int height) { impl->screen.SetClip(x, y, width, height); }
void Renderer::ClearScreenClip() { impl->screen.ClearClip(); }

void Renderer::SetAntiAliasing(AntiAliasing mode) { impl->picture.SetRequested(mode); }
AntiAliasing Renderer::RequestedAntiAliasing() const { return impl->picture.Requested(); }
AntiAliasing Renderer::ActiveAntiAliasing() const { return impl->picture.Active(); }
int Renderer::Samples() const { return impl->picture.Samples(); }

const RenderStats& Renderer::Stats() const { return impl->context.stats; }
bool Renderer::StatsOverlay() const { return impl->screen.overlay; }
void Renderer::SetStatsOverlay(bool value) {
    impl->screen.overlay = value;
    // Applied at once here, and again by DrawFrame from the stored flag.
    Profiler::Instance().SetSummaryEnabled(value);
}

// Releases only the static batches; screen passes, output size and the anti-aliasing choice carry
// over.
void Renderer::Reset() { impl->batcher.Release(); }

Renderer* Renderer::Current() { return current; }

} // namespace engine
