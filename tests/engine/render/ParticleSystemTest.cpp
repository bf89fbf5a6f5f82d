/*
 * Checks how a particle system emits, ages, fades, stops and rests, by stepping frames and reading
 * back its particle count and state. The tests get a stopped, empty system from the fixture's
 * Make, change its settings and then start it by Play, by Emit or by enabling its object. Run(30)
 * counts as half a second, so the expected numbers follow from rate, lifetime and frames run.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemTest : public testsupport::EngineFixture {
protected:
    engine::ParticleSystem* Make(bool playOnAwake) {
        GameObject = engine::GameObject::Create("Effect");
        GameObject->transform().SetPosition({0, 10, 0});
        auto* ps = GameObject->AddComponent<engine::ParticleSystem>();
        // Clears whatever adding the component may have started, so tests begin with no particles
        // and their settings apply from the first emission.
        ps->Stop(true);
        ps->settings.playOnAwake = playOnAwake;
        // Equal bounds leave no random spread: particles live exactly 1 s unless a test widens
        // this.
        ps->settings.lifetime = {1.0f, 1.0f};
        return ps;
    }
    // Inside the fixture this member hides the type of the same name, so the type has to be
    // written engine::GameObject.
    engine::GameObject* GameObject = nullptr;
};

TEST_F(ParticleSystemTest, BurstEmitsAtOnceAndParticlesDieAfterTheirLifetime) {
    auto* ps = Make(false);
    ps->settings.burstCount = 12;
    ps->settings.rateOverTime = 0;
    ps->settings.looping = false;
    ps->Play();
    EXPECT_EQ(ps->ParticleCount(), 12);
    for (const engine::Particle& p : ps->Particles()) EXPECT_NEAR(p.position.y, 10.0f, 0.2f) << "born at the emitter";
    Run(30);
    EXPECT_EQ(ps->ParticleCount(), 12);
    EXPECT_TRUE(ps->IsPlaying());
    // 30 + 40 frames is about 1.17 s, past both the 1 s cycle and the 1 s lifetime.
    Run(40);
    EXPECT_FALSE(ps->IsPlaying()) << "a one-shot cycle of 1 s is over";
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ContinuousEmissionFollowsTheRateUntilStopped) {
    auto* ps = Make(false);
    ps->settings.rateOverTime = 20;
    // Outlives the whole second this test runs, so the count changes by emission alone: 20 per
    // second for 0.5 s is 10.
    ps->settings.lifetime = {5, 5};
    ps->Play();
    Run(30); // half a second
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    Run(30);
    EXPECT_NEAR(ps->ParticleCount(), 10, 1) << "stopping keeps the particles in flight";
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeFallsWithGravityAndFades) {
    auto* ps = Make(true);
    ps->settings.rateOverTime = 0;
    ps->settings.speed = {0, 0};
    ps->settings.gravityModifier = 1.0f;
    ps->settings.startColor = {1, 1, 1, 1};
    ps->settings.endColor = {1, 1, 1, 0};
    // Make added the component before playOnAwake was set, so the object is switched off and on to
    // enable it again with the setting in place.
    GameObject->SetActive(false);
    GameObject->SetActive(true);
    EXPECT_TRUE(ps->IsPlaying()) << "enabling plays an effect set to play on awake";
    ps->Emit(1);
    Run(30);
    ASSERT_EQ(ps->ParticleCount(), 1);
    const engine::Particle& p = ps->Particles()[0];
    EXPECT_LT(p.position.y, 10.0f - 1.0f) << "half a second of gravity drops it more than a metre";
    // Half of the 1 s lifetime is gone, so alpha is halfway from 1 to 0.
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.05f);
}

TEST_F(ParticleSystemTest, EmissionStopsAtTheParticleLimit) {
    auto* ps = Make(false);
    ps->settings.maxParticles = 5;
    ps->Emit(50);
    EXPECT_EQ(ps->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, ExtremeSettingsFillTheEffectAndReturnWithinTheFrame) {
    struct Case {
        float duration, rate;
        int burst;
    };
    // At 60 frames per second a 1e-30 s cycle repeats about 1.7e28 times in one frame, more than
    // an int can count. Without burst or rate that must still give 0 particles; a burst of 3 per
    // cycle must fill the limit of 100.
    for (Case c : {Case{1e-30f, 0, 0}, Case{1e-30f, 0, 3}, Case{1, 1e30f, 0}, Case{1e-7f, 1e30f, 2000000000}}) {
        auto* ps = Make(false);
        ps->settings.duration = c.duration;
        ps->settings.looping = true;
        ps->settings.rateOverTime = c.rate;
        ps->settings.burstCount = c.burst;
        ps->settings.maxParticles = 100;
        ps->Emit(2000000000);
        EXPECT_EQ(ps->ParticleCount(), 100);
        ps->Stop(true);
        ps->Play();
        Run(3);
        EXPECT_TRUE(ps->IsPlaying());
        EXPECT_EQ(ps->ParticleCount(), c.rate > 0 || c.burst > 0 ? 100 : 0);
        // Removes this case's effect before Make points GameObject at the next one.
        engine::DestroyImmediate(GameObject);
    }
}

} // namespace

// A looping system no camera shows neither emits nor keeps particles; in view it emits again.
TEST_F(ParticleSystemTest, ALoopingSystemOutOfSightRestsUntilItIsSeen) {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->transform().LookAt({0, 0, -1}); // away from the effect
    eye->AddComponent<engine::Camera>();
    auto* ps = Make(false);
    // Replaces the height Make gave it, so the effect lies straight ahead once the camera turns to
    // +z.
    GameObject->transform().SetPosition({0, 0, 20});
    ps->settings.rateOverTime = 20;
    ps->settings.looping = true;
    ps->Play();
    Run(30);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    eye->transform().LookAt({0, 0, 1});
    Run(30);
    // Half a second in view at 20 per second gives about 10; the low bound leaves room for a late
    // start.
    EXPECT_GT(ps->ParticleCount(), 4);
}
