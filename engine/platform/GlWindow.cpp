/*
 * Owns one SDL window and its OpenGL context. Open drops an earlier window, starts SDL video if
 * needed and asks for the preferred kind of context, then for the other kind. An attempt either
 * leaves a window, a context and loaded GL functions in place or puts both pointers back to null.
 * The remaining methods check the window pointer, so they can be called before Open and after
 * Close.
 */
#include "engine/platform/GlWindow.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

GlWindow::~GlWindow() { Close(); }

// One factor for both sides keeps the proportions, and the cap of 1 means a window is never
// enlarged. A 1920x1080 window on a 1366x768 display gets 706.56 / 1080 = 0.654 and becomes
// 1256x706.
void GlWindow::FitToDisplay(int& width, int& height, int displayWidth, int displayHeight) {
    if (displayWidth <= 0 || displayHeight <= 0 || width <= 0 || height <= 0) return;
    // Leave room for the desktop's panels and the window's title bar.
    const double room = 0.92;
    const double scale = std::min({1.0, displayWidth * room / width, displayHeight * room / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

bool GlWindow::CreateContext(const WindowSettings& settings, bool es, std::string& error) {
    // SDL uses these attributes when it creates the window and the context, so they come first.
    // The reset clears what a failed attempt with the other profile had set.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    int width = settings.width, height = settings.height;
    if (settings.fitToDisplay && !settings.hidden) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) FitToDisplay(width, height, usable.w, usable.h);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        return false;
    }
    // The GL functions are looked up with this context current, as on some platforms the lookup
    // depends on it.
    SDL_GL_MakeCurrent(window, context);
    const char* missing = nullptr;
    if (!gl::Load(reinterpret_cast<gl::ProcLoader>(&SDL_GL_GetProcAddress), &missing)) {
        error = std::string("OpenGL function missing: ") + (missing ? missing : "?");
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
        return false;
    }
    gles = es;
    return true;
}

bool GlWindow::Open(const WindowSettings& settings, std::string& error) {
    Close();
    // Video and the GL driver stay loaded for the rest of the process once started: reopening
    // is then cheap, and the driver's memory is not torn down under the leak checker's feet.
    static bool videoStarted = false;
    if (!videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot start SDL video: ") + SDL_GetError();
            return false;
        }
        SDL_GL_LoadLibrary(nullptr);
        videoStarted = true;
    }
    std::string firstError;
    if (!CreateContext(settings, settings.gles, firstError)) {
        std::string secondError;
        // The caller sees an error only when both kinds fail; a single failure is just logged.
        if (!CreateContext(settings, !settings.gles, secondError)) {
            error = firstError + "; " + secondError;
            Close();
            return false;
        }
        Log::Info("Window: " + firstError + "; using " + (settings.gles ? "OpenGL 3.3 core" : "OpenGL ES 3.0"));
    }
    // The swap interval belongs to the current context, so it can be set only after one exists.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return true;
}

void GlWindow::Close() {
    // The context goes before the window it was made for. The nulls below make a second call do
    // nothing.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

void GlWindow::DrawableSize(int& width, int& height) const {
    width = height = 0;
    // This size is in pixels, which on a high-DPI display can be more than the window's own size.
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
}

void GlWindow::SwapBuffers() {
    if (window) SDL_GL_SwapWindow(window);
}

void GlWindow::ToggleFullscreen() {
    if (!window) return;
    fullscreen = !fullscreen;
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

uint32_t GlWindow::WindowId() const { return window ? SDL_GetWindowID(window) : 0; }

int GlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // SDL reports a failed display lookup as a negative index, taken here as display 0, and an
    // unknown rate as 0, which leads to the fallback of 60.
    if (SDL_GetCurrentDisplayMode(std::max(0, display), &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

namespace {
float DisplayDpi(SDL_Window* window) {
    float ddpi = 0;
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // A display that reports no density is taken to have 160 dots per inch.
    if (SDL_GetDisplayDPI(std::max(0, display), &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return 160.0f;
}
} // namespace

float GlWindow::Dpi() const { return DisplayDpi(window); }

} // namespace engine
