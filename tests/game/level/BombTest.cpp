#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "extension/RecylableObject.h"
#include "game/flow/GameSceneFixture.h"
#include "game/data/WorldDatasC.h"
#include "game/level/BombC.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Application.h"
#include "support/OffscreenRenderer.h"
#include "support/ScreenShots.h"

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

// Every bomb of the course carries a sign above it that reads as a bomb without colour: the
// shipped picture, turned to the camera, gone while the bomb is and back with it; springs have
// none.
TEST_F(BombTest, EveryBombCarriesItsHazardSignAndSpringsNone) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    int bombs = 0, springs = 0;
    for (WorldDatasC* world : Worlds().Datas) {
        bool placed = false;
        Lands()->Load(world, false, [&] { placed = true; });
        for (int i = 0; i < 60 * 60 && !placed; ++i) Step();
        ASSERT_TRUE(placed);
        Run(5);
        for (auto& land : Lands()->lands)
            for (SpringC* pad : land->gameObject().GetComponentsInChildren<SpringC>()) {
                auto* bomb = dynamic_cast<BombC*>(pad);
                if (!bomb) {
                    ++springs;
                    EXPECT_TRUE(pad->gameObject().GetComponentsInChildren<SpriteRenderer>().empty()) << pad->gameObject().Name();
                    continue;
                }
                ++bombs;
                SpriteRenderer* sign = bomb->Sign();
                ASSERT_NE(sign, nullptr) << bomb->gameObject().Name();
                EXPECT_NE(sign->Sprite(), nullptr);
                EXPECT_TRUE(sign->Billboard());
                EXPECT_GT(sign->transform().Position().y - bomb->transform().Position().y, 1.0f) << "above the bomb";
                EXPECT_TRUE(sign->gameObject().ActiveInHierarchy() == bomb->gameObject().ActiveInHierarchy());
                if (bombs == 1 && sign->Sprite()) {
                    // Readable in grey: the picture is drawn in dark and light, not in hues of one lightness.
                    const std::vector<uint8_t>& px = sign->Sprite()->Pixels();
                    int opaque = 0, dark = 0, light = 0;
                    for (size_t i = 0; i + 3 < px.size(); i += 4) {
                        if (px[i + 3] < 200) continue;
                        ++opaque;
                        const float grey = 0.2126f * px[i] + 0.7152f * px[i + 1] + 0.0722f * px[i + 2];
                        dark += grey < 60;
                        light += grey > 180;
                    }
                    EXPECT_GT(dark, opaque / 10);
                    EXPECT_GT(light, opaque / 10);
                }
            }
    }
    EXPECT_GE(bombs, 3);
    EXPECT_GE(springs, 1);
}

// A picture of the last world's first bomb as the player walks up to it, in the build folder's
// screenshots/ (Bomb_sign_720x1280.png): the sign stands over the bomb, above the player's head.
TEST_F(BombTest, TheSignIsPicturedOverTheBomb) {
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    bool placed = false;
    Lands()->Load(Worlds().Datas.back(), false, [&] { placed = true; });
    for (int i = 0; i < 60 * 60 && !placed; ++i) Step();
    ASSERT_TRUE(placed);
    Run(5);
    BombC* bomb = nullptr;
    for (auto& land : Lands()->lands)
        for (BombC* b : land->gameObject().GetComponentsInChildren<BombC>())
            if (!bomb) bomb = b;
    ASSERT_NE(bomb, nullptr);
    testsupport::OffscreenRenderer offscreen;
    ASSERT_NO_FATAL_FAILURE(offscreen.Open(720, 1280));
    Application::Instance().RemoveSystem(*offscreen.renderer);
    // Beside the bomb on the deck it stands on, looking at it: the first side with ground.
    const Vector3 at = bomb->transform().Position();
    for (const Vector3 side : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        Player()->SetPosition(at + side * 1.6f + Vector3(0, 0.4f, 0), math::LookRotation(-side));
        Run(60);
        if (Player()->isGrounded && Player()->transform().Position().y > at.y - 1 && bomb->gameObject().ActiveSelf()) break;
    }
    Run(30);
    testsupport::ScreenShots shots{offscreen};
    shots.Save("Bomb_sign");
    Application::Instance().AddSystem(*offscreen.renderer);
    offscreen.Close();
}
