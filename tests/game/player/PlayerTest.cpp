#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/level/SpringC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/ControlPositionJoyStick.h"
#include "game/player/InputManagerC.h"
#include "game/player/PlayerC.h"
#include "game/player/PlayerIKC.h"
#include "support/GameScenePieces.h"
#include "support/ShippedContentFixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PlayerTest : public testsupport::ShippedContentFixture {
protected:
    PlayerC* player = nullptr;
    CharacterGraphicC* graphic = nullptr;
    PlayerMoveConfigsC* configs = nullptr; // the tuning the game ships
    float frame = kFrame;
    // Counts the OnDead events heard through the subscription made in SetUp.
    int deaths = 0;

    // Takes the centre and the full size, so a top face lies at centre.y + size.y / 2: the ground
    // at y -0.5 with height 1 has its top at 0.
    GameObject* Box(const char* name, const Vector3& centre, const Vector3& size, const Vector3& euler = {0, 0, 0}) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(centre);
        o->transform().SetEulerAngles(euler);
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }
    // A wide ramp high above the ground whose top face passes through (0, height, 0), rising
    // toward +z by `degrees`.
    void Ramp(float degrees, float length = 12, float height = 10) {
        // A negative turn about x lifts the +z end. The box is then centred half its thickness
        // below the surface, measured along the tilted normal, which keeps the top face passing
        // through the given height at any angle.
        Quaternion tilt = math::Euler(-degrees, 0, 0);
        Box("Ramp", Vector3(0, height, 0) + tilt * Vector3(0, -0.5f, 0), {12, 1, length}, {-degrees, 0, 0});
    }

    void SetUp() override {
        ShippedContentFixture::SetUp();
        configs = Resources::Load<PlayerMoveConfigsC>(PlayerMoveConfigsPath);
        ASSERT_NE(configs, nullptr);
        GameObject* managers = GameObject::Create("Gameplay");
        managers->SetActive(false); // the player the game ships waits under it, asleep, until placed
        managers->AddComponent<GameplayManagerC>();
        GameObject::Create("Input")->AddComponent<InputManagerC>();
        Box("Ground", {0, -0.5f, 0}, {200, 1, 200});

        Transform* shipped = testsupport::CopyFromGameScene({{"Gameplay/Player", &managers->transform()}})[0];
        ASSERT_NE(shipped, nullptr);
        player = shipped->gameObject().GetComponent<PlayerC>();
        ASSERT_EQ(player->moveConfigs, configs);
        graphic = player->Graphic();
        ASSERT_NE(graphic, nullptr);
        managers->SetActive(true);
        player->SetPosition({0, 0.02f, 0}, math::Identity());
        player->SetIsActivated(true);
        PlayerC::OnDead.Subscribe([this] { ++deaths; });
        Seconds(0.5f); // settle on the ground
    }
    void Seconds(float seconds) { Run(static_cast<int>(std::lround(seconds / frame)), frame); }

    // Takes two frames, one with the key down and one with it up, so that repeated calls count as
    // separate presses.
    void PressJump() {
        Input::InjectKey(Key::Space, true);
        Step(frame);
        Input::InjectKey(Key::Space, false);
        Step(frame);
    }
    float Height() const { return player->transform().Position().y; }
    // Steps until the player stands again (or the frame budget runs out); returns the frames taken.
    int RunUntilGrounded(int budget = 600) {
        int frames = 0;
        // Steps before it looks at the flag, so a grounded state left from before a teleport
        // cannot end the wait at once.
        do {
            Step(frame);
            ++frames;
        } while (!player->isGrounded && frames < budget);
        return frames;
    }
};

} // namespace

