/*
 * Runs the platform layer end to end, from window events through the main loop to a written
 * picture. Small watcher types hook into the application as a component or a frame system and
 * record what reaches them. Most tests open a platform, run a limited number of frames and then
 * read the watchers, the engine's clock or the output file. Watchers added as systems are locals
 * of the test, so they are removed again before they go out of scope.
 */
#include "engine/core/Application.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "support/EngineFixture.h"
#include "support/StandInScene.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct AppWatcher : engine::Component {
    // Pause and focus share one list so that a test can check their order relative to each other.
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
};

struct QuitWatcher : engine::FrameSystem {
    int quits = 0;
    void OnQuit() override { ++quits; }
};

struct FrameTimeWatcher : engine::FrameSystem {
    std::vector<float> deltas;
    void BeginFrame() override { deltas.push_back(engine::Time::UnscaledDeltaTime()); }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    // The braces zero the whole event, so fields that are not set here, such as the window id, are
    // 0.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
}

class PlatformTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The last argument of 0 leaves a driver already chosen in the environment alone. It has
        // to be set before SDL starts its video part, which reads it then.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
};

TEST_F(PlatformTest, WindowEventsBecomeFocusAndPauseAndReachEveryListener) {
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<AppWatcher>();
    std::vector<Uint32> seen;
    const int id = engine::PlatformEvents::AddListener([&](const SDL_Event& e) { seen.push_back(e.type); });
    engine::Platform platform({.headless = true});

    // Events are handed over directly, not through SDL's queue, so this test needs no open window.
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine::Application::Instance().IsPaused());
    EXPECT_TRUE(platform.Minimised());
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(engine::Application::Instance().IsPaused());
    EXPECT_EQ(watcher->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}))
        << "a second minimise while minimised does not pause twice";
    EXPECT_EQ(seen.size(), 5u) << "listeners see every event, handled or not";

    engine::PlatformEvents::RemoveListener(id);
    platform.HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PlatformTest, HeadlessRunStepsTheAskedFramesOnAVirtualClockAndQuits) {
    QuitWatcher quit;
    engine::Application::Instance().AddSystem(quit);
    engine::Platform platform({.headless = true, .frames = 30});
    std::string error;
    ASSERT_TRUE(platform.Open(error)) << error;
    EXPECT_EQ(platform.GetRenderer(), nullptr) << "headless without a screenshot has no renderer";
    EXPECT_EQ(platform.Run(), 0);
    EXPECT_EQ(engine::Time::FrameCount(), 30u);
    // The clock advances 1/60 s a frame whatever the real time taken: 30 / 60 = 0.5 s.
    EXPECT_NEAR(engine::Time::UnscaledTime(), 0.5, 1e-6);
    EXPECT_EQ(quit.quits, 1) << "quitting tells the systems, so saved values are committed";
    engine::Application::Instance().RemoveSystem(quit);
}

TEST_F(PlatformTest, AReplayStepsTheRecordedFrameTimesThenTheLoopGoesOnWithItsOwn) {
    const std::vector<float> recorded = {1.0f / 30, 1.0f / 144, 0.05f, 1.0f / 60};
    for (const bool headless : {true, false}) {
        engine::ResetEngine(); // a run ends by quitting the application
        FrameTimeWatcher watcher;
        engine::Application::Instance().AddSystem(watcher);
        engine::InputRecording recording;
        // The recorded frames hold a time and no input, as the frame times are all that is
        // compared.
        for (float dt : recorded) recording.frames.push_back({dt, {}});
        engine::Input::StartReplay(recording);
        // Six frames are the four recorded ones and two more, which shows that the loop carries on
        // when the recording runs out.
        engine::Platform platform({.headless = headless, .frames = 6, .width = 90, .height = 160, .vsync = false});
        std::string error;
        ASSERT_TRUE(platform.Open(error)) << error;
        EXPECT_EQ(platform.Run(), 0);
        // The watcher lives for one pass of this loop, so it is taken out before the size check,
        // which leaves the test on failure.
        engine::Application::Instance().RemoveSystem(watcher);
        ASSERT_EQ(watcher.deltas.size(), 6u) << (headless ? "headless" : "windowed");
        // The times are compared exactly, because a replay must pass the recorded values on
        // without rounding or clamping.
        for (size_t i = 0; i < recorded.size(); ++i)
            EXPECT_EQ(watcher.deltas[i], recorded[i]) << (headless ? "headless" : "windowed") << " frame " << i;
        // With a window the later frames follow real time, which varies, so a fixed value can be
        // expected only when headless.
        if (headless) {
            EXPECT_EQ(watcher.deltas[4], 1.0f / 60) << "after the replay, the virtual clock's own step";
        }
    }
}

