// The desktop application: opens the window, drains SDL's events (window focus and minimising
// become the application's focus and pause, quitting ends the loop and commits saved values,
// F11 toggles fullscreen, F3 the frame statistics, F4 the debug drawing), and runs the frame loop with the measured frame
// time. Headless it runs a fixed number of frames on a virtual clock, with no window; a headless
// screenshot draws only the last frame, offscreen. While the input replays a recording, each frame
// steps the recorded frame time instead. In the browser build the same class runs the page: the
// canvas is the window and the browser's animation frames run the loop (`Run` does not return).
#pragma once

#include "engine/platform/Screen.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace engine {

class GlWindow;
class Renderer;

struct PlatformSettings {
    bool headless = false;
    // Frames to run before stopping; negative runs until the game quits.
    int frames = -1;
    // Where to write a PNG of the last frame; empty for none.
    std::string screenshot;
    int width = 720;
    int height = 1280;
    bool vsync = true;
    // Show the frame statistics overlay from the first frame (F3 toggles it).
    bool statsOverlay = false;
    // Draw through OpenGL ES 3.0, as the phone build does.
    bool gles = false;
    std::string title = "Skyclimb";
    // The frame time of a headless run.
    float headlessDelta = 1.0f / 60.0f;
    // Emulated safe-area insets in pixels (--safe-area); none takes the platform's own (a phone's
    // browser reports them, a desktop has none).
    std::optional<ScreenInsets> safeArea;
};

class Platform {
public:
    explicit Platform(PlatformSettings settings);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Opens the window and the renderer (headless: only when a screenshot is wanted). False with
    // the reason when no window or context can be had.
    bool Open(std::string& error);
    // Runs until the game quits or the frame count is reached; the process's exit code.
    int Run();

    // What the loop does with one event; public so that tests can feed events.
    void HandleEvent(const SDL_Event& event);

    Renderer* GetRenderer() const { return renderer.get(); }
    bool Minimised() const { return minimised; }

private:
    int RunHeadless();
    // True, after one log line and a quit, once a content file the game asked for did not load:
    // the game then stops rather than play on without it.
    bool ContentFailed();
    int RunWindowed();
    bool FinishScreenshot();
    void SyncSize();

    PlatformSettings settings;
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    bool minimised = false;
    bool quitSeen = false;
};

} // namespace engine
