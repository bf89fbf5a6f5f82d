#include "engine/physics/BoxCollider.h"
#include "game/level/LevelTestScene.h"
#include "game/level/PlayerEnterTriggerC.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// A land's volume of two boxes side by side, as a climb that turns a corner has.
class PlayerEnterTriggerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* area = leveltest::Volume("Area", {0, 0, 0}, {4, 2, 4});
        auto* second = area->AddComponent<engine::BoxCollider>();
        second->SetCenter({3, 0, 0});
        second->SetSize({4, 2, 4});
        second->SetIsTrigger(true);
        trigger = area->AddComponent<PlayerEnterTriggerC>();
        trigger->OnPlayerEnter.Subscribe([this] { ++entries; });
        player = leveltest::Mover("Player", {-20, 0, 0});
        Step();
    }
    void MoveTo(const Vector3& at) {
        player->transform().SetPosition(at);
        Run(3);
    }

    PlayerEnterTriggerC* trigger = nullptr;
    engine::GameObject* player = nullptr;
    int entries = 0;
};

TEST_F(PlayerEnterTriggerTest, WalkingFromOneBoxIntoTheNextIsOneEntry) {
    MoveTo({-1, 0, 0}); // the first box only
    MoveTo({1.5f, 0, 0}); // both
    MoveTo({4, 0, 0}); // the second only
    EXPECT_EQ(entries, 1);
    MoveTo({1.5f, 0, 0});
    MoveTo({-1, 0, 0});
    EXPECT_EQ(entries, 1) << "walking back inside the volume";

    MoveTo({-20, 0, 0});
    MoveTo({4, 0, 0});
    EXPECT_EQ(entries, 2) << "coming in again from outside";
}

TEST_F(PlayerEnterTriggerTest, OnlyThePlayerEnters) {
    engine::GameObject* stone = leveltest::Mover("Untagged", {-20, 0, 0});
    stone->transform().SetPosition({0, 0, 0});
    Run(3);
    EXPECT_EQ(entries, 0);
    MoveTo({0, 0, 0});
    EXPECT_EQ(entries, 1);
}

TEST_F(PlayerEnterTriggerTest, AVolumeSwitchedOffAndOnAgainCountsTheNextEntry) {
    MoveTo({0, 0, 0});
    trigger->gameObject().SetActive(false);
    MoveTo({-20, 0, 0});
    trigger->gameObject().SetActive(true);
    MoveTo({0, 0, 0});
    EXPECT_EQ(entries, 2);
}

} // namespace
