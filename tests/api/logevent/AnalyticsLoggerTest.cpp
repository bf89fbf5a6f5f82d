#include "api/ads/AdManager.h"
#include "api/logevent/AnaliticsEventExtension.h"
#include "api/logevent/AnalyticsLogger.h"
#include "api/logevent/DataAnalytics.h"
#include "api/logevent/MyAPIExtention.h"
#include "api/remoteconfig/RemoteConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/EventFileAnalytics.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/GameExtensions.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using API::LogEvent::AnalyticsLogger;
using API::LogEvent::Parameter;
using API::RemoteConfig::RemoteConfigManager;

namespace {

// The logger and the remote-value manager on a fresh data folder with no remote values file, so
// the remote chain ends on the defaults, as on a fresh install without network.
class AnalyticsLoggerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousDataDir = AppPaths::DataDir();
        // The data folder is a process-wide setting, so the old one is kept first and put back in
        // `TearDown`.
        AppPaths::SetDataDir(data.Path().string());
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
    void TearDown() override {
        // The engine goes down while the data folder is still the temporary one, so whatever is
        // written on the way out lands there and not in the previous folder.
        EngineFixture::TearDown();
        AppPaths::SetDataDir(previousDataDir);
    }
    // `release`: the remote chain starts at once, else only when the test calls `Init`.
    void Start(bool release) {
        logger = GameObject::Create("Analytics")->AddComponent<AnalyticsLogger>();
        remote = GameObject::Create("RemoteConfig")->AddComponent<RemoteConfigManager>();
        // Set before the first frame runs; with false, even 120 frames do not make the values
        // arrive.
        remote->autoInit = release;
    }
    // The events in the data folder's file, as "name" or "name:param=value:...".
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        std::ifstream in(FilePath());
        // The file is read afresh at each call, one JSON object per line. A file that does not
        // exist yet gives an empty list, and the ordered JSON type keeps the parameters in the
        // order they were written, which the expected texts rely on.
        for (std::string line; std::getline(in, line);) {
            const nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
            std::string text = event["event"];
            for (const auto& [key, value] : event["params"].items())
                text += ":" + key + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
            // Compared after the parameters are added, so only a bare "login" is left out;
            // "player_login:day_login=4" stays.
            if (text != "login") out.push_back(text);
        }
        return out;
    }

    std::string FilePath() const { return (data.Path() / EventFileAnalytics::FileName).string(); }

    testsupport::TempDir data;
    std::string previousDataDir;
    // Null until `Start`; a test that resets the engine calls `Start` again before it uses them.
    AnalyticsLogger* logger = nullptr;
    RemoteConfigManager* remote = nullptr;
};

TEST(AnalyticsEventNames, AreNormalisedToLowerCaseWordsJoinedByUnderscores) {
    struct Case {
        const char* name;
        const char* sent;
    };
    // A run of characters other than letters and digits becomes a single underscore, at the ends
    // too: the two leading spaces of "  Go  Back!" give one. The two bytes of the accented letter
    // and the space after it form one such run, hence "caf_time".
    const Case cases[] = {
        {"Reach Land-2", "reach_land_2"},
        {"a..b", "a_b"},
        {"show_interstitial_ads", "show_interstitial_ads"},
        {"  Go  Back!", "_go_back_"},
        {"Caf\xC3\xA9 time", "caf_time"},
        {"ALL-CAPS__AND--dashes", "all_caps_and_dashes"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(API::LogEvent::AnaliticsEventExtension::ToAnalyticsEvent(c.name), c.sent) << c.name;
}

// Both carriage returns go, even the last one with no line feed after it, while the line feed
// stays. A missing text becomes an empty one.
TEST(RemoteText, LosesItsCarriageReturns) {
    EXPECT_EQ(API::LogEvent::MyAPIExtention::CheckCorrect(std::string("{\"a\": 1}\r\n\r")), "{\"a\": 1}\n");
    EXPECT_EQ(API::LogEvent::MyAPIExtention::CheckCorrect(std::nullopt), "");
}

// Events asked for before the remote values are applied wait, and all go out in the frame the
// values arrive; the service is started once, with its own login event first.
TEST_F(AnalyticsLoggerTest, EventsWaitForTheRemoteValuesAndThenAllGoOut) {
    Start(false);
    logger->LogEvent("Reach Land-2", Parameter{"id", "meadow_2"});
    DataAnalytics::LogEvent("dead_fall", "id", "meadow_3");
    DataAnalytics::LogEvent("unlock_land", {{"id", "meadow_2"}, {"selected_world_id", "meadow"}});
    logger->LogEvent("show_map");
    Run(120);
    EXPECT_TRUE(Sent().empty()) << "nothing before the remote values";

    remote->Init();
    Run(3);
    ASSERT_TRUE(remote->IsFetchedDatas());
    std::vector<std::string> sent = Sent();
    // Sorted, because the order in which the held events go out is not part of what is checked.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"dead_fall:id=meadow_3", "reach_land_2:id=meadow_2", "show_map",
                                              "unlock_land:id=meadow_2:selected_world_id=meadow"}));

    logger->LogEvent("go_back", Parameter{"id", "meadow_1"});
    Step();
    EXPECT_EQ(Sent().back(), "go_back:id=meadow_1") << "later events go out within a frame";
    // `Sent` drops the login event, so the first line is read directly from the file.
    std::ifstream in(FilePath());
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(nlohmann::json::parse(first)["event"], "login");
}

