// A desktop window with an OpenGL context: 3.3 core where the driver has it, else OpenGL ES 3.0.
// Hidden windows (with SDL's offscreen video driver, no display at all) serve headless screenshots.
// In the browser build the same class is the page's canvas with a WebGL 2 context (OpenGL ES 3.0).
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Skyclimb";
    int width = 720;
    int height = 1280;
    bool hidden = false;
    bool vsync = true;
    bool fitToDisplay = true;
    bool resizable = true;
    // Ask for OpenGL ES 3.0 first, as a phone would (desktop OpenGL 3.3 core is the fallback).
    bool gles = false;
};

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Initialises SDL's video, makes the window and context current and loads the GL functions.
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();
    bool IsOpen() const { return context != nullptr; }
    bool IsGles() const { return gles; }

    void DrawableSize(int& width, int& height) const;
    void SwapBuffers();
    void ToggleFullscreen();
    bool Fullscreen() const { return fullscreen; }
    uint32_t WindowId() const;
    // The display's refresh rate in hertz (60 when unknown).
    int RefreshRate() const;
    float Dpi() const;

    // Scales a wanted size down (never up) to fit in the given display area, keeping its shape.
    static void FitToDisplay(int& width, int& height, int displayWidth, int displayHeight);

private:
    bool CreateContext(const WindowSettings& settings, bool es, std::string& error);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool gles = false;
    bool fullscreen = false;
};

} // namespace engine