TEST_F(PlatformTest, HeadlessScreenshotWritesAPngOfTheLastFrame) {
    const std::string path = ::testing::TempDir() + "skyclimb_headless.png";
    // A picture left by an earlier run would satisfy the checks below, so it is deleted first.
    std::remove(path.c_str());
    engine::Platform platform({.headless = true, .frames = 5, .screenshot = path, .width = 90, .height = 160});
    std::string error;
    ASSERT_TRUE(platform.Open(error)) << error;
    testsupport::BuildStandInScene();
    EXPECT_EQ(platform.Run(), 0);
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << "the picture was written";
    // A PNG starts with an 8-byte signature, then the length and the name of the first chunk at 4
    // bytes each. Width and height follow at bytes 16 and 20, so 24 bytes are enough.
    unsigned char header[24] = {};
    ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
    std::fclose(f);
    EXPECT_EQ(header[1], 'P');
    // PNG stores numbers with the highest byte first, so 90 is 0, 0, 0, 90. Unsigned bytes matter
    // here: as a signed char, the 160 in the height would turn negative.
    const int width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
    const int height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
    EXPECT_EQ(width, 90);
    EXPECT_EQ(height, 160);
}

TEST_F(PlatformTest, WindowedLoopEndsOnQuitEvent) {
    QuitWatcher quit;
    engine::Application::Instance().AddSystem(quit);
    // The 1000 frames are a backstop that ends the run if the quit event is missed; the count
    // checked afterwards tells the two endings apart.
    engine::Platform platform({.frames = 1000, .width = 90, .height = 160, .vsync = false});
    std::string error;
    ASSERT_TRUE(platform.Open(error)) << error;
    ASSERT_NE(platform.GetRenderer(), nullptr);
    SDL_Event e{};
    e.type = SDL_QUIT;
    // The event is pushed after Open, when SDL is running and has a queue to hold it, and Run
    // picks it up from there.
    SDL_PushEvent(&e);
    EXPECT_EQ(platform.Run(), 0);
    EXPECT_LT(engine::Time::FrameCount(), 1000u);
    EXPECT_EQ(quit.quits, 1);
    engine::Application::Instance().RemoveSystem(quit);
}

TEST(GlWindowTest, WindowFitsTheDisplayKeepingItsShapeAndNeverGrows) {
    struct Case {
        int w, h, displayW, displayH, wantW, wantH;
    };
    // In the first case 1280 is too tall for a 1080 display, and both sides shrink by about 0.775,
    // to 558 by 993. In the second the window already fits and is not enlarged. In the third the
    // display size is 0 by 0, and the requested size is kept.
    for (const Case c : {Case{720, 1280, 1920, 1080, 558, 993}, Case{720, 1280, 2560, 1600, 720, 1280},
                         Case{720, 1280, 0, 0, 720, 1280}}) {
        int w = c.w, h = c.h;
        engine::GlWindow::FitToDisplay(w, h, c.displayW, c.displayH);
        EXPECT_EQ(w, c.wantW) << c.displayW << "x" << c.displayH;
        EXPECT_EQ(h, c.wantH) << c.displayW << "x" << c.displayH;
    }
}

} // namespace
