#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "extension/gui/GUIController.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The game's own player, in the shipped scene with the shipped tuning, walked with the keys a
// player holds. The pieces it meets are built high above the hub, away from the course.
class PlayerInTheGameTest : public testsupport::GameSceneFixture {
protected:
    const Vector3 site{500, 100, 500};
    float frame = 1.0f / 60.0f;

    void Begin(int framesPerSecond) {
        frame = 1.0f / static_cast<float>(framesPerSecond);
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
        Seconds(0.5f);
    }
    // One frame of play; the gift and new-land screens, which pause the game, are closed on sight.
    void Frame() const {
        Step(frame);
        for (const char* screen : {"GiftGUIC", "NewLandGUIC"})
            if (IsOpen(screen)) KeloExtension::GUI::GUIController::Ins()->Close(screen);
    }
    void Seconds(float seconds) const {
        for (long i = std::lround(seconds / frame); i > 0; --i) Frame();
    }
    static Vector3 Position() { return Player()->transform().Position(); }
    static CharacterAnimatorC& Animator() { return *Player()->Graphic()->CurrentModel()->Animator(); }
    // The longest a climb may take: the climb clip, the pull-up, and a little over.
    static float LongestClimb() {
        return Animator().ClimbClipLength() + Player()->moveConfigs->ClimbConfig.TimeDo + 0.3f;
    }
};

