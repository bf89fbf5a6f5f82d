#include "engine/platform/Platform.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScreenSize.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

namespace engine {

Platform::Platform(PlatformSettings s) : settings(std::move(s)) {}

// The renderer leaves the application's systems before it is destroyed, so none of them points at
// a dead object. It goes before the window, which owns the GL context it draws with.
Platform::~Platform() {
    if (renderer) Application::Instance().RemoveSystem(*renderer);
    renderer.reset();
    window.reset();
}

namespace {
// The signal that asked a headless run to stop, or 0. A window hears SIGINT and SIGTERM through
// SDL, as a quit event; a headless run has no SDL video, so it catches them itself.
volatile std::sig_atomic_t stopSignal = 0;

void CatchStop(int signal) { stopSignal = signal; }

// The UI lays itself out for its own copy of the screen size.
void SetScreenSize(int width, int height) {
    Screen::SetSize(width, height);
    ScreenSize::Set(width, height);
}
} // namespace

bool Platform::Open(std::string& error) {
    SetScreenSize(settings.width, settings.height);
    Screen::SetSafeAreaInsets(settings.safeArea.value_or(ScreenInsets{}), settings.safeArea.has_value());
    if (settings.headless && settings.screenshot.empty()) return true;
    // Without a display (a server, CI) a headless picture still renders through EGL offscreen.
    if (settings.headless && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings ws;
    ws.title = settings.title;
    ws.width = settings.width;
    ws.height = settings.height;
    ws.hidden = settings.headless;
    ws.vsync = settings.vsync;
    ws.fitToDisplay = !settings.headless;
    ws.gles = settings.gles;
    window = std::make_unique<GlWindow>();
    if (!window->Open(ws, error)) {
        window.reset();
        return false;
    }
    renderer = std::make_unique<Renderer>(window->IsGles());
    SyncSize();
    if (!renderer->Initialise(error)) {
        renderer.reset();
        window.reset();
        return false;
    }
    renderer->SetStatsOverlay(settings.statsOverlay);
    if (!settings.headless) {
        Application::Instance().AddSystem(*renderer);
        Application::Instance().SetScreenRefreshRate(window->RefreshRate());
        Screen::SetDpi(window->Dpi());
    } else {
        // A headless picture has exactly the asked size, whatever the display would allow.
        renderer->SetOutputSize(settings.width, settings.height);
        renderer->SetPresent(false);
    }
    return true;
}

void Platform::SyncSize() {
    if (!window || !renderer || settings.headless) return;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    // An empty drawable area keeps the last usable size, which Screen::SetSize would otherwise
    // turn into 1 pixel.
    if (w <= 0 || h <= 0) return;
    SetScreenSize(w, h);
    renderer->SetOutputSize(w, h);
}

void Platform::HandleEvent(const SDL_Event& event) {
    Application& app = Application::Instance();
    switch (event.type) {
    case SDL_QUIT:
        quitSeen = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        app.Pause(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        app.Pause(false);
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: app.Focus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: app.Focus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!minimised) app.Pause(true);
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised) app.Pause(false);
            minimised = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: SyncSize(); break;
        default: break;
        }
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11 && window) {
            window->ToggleFullscreen();
            Screen::SetFullScreen(window->Fullscreen());
            SyncSize();
        }
        if (event.key.keysym.sym == SDLK_F3 && renderer) renderer->SetStatsOverlay(!renderer->StatsOverlay());
        if (event.key.keysym.sym == SDLK_F4) Gizmos::Toggle();
        break;
    default: break;
    }
    PlatformEvents::Dispatch(event);
}

int Platform::Run() { return settings.headless ? RunHeadless() : RunWindowed(); }

int Platform::RunHeadless() {
    Application& app = Application::Instance();
    const bool picture = renderer && !settings.screenshot.empty();
    stopSignal = 0;
    struct sigaction stop {};
    stop.sa_handler = CatchStop;
    sigemptyset(&stop.sa_mask);
    struct sigaction previousInt {}, previousTerm {};
    sigaction(SIGINT, &stop, &previousInt);
    sigaction(SIGTERM, &stop, &previousTerm);
    for (int frame = 0; (settings.frames < 0 || frame < settings.frames) && !app.QuitRequested() && stopSignal == 0;
         ++frame) {
        // Only the last frame is drawn: the picture is what it shows.
        const bool last = settings.frames >= 0 && frame == settings.frames - 1;
        if (picture && last) app.AddSystem(*renderer);
        app.Step(Input::NextReplayDeltaTime().value_or(settings.headlessDelta));
        if (picture && last) app.RemoveSystem(*renderer);
        if (ContentFailed()) break;
    }
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
    if (Resources::FailedCount() > 0) return 1;
    if (stopSignal != 0) {
        // Ends as a run that reached its last frame does: saved values, recording and trace kept.
        Log::Info(std::string("Platform: stopped by ") + (stopSignal == SIGINT ? "SIGINT" : "SIGTERM"));
        app.Quit();
        return 0;
    }
    const bool saved = FinishScreenshot();
    app.Quit();
    return saved ? 0 : 1;
}

int Platform::RunWindowed() {
    Application& app = Application::Instance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int frame = 0;
    bool awake = false;
    while (!app.QuitRequested() && !quitSeen && (settings.frames < 0 || frame < settings.frames)) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event);
        if (quitSeen) break;
        if (minimised) {
            // A minimised game is paused: no frames, and no jump in time when it comes back.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        if (app.KeepScreenAwake() != awake) {
            awake = app.KeepScreenAwake();
            if (awake) SDL_DisableScreenSaver();
            else SDL_EnableScreenSaver();
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float measured = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // A replay steps the recorded frame times, so that it runs exactly as the recording did.
        app.Step(Input::NextReplayDeltaTime().value_or(measured));
        window->SwapBuffers();
        ++frame;
        if (ContentFailed()) return 1;

        // Vsync paces the frame; a lower target frame rate (or no vsync) waits out the rest.
        const int target = app.TargetFrameRate();
        if (target > 0 && (!settings.vsync || target < app.ScreenRefreshRate())) {
            const double budget = 1.0 / target;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
    const bool saved = FinishScreenshot();
    app.Quit();
    return saved ? 0 : 1;
}

bool Platform::ContentFailed() {
    const size_t failed = Resources::FailedCount();
    if (failed == 0) return false;
    Log::Error("Content: " + std::to_string(failed) + (failed == 1 ? " file" : " files") +
               " the game needs did not load (see above); stopping");
    Application::Instance().Quit();
    return true;
}

bool Platform::FinishScreenshot() {
    if (settings.screenshot.empty()) return true;
    if (!renderer) {
        Log::Error("Screenshot: no renderer, nothing was drawn");
        return false;
    }
    std::string error;
    if (!renderer->SaveScreenshot(settings.screenshot, &error)) {
        Log::Error("Screenshot: " + error);
        return false;
    }
    Log::Info("Screenshot: wrote " + settings.screenshot);
    return true;
}

} // namespace engine
