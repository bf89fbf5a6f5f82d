// The service keys are settings: they reach the services, never the log or the analytics file.
#include "api/ads/NorraPublisher.h"
#include "api/remoteconfig/SheetReader.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/EventFileAnalytics.h"
#include "game/flow/GameSceneFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

class ServiceSecretsTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        previousDataDir = engine::AppPaths::DataDir();
        engine::AppPaths::SetDataDir(data.Path().string());
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        engine::AppPaths::SetDataDir(previousDataDir);
    }
    testsupport::TempDir data;
    std::string previousDataDir;
};

TEST_F(ServiceSecretsTest, KeysNeverReachTheLogOrTheAnalyticsFile) {
    const std::string secrets[] = {"sdkKEY-7f3a9c2e41", "attribTOKEN-5b8d0e", "AIzaSECRETkey_0123456789abcdefghijklmno",
                                   "SHEETid-0123456789abcdefghijklmnopqrstuvwxyz"};
    auto& settings = engine::ServiceSettings::Mutable();
    settings.adSdkKey = secrets[0];
    settings.attributionAppToken = secrets[1];
    settings.sheetApiKey = secrets[2];
    settings.sheetId = secrets[3];
    testsupport::LoopbackHttpServer server({200, R"({"values": [["version", "1.2"]]})"});
    settings.sheetServiceUrl = server.Url("");
    EXPECT_TRUE(API::Ads::NorraPublisher::HasSheetSettings());

    engine::LogCapture log;
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    bool read = false;
    API::RemoteConfig::SheetReader::ReadFromSheet(API::Ads::NorraPublisher::SheetApiKey(), API::Ads::NorraPublisher::SheetId(),
                                                  "Infos", [&](const API::RemoteConfig::SheetData&) { read = true; });
    for (int i = 0; i < 2000 && !read; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(read);
    Run(600); // adverts shown, events logged and written
    engine::ResetEngine(); // quits: pending events reach the file

    std::ifstream file(data.Path() / engine::EventFileAnalytics::FileName);
    std::stringstream events;
    events << file.rdbuf();
    ASSERT_FALSE(events.str().empty());
    ASSERT_GT(log.Lines().size(), 10u);
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        // The sheet identifier is in the request's log lines by design; the keys are nowhere.
        if (secret == secrets[3]) continue;
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(events.str().find(secret), std::string::npos);
    }
}

} // namespace
