#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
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

// Only a 2xx answer delivers a batch, whatever its body; a redirect (an endpoint moved from http to
// https) keeps the batch for a later upload and says so once.
TEST_F(EventFileAnalyticsTest, OnlyATwoHundredAnswerDeliversABatch) {
    struct Case {
        const char* what;
        testsupport::LoopbackHttpServer::Answer answer;
        bool delivered;
    };
    const Case cases[] = {
        {"200", {200, "{}"}, true},
        {"204", {204, ""}, true},
        {"200 with a 100 KB body", {200, std::string(100 * 1024, 'x')}, true},
        {"301", {301, ""}, false},
        {"302", {302, "moved"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        testsupport::TempDir folder;
        testsupport::LoopbackHttpServer server(c.answer);
        ServiceSettings::Mutable().analyticsUrl = server.Url("/events");
        LogCapture log;
        EventFileAnalytics analytics((folder.Path() / EventFileAnalytics::FileName).string());
        for (int i = 0; i < 20; ++i) analytics.LogEvent("show_map", {});
        ASSERT_TRUE(RunUntil([&] { return server.Requests() == 2 || analytics.Unsent() == 0; }, 0.25f));
        EXPECT_EQ(analytics.Unsent(), c.delivered ? 0u : 20u);
        int warnings = 0;
        for (const std::string& line : log.Lines()) warnings += line.find("upload failed") != std::string::npos;
        EXPECT_EQ(warnings, c.delivered ? 0 : 1);
        if (!c.delivered) {
            EXPECT_TRUE(log.Contains("redirect"));
        }
    }
}

} // namespace
