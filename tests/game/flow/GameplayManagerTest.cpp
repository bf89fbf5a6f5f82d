#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/data/DataManagerC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/DevelopmentKeys.h"
#include "game/flow/GameSceneFixture.h"

using namespace engine;

namespace {

class GameplayManagerTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        DevelopmentKeys::SetAllowed(true); // the chords are for development (--cheats)
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(70); // the loading screen has closed
    }
    static GameplayManagerC& Gameplay() { return *GameplayManagerC::Ins(); }
    static void Chord(Key held, Key pressed) {
        Input::InjectKey(held, true);
        Input::InjectKey(pressed, true);
        Step();
        Input::InjectKey(pressed, false);
        Input::InjectKey(held, false);
        Step();
    }
};

} // namespace

TEST_F(GameplayManagerTest, SlowMotionUsesTheShippedSpeedAndTheDevelopmentChordsOverrideIt) {
    const float slomo = Gameplay().Configs().SlomoSpeed;
    ASSERT_GT(slomo, 0.0f);
    ASSERT_LT(slomo, 1.0f);
    int raised = 0;
    auto token = GameplayManagerC::UpdateSlomotion.Subscribe([&](bool) { ++raised; });
    Gameplay().SetIsSlowmotion(true);
    Gameplay().SetIsSlowmotion(true);
    EXPECT_FLOAT_EQ(Time::TimeScale(), slomo);
    // Setting the same value twice still raises the event twice; the count is read before the
    // chords.
    EXPECT_EQ(raised, 2);

    Chord(Key::F, Key::Alpha1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    EXPECT_TRUE(Gameplay().IsSlowmotion());
    Gameplay().SetIsSlowmotion(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    Chord(Key::F, Key::Alpha1);
    Chord(Key::F, Key::Alpha2);
    // The second chord brings back normal speed after the first had set 0.1.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    GameplayManagerC::UpdateSlomotion.Unsubscribe(token);
}

TEST_F(GameplayManagerTest, PlayTimeFollowsScaledTime) {
    const float before = Gameplay().PlayTime();
    Time::SetTimeScale(0);
    Run(60);
    EXPECT_FLOAT_EQ(Gameplay().PlayTime(), before);
    Gameplay().SetIsSlowmotion(true);
    Run(60);
    // Sixty frames are one second, so at a speed of 0.5, say, play time grows by 0.5 s.
    EXPECT_NEAR(Gameplay().PlayTime() - before, Gameplay().Configs().SlomoSpeed, 0.02f);
}

// The restart locks every land again and starts the course over; coins stay.
TEST_F(GameplayManagerTest, RestartLocksEveryLandAndTakesThePlayerToTheFirstLand) {
    DataManagerC::Ins()->SetCoin(7);
    // Starting far from the first land, with every land unlocked and a world selected, keeps the
    // checks below from passing on values that were already there.
    Lands()->Go(Worlds().Datas.back()->Datas.back()->ID);
    Run(60 * 5);
    for (WorldDatasC* world : Worlds().Datas)
        for (LandDataC* land : world->Datas) land->SetIsUnlocked(true);
    Worlds().SetSelectedWorldID(Worlds().Datas.back()->ID);

    Gameplay().RestartGame();
    Step();
    EXPECT_TRUE(IsOpen("LoadWorldGUIC"));
    Run(60 * 5);
    for (WorldDatasC* world : Worlds().Datas)
        for (LandDataC* land : world->Datas) EXPECT_FALSE(land->IsUnlocked()) << land->ID;
    EXPECT_EQ(Worlds().SelectedWorldID(), "");
    EXPECT_EQ(Lands()->currentWorld, Worlds().Datas.front());
    EXPECT_LT(DistanceToStart(*Lands()->firstLand()), 0.3f);
    EXPECT_EQ(Lands()->StandingLand()->ID, Worlds().FirstLand()->ID);
    EXPECT_EQ(DataManagerC::Ins()->Coin(), 7);
}
