/*
 * Queues raw input events as they arrive and turns them into one steady state per frame. The
 * Inject calls append to `pending`; `BeginFrame` joins that list to the events carried over, or
 * takes a recorded frame instead, and passes the result through `Apply` and `ApplyOne` into the
 * raw arrays. `UpdateButtons` and `UpdateAxes` then derive what the static getters read, so they
 * must run after `Apply`. Recording stores the events that changed something, and a replay feeds
 * them back through the same path.
 */
#include "engine/input/Input.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// At 60 frames per second this is 0.05 a frame, so a held key takes 20 frames, a third of a
// second, to reach full deflection.
constexpr float AxisSpeed = 3.0f;     // keyboard axis units per second, in and out
constexpr float StickDeadZone = 0.19f;

// Folds kind and code into one int, so that a single list can hold keys, buttons and fingers
// together: key code 1 gives 1'000'001, the left mouse button 2'000'000. The ranges stay apart as
// long as codes are below a million. A result of -1 exempts the event from the
// one-change-per-frame rule in `Apply`.
int SourceOf(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Key: return 1'000'000 + e.code;
    case InputEvent::Kind::MouseButton: return 2'000'000 + e.code;
    case InputEvent::Kind::Touch: return 3'000'000 + e.code;
    case InputEvent::Kind::ControllerButton: return 4'000'000 + e.code;
    default: return -1; // positions and axes coalesce: the last value of a frame wins
    }
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Lands exactly on the target once it is within one step, so an eased axis comes to rest at 0 or 1
// instead of swinging around it.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

} // namespace

Input& Input::Get() {
    // Never destroyed: systems outlive every scene object that might still read input.
    static Input* input = [] {
        auto* created = new Input();
        // Registration happens on the first use of any static function that goes through `Get`,
        // and the static initialiser runs once, so the system is added a single time.
        Application::Instance().AddSystem(*created);
        return created;
    }();
    return *input;
}

bool Input::GetKey(Key key) { return Get().keys[static_cast<size_t>(key)].held; }
bool Input::GetKeyDown(Key key) { return Get().keys[static_cast<size_t>(key)].down; }
bool Input::GetKeyUp(Key key) { return Get().keys[static_cast<size_t>(key)].up; }

// Mouse buttons count as keys here, while touches do not. Of the controller, only the south button
// shows up, through its merge into Space.
bool Input::AnyKey() {
    const Input& in = Get();
    return std::any_of(in.keys.begin(), in.keys.end(), [](const ButtonState& s) { return s.held; }) ||
           std::any_of(in.mouse.begin(), in.mouse.end(), [](const ButtonState& s) { return s.held; });
}

// The index is shared by `stick` and `smoothed` and equals the `ControllerAxis` values, LeftX 0
// and LeftY 1. Callers must test for -1 before indexing.
int Input::AxisIndex(std::string_view axis) {
    if (axis == "Horizontal") return 0;
    if (axis == "Vertical") return 1;
    return -1;
}

// Keys of the same direction are joined with "or" before the subtraction, so D and the right arrow
// together still give 1, and opposite directions cancel to 0.
float Input::KeyAxis(int axis) const {
    auto held = [&](Key k) { return keys[static_cast<size_t>(k)].held; };
    if (axis == 0)
        return float(held(Key::RightArrow) || held(Key::D)) - float(held(Key::LeftArrow) || held(Key::A));
    return float(held(Key::UpArrow) || held(Key::W)) - float(held(Key::DownArrow) || held(Key::S));
}

float Input::StickAxis(int axis) const {
    const float v = stick[axis];
    if (std::abs(v) < StickDeadZone) return 0;
    // Rescales what lies beyond the dead zone to start at 0, so the value does not jump at the
    // edge: 0.595 becomes (0.595 - 0.19) / 0.81 = 0.5, and a full 1 stays 1. `copysign` restores
    // the direction.
    return std::copysign((std::abs(v) - StickDeadZone) / (1 - StickDeadZone), v);
}

float Input::GetAxis(std::string_view axis) {
    const Input& in = Get();
    const int i = AxisIndex(axis);
    if (i < 0) return 0;
    const float keysValue = in.smoothed[i], stickValue = in.StickAxis(i);
    // The larger deflection wins and the two are not added, so the result stays within -1..1. With
    // keys at 0.5 and the stick at -0.8 the result is -0.8; a tie goes to the keys.
    return std::abs(stickValue) > std::abs(keysValue) ? stickValue : keysValue;
}

float Input::GetAxisRaw(std::string_view axis) {
    const Input& in = Get();
    const int i = AxisIndex(axis);
    if (i < 0) return 0;
    // Same choice as in `GetAxis`, but from the keys as held now instead of the eased value. The
    // stick passes through its dead zone in both.
    const float keysValue = in.KeyAxis(i), stickValue = in.StickAxis(i);
    return std::abs(stickValue) > std::abs(keysValue) ? stickValue : keysValue;
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < 3 && Get().mouse[button].held; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < 3 && Get().mouse[button].down; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 3 && Get().mouse[button].up; }
Vector2 Input::MousePosition() { return Get().mousePosition; }

