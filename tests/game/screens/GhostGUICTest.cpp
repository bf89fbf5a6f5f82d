// The ghosts pop-up, from the settings' GHOSTS button, as a player uses it: the bests of the land
// stood on and of the course, the switch that turns ghosts off (a climb then runs none), and the
// land's best ghost shared as a file that reads back; drawn at the phone sizes.
#include "game/screens/ScreenFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"
#include "support/TempDir.h"

#include "engine/core/Application.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Screen.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/SavedKeys.h"
#include "game/race/GhostExchange.h"
#include "game/race/GhostGuideC.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/PersonalBests.h"
#include "game/race/RaceClockC.h"
#include "game/race/RaceTime.h"
#include "game/screens/GhostGUIC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SettingGUIC.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

class GhostGUICTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AppPaths::SetDataDir(data.Path().string());
        Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(Begin());
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Application::Instance().RemoveSystem(*offscreen.renderer); // frames are drawn for the pictures only
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    GhostGUIC& OpenGhosts() {
        Tap(*Opened<PlayGUIC>("PlayGUIC"), "PauseButton");
        Step();
        Settle();
        Tap(*Opened<SettingGUIC>("SettingGUIC"), "Panel/Ghosts");
        Step();
        Settle(); // the show animation has ended
        return *Opened<GhostGUIC>("GhostGUIC");
    }
    testsupport::TempDir data;
    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
};

TEST_P(GhostGUICTest, ItShowsTheBestsTurnsGhostsOffAndSharesTheBestGhost) {
    const LandDataC& land = *Lands()->StandingLand();
    GhostRecording best = *GhostGuideC::For(land); // a climb of the land to be its best
    best.guide = false;
    ASSERT_TRUE(PersonalBests::Offer(RaceScope::Land, land.ID, best.seconds));
    PersonalBests::SetBestGhost(best);

    GhostGUIC& ghosts = OpenGhosts();
    ASSERT_TRUE(IsOpen("GhostGUIC"));
    ASSERT_NO_FATAL_FAILURE(shots.Save("GhostGUIC"));
    shots.ExpectVisible(ghosts, {"Panel/Show/Switch", "Panel/Share", "Panel/Done", "Panel/Close"});
    shots.ExpectVisible(ghosts, {"Panel/Title", "Panel/LandBest", "Panel/CourseBest", "Panel/Message"}, 0.008f);
    EXPECT_FALSE(Shows(ghosts, "Panel/Load")) << "no file picker on the desktop";
    EXPECT_EQ(TextOf(ghosts, "Panel/LandBest").rfind(land.Name + ": " + RaceTime::Text(best.seconds) + ", set ", 0), 0u)
        << TextOf(ghosts, "Panel/LandBest");
    EXPECT_EQ(TextOf(ghosts, "Panel/CourseBest"), "Course: not climbed whole yet");

    Tap(ghosts, "Panel/Share");
    const std::filesystem::path shared = data.Path() / "exports" / GhostExchange::FileName(land.ID);
    EXPECT_EQ(TextOf(ghosts, "Panel/Message"), "Ghost saved to " + shared.string());
    const GhostReadResult read = GhostExchange::ReadFile(shared.string());
    ASSERT_TRUE(read.ghost) << read.error;
    EXPECT_EQ(read.ghost->samples.size(), best.samples.size());

    Tap(ghosts, "Panel/Show/Switch");
    EXPECT_FALSE(PersonalBests::GhostsOn());
    EXPECT_EQ(PlayerPrefs::GetInt(SavedKeys::GhostsOn, -1), 0);
    Tap(ghosts, "Panel/Done");
    Settle();
    EXPECT_FALSE(IsOpen("GhostGUIC"));
    EXPECT_TRUE(IsOpen("SettingGUIC")) << "back on the settings";
    Screens().Close<SettingGUIC>();
    Settle();

    // Switched off, a climb of the land runs no ghost, though it has a best.
    Lands()->Go(land.ID);
    Run(30);
    Player()->SetPosition(Player()->transform().Position() + Vector3(0, 0, 1.5f), Player()->transform().Rotation());
    Run(3);
    ASSERT_TRUE(RaceClockC::Ins()->IsTimingLand());
    EXPECT_FALSE(RaceClockC::Ins()->ghost->IsShown());
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GhostGUICTest, ::testing::ValuesIn(testsupport::PhoneSizes),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });
INSTANTIATE_TEST_SUITE_P(Tablet, GhostGUICTest, ::testing::Values(testsupport::PhoneSize{1536, 2048}),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
