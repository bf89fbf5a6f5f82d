#include "api/logevent/DataAnalytics.h"
#include "engine/core/Log.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Falls in the shipped course: each one ends on something to stand on, and the way back up is
// offered as after any hard landing.
class FallTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        eventToken = DataAnalytics::OnLogEvent.Subscribe(
            [this](const std::string& name, const std::string&, const std::string& value) {
                events.push_back(name + ":" + value);
            });
    }
    void TearDown() override {
        DataAnalytics::OnLogEvent.Unsubscribe(eventToken);
        GameSceneFixture::TearDown();
    }
    void Begin() {
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(70);
    }
    static const LandDataC& LandOf(size_t world, size_t land) { return *Worlds().Datas[world]->Datas[land]; }
    // Stands the player on `standing` after climbing as high as `highest`.
    static void ClimbedTo(const LandDataC& highest, const LandDataC& standing) {
        Lands()->Go(highest);
        Run(60 * 5);
        Player()->SetPosition(Lands()->GetLand(standing.ID)->PlayerStartPosition());
        Run(10);
        ASSERT_EQ(Lands()->StandingLand()->ID, standing.ID);
        ASSERT_EQ(Lands()->HighestLand()->ID, highest.ID);
    }

    std::vector<std::string> events;
    EventToken eventToken;
};

} // namespace

// A fall that somehow gets below everything the world is made of (a gap in the ground, a bug) is
// caught there: the player is put on the standing land's start and, being below the highest land
// reached, is offered the way back up a second later.
TEST_F(FallTest, AFallBelowTheWorldIsCaughtOnTheStandingLand) {
    Begin();
    const LandDataC& highest = LandOf(1, 4);
    const LandDataC& standing = LandOf(1, 2);
    ClimbedTo(highest, standing);
    LandC& land = *Lands()->GetLand(standing.ID);
    events.clear();
    LogCapture log;
    Player()->SetPosition(Lands()->firstLand()->transform().Position() - Vector3(0, 1000, 0), Quaternion(1, 0, 0, 0));
    Run(5);
    EXPECT_LT(DistanceToStart(land), 0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"dead_fall:" + highest.ID});
    EXPECT_TRUE(log.Contains("caught a fall below the world"));
    Run(70);
    EXPECT_TRUE(IsOpen("GoBackGUIC"));
}
