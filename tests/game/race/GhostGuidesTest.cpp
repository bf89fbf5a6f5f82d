// The guide ghosts shipped in the content: every land of the catalogue has one, marked as a
// guide, that fits the land as it is built now (a land rebuilt since its guide was recorded
// needs its guide recorded again), and a new player races nothing but follows it.
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/CheckPointC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/flow/LandC.h"
#include "game/race/GhostGuideC.h"
#include "game/race/GhostRunnerC.h"
#include "game/race/RaceClockC.h"
#include "support/ShippedContentFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* kRecordAgain = "; record the guides again: build/release/tools/skyclimb_ghostguides content";

// A point of `from`'s template space in `to`'s, as the two lands stand in the scene.
Vector3 Across(const LandDataC& from, const LandDataC& to, const Vector3& point) {
    const Vector3 world = from.ScenePosition + math::Euler(from.SceneEulerAngles) * point;
    return math::Inverse(math::Euler(to.SceneEulerAngles)) * (world - to.ScenePosition);
}

class GhostGuidesTest : public testsupport::ShippedContentFixture {};

} // namespace

// Each guide starts where a climb of its land starts (its start point, or the checkpoint of the
// land below) and ends at the land's checkpoint.
TEST_F(GhostGuidesTest, EveryLandHasAGuideThatFitsIt) {
    auto* worlds = Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
    ASSERT_NE(worlds, nullptr);
    for (WorldDatasC* world : worlds->Datas)
        for (size_t i = 0; i < world->Datas.size(); ++i) {
            const LandDataC& land = *world->Datas[i];
            SCOPED_TRACE(land.ID);
            const GhostRecording* guide = GhostGuideC::For(land);
            ASSERT_NE(guide, nullptr) << "no guide in Ghosts/" << land.name() << kRecordAgain;
            EXPECT_TRUE(guide->guide);
            EXPECT_EQ(guide->landID, land.ID);
            auto* template_ = Resources::Load<LandC>("Lands/" + land.name());
            ASSERT_NE(template_, nullptr);
            const CheckPointC* checkpoint = template_->gameObject().GetComponentInChildren<CheckPointC>(true);
            ASSERT_NE(checkpoint, nullptr);
            const Vector3 start = guide->samples.front().position, end = guide->samples.back().position;
            float fromStart = math::Distance(start, template_->PlayerStartPosition().Position());
            if (i > 0) {
                const LandDataC& below = *world->Datas[i - 1];
                const auto* belowTemplate = Resources::Load<LandC>("Lands/" + below.name());
                const Vector3 belowCheckpoint = belowTemplate->gameObject().GetComponentInChildren<CheckPointC>(true)->transform().Position();
                fromStart = std::min(fromStart, math::Distance(start, Across(below, land, belowCheckpoint)));
            }
            EXPECT_LT(fromStart, 2.5f) << "the guide starts away from where a climb of the land starts" << kRecordAgain;
            EXPECT_LT(math::Distance(end, checkpoint->transform().Position()), 2.5f)
                << "the guide ends away from the land's checkpoint" << kRecordAgain;
        }
}

class NewPlayerGuideTest : public testsupport::GameSceneFixture {};

// On a fresh install the first climb of a land has no best to race: the land's guide runs as the
// ghost, and no split is measured against it.
TEST_F(NewPlayerGuideTest, AFreshInstallFollowsTheGuide) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    const LandDataC& land = *Worlds().Datas[1]->Datas.front();
    Lands()->Go(land.ID);
    for (int i = 0; i < 600 && !(Player()->IsActivated() && Lands()->StandingLand() == &land); ++i) Step();
    Run(10);
    Player()->SetPosition(Player()->transform().Position() + Vector3(0, 0, 1.5f), Player()->transform().Rotation());
    Run(3);
    RaceClockC& clock = *RaceClockC::Ins();
    ASSERT_TRUE(clock.IsTimingLand());
    EXPECT_EQ(clock.TimedLand(), &land);
    EXPECT_TRUE(clock.ghost->IsShown());
    EXPECT_EQ(clock.ghost->Kind(), GhostKind::Guide);
    EXPECT_FALSE(clock.LiveSplit());
    EXPECT_FALSE(clock.LandBest());
}