int Input::TouchCount() { return static_cast<int>(Get().touches.size()); }
// An index out of range yields a default `Touch`, which reads as finger 0 in phase Began, so
// callers should compare with `TouchCount` first.
Touch Input::GetTouch(int index) {
    const auto& list = Get().touches;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : Touch{};
}
// Refers to the live list, which the next `BeginFrame` edits in place; copy it to keep touches
// beyond the frame.
const std::vector<Touch>& Input::Touches() { return Get().touches; }
bool Input::ControllerConnected() { return Get().padConnected; }

void Input::Inject(const InputEvent& event) { Get().pending.push_back(event); }
void Input::InjectKey(Key key, bool down) {
    if (key == Key::None || key == Key::Count) return;
    Inject({InputEvent::Kind::Key, static_cast<int>(key), down ? 1 : 0});
}
void Input::InjectMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    Inject({InputEvent::Kind::MouseButton, button, down ? 1 : 0});
}
void Input::InjectMouseMove(Vector2 position) {
    Inject({InputEvent::Kind::MouseMove, 0, 0, position.x, position.y});
}
void Input::InjectTouch(int fingerId, TouchAction action, Vector2 position) {
    Inject({InputEvent::Kind::Touch, fingerId, static_cast<int>(action), position.x, position.y});
}
void Input::InjectControllerAxis(ControllerAxis axis, float value) {
    Inject({InputEvent::Kind::ControllerAxis, static_cast<int>(axis), 0, std::clamp(value, -1.0f, 1.0f)});
}
void Input::InjectControllerButton(ControllerButton button, bool down) {
    Inject({InputEvent::Kind::ControllerButton, static_cast<int>(button), down ? 1 : 0});
}
// Takes effect at once instead of waiting in `pending`, and so is not part of a recording.
void Input::InjectControllerConnected(bool connected) { Get().padConnected = connected; }

