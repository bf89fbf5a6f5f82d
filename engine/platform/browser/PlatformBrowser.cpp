// The browser's application: the page's canvas as the window, frames from the browser's animation
// frame, the page's visibility (and its "turn your phone" card) as pause, the window's focus as
// focus, the page's safe area, and hooks the page (and its tests) call: frames run, frame time,
// screen size and safe area, where the "Player" object stands, where a named UI object is on
// screen, a saved value, and a haptic pattern to feel.
#include "engine/platform/Platform.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/platform/browser/PageInput.h"
#include "engine/render/Renderer.h"
#include "engine/services/Haptics.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {
namespace {
void SetScreenSize(int width, int height) {
    Screen::SetSize(width, height);
    ScreenSize::Set(width, height);
}

constexpr uint64_t FramesBeforeShown = 2;

// What the frames need lives here, not in the Platform: the browser's main loop leaves `main` by
// an exception, which unwinds its stack (and destroys the Platform there) while the page lives on.
struct LoopState {
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
    int frames = -1;
    double last = 0;
    bool hidden = false;
    // The page covers the game with its "turn your phone" card while a phone is held sideways.
    bool covered = false;
    bool paused = false;
    // Insets given on the command line stand in for the page's.
    bool emulatedInsets = false;
    int swapInterval = 1;
    // The time the frames spend in the game and the renderer (not waiting for the display).
    double workMs = 0;
    double averageWorkMs = 0;
    std::string status;
};

LoopState& Loop() {
    static LoopState state;
    return state;
}

// A hidden or covered page is paused (its values committed) and draws nothing; it comes back
// without a jump in time.
void FollowPause(LoopState& loop) {
    const bool paused = loop.hidden || loop.covered;
    if (paused == loop.paused) return;
    loop.paused = paused;
    Application::Instance().Pause(paused);
    loop.last = emscripten_get_now();
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    LoopState& loop = Loop();
    loop.hidden = event->hidden;
    FollowPause(loop);
    return EM_FALSE;
}

EM_JS(int, skyclimb_page_covered, (), { return Module.skyclimbCovered ? 1 : 0; });

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void*) {
    Application::Instance().Focus(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}
} // namespace

Platform::Platform(PlatformSettings s) : settings(std::move(s)) {}

Platform::~Platform() {
    if (renderer) Application::Instance().RemoveSystem(*renderer);
    renderer.reset();
    window.reset();
}

bool Platform::Open(std::string& error) {
    SetScreenSize(settings.width, settings.height);
    Screen::SetSafeAreaInsets(settings.safeArea.value_or(ScreenInsets{}), settings.safeArea.has_value());
    Loop().emulatedInsets = settings.safeArea.has_value();
    window = std::make_unique<GlWindow>();
    WindowSettings ws;
    ws.title = settings.title;
    ws.gles = true;
    if (!window->Open(ws, error)) {
        window.reset();
        // The page tells the player what the browser lacks.
        EM_ASM({ if (Module.skyclimbFailed) Module.skyclimbFailed(); });
        return false;
    }
    renderer = std::make_unique<Renderer>(true);
    SyncSize();
    if (!renderer->Initialise(error)) {
        renderer.reset();
        window.reset();
        return false;
    }
    renderer->SetStatsOverlay(settings.statsOverlay);
    Application::Instance().AddSystem(*renderer);
    Application::Instance().SetScreenRefreshRate(window->RefreshRate());
    Screen::SetDpi(window->Dpi());
    PageInput::Attach([](Key key) {
        LoopState& loop = Loop();
        if (key == Key::F3 && loop.renderer) loop.renderer->SetStatsOverlay(!loop.renderer->StatsOverlay());
        if (key == Key::F11 && loop.window) {
            loop.window->ToggleFullscreen();
            Screen::SetFullScreen(loop.window->Fullscreen());
        }
    });
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocus);
    return true;
}

