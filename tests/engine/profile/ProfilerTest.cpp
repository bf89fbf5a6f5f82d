/*
 * Checks the profiler's two outputs, a trace file of the first frames and a live summary per
 * system, and that it stays inactive until asked. SetUp gives the frames something to time: Prober
 * casts a ray from Update, so physics work is nested inside Update as well as done in the physics
 * steps. Run drives the frames, and the results are read afterwards from the parsed file or from
 * Summary.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/profile/Profiler.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using namespace engine;

namespace {

// Probes the ground every frame, as game code does, and notes whether the profiler was timing.
struct Prober : Component {
    bool sawProfilerActive = false;
    void Update() override {
        // Once seen active the flag stays set, so a single timed frame in a run is enough to
        // reveal it.
        sawProfilerActive = sawProfilerActive || Profiler::Active();
        Physics::Raycast(transform().Position(), math::Down, 10);
    }
};

class ProfilerTest : public testsupport::EngineFixture {
protected:
    Prober* prober = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("Floor")->AddComponent<BoxCollider>();
        GameObject* probe = GameObject::Create("Probe");
        probe->transform().SetPosition({0, 3, 0});
        prober = probe->AddComponent<Prober>();
    }
};

TEST_F(ProfilerTest, TracesTheFirstFramesAsChromeTraceEvents) {
    testsupport::TempDir dir;
    const std::string path = (dir.Path() / "frames.json").string();
    Profiler::Instance().StartTrace(path, 3);
    Run(5); // the file is written when the third frame ends

    EXPECT_FALSE(Profiler::Instance().Tracing());
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    const nlohmann::json trace = nlohmann::json::parse(file);
    const nlohmann::json& events = trace.at("traceEvents");
    ASSERT_TRUE(events.is_array());
    // A multiset keeps repeats, so names can be counted: three traced frames out of five run must
    // give three Frame entries.
    std::multiset<std::string> names;
    for (const nlohmann::json& e : events) {
        // X marks a complete event, which carries its start and duration in one record instead of
        // a begin and end pair.
        EXPECT_EQ(e.at("ph"), "X");
        EXPECT_GE(e.at("ts").get<double>(), 0.0);
        EXPECT_GE(e.at("dur").get<double>(), 0.0);
        names.insert(e.at("name").get<std::string>());
    }
    EXPECT_EQ(names.count("Frame"), 3u);
    EXPECT_EQ(names.count("Update"), 3u);
    EXPECT_GE(names.count("Physics"), 3u); // the probes, inside Update, and the physics steps

    // Every probe lies inside one of the frames.
    for (const nlohmann::json& e : events) {
        if (e.at("name") != "Physics") continue;
        const double ts = e.at("ts"), end = ts + e.at("dur").get<double>();
        bool inside = false;
        for (const nlohmann::json& f : events)
            if (f.at("name") == "Frame" && f.at("ts").get<double>() <= ts &&
                end <= f.at("ts").get<double>() + f.at("dur").get<double>())
                inside = true;
        EXPECT_TRUE(inside) << "a physics event at " << ts << " outside every frame";
    }
}

TEST_F(ProfilerTest, SplitsTheFrameBySystemOnlyWhileAsked) {
    // The same 40 frames are run before and after enabling the summary, so the setting is what
    // makes the difference.
    Run(40);
    EXPECT_FALSE(prober->sawProfilerActive);
    EXPECT_TRUE(Profiler::Instance().Summary().empty());

    Profiler::Instance().SetSummaryEnabled(true);
    Run(40);
    EXPECT_TRUE(prober->sawProfilerActive);
    std::set<std::string> systems;
    for (const Profiler::SystemTime& s : Profiler::Instance().Summary()) {
        EXPECT_GE(s.milliseconds, 0.0) << s.name;
        systems.insert(s.name);
    }
    EXPECT_TRUE(systems.count("Physics"));
    EXPECT_TRUE(systems.count("Update"));

    Profiler::Instance().SetSummaryEnabled(false);
    Step();
    EXPECT_FALSE(Profiler::Active());
    EXPECT_TRUE(Profiler::Instance().Summary().empty());
}

TEST_F(ProfilerTest, ATraceThatCannotBeWrittenSaysSoInOneLine) {
    testsupport::TempDir dir;
    LogCapture log;
    // The folder named missing is never created, so the file cannot be opened. With 300 frames
    // asked and 2 run, the trace is still going when FinishTrace ends it by hand; the call returns
    // false and tracing stops all the same.
    Profiler::Instance().StartTrace((dir.Path() / "missing" / "frames.json").string(), 300);
    Run(2);
    EXPECT_FALSE(Profiler::Instance().FinishTrace());
    EXPECT_TRUE(log.Contains("cannot write the trace"));
    EXPECT_FALSE(Profiler::Instance().Tracing());
}

} // namespace