// Snapshots the raw state as a list of events that `StartReplay` can run through `Apply`. Events
// still queued are not in the snapshot; they are recorded in the frame that applies them. Any
// earlier unsaved recording is discarded.
void Input::StartRecording(std::string savePathOnQuit) {
    Input& in = Get();
    in.recording = true;
    in.recordPath = std::move(savePathOnQuit);
    in.record = InputRecording{};
    // The state already held, so that a replay starts where the recording did.
    for (size_t k = 1; k < in.keyboard.size(); ++k)
        if (in.keyboard[k]) in.record.initial.push_back({InputEvent::Kind::Key, static_cast<int>(k), 1});
    for (int b = 0; b < 3; ++b)
        if (in.mouseRaw[b]) in.record.initial.push_back({InputEvent::Kind::MouseButton, b, 1});
    in.record.initial.push_back({InputEvent::Kind::MouseMove, 0, 0, in.mousePosition.x, in.mousePosition.y});
    // A lifted finger is left out because the next `BeginFrame` removes it anyway. The action 0
    // written for the others is `TouchAction::Down`.
    for (const Touch& t : in.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            in.record.initial.push_back({InputEvent::Kind::Touch, t.fingerId, 0, t.position.x, t.position.y});
    for (int a = 0; a < 2; ++a)
        if (in.stick[a] != 0) in.record.initial.push_back({InputEvent::Kind::ControllerAxis, a, 0, in.stick[a]});
    for (int b = 0; b < 6; ++b)
        if (in.padButtons[b]) in.record.initial.push_back({InputEvent::Kind::ControllerButton, b, 1});
}

// Hands the recording to the caller by moving it out; `StartRecording` assigns a fresh one before
// `record` is filled again. Clearing the path also cancels the save on quit.
InputRecording Input::StopRecording() {
    Input& in = Get();
    in.recording = false;
    in.recordPath.clear();
    return std::move(in.record);
}

bool Input::IsRecording() { return Get().recording; }

// Replaces the whole input state at once, then leaves the frames to `BeginFrame`. `initial` has to
// be applied before the recording is moved into `replay`. A recording without frames sets up its
// starting state but does not begin replaying.
void Input::StartReplay(InputRecording recording) {
    Input& in = Get();
    in.ClearState();
    in.pending.clear();
    in.carried.clear();
    // The starting state is held, not pressed: no down flags for it.
    std::vector<InputEvent> ignored;
    in.Apply(recording.initial, ignored, nullptr);
    in.UpdateButtons();
    for (auto& k : in.keys) k.down = k.up = false;
    for (auto& m : in.mouse) m.down = m.up = false;
    for (Touch& t : in.touches) t.phase = TouchPhase::Stationary;
    in.replay = std::move(recording);
    in.replayFrame = 0;
    in.replaying = !in.replay.frames.empty();
}

// The file is loaded before anything is touched, so a failed load leaves the current state and any
// running replay as they were.
bool Input::StartReplay(const std::string& path) {
    InputRecording::LoadResult loaded = InputRecording::Load(path);
    if (!loaded.recording) {
        Log::Error("[Input] cannot replay " + loaded.error);
        return false;
    }
    StartReplay(std::move(*loaded.recording));
    return true;
}

void Input::StopReplay() {
    Input& in = Get();
    in.replaying = false;
    in.replay = InputRecording{};
}

bool Input::IsReplaying() { return Get().replaying; }

// `replayFrame` points at the frame not yet applied, and `BeginFrame` advances it, so a platform
// loop has to ask before that call to get the matching time.
std::optional<float> Input::NextReplayDeltaTime() {
    const Input& in = Get();
    if (!in.replaying || in.replayFrame >= in.replay.frames.size()) return std::nullopt;
    return in.replay.frames[in.replayFrame].deltaTime;
}

// The order matters: last frame's edges and finished touches go first, then events change the raw
// state, then buttons and axes are derived from it. A lifted finger has by now been visible for
// one whole frame.
void Input::BeginFrame() {
    for (auto& k : keys) k.down = k.up = false;
    for (auto& m : mouse) m.down = m.up = false;
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    changedThisFrame.clear();

    // Lists kept from frame to frame, so that a frame of touches allocates nothing.
    std::vector<InputEvent>& events = frameEvents;
    events.clear();
    if (replaying) {
        pending.clear();
        const std::vector<InputEvent>& recorded = replay.frames[replayFrame].events;
        // Copied, not referenced, because `StopReplay` below frees the recording after its last
        // frame while these events are still to be applied. `IsReplaying` is therefore already
        // false during that last frame.
        events.assign(recorded.begin(), recorded.end());
        if (++replayFrame >= replay.frames.size()) StopReplay();
    } else {
        // Carried events go ahead of new ones, so each source sees its changes in the order they
        // were injected. The swap also hands over the emptied list's storage for reuse.
        events.swap(carried);
        events.insert(events.end(), pending.begin(), pending.end());
        pending.clear();
    }
    carried.clear();
    std::vector<InputEvent> applied;
    Apply(events, carried, recording ? &applied : nullptr);
    UpdateButtons();
    // Uses the clock's frame time even in a replay, so eased axes match the recording only if the
    // platform stepped the clock by `NextReplayDeltaTime`.
    UpdateAxes(Time::UnscaledDeltaTime());
    // Stored after deferral, so each event belongs to the frame that showed it. Frames without
    // events are kept too, since they carry the timing.
    if (recording) record.frames.push_back({Time::UnscaledDeltaTime(), std::move(applied)});
}

// Drops the press and release flags as soon as the frame is over, so code running before the next
// `BeginFrame` does not see them again. Held states and touches stay.
void Input::EndOfFrame() {
    for (auto& k : keys) k.down = k.up = false;
    for (auto& m : mouse) m.down = m.up = false;
}

void Input::OnQuit() {
    if (!recording || recordPath.empty()) return;
    // Copied first, because `StopRecording` clears `recordPath`.
    const std::string path = recordPath;
    std::string error;
    if (StopRecording().Save(path, &error)) Log::Info("[Input] recording saved to " + path);
    else Log::Error("[Input] " + error);
}

void Input::Reset() {
    ClearState();
    pending.clear();
    carried.clear();
    recording = false;
    record = InputRecording{};
    recordPath.clear();
    replaying = false;
    replay = InputRecording{};
    replayFrame = 0;
}

// Leaves `padConnected`, the event queues and the recording and replay fields alone; `StartReplay`
// and `Reset` deal with the queues themselves.
void Input::ClearState() {
    keyboard.fill(false);
    keys.fill({});
    mouseRaw.fill(false);
    mouse.fill({});
    mousePosition = {0, 0};
    touches.clear();
    stick.fill(0);
    padButtons.fill(false);
    smoothed.fill(0);
    changedThisFrame.clear();
}

// Applies what may happen in this frame and puts the rest in `deferred`. If A goes down, up and
// down again between two frames, the first frame applies the press, the next the release and the
// third the second press. `applied`, when given, receives only events that changed something.
void Input::Apply(const std::vector<InputEvent>& events, std::vector<InputEvent>& deferred,
                  std::vector<InputEvent>* applied) {
    // One change per key, button or finger per frame, so every press and release is seen; a
    // source that had to wait keeps its later events waiting too, in order.
    std::vector<int>& waiting = waitingScratch;
    waiting.clear();
    for (const InputEvent& e : events) {
        const int source = SourceOf(e);
        if (source >= 0 && Contains(waiting, source)) {
            deferred.push_back(e);
            continue;
        }
        bool conflict = false;
        if (source >= 0 && Contains(changedThisFrame, source)) {
            conflict = true;
            if (e.kind == InputEvent::Kind::Touch) {
                auto it = std::find_if(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == e.code; });
                const auto action = static_cast<TouchAction>(e.action);
                // Movements within a frame merge, and a finger that moved may lift in the same frame.
                if (it != touches.end() && it->phase == TouchPhase::Moved && action != TouchAction::Down)
                    conflict = false;
            }
        }
        if (conflict) {
            waiting.push_back(source);
            deferred.push_back(e);
            continue;
        }
        // An event that changes nothing, such as a repeated key press, does not use up the
        // source's change for this frame and is not recorded.
        if (ApplyOne(e)) {
            if (source >= 0 && !Contains(changedThisFrame, source)) changedThisFrame.push_back(source);
            if (applied) applied->push_back(e);
        }
    }
}

