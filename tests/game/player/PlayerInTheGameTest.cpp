#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/flow/GameSceneFixture.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

// The game's own player, in the shipped scene with the shipped tuning, walked with the keys a
// player holds, at the frame rates phones run at. The pieces it meets are built high above the
// hub, away from the course.
class PlayerInTheGameTest : public testsupport::GameSceneFixture, public testing::WithParamInterface<int> {
protected:
    const Vector3 site{500, 100, 500};
    float frame = 1.0f / 60.0f;

    void SetUp() override {
        GameSceneFixture::SetUp();
        frame = 1.0f / static_cast<float>(GetParam());
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(70);
    }
    static GameObject* Box(const Vector3& centre, const Vector3& size, const Vector3& euler = {0, 0, 0}) {
        GameObject* o = GameObject::Create("Piece");
        o->transform().SetPosition(centre);
        o->transform().SetEulerAngles(euler);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }
    // Puts the player at `offset` from the site, facing +z, and lets it settle.
    void PlaceAtSite(const Vector3& offset) {
        Player()->SetPosition(site + offset, math::Identity());
        Run(30);
    }
    void Seconds(float seconds) { Run(static_cast<int>(std::lround(seconds / frame)), frame); }
    Vector3 Position() const { return Player()->transform().Position(); }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, PlayerInTheGameTest, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Hz"; });

} // namespace

// Up any walkable slope the walk keeps the pace it has on the flat, whatever the frame rate.
TEST_P(PlayerInTheGameTest, WalkingUphillKeepsTheWalkingSpeed) {
    const float walk = Player()->moveConfigs->BaseMoveSpeed;
    for (float degrees : {10.0f, 20.0f, 30.0f, 35.0f, 40.0f, 44.0f}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees");
        // A ramp rising toward +z whose top face passes through the site.
        Quaternion tilt = math::Euler(-degrees, 0, 0);
        GameObject* ramp = Box(site + tilt * Vector3(0, -0.5f, 0), {12, 1, 60}, {-degrees, 0, 0});
        PlaceAtSite({0, 0.4f, 0});
        Input::InjectKey(Key::W, true);
        Seconds(0.5f);
        const Vector3 from = Position();
        const float seconds = 1.5f;
        Seconds(seconds);
        Input::InjectKey(Key::W, false);
        const Vector3 walked = Position() - from;
        EXPECT_NEAR(std::hypot(walked.x, walked.z) / seconds, walk, 0.05f * walk);
        EXPECT_GT(walked.y, 0.0f);
        Destroy(ramp);
        Step(frame);
    }
}
