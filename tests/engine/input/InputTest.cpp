/*
 * Checks keys, mouse, axes, touches and the recording and replay of input. Tests inject input,
 * step a frame and then query Input directly or read what an InputProbe wrote down during its
 * Update. The probe matters because down and up flags last for a single frame, and because its
 * text lines let a whole replay be compared with the live run. Injected input waits for the next
 * Step, and a press and release injected together are spread over two frames.
 */
#include "engine/input/Input.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Writes down what a gameplay component sees in each Update.
class InputProbe : public Component {
public:
    // One line per Update, so the index is the frame number counted from the probe's creation.
    std::vector<std::string> frames;

    void Update() override {
        std::ostringstream line;
        // S is watched so that the live press made during a replay would show up here if it got
        // through.
        for (Key k : {Key::Space, Key::W, Key::A, Key::S, Key::D, Key::UpArrow, Key::RightArrow}) {
            if (Input::GetKey(k)) line << "held:" << KeyName(k) << ' ';
            if (Input::GetKeyDown(k)) line << "down:" << KeyName(k) << ' ';
            if (Input::GetKeyUp(k)) line << "up:" << KeyName(k) << ' ';
        }
        for (int b = 0; b < 3; ++b) {
            if (Input::GetMouseButton(b)) line << "mouse:" << b << ' ';
            if (Input::GetMouseButtonDown(b)) line << "mousedown:" << b << ' ';
            if (Input::GetMouseButtonUp(b)) line << "mouseup:" << b << ' ';
        }
        // Position and axes are written in each frame, so a replay must match in quiet frames too.
        line << "pos:" << Input::MousePosition().x << ',' << Input::MousePosition().y << ' ';
        line << "H:" << Input::GetAxis("Horizontal") << " V:" << Input::GetAxis("Vertical") << ' ';
        for (const Touch& t : Input::Touches())
            line << "touch:" << t.fingerId << '/' << static_cast<int>(t.phase) << '/' << t.position.x << ','
                 << t.position.y << '/' << t.deltaPosition.x << ' ';
        frames.push_back(line.str());
    }
};

class InputTest : public testsupport::EngineFixture {
protected:
    InputProbe* probe = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    }
    // Steps one frame and returns what the probe saw in it.
    std::string Frame() {
        // The probe updates once in this Step, so the last line belongs to this frame.
        Step();
        return probe->frames.back();
    }
    static bool Has(const std::string& frame, const std::string& what) { return frame.find(what) != std::string::npos; }
    static Touch TouchOf(int finger) {
        // Looks the touch up by finger, so the tests do not depend on its index. A missing finger
        // fails the test but still returns a zeroed touch, which lets the remaining checks run.
        for (const Touch& t : Input::Touches())
            if (t.fingerId == finger) return t;
        ADD_FAILURE() << "no touch " << finger;
        return {};
    }
};

TEST_F(InputTest, APressIsVisibleForExactlyOneFrame) {
    Input::InjectKey(Key::Space, true);
    std::string f = Frame();
    EXPECT_TRUE(Has(f, "down:Space") && Has(f, "held:Space"));
    f = Frame();
    EXPECT_FALSE(Has(f, "down:Space"));
    EXPECT_TRUE(Has(f, "held:Space"));
    Input::InjectKey(Key::Space, false);
    f = Frame();
    EXPECT_TRUE(Has(f, "up:Space"));
    EXPECT_FALSE(Has(f, "held:Space"));
    EXPECT_FALSE(Has(Frame(), "up:Space"));
    // Flags are gone once the frame is over.
    EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsSeenDownThenUp) {
    Input::InjectKey(Key::W, true);
    // The release is held back until the next frame. Applied at once, it would hide the tap from a
    // component that looks at held keys once per frame.
    Input::InjectKey(Key::W, false);
    Input::InjectMouseButton(1, true);
    Input::InjectMouseButton(1, false);
    std::string f = Frame();
    EXPECT_TRUE(Has(f, "down:W") && Has(f, "held:W") && Has(f, "mousedown:1"));
    f = Frame();
    EXPECT_TRUE(Has(f, "up:W") && Has(f, "mouseup:1"));
    EXPECT_FALSE(Has(f, "held:W") || Has(f, "mouse:1"));
}