// Returns true only if the state changed. Codes out of range are refused here, which also covers
// events from `Inject` or a recording that skipped the checks of the typed Inject functions.
bool Input::ApplyOne(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::Key: {
        if (e.code <= 0 || e.code >= static_cast<int>(Key::Count)) return false;
        bool& held = keyboard[e.code];
        if (held == (e.action != 0)) return false;
        held = e.action != 0;
        return true;
    }
    case InputEvent::Kind::MouseButton: {
        if (e.code < 0 || e.code > 2 || mouseRaw[e.code] == (e.action != 0)) return false;
        mouseRaw[e.code] = e.action != 0;
        return true;
    }
    case InputEvent::Kind::MouseMove:
        if (mousePosition == Vector2(e.x, e.y)) return false;
        mousePosition = {e.x, e.y};
        return true;
    case InputEvent::Kind::ControllerAxis:
        if (e.code < 0 || e.code > 1 || stick[e.code] == e.x) return false;
        stick[e.code] = e.x;
        return true;
    case InputEvent::Kind::ControllerButton:
        if (e.code < 0 || e.code > 5 || padButtons[e.code] == (e.action != 0)) return false;
        padButtons[e.code] = e.action != 0;
        return true;
    case InputEvent::Kind::Touch: {
        const Vector2 position{e.x, e.y};
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
        const bool live = it != touches.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled;
        switch (static_cast<TouchAction>(e.action)) {
        case TouchAction::Down:
            if (live) return false;
            if (it != touches.end()) touches.erase(it);
            touches.push_back({e.code, position, {0, 0}, TouchPhase::Began, 1});
            return true;
        case TouchAction::Move:
            if (!live || it->position == position) return false;
            // Adds up, because several moves can merge in one frame: from x 10 to 14 and then 20
            // gives 4 + 6 = 10.
            it->deltaPosition += position - it->position;
            it->position = position;
            if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
            return true;
        case TouchAction::Up:
        case TouchAction::Cancel:
            if (!live) return false;
            // A lift may arrive at a new position, so its last stretch of movement is counted as
            // well.
            it->deltaPosition += position - it->position;
            it->position = position;
            it->phase = static_cast<TouchAction>(e.action) == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
        }
        return false;
    }
    }
    return false;
}

// Finds presses and releases by comparing the raw state with `held` from the previous call, so
// `held` is overwritten last. It only sets flags; the caller must have cleared the old ones. Index
// 0, `Key::None`, is skipped and never reads as held.
void Input::UpdateButtons() {
    for (size_t k = 1; k < keys.size(); ++k) {
        bool held = keyboard[k];
        // Space and the south button act as one key: pressing the second while the first is held
        // gives no new press, and the release comes when both are up.
        if (static_cast<Key>(k) == Key::Space) held = held || padButtons[static_cast<int>(ControllerButton::South)];
        ButtonState& s = keys[k];
        if (held != s.held) (held ? s.down : s.up) = true;
        s.held = held;
    }
    for (int b = 0; b < 3; ++b) {
        ButtonState& s = mouse[b];
        if (mouseRaw[b] != s.held) (mouseRaw[b] ? s.down : s.up) = true;
        s.held = mouseRaw[b];
    }
}

void Input::UpdateAxes(float dt) {
    for (int a = 0; a < 2; ++a) {
        const float target = KeyAxis(a);
        float& s = smoothed[a];
        // Snapping to 0 makes a reversal respond at once: at 0.4 with target -1 and a 0.1 s frame
        // the value becomes -0.3, not 0.1. With no key held the target is 0 and the value eases
        // back instead.
        if (target != 0 && s != 0 && std::signbit(s) != std::signbit(target)) s = 0;
        s = MoveTowards(s, target, AxisSpeed * dt);
    }
}

} // namespace engine
