#include "api/remoteconfig/NoInternetGUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <memory>
#include <thread>

using API::RemoteConfig::NoInternetGUI;
using testsupport::LoopbackHttpServer;

namespace {

class NoInternetGUITest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ServiceSettings::Mutable().httpTimeoutSeconds = 0.5f;
        engine::GameObject* object = engine::GameObject::Create("Connectivity");
        popup = engine::GameObject::Create("Popup");
        popup->transform().SetParent(&object->transform());
        gui = object->AddComponent<NoInternetGUI>();
        gui->popup = popup;
    }
    static void ProbeAt(const std::string& url) { engine::ServiceSettings::Mutable().connectivityProbeUrl = url; }
    // An address where nothing listens: a server's port once it has gone.
    static std::string UnreachableUrl() { return LoopbackHttpServer({}).Url(); }
    // Steps 1/60 s frames until a probe that has started is over (real time passes between
    // frames, since the answer comes from another thread).
    void FinishProbe() {
        for (int i = 0; i < 2000 && !gui->isRequesting; ++i) Step();
        for (int i = 0; i < 2000 && gui->isRequesting; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(gui->isRequesting);
    }

    engine::GameObject* popup = nullptr;
    NoInternetGUI* gui = nullptr;
};

TEST_F(NoInternetGUITest, NothingIsProbedInTheFirstFiveAndAHalfSeconds) {
    LoopbackHttpServer server({200, "ok"});
    ProbeAt(server.Url());
    Run(5 * 60 + 25); // just short of 5.5 s
    EXPECT_FALSE(gui->isRequesting);
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(popup->ActiveSelf());
    Run(10);
    EXPECT_TRUE(gui->isRequesting);
}

// Only an unreachable server, or one that redirects (a captive portal), means offline; the popup
// follows each probe's result.
TEST_F(NoInternetGUITest, ThePopupFollowsEachProbe) {
    Run(6 * 60);
    struct Case {
        const char* name;
        int status; // 0: nothing listens; -1: a server that never answers
        bool offline;
    };
    const Case cases[] = {
        {"Unreachable", 0, true}, {"Online", 200, false}, {"NoAnswerInTime", -1, true},
        {"NotFoundIsOnline", 404, false}, {"ServerErrorIsOnline", 500, false},
        {"ACaptivePortalsRedirectIsOffline", 302, true}, {"OnlineAgain", 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LoopbackHttpServer> server;
        if (c.status == 0) ProbeAt(UnreachableUrl());
        else server = std::make_unique<LoopbackHttpServer>(LoopbackHttpServer::Answer{c.status, "", c.status < 0});
        if (server) ProbeAt(server->Url());
        FinishProbe(); // a probe already under way ends on the previous address
        FinishProbe();
        EXPECT_EQ(popup->ActiveSelf(), c.offline);
    }
}

// Each probe waits a second of game time before it looks at its answer, so a paused game does
// not probe; probes are never in flight two at a time.
TEST_F(NoInternetGUITest, ProbesWaitOnGameTimeOneAtATime) {
    LoopbackHttpServer server({200, "ok"});
    ProbeAt(server.Url());
    Run(6 * 60);
    ASSERT_TRUE(gui->isRequesting);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 100; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(gui->isRequesting);
    EXPECT_EQ(server.Requests(), 1);
    engine::Time::SetTimeScale(1);
    FinishProbe();
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_FALSE(popup->ActiveSelf());
}

} // namespace
