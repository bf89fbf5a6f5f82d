// Runs frames. Headless, `Step(dt)` advances exactly one frame of `dt` real seconds on a virtual
// clock; the desktop platform calls the same `Step` with the measured frame time.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FrameSystem;

class Application {
public:
    static Application& Instance();

    void Step(float unscaledDeltaSeconds);
    // Steps `frames` frames of `dt` each.
    void Run(int frames, float dt = 1.0f / 60.0f);

    // A system stays registered until removed; the application does not own it.
    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);
    const std::vector<FrameSystem*>& Systems() const { return systems; }

    // A paused application (in the background, or under a full-screen advert) still runs its
    // frames, so what is drawn over the game animates, but its scaled clock stands still: no
    // fixed step, no scaled wait and no game-time movement until it is resumed.
    void Pause(bool paused);
    void Focus(bool focused);
    bool IsPaused() const { return paused; }
    // Asks the frame loop to end after this frame; systems are told at once (saved values commit).
    void Quit();
    bool QuitRequested() const { return quitRequested; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    // The display's refresh rate, as the platform reports it (60 headless).
    int ScreenRefreshRate() const { return refreshRate; }
    void SetScreenRefreshRate(int hz) { refreshRate = hz; }
    bool KeepScreenAwake() const { return keepAwake; }
    void SetKeepScreenAwake(bool value) { keepAwake = value; }
    const std::string& ProductName() const { return productName; }
    const std::string& Identifier() const { return identifier; }

    void ResetState();

private:
    Application() = default;
    void RunFrame(float unscaledDeltaSeconds);
    std::vector<FrameSystem*> SortedSystems() const;

    std::vector<FrameSystem*> systems;
    std::vector<FrameSystem*> frameOrder; // `systems` in hook order, for `Step`
    bool frameOrderStale = true;
    bool paused = false;
    bool quitRequested = false;
    int targetFrameRate = -1;
    int refreshRate = 60;
    bool keepAwake = false;
    std::string productName = "Skyclimb";
    std::string identifier = "com.skyclimb.game";
};

} // namespace engine
