/*
 * Tests camera shake and the field-of-view kick on an object that carries both the Camera and the
 * CameraShake. Each frame's offset is measured against a known resting pose, or against the lens a
 * CameraBrain applies. Both effects must wear off completely, leaving the pose and the view as
 * they were.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraShake.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraShakeTest : public testsupport::EngineFixture {
protected:
    GameObject* main = nullptr;
    CameraShake* shake = nullptr;
    Camera* camera = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        main = GameObject::Create("main");
        // A resting place away from the origin, so a pose reset to zero would show up as an error.
        main->transform().SetPosition({1, 2, 3});
        camera = main->AddComponent<Camera>();
        camera->SetFieldOfView(60);
        shake = main->AddComponent<CameraShake>();
    }
};

} // namespace

// Nothing else moves this camera: the shake's offset must not pile up from frame to frame.
TEST_F(CameraShakeTest, AShakeJittersWithinItsAmplitudeFadesAndLeavesThePoseAsItWas) {
    EXPECT_EQ(CameraShake::Main(), shake);
    shake->Shake(0.3f, 0.5f);
    float largest = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        const float d = math::Distance(main->transform().Position(), {1, 2, 3});
        EXPECT_LE(d, 0.3f + 1e-4f);
        // The camera's displacement must equal the reported offset; a leftover from an earlier
        // frame would make the two differ.
        EXPECT_NEAR(d, math::Magnitude(shake->Offset()), 1e-4f);
        largest = std::max(largest, d);
    }
    EXPECT_GT(largest, 0.05f);
    Run(20);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(main->transform().Position(), Vector3(1, 2, 3));
}

TEST_F(CameraShakeTest, AKickWidensTheViewAtOnceAndEasesBackOnTopOfWhatTheBrainShows) {
    auto* target = GameObject::Create("pivot");
    auto* live = GameObject::Create("follow")->AddComponent<VirtualCamera>();
    live->follow = target;
    live->lens.fieldOfView = 50;
    main->AddComponent<CameraBrain>();
    Step();
    ASSERT_FLOAT_EQ(camera->FieldOfView(), 50);
    shake->KickFieldOfView(10, 0.5f);
    Step();
    // The brain shows 50 degrees and the kick adds 10, so 60 is the ceiling; a value above 58
    // means hardly any has faded after one frame.
    const float first = camera->FieldOfView();
    EXPECT_GT(first, 58);
    EXPECT_LE(first, 60);
    Step();
    EXPECT_LT(camera->FieldOfView(), first);
    Run(30);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
}

TEST_F(CameraShakeTest, AWeakerShakeDuringAStrongOneIsAbsorbedAndNoShakeExceedsTheLimit) {
    shake->maxAmplitude = 0.4f;
    // Asks for 5 m, but maxAmplitude holds the offset to 0.4 m.
    shake->Shake(5.0f, 0.4f);
    shake->Shake(0.05f, 2.0f);
    for (int i = 0; i < 12; ++i) {
        Step();
        EXPECT_LE(math::Magnitude(shake->Offset()), 0.4f + 1e-4f);
    }
    Run(20); // the strong one's time is up; the weak one was never taken on
    EXPECT_FALSE(shake->IsShaking());
    // Zero amplitude, zero duration and negative amplitude must each start nothing.
    for (auto [amplitude, seconds] : {std::pair{0.0f, 1.0f}, {0.2f, 0.0f}, {-1.0f, 1.0f}}) {
        shake->Shake(amplitude, seconds);
        EXPECT_FALSE(shake->IsShaking()) << amplitude << " m for " << seconds << " s";
    }
}