TEST_F(PlayerTest, StandsOnTheGroundAtRest) {
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_NEAR(Height(), 0.0f, 0.1f);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerTest, JumpCountsWithAndWithoutDoubleJump) {
    struct Case {
        bool doubleJump;
        int presses;
        int jumpsExpected;
    };
    // Without the double jump a second press in the air does nothing; with it, a third press does
    // nothing.
    for (Case c : {Case{false, 2, 1}, Case{true, 2, 2}, Case{true, 3, 2}}) {
        SCOPED_TRACE(testing::Message() << "double " << c.doubleJump << ", presses " << c.presses);
        player->SetDoubleJumpOn(c.doubleJump);
        int jumps = 0;
        for (int i = 0; i < c.presses; ++i) {
            float before = player->charVelocity.y;
            PressJump();
            // A jump sets the take-off speed (minus one frame of gravity at most).
            if (player->charVelocity.y > before + 1.0f) ++jumps;
            // With the two frames of the press, presses are 8 frames apart. The third comes about
            // 0.27 s after the first, while a single jump at 8 m/s under a gravity of 25 lasts
            // about 0.64 s, so the extra presses happen in the air.
            Run(6, kFrame);
        }
        EXPECT_EQ(jumps, c.jumpsExpected);
        // The player must be back on the ground before the next case, or its first press would
        // count as a jump in the air.
        RunUntilGrounded();
        Run(5, kFrame);
    }
}

TEST_F(PlayerTest, AnOrdinaryJumpLandsSoftlyAtAboutItsTakeOffHeight) {
    float top = 0;
    PressJump();
    // The first frames are exempt from the grounded check, so the loop cannot end before the jump
    // has properly begun. It gives up after 120 frames.
    for (int i = 0; i < 120 && !(player->isGrounded && i > 10); ++i) {
        Step(kFrame);
        top = std::max(top, Height());
    }
    // v² / 2g with the shipped tuning: 8² / 50 = 1.28 m.
    EXPECT_NEAR(top, configs->NormalJumpForce * configs->NormalJumpForce / (2 * configs->Gravity), 0.15f);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerTest, WalkingOffAnEdgeKeepsTheFirstJump) {
    // The top is at y = 5 and the edges are 1 m from the centre, so x = 3 below is clear of the
    // platform.
    Box("Platform", {0, 4.5f, 0}, {2, 1, 2});
    player->SetPosition({0, 5.05f, 0}, math::Identity());
    Run(10, kFrame);
    ASSERT_TRUE(player->isGrounded);
    player->SetPosition({3, 5.05f, 0}, math::Identity()); // past the edge, in the air
    Run(4, kFrame);
    ASSERT_FALSE(player->isGrounded);
    // The player is in the air without having jumped, and this press must still count as the first
    // jump.
    PressJump();
    EXPECT_GT(player->charVelocity.y, 5.0f);
    EXPECT_EQ(player->jumpCount, 1);
}

TEST_F(PlayerTest, HardLandingRaisesOneDeathAndBlocksJumping) {
    player->SetPosition({0, 12, 0}, math::Identity()); // 12 m: well past the hard-landing speed
    RunUntilGrounded();
    EXPECT_EQ(deaths, 1);
    CharacterAnimatorC* animator = graphic->CurrentModel()->Animator();
    ASSERT_TRUE(animator->IsLanding());
    // A press during the landing must be ignored, which the jump count of 0 shows.
    PressJump();
    EXPECT_EQ(player->jumpCount, 0);
    // Two seconds let the landing run out, and show that lying there raises no second death.
    Run(120, kFrame);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(animator->IsLanding());
}

// The new skin's model is not landing: the player can jump at once, and the old model, parked in
// the pool, does not come back blocking either.
TEST_F(PlayerTest, ChangingTheSkinDuringAHardLandingLeavesThePlayerFree) {
    player->SetPosition({0, 12, 0}, math::Identity());
    RunUntilGrounded();
    // Kept for comparison: the model is parked and not destroyed by the change, so the pointer can
    // be checked again at the end.
    CharacterModelC* landing = graphic->CurrentModel();
    ASSERT_TRUE(landing->Animator()->IsLanding());
    graphic->ChangeModel(Resources::Load<SkinDataC>("Datas/Skins/Knight"));
    ASSERT_NE(graphic->CurrentModel(), landing);
    EXPECT_EQ(graphic->CurrentModel()->gameObject().Name(), "Knight(Clone)");
    EXPECT_FALSE(graphic->CurrentModel()->Animator()->IsLanding());
    PressJump();
    EXPECT_EQ(player->jumpCount, 1);
    RunUntilGrounded();
    // Half a second more on the ground before the climber's skin is put back.
    Run(30, kFrame);
    graphic->ChangeModel(Resources::Load<SkinDataC>("Datas/Skins/Climber"));
    EXPECT_EQ(graphic->CurrentModel(), landing) << "the parked model is handed out again";
    EXPECT_FALSE(landing->Animator()->IsLanding());
}

