#include "api/remoteconfig/AppRemoteDatas.h"
#include "api/remoteconfig/RemoteConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/HttpClient.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using API::RemoteConfig::AppRemoteDatas;
using API::RemoteConfig::RemoteConfigManager;

namespace {

class RemoteConfigManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousDataDir = AppPaths::DataDir();
        AppPaths::SetDataDir(data.Path().string());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        AppPaths::SetDataDir(previousDataDir);
    }
    // The manager and the game's remote values on one object, as in the game's scene.
    AppRemoteDatas& Start() {
        GameObject* object = GameObject::Create("RemoteConfig");
        manager = object->AddComponent<RemoteConfigManager>();
        completions = 0;
        RemoteConfigManager::OnFetchComplete.Subscribe([this] { ++completions; });
        return *object->AddComponent<AppRemoteDatas>();
    }
    // Steps frames until the chain is over; the answer comes from another thread, so real time
    // passes between frames (at most ten seconds).
    bool RunUntilFetched() {
        for (int i = 0; i < 2000 && !manager->IsFetchedDatas(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return manager->IsFetchedDatas();
    }

    testsupport::TempDir data;
    std::string previousDataDir;
    RemoteConfigManager* manager = nullptr;
    int completions = 0;
};

// A fresh install without network: the built-in values hold, the defaults are registered and
// the chain still completes, once, though it was started twice.
TEST_F(RemoteConfigManagerTest, AFreshInstallOfflineKeepsTheBuiltInValues) {
    AppRemoteDatas& values = Start();
    ASSERT_TRUE(RunUntilFetched());
    Run(5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(values.UseRate);
    EXPECT_EQ(values.TimeDelayShowFlyVehicle, 30);
    EXPECT_EQ(values.TimeDelayShowFlyVehicleIncrease, 30);
    std::vector<std::string> keys;
    for (const auto& [key, value] : manager->defaults) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"test_android", "time_delay_show_fly_vehicle",
                                              "time_delay_show_fly_vehicle_increase", "use_rate"}));
    EXPECT_EQ(std::get<std::string>(manager->defaults["test_android"]), "");
}

// Remote values come over HTTP from the address in the settings; anything but a good answer
// keeps the values saved on the device, and the chain completes either way. No frame waits for
// the network.
TEST_F(RemoteConfigManagerTest, AServerAnswerIsAppliedAndSavedAndABadOneChangesNothing) {
    struct Case {
        const char* story;
        testsupport::LoopbackHttpServer::Answer answer;
        float delay; // in force afterwards
    };
    const std::string good = R"({"time_delay_show_fly_vehicle": "45", "use_rate": "false", "test_android": ""})";
    const Case cases[] = {
        {"a normal answer", {200, good}, 45},
        {"HTTP 500", {500, good}, 12},
        {"a redirect", {302, good}, 12},
        {"truncated JSON", {200, good, false, true}, 12},
        {"not JSON", {200, "<html>maintenance</html>"}, 12},
        {"no answer within the time-out", {200, good, true}, 12},
        {"a 10 MB body", {200, std::string(10 << 20, ' ') + good}, 12},
        {"an answer nested 100,000 deep",
         {200, R"({"time_delay_show_fly_vehicle": "45", "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}"}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        ResetEngine();
        // Saved on the device by an earlier run.
        PlayerPrefs::SetFloat("time_delay_show_fly_vehicle_remote_float", 12);
        testsupport::LoopbackHttpServer server(c.answer);
        ServiceSettings::Mutable().remoteConfigUrl = server.Url("/config");
        ServiceSettings::Mutable().httpTimeoutSeconds = 0.5f;
        LogCapture log;
        AppRemoteDatas& values = Start();
        EXPECT_EQ(values.TimeDelayShowFlyVehicle, 12) << "the saved value, from the first frame";
        ASSERT_TRUE(RunUntilFetched());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(values.TimeDelayShowFlyVehicle, c.delay);
        if (c.delay == 45) {
            EXPECT_FALSE(values.UseRate);
            EXPECT_EQ(PlayerPrefs::GetString("time_delay_show_fly_vehicle_remote_string"), "45");
            EXPECT_EQ(PlayerPrefs::GetFloat("time_delay_show_fly_vehicle_remote_float"), 45);
            EXPECT_EQ(PlayerPrefs::GetInt("time_delay_show_fly_vehicle_remote_int"), 45);
        } else {
            int failures = 0;
            for (const std::string& line : log.Lines()) failures += line.find("fetch failed") != std::string::npos;
            EXPECT_EQ(failures, 1) << "one log line";
        }
    }
}

// A value is text, a number or a boolean; anything else is left out, named in one warning, and
// never saved, while the rest of the answer applies.
TEST_F(RemoteConfigManagerTest, AValueThatIsARecordOrAListIsLeftOutAndNamed) {
    std::ofstream(data.Path() / "remote_config.json")
        << R"({"time_delay_show_fly_vehicle": 45, "deep": )" << std::string(30, '[') << std::string(30, ']')
        << R"(, "record": {"a": 1}})";
    LogCapture log;
    AppRemoteDatas& values = Start();
    ASSERT_TRUE(RunUntilFetched());
    EXPECT_EQ(values.TimeDelayShowFlyVehicle, 45);
    EXPECT_FALSE(PlayerPrefs::HasKey("deep_remote_string"));
    EXPECT_FALSE(PlayerPrefs::HasKey("record_remote_string"));
    EXPECT_TRUE(log.Contains("left out the values that are not text, numbers or booleans: \"deep\", \"record\""));
}

// The next start has the fetched value before any fetch.
TEST_F(RemoteConfigManagerTest, AFetchedValueHoldsFromTheNextStart) {
    std::ofstream(data.Path() / "remote_config.json") << R"({"time_delay_show_fly_vehicle": 45, "flag": "maybe"})";
    Start();
    ASSERT_TRUE(RunUntilFetched());
    EXPECT_EQ(PlayerPrefs::GetString("flag_remote_string"), "maybe");
    EXPECT_FALSE(PlayerPrefs::HasKey("flag_remote_bool")) << "a value that is no boolean saves only its text";
    EXPECT_FALSE(PlayerPrefs::HasKey("flag_remote_float"));

    const std::string saved = PlayerPrefs::GetString("time_delay_show_fly_vehicle_remote_string");
    const float savedFloat = PlayerPrefs::GetFloat("time_delay_show_fly_vehicle_remote_float");
    ResetEngine();
    PlayerPrefs::SetString("time_delay_show_fly_vehicle_remote_string", saved);
    PlayerPrefs::SetFloat("time_delay_show_fly_vehicle_remote_float", savedFloat);
    std::filesystem::remove(data.Path() / "remote_config.json");
    EXPECT_EQ(Start().TimeDelayShowFlyVehicle, 45);
}

} // namespace