TEST_F(InputTest, AxesFollowArrowsAndWasd) {
    struct Case {
        std::vector<Key> keys;
        float horizontal, vertical;
    };
    const Case cases[] = {
        {{Key::RightArrow}, 1, 0}, {{Key::D}, 1, 0},  {{Key::LeftArrow}, -1, 0}, {{Key::A}, -1, 0},
        {{Key::UpArrow}, 0, 1},    {{Key::W}, 0, 1},  {{Key::DownArrow}, 0, -1}, {{Key::S}, 0, -1},
        {{Key::A, Key::D}, 0, 0},  {{Key::W, Key::D}, 1, 1}, {{}, 0, 0},
    };
    for (const Case& c : cases) {
        // Lets go of the keys held by the previous case.
        ResetEngine();
        for (Key k : c.keys) Input::InjectKey(k, true);
        Step();
        // The message names the first key of the case; the case without keys falls back to
        // Key::None, since there is no element 0 to read.
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << KeyName(c.keys.empty() ? Key::None : c.keys[0]);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << KeyName(c.keys.empty() ? Key::None : c.keys[0]);
    }
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
}

TEST_F(InputTest, KeyboardAxisEasesInOutAndSnapsOnReversal) {
    Input::InjectKey(Key::D, true);
    Step(0.1f);
    // The axis moves by 3 per second: 0.1 s gives 0.3. Three more steps would reach 1.2 and are
    // capped at 1, and the release then falls back by 0.3 to 0.7.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5);
    Run(3, 0.1f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Input::InjectKey(Key::D, false);
    Step(0.1f);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.7f, 1e-5);
    Input::InjectKey(Key::A, true);
    Step(0.1f);
    // On reversal the value drops to 0 before it moves on, giving 0 - 0.3 = -0.3. Easing from 0.7
    // would have given 0.4.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5);
}