namespace {
// The page's safe area (Module.skyclimbSafeArea, from env(safe-area-inset-*)) as insets of the
// canvas in its drawing pixels: left, top, right, bottom into `out`. False when the page has none.
EM_JS(int, skyclimb_page_safe_area, (int* out), {
    if (!Module.skyclimbSafeArea) return 0;
    const insets = Module.skyclimbSafeArea();
    const canvas = Module.canvas, box = canvas.getBoundingClientRect();
    const sx = box.width > 0 ? canvas.width / box.width : 1, sy = box.height > 0 ? canvas.height / box.height : 1;
    for (let i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = Math.round(insets[i] * (i % 2 ? sy : sx));
    return 1;
});

// The canvas follows the page (a rotated phone, a resized window) from one frame to the next, and
// so does the safe area.
void SyncCanvas(GlWindow* window, Renderer* renderer) {
    if (!window || !renderer) return;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    if (w <= 0 || h <= 0) return;
    if (w != Screen::Width() || h != Screen::Height()) SetScreenSize(w, h);
    renderer->SetOutputSize(w, h);
    Screen::SetDpi(window->Dpi());
    int insets[4] = {};
    if (!Loop().emulatedInsets && skyclimb_page_safe_area(insets))
        Screen::SetSafeAreaInsets(ScreenInsets{insets[0], insets[1], insets[2], insets[3]});
}
} // namespace

void Platform::SyncSize() { SyncCanvas(window.get(), renderer.get()); }

int Platform::Run() {
    LoopState& loop = Loop();
    loop.window = std::move(window);
    loop.renderer = std::move(renderer);
    loop.frames = settings.frames;
    loop.last = emscripten_get_now();
    // The page's animation frames run the loop; this call does not return (the page lives on).
    emscripten_set_main_loop(
        [] {
            LoopState& state = Loop();
            Application& app = Application::Instance();
            if (app.QuitRequested() || (state.frames >= 0 && Time::FrameCount() >= static_cast<uint64_t>(state.frames))) {
                emscripten_cancel_main_loop();
                app.Quit();
                PlayerPrefs::Save();
                return;
            }
            state.covered = skyclimb_page_covered() != 0;
            FollowPause(state);
            if (state.paused) return;
            // A lower target frame rate skips display frames.
            const int target = app.TargetFrameRate();
            const int interval = target > 0 && target < app.ScreenRefreshRate()
                                     ? std::max(1, static_cast<int>(std::lround(double(app.ScreenRefreshRate()) / target)))
                                     : 1;
            if (interval != state.swapInterval) {
                state.swapInterval = interval;
                emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
            }
            SyncCanvas(state.window.get(), state.renderer.get());
            PageInput::PollController();
            const double now = emscripten_get_now();
            const float measured = static_cast<float>((now - state.last) / 1000.0);
            state.last = now;
            app.Step(Input::NextReplayDeltaTime().value_or(measured));
            state.workMs = emscripten_get_now() - now;
            state.averageWorkMs += (state.workMs - state.averageWorkMs) * (state.averageWorkMs == 0 ? 1.0 : 0.05);
            // The page drops its loading screen once the first frames are on the canvas.
            if (Time::FrameCount() == FramesBeforeShown)
                EM_ASM({
                    Module.skyclimbFirstFrameMs = performance.now();
                    if (Module.skyclimbStarted) Module.skyclimbStarted();
                });
        },
        0, 1);
    return 0;
}

} // namespace engine

// The page's status hook: one line of JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* SkyclimbStatus() {
    using namespace engine;
    LoopState& loop = Loop();
    char player[128] = "null";
    for (GameObject* object : Scene::Active().FindGameObjectsWithTag("Player")) {
        const Vector3 p = object->transform().Position();
        std::snprintf(player, sizeof player, "[%.4f,%.4f,%.4f]", p.x, p.y, p.z);
        break;
    }
    const ScreenInsets safe = Screen::SafeAreaInsets();
    char text[480];
    std::snprintf(text, sizeof text,
                  "{\"frames\":%llu,\"frameWorkMs\":%.3f,\"averageFrameWorkMs\":%.3f,\"width\":%d,\"height\":%d,"
                  "\"safeArea\":[%d,%d,%d,%d],\"hidden\":%s,\"covered\":%s,\"language\":\"%.15s\",\"player\":%s}",
                  static_cast<unsigned long long>(Time::FrameCount()), loop.workMs, loop.averageWorkMs, Screen::Width(), Screen::Height(),
                  safe.left, safe.top, safe.right, safe.bottom, loop.hidden ? "true" : "false",
                  loop.covered ? "true" : "false", Localization::Language().c_str(), player);
    loop.status = text;
    return loop.status.c_str();
}

// Plays a haptic pattern by its name ("HeavyImpact"), as the game's moments of play do, so that a
// developer can feel each one on a phone from the page's console: "vibrated", "no motor" (the
// browser has no navigator.vibrate, or refused it) or "unknown pattern".
extern "C" EMSCRIPTEN_KEEPALIVE const char* SkyclimbPlayHaptic(const char* name) {
    using namespace engine;
    const std::string_view wanted(name ? name : "");
    for (const auto& [text, type] : EnumNames(HapticTypes{}))
        if (wanted == text) {
            Haptics::Play(type);
            return Haptics::History().back().vibrated ? "vibrated" : "no motor";
        }
    return "unknown pattern";
}

// A saved value as JSON (a number or a string), or null when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* SkyclimbPreference(const char* key) {
    using namespace engine;
    static std::string answer;
    const std::string_view k(key ? key : "");
    if (!PlayerPrefs::HasKey(k)) return answer = "null", answer.c_str();
    // A key reads as the default when it holds another kind of value.
    constexpr int32_t NotInt = INT32_MIN;
    if (const int32_t i = PlayerPrefs::GetInt(k, NotInt); i != NotInt) return answer = std::to_string(i), answer.c_str();
    if (const float f = PlayerPrefs::GetFloat(k, NAN); !std::isnan(f)) return answer = std::to_string(f), answer.c_str();
    std::string s = PlayerPrefs::GetString(k);
    answer = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') answer += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) answer += c;
    }
    answer += '"';
    return answer.c_str();
}

// Where the active UI object of that name is on screen, in drawing pixels from the bottom-left
// corner: {"x":..,"y":..,"width":..,"height":..}, or null when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* SkyclimbScreenRect(const char* name) {
    using namespace engine;
    static std::string answer;
    GameObject* object = Scene::Active().Find(name ? name : "");
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return answer = "null", answer.c_str();
    const UIRect r = rect->ScreenBounds();
    char text[160];
    std::snprintf(text, sizeof text, "{\"x\":%.1f,\"y\":%.1f,\"width\":%.1f,\"height\":%.1f}", r.min.x, r.min.y,
                  r.size.x, r.size.y);
    return answer = text, answer.c_str();
}