// The frame rates phones run at.
class PlayerAtEveryRateTest : public PlayerInTheGameTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlayerInTheGameTest::SetUp();
        Begin(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(FrameRates, PlayerAtEveryRateTest, testing::Values(30, 60, 144),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Hz"; });

} // namespace

// Up any walkable slope the walk keeps the pace it has on the flat, whatever the frame rate.
TEST_P(PlayerAtEveryRateTest, WalkingUphillKeepsTheWalkingSpeed) {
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

// Walking at a ledge from 1.15 m before its face, with or without a tap of jump soon after
// setting off: a fall lands only where the feet meet the floor or the top, every climb ends in
// the climb's own time with the controller back on, and the player ends on the top or the floor.
TEST_P(PlayerAtEveryRateTest, EveryClimbAtALedgeEnds) {
    Box(site + Vector3(0, -0.5f, 0), {40, 1, 40});
    const float longestClimb = LongestClimb();
    for (float top : {0.5f, 1.0f, 1.3f, 1.6f, 1.7f, 2.0f, 2.5f, 3.0f}) {
        for (float jumpAfter : {-1.0f, 0.0f, 0.1f, 0.2f, 0.3f}) {
            SCOPED_TRACE(testing::Message() << "top " << top << " m, jump " << jumpAfter << " s after setting off");
            GameObject* ledge = Box(site + Vector3(0, top / 2, 1.15f + 1.0f), {6, top, 2});
            PlaceAtSite({0, 0.05f, 0});
            auto onFloorOrTop = [&](float feet) { return std::abs(feet) < 0.2f || std::abs(feet - top) < 0.2f; };
            bool jumped = jumpAfter < 0, wasGrounded = Player()->isGrounded, wasClimbing = false;
            float climbStart = 0;
            const int frames = static_cast<int>(std::lround(5.0f / frame));
            for (int i = 0; i < frames; ++i) {
                const float t = static_cast<float>(i) * frame;
                Input::InjectKey(Key::W, t < 2.5f);
                const bool press = !jumped && t >= jumpAfter;
                jumped = jumped || press;
                Input::InjectKey(Key::Space, press);
                Frame();
                const bool climbing = Player()->IsClimbing(), grounded = Player()->isGrounded;
                const float feet = Position().y - site.y;
                if (grounded && !wasGrounded && !climbing && !wasClimbing) {
                    EXPECT_TRUE(onFloorOrTop(feet)) << "landed with the feet " << feet << " m up";
                }
                if (climbing && !wasClimbing) climbStart = t;
                if (climbing) {
                    ASSERT_LT(t - climbStart, longestClimb) << "still climbing";
                }
                wasGrounded = grounded;
                wasClimbing = climbing;
            }
            Input::InjectKey(Key::Space, false);
            EXPECT_FALSE(Player()->IsClimbing());
            EXPECT_TRUE(Player()->controller()->Enabled());
            EXPECT_TRUE(onFloorOrTop(Position().y - site.y)) << "ended with the feet " << Position().y - site.y << " m up";
            Destroy(ledge);
            Step(frame);
        }
    }
}

// The pull-up waits for the climb clip's event, but not for ever: with the character's animator
// stopped, a climb still ends on the top in the climb's own time.
TEST_P(PlayerAtEveryRateTest, AClimbEndsWithoutTheClimbClipsEvent) {
    Box(site + Vector3(0, -0.5f, 0), {30, 1, 30});
    Box(site + Vector3(0, 1, 2.15f), {6, 2, 2});
    PlaceAtSite({0, 0.05f, 0});
    Animator().animator()->SetEnabled(false);
    Input::InjectKey(Key::W, true);
    for (int i = 0; i < 180 && !Player()->IsClimbing(); ++i) Frame();
    Input::InjectKey(Key::W, false);
    ASSERT_TRUE(Player()->IsClimbing());
    Seconds(LongestClimb());
    EXPECT_FALSE(Player()->IsClimbing());
    EXPECT_TRUE(Player()->controller()->Enabled());
    EXPECT_NEAR(Position().y - site.y, 2.0f, 0.15f);
}

// Holding forward through the first climbing land climbs the same ledges up to its top at every
// frame rate a phone may drop to, in about the same time.
TEST_F(PlayerInTheGameTest, HoldingForwardClimbsTheFirstLandTheSameWayAtEveryFrameRate) {
    std::vector<float> reference; // the heights each climb ended at, at 60 fps
    double referenceTime = 0;
    for (int rate : {60, 8, 30, 144}) {
        SCOPED_TRACE(testing::Message() << rate << " frames a second");
        if (!reference.empty()) {
            TearDown();
            SetUp();
        }
        Begin(rate);
        const LandDataC& first = *Worlds().Datas[1]->Datas[0]; // the hub is stored first
        Lands()->Go(first);
        Run(60 * 5);
        const float top = Lands()->GetLand(first.ID)->EndPoint().Position().y;
        std::vector<float> climbs;
        bool wasClimbing = false;
        const double from = Time::ScaledTimeAsDouble();
        double reached = -1;
        Input::InjectKey(Key::W, true);
        while (reached < 0 && Time::ScaledTimeAsDouble() - from < 40) {
            Frame();
            if (wasClimbing && !Player()->IsClimbing()) climbs.push_back(std::round(Position().y * 10) / 10);
            wasClimbing = Player()->IsClimbing();
            if (Player()->isGrounded && Position().y > top - 0.3f) reached = Time::ScaledTimeAsDouble() - from;
        }
        Input::InjectKey(Key::W, false);
        ASSERT_GT(reached, 0) << "never reached the land's top; stopped at " << Position().y << " m";
        if (reference.empty()) {
            reference = climbs;
            referenceTime = reached;
        }
        EXPECT_EQ(climbs, reference);
        EXPECT_LT(reached, 1.25 * referenceTime);
    }
}

// Falling down a wall, the player grabs its top at every frame rate, however fast the fall
// (short of too fast to hold on) and however few frames it takes to fall past the top.
TEST_F(PlayerInTheGameTest, AFallPastALedgeGrabsItAtEveryFrameRate) {
    for (int rate : {8, 30, 60, 144}) {
        SCOPED_TRACE(testing::Message() << rate << " frames a second");
        if (rate != 8) {
            TearDown();
            SetUp();
        }
        Begin(rate);
        const float top = 3.0f;
        Box(site + Vector3(0, -0.5f, 0), {20, 1, 20});
        Box(site + Vector3(0, top / 2, 1.45f), {6, top, 2}); // its face just in front of the player
        for (float drop = 0; drop <= 5.0f; drop += 0.25f) {
            SCOPED_TRACE(testing::Message() << "dropped from " << drop << " m above the top");
            Player()->SetPosition(site + Vector3(0, top + drop, 0), math::Identity());
            bool grabbed = false;
            for (int i = static_cast<int>(3.0f / frame); i > 0 && !grabbed; --i) {
                Frame();
                grabbed = Player()->IsClimbing();
            }
            EXPECT_TRUE(grabbed);
            Seconds(LongestClimb());
        }
    }
}
