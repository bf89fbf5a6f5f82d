// The browser's window: the page's canvas ("#canvas") with a WebGL 2 context, which is OpenGL ES
// 3.0 to the renderer. Its drawing buffer follows the canvas's size on the page times the
// device pixel ratio, so a phone's screen is drawn at its own resolution.
#include "engine/platform/GlWindow.h"

#include "engine/render/Gl.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
constexpr const char* CanvasId = "#canvas";
// Past this many drawing pixels per CSS pixel a phone's screen costs fill rate it cannot spare.
constexpr double MaxPixelRatio = 2.0;

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE Handle(void* context) {
    return static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(reinterpret_cast<intptr_t>(context));
}

double PixelRatio() { return std::clamp(emscripten_get_device_pixel_ratio(), 1.0, MaxPixelRatio); }
} // namespace

GlWindow::~GlWindow() { Close(); }

bool GlWindow::CreateContext(const WindowSettings&, bool, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    // The page's compositor shows each frame; nothing reads the canvas back.
    attributes.preserveDrawingBuffer = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle = emscripten_webgl_create_context(CanvasId, &attributes);
    if (handle <= 0) {
        error = "this browser has no WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(handle);
    const char* missing = nullptr;
    if (!gl::Load(reinterpret_cast<gl::ProcLoader>(&emscripten_webgl_get_proc_address), &missing)) {
        error = std::string("WebGL 2 function missing: ") + (missing ? missing : "?");
        emscripten_webgl_destroy_context(handle);
        return false;
    }
    context = reinterpret_cast<void*>(static_cast<intptr_t>(handle));
    gles = true;
    return true;
}

bool GlWindow::Open(const WindowSettings& settings, std::string& error) {
    Close();
    return CreateContext(settings, true, error);
}

void GlWindow::Close() {
    if (context) emscripten_webgl_destroy_context(Handle(context));
    context = nullptr;
}

void GlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    if (!context) return;
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CanvasId, &cssWidth, &cssHeight);
    const double ratio = PixelRatio();
    const int wantWidth = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int wantHeight = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    emscripten_get_canvas_element_size(CanvasId, &width, &height);
    if (width != wantWidth || height != wantHeight) {
        emscripten_set_canvas_element_size(CanvasId, wantWidth, wantHeight);
        width = wantWidth;
        height = wantHeight;
    }
}

// The browser shows the canvas when the animation frame's callback returns.
void GlWindow::SwapBuffers() {}

void GlWindow::ToggleFullscreen() {
    EmscriptenFullscreenChangeEvent state;
    const bool now = emscripten_get_fullscreen_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.isFullscreen;
    if (now) emscripten_exit_fullscreen();
    else emscripten_request_fullscreen(CanvasId, true);
    fullscreen = !now;
}

uint32_t GlWindow::WindowId() const { return 0; }

// Browsers pace animation frames to the display and do not say its rate.
int GlWindow::RefreshRate() const { return 60; }

// A CSS pixel is 1/96 inch.
float GlWindow::Dpi() const { return static_cast<float>(96.0 * PixelRatio()); }

} // namespace engine
