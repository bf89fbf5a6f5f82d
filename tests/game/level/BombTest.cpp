#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "extension/RecylableObject.h"
#include "game/flow/GameSceneFixture.h"
#include "game/level/BombC.h"

#include <algorithm>

using namespace engine;

namespace {

class BombTest : public testsupport::GameSceneFixture {};

} // namespace

// Landing on the first climbing world's bomb throws the player up, leaves an explosion and hides
// the bomb, which comes back after its time in real time, also while the game is paused.
TEST_F(BombTest, ABombLaunchesExplodesAndComesBackInRealTime) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    Lands()->Go(Worlds().Datas[1]->Datas[0]->ID); // the hub is stored first
    Run(60 * 5);
    Transform* bombObject = nullptr;
    for (auto& land : Lands()->lands)
        if (!bombObject) bombObject = land->transform().FindInDescendants("Bomb1");
    ASSERT_NE(bombObject, nullptr);
    BombC& bomb = *bombObject->gameObject().GetComponent<BombC>();
    const Vector3 at = bombObject->Position();
    Player()->SetPosition(at + Vector3(0, 0.5f, 0), Quaternion(1, 0, 0, 0));
    for (int i = 0; i < 30 && bombObject->gameObject().ActiveSelf(); ++i) Step();
    ASSERT_FALSE(bombObject->gameObject().ActiveSelf()) << "the bomb went off";
    float top = 0;
    for (int i = 0; i < 30; ++i) {
        Step();
        top = std::max(top, Player()->transform().Position().y - at.y);
    }
    EXPECT_GT(top, 2.0f);
    bool exploded = false;
    for (const auto& object : Scene::Active().Objects())
        exploded |= object->ActiveInHierarchy() && object->Name().rfind("Explosion", 0) == 0 &&
                    object->GetComponent<KeloExtension::RecylableObject>();
    EXPECT_TRUE(exploded);

    Time::SetTimeScale(0);
    Run(static_cast<int>(bomb.timeRegen * 60) - 36); // half a second was already spent above
    EXPECT_FALSE(bombObject->gameObject().ActiveSelf());
    Run(12);
    EXPECT_TRUE(bombObject->gameObject().ActiveSelf());
}
