#include "engine/physics/BoxCollider.h"
#include "game/level/LevelTestScene.h"
#include "game/level/PlayerEnterTriggerC.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class PlayerEnterTriggerTest : public testsupport::EngineFixture {};

// A land's area is several boxes on one object: walking from one box into the next, as a lift
// carries the player up through them, is still inside the land and must not count as entering it
// again (entering a land sends its lifts home).
TEST_F(PlayerEnterTriggerTest, CrossingBetweenTheBoxesOfOneVolumeIsNoNewEntry) {
    GameObject* area = leveltest::Volume("Area", {0, 0, 0}, {4, 4, 4});
    auto* upper = area->AddComponent<BoxCollider>();
    upper->SetIsTrigger(true);
    upper->SetCenter({0, 3.5f, 0});
    upper->SetSize({4, 4, 4});
    auto* trigger = area->AddComponent<PlayerEnterTriggerC>();
    int entries = 0;
    trigger->OnPlayerEnter.Subscribe([&] { ++entries; });

    GameObject* player = leveltest::Mover("Player", {0, 20, 0});
    Run(2);
    for (float y : {0.0f, 1.0f, 2.5f, 4.0f, 5.0f}) { // up from the lower box into the upper one
        player->transform().SetPosition({0, y, 0});
        Run(2);
    }
    EXPECT_EQ(entries, 1);

    player->transform().SetPosition({0, 20, 0});
    Run(2);
    player->transform().SetPosition({0, 5, 0});
    Run(2);
    EXPECT_EQ(entries, 2) << "leaving the whole volume and coming back is a new entry";

    GameObject* crate = leveltest::Mover("Untagged", {0, 0, 0});
    Run(2);
    EXPECT_EQ(entries, 2) << "only the player counts";
    (void)crate;
}

} // namespace
