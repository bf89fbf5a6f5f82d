#include "engine/core/Time.h"
#include "engine/services/EventFileAnalytics.h"
#include "engine/services/ServiceSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

class EventFileAnalyticsTest : public testsupport::EngineFixture {
protected:
    std::string FilePath() const { return (data.Path() / EventFileAnalytics::FileName).string(); }
    static int Lines(const std::string& text) {
        int lines = 0;
        for (char c : text) lines += c == '\n';
        return lines;
    }
    // Steps frames of `dt` until `done`, letting real time pass for the server (ten seconds at most).
    template <class P>
    static bool RunUntil(P done, float dt = 0.05f) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }

    testsupport::TempDir data;
};

// With an address set, events go up in batches of twenty, the rest after a while; every event
// is in the file either way.
TEST_F(EventFileAnalyticsTest, EventsAreUploadedInBatches) {
    testsupport::LoopbackHttpServer server({200, "{}"});
    ServiceSettings::Mutable().analyticsUrl = server.Url("/events");
    EventFileAnalytics analytics(FilePath());
    for (int i = 0; i < 25; ++i) analytics.LogEvent("reach_land", {{"id", "meadow_" + std::to_string(i)}});
    ASSERT_TRUE(RunUntil([&] { return server.Requests() == 1 && analytics.Unsent() == 5; }));
    EXPECT_EQ(Lines(server.LastBody()), 20);
    ASSERT_TRUE(RunUntil([&] { return analytics.Unsent() == 0; }, 0.5f)) << "the last five go after a while";
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(Lines(server.LastBody()), 5);
    std::ifstream in(FilePath());
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_EQ(Lines(file.str()), 25);
}

// A server that fails keeps every event waiting; the uploads back off and go through once it
// answers again.
TEST_F(EventFileAnalyticsTest, AFailingServerKeepsTheEventsForALaterUpload) {
    std::unique_ptr<EventFileAnalytics> analytics;
    {
        testsupport::LoopbackHttpServer failing({500, "down"});
        ServiceSettings::Mutable().analyticsUrl = failing.Url("/events");
        analytics = std::make_unique<EventFileAnalytics>(FilePath());
        for (int i = 0; i < 20; ++i) analytics->LogEvent("show_map", {});
        ASSERT_TRUE(RunUntil([&] { return failing.Requests() == 2; }, 0.25f));
        EXPECT_EQ(analytics->Unsent(), 20u);
    }
    testsupport::LoopbackHttpServer working({200, "{}"});
    ServiceSettings::Mutable().analyticsUrl = working.Url("/events");
    ASSERT_TRUE(RunUntil([&] { return analytics->Unsent() == 0; }, 0.5f));
    EXPECT_EQ(Lines(working.LastBody()), 20);
}

} // namespace
