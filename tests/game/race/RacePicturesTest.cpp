// Racing one's best as the player sees it, drawn at the phone sizes into the build folder's
// screenshots/: the ghost of the best climb on the course beside the player, the HUD's race
// clock behind it, the split at the checkpoint, and a new land's time on its reward screen.
#include "game/screens/ScreenFixture.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

#include "engine/core/Application.h"
#include "engine/platform/Screen.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/WorldDatasC.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/RaceClockC.h"
#include "game/screens/NewLandGUIC.h"
#include "game/screens/PlayGUIC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace engine;

namespace {

class RacePicturesTest : public testsupport::ScreenFixture, public ::testing::WithParamInterface<testsupport::PhoneSize> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_NO_FATAL_FAILURE(Begin());
        // Frames are drawn only for the pictures.
        ASSERT_NO_FATAL_FAILURE(offscreen.Open(GetParam().width, GetParam().height));
        Application::Instance().RemoveSystem(*offscreen.renderer);
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        if (offscreen.renderer) Application::Instance().AddSystem(*offscreen.renderer);
        offscreen.Close();
    }
    static RaceClockC& Clock() { return *RaceClockC::Ins(); }
    static LandDataC& ClimbingLand(size_t index) { return *Worlds().Datas[1]->Datas[index]; } // the hub is stored first
    AutopilotC& Pilot(const LandDataC& land) {
        if (pilot) Destroy(&pilot->gameObject());
        pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
        pilot->onlyLand = land.ID;
        return *pilot;
    }
    void GoToStart(const LandDataC& land) {
        Lands()->Go(land.ID);
        for (int i = 0; i < 600 && !(Player()->IsActivated() && Lands()->StandingLand() == &land); ++i) Step();
        Run(10);
    }
    template <class Done>
    static bool StepUntil(Done done, float seconds = 60) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Step();
        return done();
    }
    // The share of the screen that changes when the ghost's figure is hidden; `ghostDrawCalls`
    // takes the draw calls it costs.
    float GhostShare() {
        GameObject& figure = Clock().ghost->Model()->gameObject();
        std::vector<uint8_t> with, without;
        int w = 0, h = 0;
        offscreen.renderer->DrawFrame();
        offscreen.renderer->ReadPixels(with, w, h);
        const int drawCallsWith = offscreen.renderer->Stats().drawCalls;
        figure.SetActive(false);
        offscreen.renderer->DrawFrame();
        offscreen.renderer->ReadPixels(without, w, h);
        ghostDrawCalls = drawCallsWith - offscreen.renderer->Stats().drawCalls;
        figure.SetActive(true);
        size_t changed = 0;
        for (size_t i = 0; i + 3 < with.size(); i += 4)
            changed += std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) + std::abs(with[i + 2] - without[i + 2]) > 24;
        return static_cast<float>(changed) / static_cast<float>(w * h);
    }
    PlayGUIC& Play() { return *Opened<PlayGUIC>("PlayGUIC"); }
    static constexpr float Ink = 0.008f; // a line of text covers a few hundredths of its rectangle
    testsupport::OffscreenRenderer offscreen;
    testsupport::ScreenShots shots{offscreen};
    AutopilotC* pilot = nullptr;
    int ghostDrawCalls = 0;
};

TEST_P(RacePicturesTest, TheGhostRunsBesideThePlayerAndTheSplitsShow) {
    // A best to race: the first climbing land, climbed once.
    LandDataC& first = ClimbingLand(0);
    GoToStart(first);
    Pilot(first);
    ASSERT_TRUE(StepUntil([&] { return Clock().LastResult(RaceScope::Land).has_value(); }));

    // The second try stands still a moment on the stairs: the ghost of the best goes on ahead.
    GoToStart(first);
    Pilot(first);
    ASSERT_TRUE(StepUntil([&] { return Clock().IsTimingLand() && Clock().LandTime() >= 5; }));
    pilot->SetEnabled(false);
    Run(60 * 2);
    ASSERT_TRUE(Clock().ghost->IsShown());
    ASSERT_NO_FATAL_FAILURE(shots.Save("Race_ghost_beside_player"));
    EXPECT_GT(GhostShare(), 0.003f) << "the ghost shows on screen";
    EXPECT_GE(ghostDrawCalls, 1);
    EXPECT_LE(ghostDrawCalls, 2) << "the see-through figure is drawn as one, as the player's is";
    shots.ExpectVisible(Play(), {"LandSplit/Panel"});
    shots.ExpectVisible(Play(), {"LandSplit/Panel/Time", "LandSplit/Panel/Best"}, Ink);
    EXPECT_EQ(TextOf(Play(), "LandSplit/Panel/Best").rfind('+', 0), 0u) << "behind the ghost: " << TextOf(Play(), "LandSplit/Panel/Best");

    // Finished behind the best: the split shows in red at the checkpoint.
    pilot->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return !Clock().IsTimingLand() || Clock().TimedLand() != &first; }));
    Run(10);
    ASSERT_NO_FATAL_FAILURE(shots.Save("Race_split_behind"));
    EXPECT_NE(TextOf(Play(), "LandSplit/Panel/Best").find("BEHIND"), std::string::npos) << TextOf(Play(), "LandSplit/Panel/Best");

    // The next land, reached for the first time: its reward screen shows the land's time, a new
    // best; once it is closed, the HUD celebrates it.
    LandDataC& second = ClimbingLand(1);
    Pilot(second);
    EventToken stop = RaceClockC::OnFinished.Subscribe([this](const RaceResult&) { pilot->SetEnabled(false); });
    ASSERT_TRUE(StepUntil([&] { return IsOpen("NewLandGUIC"); }));
    RaceClockC::OnFinished.Unsubscribe(stop);
    Step();
    Settle(); // the show animation has ended
    auto* newLand = Opened<NewLandGUIC>("NewLandGUIC");
    ASSERT_NO_FATAL_FAILURE(shots.Save("NewLandGUIC_split"));
    shots.ExpectVisible(*newLand, {"Panel/Split", "Panel/Time"}, Ink);
    EXPECT_NE(TextOf(*newLand, "Panel/Split").find("NEW BEST!"), std::string::npos) << TextOf(*newLand, "Panel/Split");
    newLand->Close();
    Run(20);
    // The rating request that may follow the reward screen would hide the HUD in the picture.
    if (IsOpen("RateGUI")) {
        Screens().Close("RateGUI");
        Run(20);
    }
    Settle();
    ASSERT_FALSE(IsOpen("RateGUI"));
    ASSERT_NO_FATAL_FAILURE(shots.Save("Race_new_best"));
    shots.ExpectVisible(Play(), {"LandSplit/Panel/Time", "LandSplit/Panel/Best"}, Ink);
    EXPECT_EQ(TextOf(Play(), "LandSplit/Panel/Best"), "NEW BEST!");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, RacePicturesTest, ::testing::ValuesIn(testsupport::PhoneSizes),
                         [](const auto& info) { return testsupport::PhoneSizeName(info.param); });

} // namespace