// A player who keeps the game open gets a milestone at each listed minute of play, one a frame.
TEST_F(AnalyticsLoggerTest, PlayTimeMilestones) {
    struct Case {
        float minutes;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {2.9f, {}},
        {4, {"engagement_each_session:minute=3"}},
        {5.1f, {"engagement_each_session:minute=3", "engagement_each_session:minute=5"}},
    };
    for (const Case& c : cases) {
        // All cases share one folder, so without the removal a case would also read the milestones
        // of the case before it.
        ResetEngine();
        std::filesystem::remove(FilePath());
        Start(true);
        // One frame per second of play: 4 minutes are 240 frames, past the mark at 3 minutes and
        // short of the one at 5.
        for (int second = 0; second < static_cast<int>(c.minutes * 60); ++second) Step(1.0f);
        EXPECT_EQ(Sent(), c.sent) << c.minutes << " minutes";
    }
    // Goes on with the last case's game, so the sixteen include the two milestones already in the
    // file.
    Run(160 * 60, 1.0f);
    EXPECT_EQ(Sent().size(), 16u) << "all sixteen in a run of 150 minutes and more";
}

TEST_F(AnalyticsLoggerTest, TheThirdAdvertOfEachKindInARunIsAMilestone) {
    Start(true);
    // The fourth and fifth interstitial add no event, and two videos are one short of their own
    // milestone: each kind is counted apart.
    for (int i = 0; i < 5; ++i) API::Ads::AdManager::OnInterShowed.Invoke();
    for (int i = 0; i < 2; ++i) API::Ads::AdManager::OnVideoShowed.Invoke();
    Run(3);
    EXPECT_EQ(Sent(), std::vector<std::string>{"impdau_inter_passed"});
    API::Ads::AdManager::OnVideoShowed.Invoke();
    Run(2);
    EXPECT_EQ(Sent().back(), "impdau_reward_passed");
}

// Advert requests and paid impressions, as the ad manager reports them.
TEST_F(AnalyticsLoggerTest, AdvertRequestsAndImpressionsAreSent) {
    Start(true);
    // The flag travels as the text "False", and the interstitial format further down as "INTER";
    // an empty country code is still sent as a parameter.
    API::Ads::AdManager::OnCallShowAds.Invoke("rewarded", "go_back", false);
    API::Ads::AdManager::OnMediationAdsRevenuePaid.Invoke(
        AdInfo{"house-interstitial", AdFormat::Interstitial, "SkyclimbHouse", "new_land", 0.012});
    Run(3);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "show_rewarded_ads:has_ads=False:placement=go_back",
                          "ad_impression:ad_platform=SkyclimbMediation:ad_source=SkyclimbHouse:ad_unit_name=house-interstitial:"
                          "currency=USD:value=0.012:placement=new_land:country_code=:ad_format=INTER"}));
}

TEST_F(AnalyticsLoggerTest, TheFirstSessionOfADaySendsTheLogin) {
    for (bool first : {true, false}) {
        ResetEngine();
        std::filesystem::remove(FilePath());
        // Both values are set after the reset and before `Start`, so they are in place at the
        // logger's first frame. The saved day count alone sends nothing when the flag is false.
        PlayerPrefs::SetInt("day_login", 4);
        KeloExtension::GameExtensions::IsFirstSessionInDay = first;
        Start(true);
        Run(3);
        EXPECT_EQ(Sent(), first ? std::vector<std::string>{"player_login:day_login=4"} : std::vector<std::string>{});
    }
}

// Every event is in the file the moment it is sent: quitting right after loses none.
TEST_F(AnalyticsLoggerTest, NothingIsLostWhenTheGameQuits) {
    Start(true);
    Run(2);
    for (int i = 0; i < 50; ++i) logger->LogEvent("use_booster", Parameter{"id", "high_jump"});
    // One frame is enough for all fifty, since the remote values arrived in the two frames before;
    // equal events are not merged.
    Step();
    Application::Instance().Quit();
    ResetEngine();
    EXPECT_EQ(Sent().size(), 50u);
}

} // namespace
