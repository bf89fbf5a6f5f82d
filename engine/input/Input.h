// The player's input for the current frame: keys, the axes "Horizontal" and "Vertical", mouse,
// touches and one game controller. Devices (or tests, or a replay) inject raw events at any
// time; they are applied at the start of the next frame, so everything that runs in a frame sees
// the same state. A press or release is visible for exactly one frame, the frame in which it was
// applied. A key that goes down and up between two frames is seen down in one frame and up in the
// next, so quick taps are never lost.
//
// The controller's left stick drives the two axes and its south button counts as Space.
// Screen positions are in pixels with the origin at the bottom-left corner, y up.
#pragma once

#include "engine/core/FrameSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputRecording.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

class Input : public FrameSystem {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool AnyKey();

    // "Horizontal" (left/right arrows, A/D, stick x) and "Vertical" (up/down arrows, W/S, stick y),
    // -1..1. `GetAxis` eases keyboard values in and out (3 units per second, snapping through 0 on
    // reversal); `GetAxisRaw` gives -1, 0 or 1 for keys. The stick is used when it is deflected
    // further than the keys. Unknown axis names read 0.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    static int TouchCount();
    // The touch at `index` of this frame's list (in the order the fingers went down).
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static bool ControllerConnected();
    // The SDL joystick instance id of the controller in use, or -1 (for rumble).
    static int ControllerInstanceId();

    // Raw events, applied at the start of the next frame.
    static void InjectKey(Key key, bool down);
    static void InjectMouseButton(int button, bool down);
    static void InjectMouseMove(Vector2 position);
    static void InjectTouch(int fingerId, TouchAction action, Vector2 position);
    static void InjectControllerAxis(ControllerAxis axis, float value);
    static void InjectControllerButton(ControllerButton button, bool down);
    static void InjectControllerConnected(bool connected);
    static void Inject(const InputEvent& event);

    // Feeds one SDL event (keyboard, mouse, finger, game controller) to the input. The desktop
    // platform calls this for every event it polls. Opens and closes game controllers as they
    // come and go.
    static void HandleEvent(const SDL_Event& event);

    // Recording keeps every applied event per frame, starting with the state held when it began.
    // With a path, the recording is also written there when the application quits.
    static void StartRecording(std::string savePathOnQuit = {});
    static InputRecording StopRecording();
    static bool IsRecording();

    // From the next frame on, live events are dropped and the recording's events are applied, one
    // recorded frame per frame, starting from a released state. Ends by itself after the last frame.
    static void StartReplay(InputRecording recording);
    // False, with one log line naming the file, line and reason, when the file is not a valid
    // recording; nothing is replayed then.
    static bool StartReplay(const std::string& path);
    static void StopReplay();
    static bool IsReplaying();
    // The frame time recorded for the next replayed frame, so that a platform loop can step the
    // same clock; empty when not replaying.
    static std::optional<float> NextReplayDeltaTime();

    int Order() const override { return -1000; }
    const char* ProfileName() const override { return "Input"; }
    void BeginFrame() override;
    void EndOfFrame() override;
    void OnQuit() override;
    void Reset() override;

private:
    static Input& Get();
    Input() = default;

    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    enum class Source { Key, Mouse, Touch, Pad };

    void Apply(const std::vector<InputEvent>& events, std::vector<InputEvent>& deferred,
               std::vector<InputEvent>* applied);
    bool ApplyOne(const InputEvent& e);
    void UpdateButtons();
    void UpdateAxes(float dt);
    void ClearState();
    float KeyAxis(int axis) const;
    float StickAxis(int axis) const;
    static int AxisIndex(std::string_view axis);

    std::vector<InputEvent> pending;
    std::vector<InputEvent> carried; // deferred from the last frame, applied first
    std::vector<InputEvent> frameEvents; // this frame's, scratch
    std::vector<int> waitingScratch;
    std::vector<int> changedThisFrame; // encoded sources that already changed in this frame

    std::array<bool, static_cast<size_t>(Key::Count)> keyboard{};
    std::array<ButtonState, static_cast<size_t>(Key::Count)> keys{};
    std::array<bool, 3> mouseRaw{};
    std::array<ButtonState, 3> mouse{};
    Vector2 mousePosition{0, 0};
    std::vector<Touch> touches;
    std::vector<int> touchesChanged;
    bool padConnected = false;
    std::array<float, 2> stick{};
    std::array<bool, 6> padButtons{};
    std::array<float, 2> smoothed{};

    bool recording = false;
    InputRecording record;
    std::string recordPath;
    bool replaying = false;
    InputRecording replay;
    size_t replayFrame = 0;
};

} // namespace engine