TEST_F(PlayerTest, ASpringLaunchesInsteadOfKilling) {
    GameObject* pad = Box("Spring", {0, 0.1f, 5}, {2, 0.2f, 2});
    pad->SetTag("Spring");
    // A launch at 15 m/s under a gravity of 25 rises about 15² / 50 = 4.5 m, well over the 3 m
    // asked for below.
    pad->AddComponent<SpringC>()->force = 15.0f;
    // Higher than the 12 m drop that kills on plain ground, so the absence of a death is due to
    // the spring.
    player->SetPosition({0, 14, 5}, math::Identity());
    float peakAfterBounce = 0;
    bool bounced = false;
    for (int i = 0; i < 240; ++i) {
        Step(kFrame);
        // A fall has negative speed, so an upward speed above 10 marks the launch. The peak is
        // recorded only from then on, which leaves the starting height out.
        if (player->charVelocity.y > 10.0f) bounced = true;
        if (bounced) peakAfterBounce = std::max(peakAfterBounce, Height());
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(peakAfterBounce, 3.0f);
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerTest, FallSpeedStopsAtTerminalVelocity) {
    // Five seconds of fall cover at most about 313 m under a gravity of 25, so the ground is not
    // reached. Without a limit the speed would be near -125 m/s.
    player->SetPosition({0, 500, 0}, math::Identity());
    float lowest = 0;
    for (int i = 0; i < 300; ++i) {
        Step(kFrame);
        lowest = std::min(lowest, player->charVelocity.y);
    }
    // Velocities are negative here, so the limit is the lowest value seen, and the speed must
    // reach it without going below.
    EXPECT_FLOAT_EQ(lowest, configs->MinFallVelocity);
}

TEST_F(PlayerTest, TeleportForgetsTheFall) {
    player->SetPosition({0, 60, 0}, math::Identity());
    Run(60, kFrame);
    // Makes sure the fall was fast enough for a hard landing. If the teleport kept this measure,
    // the short drop from 0.5 m would still raise a death.
    ASSERT_LT(player->minVelY, configs->HardLandingVelocity);
    // The rotation asks for pitch and roll as well, but only the yaw of 90 degrees may be taken
    // over.
    player->SetPosition({0, 0.5f, 0}, math::Euler(20, 90, 10));
    EXPECT_EQ(player->minVelY, 0.0f);
    EXPECT_EQ(player->charVelocity, Vector3(0, 0, 0));
    EXPECT_NEAR(player->transform().EulerAngles().x, 0.0f, 1e-3f); // stays upright
    EXPECT_NEAR(player->transform().EulerAngles().y, 90.0f, 1e-2f);
    RunUntilGrounded();
    EXPECT_EQ(deaths, 0);
}

TEST_F(PlayerTest, EdgePushMovesACharacterOffALedge) {
    // The edge is at x = 1. A centre at 1.3 is past it, but the capsule's radius of 0.35 still
    // overlaps the platform by 5 cm.
    Box("Platform", {0, 4.5f, 0}, {2, 1, 2});
    // Centre 0.3 m past the edge: the probe touches the corner, the push takes it off.
    player->SetPosition({1.3f, 5.02f, 0}, math::Identity());
    Run(90, kFrame);
    EXPECT_GT(player->transform().Position().x, 1.4f); // pushed outward...
    // ...and off: it no longer stands on the platform.
    EXPECT_LT(Height(), 4.0f);
}

TEST_F(PlayerTest, FlyingRisesSinksAndHovers) {
    // The shipped jetpack: the player's countdown takes it off once its time is up, after this test.
    VehicleDataC* jetpack = Resources::Load<VehicleDataC>("Datas/Vehicles/Jetpack");
    ASSERT_NE(jetpack, nullptr);
    ASSERT_TRUE(jetpack->IsFly);
    graphic->SetVehicle(jetpack);
    EXPECT_TRUE(player->IsFlying());
    EXPECT_TRUE(player->IsGrounded());
    float start = Height();
    Input::InjectKey(Key::Space, true);
    Run(120, kFrame);
    EXPECT_GT(Height(), start + 4.0f);
    Input::InjectKey(Key::Space, false);
    Run(120, kFrame);
    float hover = Height();
    Run(60, kFrame);
    EXPECT_NEAR(Height(), hover, 0.05f);
    PressJump(); // jumping does nothing in flight
    EXPECT_EQ(player->jumpCount, 0);
    Input::InjectMouseButton(1, true);
    Run(60, kFrame);
    EXPECT_LT(Height(), hover - 2.0f);
    Input::InjectMouseButton(1, false);
    graphic->RemoveVehicle();
    EXPECT_FALSE(player->IsFlying());
}

TEST_F(PlayerTest, WalkingFollowsTheCameraHeading) {
    GameObject* camera = GameObject::Create("Camera");
    // With this heading a forward stick must become movement along +x. Movement along z would mean
    // that the input was used in world axes.
    camera->transform().SetRotation(math::Euler(0, 90, 0)); // looking along +x
    player->_mcamera = camera;
    for (int i = 0; i < 30; ++i) {
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({0, 1}); // stick forward
        Step(kFrame);
    }
    EXPECT_GT(player->transform().Position().x, 2.0f);
    EXPECT_NEAR(player->transform().Position().z, 0.0f, 0.05f);
}

TEST_F(PlayerTest, ClimbStartPointAndPath) {
    player->SetPosition({0, 0, 0}, math::Identity());
    Vector3 ledge{0, 2, 1};
    Vector3 start = player->GetStartClimbPoint(ledge);
    // The player stands 1 m from the ledge point, farther than ClimbStep, so the start point is
    // moved closer.
    EXPECT_NEAR(start.z, 1 - configs->ClimbConfig.ClimbStep, 1e-4f); // pulled in to exactly ClimbStep
    EXPECT_NEAR(start.y, 2 - configs->ClimbConfig.BeginOffset, 1e-4f);
    player->SetPosition({0, 0, 0.9f}, math::Identity());
    EXPECT_NEAR(player->GetStartClimbPoint(ledge).z, 0.9f, 1e-4f); // already within ClimbStep

    std::vector<Vector3> path = player->GetClimbPath(ledge);
    // The path begins at the player's position and ends exactly on the ledge point. The points
    // between must not dip; the loop stops before the last one, which is compared exactly instead.
    ASSERT_EQ(path.size(), 13u);
    EXPECT_EQ(path.front(), Vector3(0, 0, 0.9f));
    EXPECT_NEAR(path[1].y, 1.4f, 1e-5f);
    EXPECT_EQ(path.back(), ledge);
    for (size_t i = 2; i < 12; ++i) EXPECT_GE(path[i].y, path[i - 1].y);
}

TEST_F(PlayerTest, ClimbConditions) {
    struct Case {
        const char* name;
        float topTilt;     // degrees
        bool blockHead;
        bool roofOverPlayer; // a slab just over the player's head, its top within the probes' reach
        bool narrowPost;   // only one side probe finds the top
        float fallSpeed;   // set as the fall measure before the probe
        bool climbs;
    };
    // The flat ledge is the one case that climbs. The others change a single condition from it, so
    // a failure points to that condition.
    const Case cases[] = {
        {"flat ledge", 0, false, false, false, 0, true},
        {"tilted 45 degrees", 45, false, false, false, 0, false},
        {"blocked head room", 0, true, false, false, 0, false},
        {"roof over the player", 0, false, true, false, 0, false},
        {"one probe misses", 0, false, false, true, 0, false},
        {"falling too fast", 0, false, false, false, -30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new player for each case, so a climb or a fall measure from one case does not
        // carry over.
        SetUp();
        float width = c.narrowPost ? 0.2f : 3.0f;
        // The post covers x from 0.15 to 0.35, so it stands on one side of the player's centre
        // line only.
        float x = c.narrowPost ? 0.25f : 0.0f;
        // Untilted, the top is at 1.6 m and the front face at z = 0.9, 0.4 m ahead of the player's
        // centre and just clear of the capsule.
        Box("Ledge", {x, 0.8f, 1.4f}, {width, 1.6f, 1.0f}, {c.topTilt, 0, 0});
        // The underside is at 3.1 m, which leaves 1.5 m above the ledge for a character 1.8 m
        // tall.
        if (c.blockHead) Box("Roof", {0, 3.2f, 1.4f}, {3, 0.2f, 2});
        // The slab fills y from 2.0 to 2.2, just above a head at about 1.82 m, and reaches over
        // both the player and the ledge.
        if (c.roofOverPlayer) Box("Roof", {0, 2.1f, 0.5f}, {3, 0.2f, 3});
        player->SetPosition({0, 0.02f, 0.5f}, math::Identity());
        player->minVelY = c.fallSpeed; // the probe runs before this frame's ground check
        Step(kFrame);
        EXPECT_EQ(player->IsClimbing(), c.climbs);
        if (c.climbs) {
            EXPECT_EQ(player->jumpCount, 0);
            // The climb also raises the target weight of the hands.
            EXPECT_GT(graphic->IK()->targetHandWeight, 0.0f);
            Run(180, kFrame);
            EXPECT_FALSE(player->IsClimbing());
            EXPECT_GT(Height(), 1.5f); // on top of the ledge
        }
    }
}

namespace {

// The same player at the frame rates phones run at.
class PlayerAtFrameRate : public PlayerTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which uses the frame length while the player settles.
        frame = 1.0f / static_cast<float>(GetParam());
        PlayerTest::SetUp();
    }
    // Holds the stick forward (along +z) for `seconds`, or until `done` says so.
    template <class Done>
    void WalkForward(float seconds, Done done) {
        // The condition is tested before each step, so the walk ends without another frame once it
        // holds. The stick value is sent again for each frame.
        for (float t = 0; t < seconds && !done(); t += frame) {
            ControlPositionJoyStick::OnChangeMoveInput.Invoke({0, 1});
            Step(frame);
        }
        // Centres the stick, so the tests go on without forward input.
        ControlPositionJoyStick::OnChangeMoveInput.Invoke({0, 0});
    }
};

// Names the runs after their rate, such as 30Hz.
INSTANTIATE_TEST_SUITE_P(FrameRates, PlayerAtFrameRate, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Hz"; });

} // namespace

TEST_P(PlayerAtFrameRate, WalkingIntoALedgeClimbsOntoIt) {
    Box("Ledge", {0, 1, 3}, {6, 2, 2}); // top at 2 m, front face at z = 2
    // Stops pushing as soon as the climb begins, so the climb has to finish without stick input.
    WalkForward(3, [&] { return player->IsClimbing(); });
    ASSERT_TRUE(player->IsClimbing());
    Seconds(2);
    EXPECT_FALSE(player->IsClimbing());
    EXPECT_NEAR(Height(), 2.0f, 0.1f);
    EXPECT_GT(player->transform().Position().z, 2.0f);
    EXPECT_TRUE(player->isGrounded);
}

TEST_P(PlayerAtFrameRate, AClimbNeverSinksIntoTheFloorFirst) {
    // The heights run from a low block to a ledge of 2 m. Placing each block's centre at half its
    // height keeps its base on the floor.
    for (float top : {1.0f, 1.3f, 2.0f}) {
        SCOPED_TRACE(top);
        SetUp();
        Box("Block", {0, top / 2, 3}, {6, top, 2});
        float lowest = Height();
        // The condition always returns false, so the walk lasts its full time. It serves as a hook
        // that records the lowest height seen during a climb.
        WalkForward(1.5f, [&] {
            if (player->IsClimbing()) lowest = std::min(lowest, Height());
            return false;
        });
        EXPECT_GT(lowest, -0.01f);
    }
}

TEST_P(PlayerAtFrameRate, AWallOutOfReachIsNotClimbed) {
    Box("Wall", {0, 2, 3}, {6, 4, 2}); // 4 m high
    bool climbed = false;
    // The assignment remembers a climb once seen, and its value also ends the walk at that moment.
    WalkForward(2, [&] { return climbed = climbed || player->IsClimbing(); });
    EXPECT_FALSE(climbed);
    EXPECT_NEAR(Height(), 0.0f, 0.1f);
}

TEST_P(PlayerAtFrameRate, StandingOnAWalkableSlopeDoesNotSlide) {
    // The controller walks up to its slope limit; standing there must hold too.
    ASSERT_NEAR(player->controller()->SlopeLimit(), 45.0f, 1e-4f);
    // The last angle is just one degree under the limit.
    for (float degrees : {20.0f, 40.0f, 44.0f}) {
        SCOPED_TRACE(degrees);
        SetUp();
        Ramp(degrees);
        player->SetPosition({0, 10.4f, 0}, math::Identity());
        Seconds(0.5f);
        ASSERT_TRUE(player->isGrounded);
        // Measured only after the drop onto the ramp and half a second of rest, so the landing
        // does not count as sliding.
        Vector3 settled = player->transform().Position();
        Seconds(2);
        EXPECT_LT(math::Distance(player->transform().Position(), settled), 0.02f);
    }
}

TEST_P(PlayerAtFrameRate, TheEdgePushStillTakesACharacterOffALedge) {
    // The same ledge as in the 60 Hz test above, with the time given in seconds so that each rate
    // gets the same 1.5 s.
    Box("Platform", {0, 4.5f, 0}, {2, 1, 2});
    player->SetPosition({1.3f, 5.02f, 0}, math::Identity()); // centre 0.3 m past the edge
    Seconds(1.5f);
    EXPECT_LT(Height(), 4.0f);
}

TEST_P(PlayerAtFrameRate, AHeadThatHitsACeilingFallsBackAtOnce) {
    Box("Ceiling", {0, 2.6f, 0}, {4, 0.2f, 4}); // 0.62 m of head room above a standing player
    PressJump();
    float top = Height();
    // Counts the frames spent within 1 cm of the highest point, starting over whenever a new
    // height is reached. The limit of 0.07 s allows two frames at 30 Hz, about 0.067 s.
    int framesAtTop = 0;
    for (float t = 0; t < 1; t += frame) {
        Step(frame);
        if (Height() > top + 1e-4f) top = Height(), framesAtTop = 0;
        else if (Height() > top - 0.01f) ++framesAtTop;
    }
    // Shows that the jump really rose toward the ceiling; a player who stayed on the floor would
    // make the count meaningless.
    EXPECT_GT(top, 0.5f);
    // From rest, a 1 cm drop takes sqrt(2 × 0.01 / g) ≈ 0.03 s; stuck to the ceiling it took 0.3 s.
    EXPECT_LT(static_cast<float>(framesAtTop) * frame, 0.07f);
}

// Sliding down ground steeper than the controller's limit goes the same way at every frame rate.
TEST_F(PlayerTest, SlidingDownSteepGroundIsTheSameAtEveryFrameRate) {
    std::vector<float> slid;
    for (int hz : {30, 60, 144}) {
        SCOPED_TRACE(hz);
        // Set before SetUp so that the settling frames also run at this rate.
        frame = 1.0f / static_cast<float>(hz);
        SetUp();
        // Half of the 60 m length at 60 degrees drops about 26 m, so the lower end stays some 4 m
        // above the ground and the slide does not run into it.
        Ramp(60, 60, 30);
        player->SetPosition({0, 30.6f, 0}, math::Identity());
        // Leaves the first quarter second, with the drop onto the ramp, out of the measured
        // distance.
        Seconds(0.25f);
        Vector3 from = player->transform().Position();
        Seconds(1);
        slid.push_back(math::Distance(player->transform().Position(), from));
    }
    float shortest = *std::min_element(slid.begin(), slid.end());
    float longest = *std::max_element(slid.begin(), slid.end());
    // The player must really slide, or the ratio below would compare distances close to zero. That
    // ratio lets the rates differ by less than 5 percent.
    EXPECT_GT(shortest, 0.5f);
    EXPECT_LT(longest / shortest, 1.05f);
}