TEST_F(InputTest, ControllerStickDrivesAxesAndSouthButtonIsSpace) {
    Input::InjectControllerAxis(ControllerAxis::LeftX, 0.1f); // inside the dead zone
    Input::InjectControllerAxis(ControllerAxis::LeftY, 1.0f);
    Input::InjectControllerButton(ControllerButton::South, true);
    std::string f = Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(Has(f, "down:Space"));
    // Holding Space on the keyboard as well does not press it again.
    Input::InjectKey(Key::Space, true);
    // Keyboard and controller share one key state: it goes down with the first source and comes up
    // after the last one lets go.
    EXPECT_FALSE(Has(Frame(), "down:Space"));
    Input::InjectControllerButton(ControllerButton::South, false);
    f = Frame();
    EXPECT_TRUE(Has(f, "held:Space"));
    EXPECT_FALSE(Has(f, "up:Space"));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
    Input::InjectTouch(4, TouchAction::Down, {100, 200});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(TouchOf(4).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(TouchOf(4).phase, TouchPhase::Stationary);

    Input::InjectTouch(4, TouchAction::Move, {110, 200});
    // Two moves within one frame merge into one: the last position counts, and the delta runs from
    // the previous frame's position, (130, 190) - (100, 200) = (30, -10).
    Input::InjectTouch(4, TouchAction::Move, {130, 190});
    Input::InjectTouch(7, TouchAction::Down, {300, 300});
    Step();
    EXPECT_EQ(TouchOf(4).phase, TouchPhase::Moved);
    EXPECT_EQ(TouchOf(4).position, Vector2(130, 190));
    EXPECT_EQ(TouchOf(4).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(TouchOf(7).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);

    Input::InjectTouch(4, TouchAction::Up, {130, 190});
    Input::InjectTouch(7, TouchAction::Cancel, {300, 300});
    Step();
    EXPECT_EQ(TouchOf(4).phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(7).phase, TouchPhase::Canceled);
    // Ended and cancelled touches stay listed for one frame and are gone after this Step.
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0); // out of range: an all-zero touch
}

TEST_F(InputTest, AQuickTouchIsSeenBeganThenEnded) {
    // Three actions before a single Step. The first frame shows just the press at its own
    // position; the move and the release come together in the second, with a delta of 20 - 10 =
    // 10.
    Input::InjectTouch(0, TouchAction::Down, {10, 10});
    Input::InjectTouch(0, TouchAction::Move, {20, 10});
    Input::InjectTouch(0, TouchAction::Up, {20, 10});
    Step();
    EXPECT_EQ(TouchOf(0).phase, TouchPhase::Began);
    EXPECT_EQ(TouchOf(0).position, Vector2(10, 10));
    Step();
    EXPECT_EQ(TouchOf(0).phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(0).deltaPosition, Vector2(10, 0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, EngineResetReleasesEverything) {
    Input::InjectKey(Key::Space, true);
    Input::InjectTouch(1, TouchAction::Down, {5, 5});
    Step();
    ResetEngine();
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A short session of play: keys, a tap, a drag, the mouse, all over a few frames.
void PlaySession(int frame) {
    // Called before the Step of the same number. Frames without a case inject nothing, so the
    // recording also has to carry frames with no events. The tap in frame 2 spreads into frame 3.
    switch (frame) {
    case 0: Input::InjectKey(Key::W, true); break;
    case 2: Input::InjectKey(Key::Space, true); Input::InjectKey(Key::Space, false); break;
    case 3: Input::InjectTouch(0, TouchAction::Down, {50, 60}); Input::InjectMouseMove({5, 6}); break;
    case 4: Input::InjectTouch(0, TouchAction::Move, {70, 60}); Input::InjectKey(Key::D, true); break;
    case 5: Input::InjectTouch(0, TouchAction::Up, {75, 61}); Input::InjectMouseButton(0, true); break;
    case 6: Input::InjectKey(Key::W, false); Input::InjectMouseButton(0, false); break;
    case 8: Input::InjectKey(Key::D, false); break;
    default: break;
    }
}

TEST_F(InputTest, AReplayProducesTheSameFramesTwice) {
    // The uneven frame times matter because axis easing depends on them: a replay with other delta
    // times would write different axis values.
    const float dts[] = {0.016f, 0.02f, 0.033f, 0.016f, 0.05f, 0.016f, 0.016f, 0.02f, 0.016f, 0.016f, 0.016f, 0.016f};
    Input::StartRecording();
    for (int i = 0; i < 12; ++i) {
        PlaySession(i);
        Step(dts[i]);
    }
    const std::vector<std::string> live = probe->frames;
    const std::string path = (std::filesystem::temp_directory_path() / "skyclimb_input_replay.txt").string();
    ASSERT_TRUE(Input::StopRecording().Save(path));

    for (int round = 0; round < 2; ++round) {
        ResetEngine();
        // A new probe starts with no frames, so its lines match the live ones from index 0.
        probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
        ASSERT_TRUE(Input::StartReplay(path));
        // Returns nothing once the recorded frames are used up, which ends the loop and the
        // replay.
        while (auto dt = Input::NextReplayDeltaTime()) {
            Input::InjectKey(Key::S, true); // live input is ignored during a replay
            Step(*dt);
        }
        EXPECT_FALSE(Input::IsReplaying());
        EXPECT_EQ(probe->frames, live) << "round " << round;
    }
    std::filesystem::remove(path);
    // Makes sure the live run really held the events, since two equal but uneventful runs would
    // also pass the comparison.
    EXPECT_TRUE(Has(live[2], "down:Space") && Has(live[3], "up:Space") && Has(live[5], "mousedown:0"));
}

TEST_F(InputTest, AReplayStartsFromTheStateHeldWhenRecordingBegan) {
    Input::InjectKey(Key::RightArrow, true);
    Step();
    Input::StartRecording();
    // The recording holds a release without its press, so it has to bring along the keys held when
    // it began.
    Input::InjectKey(Key::RightArrow, false);
    Step();
    InputRecording recording = Input::StopRecording();
    ResetEngine();
    probe = GameObject::Create("Probe")->AddComponent<InputProbe>();
    Input::StartReplay(recording);
    // The key is held even before the first Step of the replay; that Step then plays the release.
    EXPECT_TRUE(Input::GetKey(Key::RightArrow));
    EXPECT_TRUE(Has(Frame(), "up:RightArrow"));
}

TEST_F(InputTest, ABrokenRecordingIsRefusedWithItsLine) {
    const std::string path = (std::filesystem::temp_directory_path() / "skyclimb_input_broken.txt").string();
    struct Case {
        std::string text, reason;
    };
    // The number after the colon is the line in the file, counted from 1. In the last case the
    // blank line counts as well, so the bad key line is the 4th.
    const Case cases[] = {
        {"hello\n", ":1: not an input recording"},
        {"skyclimb-input 1\nframe 0.016\nkey Banana 1\n", ":3: bad key line"},
        {"skyclimb-input 1\nframe -1\n", ":2: bad frame line"},
        {"skyclimb-input 1\nframe 0.016\njump\n", ":3: unknown event \"jump\""},
        {"skyclimb-input 1\nframe 0.016\ntouch 1 9 0 0\n", ":3: bad touch line"},
        {"skyclimb-input 1\r\n  \r\nframe 0.016\r\nkey Space 2\r\n", ":4: bad key line"},
    };
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before StartReplay opens the file.
        std::ofstream(path) << c.text;
        // A new capture for each case, so a message from an earlier case cannot satisfy this
        // check.
        LogCapture log;
        EXPECT_FALSE(Input::StartReplay(path));
        EXPECT_FALSE(Input::IsReplaying());
        EXPECT_TRUE(log.Contains(path + c.reason)) << c.text;
    }
    std::filesystem::remove(path);
    // With the file removed the failure comes from opening it, and the message is a different one
    // without a line number.
    LogCapture log;
    EXPECT_FALSE(Input::StartReplay(path));
    EXPECT_TRUE(log.Contains("cannot open"));
}

} // namespace

namespace {

class InputQuitTest : public testsupport::EngineFixture {};

TEST_F(InputQuitTest, ARecordingGivenAPathIsWrittenWhenTheGameQuits) {
    const std::string path = (std::filesystem::temp_directory_path() / "skyclimb_input_on_quit.txt").string();
    // Removes what an earlier run may have left, so the file loaded below must come from this one.
    std::filesystem::remove(path);
    Input::StartRecording(path);
    Input::InjectKey(Key::Space, true);
    Step(0.02f);
    // StopRecording is not called: quitting alone has to end the recording and write it to the
    // path given at the start.
    Application::Instance().Quit();
    InputRecording::LoadResult saved = InputRecording::Load(path);
    // Stops the test here on failure, because the next lines dereference the recording.
    ASSERT_TRUE(saved.recording) << saved.error;
    ASSERT_EQ(saved.recording->frames.size(), 1u);
    EXPECT_FLOAT_EQ(saved.recording->frames[0].deltaTime, 0.02f);
    // A key event holds the key's number and a value, 1 for a press.
    EXPECT_EQ(saved.recording->frames[0].events.front(),
              (InputEvent{InputEvent::Kind::Key, static_cast<int>(Key::Space), 1}));
    EXPECT_FALSE(Input::IsRecording());
    std::filesystem::remove(path);
}

} // namespace
