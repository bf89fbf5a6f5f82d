/*
 * Runs the animation components frame by frame and checks what they do to their object: the range
 * they cover, what Stop leaves behind, and whether they move while game time stands still.
 * Settings are assigned after AddComponent and before the first frame, or before an explicit Play,
 * so that they apply from the start. Stop differs by component: some restore the starting value,
 * some hold the current one, and a spring finishes its rise and then falls. The later tests go
 * through a table of subjects, each with its own reader, and look up the component types in the
 * engine's type registry.
 */
#include "extension/animation/BGLoop.h"
#include "extension/animation/ClockWiseAnimation.h"
#include "extension/animation/ColoringAnim.h"
#include "extension/animation/FadingSpriteRenderer.h"
#include "extension/animation/LoadingTextAnim.h"
#include "extension/animation/MaterialOffsetAnim.h"
#include "extension/animation/ScaleAnim.h"
#include "extension/animation/ShakingAnim.h"
#include "extension/animation/SpinningAnim.h"
#include "extension/animation/SpringAnimation.h"
#include "extension/animation/YoYoAnimation.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace KeloExtension::Animation;
using engine::Vector3;

namespace {

class AnimationTest : public testsupport::EngineFixture {};

TEST_F(AnimationTest, ACenteredYoYoShuttlesHalfTheDistanceEitherSide) {
    auto* go = engine::GameObject::Create("bob");
    go->transform().SetLocalPosition(Vector3(2, 5, 0));
    auto* yoyo = go->AddComponent<YoYoAnimation>();
    // A centred pivot puts the resting height in the middle: from 5 with distance 1 the movement
    // spans 4.5 to 5.5.
    yoyo->pivot = AnimPivot::Center;
    yoyo->distance = 1;
    // Starting values outside the reachable range, so the first sample replaces both.
    float low = 100, high = -100;
    for (int i = 0; i < 300; ++i) {
        Step(1.0f / 60);
        float y = go->transform().LocalPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        EXPECT_FLOAT_EQ(go->transform().LocalPosition().x, 2);
    }
    EXPECT_NEAR(low, 4.5f, 1e-3f);
    EXPECT_NEAR(high, 5.5f, 1e-3f);

    yoyo->Stop();
    // Read after Stop, because Stop leaves the object where it is and does not bring it back to
    // height 5.
    float stoppedAt = go->transform().LocalPosition().y;
    Run(30);
    EXPECT_FLOAT_EQ(go->transform().LocalPosition().y, stoppedAt);
}

TEST_F(AnimationTest, YoYoPivotsReverseAndStays) {
    struct Case {
        AnimPivot pivot;
        bool reverse;
        float first, second; // the start point, then the end point, from height 0 with distance 2
    };
    for (const Case& c : {Case{AnimPivot::Positive, false, 0, 2}, Case{AnimPivot::Negative, false, -2, 0},
                          Case{AnimPivot::Center, true, 1, -1}}) {
        engine::ResetEngine();
        auto* go = engine::GameObject::Create("bob");
        auto* yoyo = go->AddComponent<YoYoAnimation>();
        // Without this the component could start by itself; here Play is called once all the
        // settings are in place.
        yoyo->autoPlay = false;
        yoyo->pivot = c.pivot;
        yoyo->reverse = c.reverse;
        yoyo->distance = 2;
        yoyo->ease = engine::tween::Ease::Linear;
        yoyo->useStay = true;
        yoyo->timeStay1 = 0.5f;
        yoyo->Play();
        // No frame has run yet: Play itself puts the object at its start point.
        EXPECT_FLOAT_EQ(go->transform().LocalPosition().y, c.first);
        Run(75); // 1 s out, then 0.25 s of the stay
        EXPECT_FLOAT_EQ(go->transform().LocalPosition().y, c.second);
        // 75 + 14 = 89 frames is about 1.48 s, just short of the end of the stay at 1.5 s.
        Run(14); // still staying until 1.5 s
        EXPECT_NEAR(go->transform().LocalPosition().y, c.second, 0.05f);
    }
}

TEST_F(AnimationTest, LoadingTextCyclesItsDotsAndWithLoopZeroShowsThePrefixAlone) {
    for (int loop : {3, 0}) {
        engine::ResetEngine();
        auto* go = engine::GameObject::Create("label");
        auto* text = go->AddComponent<engine::Text>();
        auto* anim = go->AddComponent<LoadingTextAnim>();
        anim->loop = loop;
        std::vector<std::string> shown;
        // 160 frames are about 2.67 s, enough for the full cycle of four texts and the first two
        // of the next.
        for (int i = 0; i < 160; ++i) {
            Step(1.0f / 60);
            // Records a text only when it differs from the last one, so the list shows the
            // sequence and not how long each text stayed.
            if (shown.empty() || shown.back() != text->text()) shown.push_back(text->text());
        }
        if (loop == 3) {
            EXPECT_EQ(shown, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading",
                                                       "Loading."}));
        } else {
            EXPECT_EQ(shown, std::vector<std::string>{"Loading"});
        }
    }
}

TEST_F(AnimationTest, AClockWiseSwingGoesBothWaysAndStopRestoresTheStartingAngle) {
    auto* go = engine::GameObject::Create("icon");
    go->AddComponent<engine::RectTransform>();
    go->transform().SetLocalRotation(engine::math::Euler(0, 0, 5));
    auto* swing = go->AddComponent<ClockWiseAnimation>();
    float low = 100, high = -100;
    for (int i = 0; i < 120; ++i) {
        Step(1.0f / 60);
        // Maps the angle into the range around zero, so that 345 degrees is read as -15 and the
        // minimum makes sense.
        float z = engine::math::DeltaAngle(0, go->transform().LocalEulerAngles().z);
        low = std::min(low, z);
        high = std::max(high, z);
    }
    // The swing is centred on zero, not on the starting angle of 5 degrees.
    EXPECT_NEAR(low, -15, 0.05f);
    EXPECT_NEAR(high, 15, 0.05f);
    swing->Stop();
    EXPECT_NEAR(go->transform().LocalEulerAngles().z, 5, 1e-3f);
    Run(30);
    EXPECT_NEAR(go->transform().LocalEulerAngles().z, 5, 1e-3f);
}

TEST_F(AnimationTest, ColoringWithNoColoursChangesNothingAndOtherwiseWalksTheList) {
    auto* go = engine::GameObject::Create("sign");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetSpriteColor(engine::Color{0.2f, 0.3f, 0.4f, 1});
    go->AddComponent<ColoringAnim>();
    Run(120);
    EXPECT_EQ(sprite->SpriteColor(), (engine::Color{0.2f, 0.3f, 0.4f, 1}));

    auto* other = engine::GameObject::Create("panel");
    auto* image = other->AddComponent<engine::Image>();
    auto* anim = other->AddComponent<ColoringAnim>();
    anim->colors = {engine::Color::Red(), engine::Color::Green()};
    anim->timeDo = 0.5f;
    // 32 frames are about 0.53 s, just past the 0.5 s leg to red. The next 30 take it to about
    // 1.03 s, around the end of the leg to green, hence the tolerance there.
    Run(32);
    EXPECT_EQ(image->color, engine::Color::Red());
    Run(30);
    EXPECT_NEAR(image->color.g, 1, 0.05f);
    anim->Stop();
    // Stop keeps the colour reached; it does not go back to the one before the animation.
    engine::Color held = image->color;
    Run(30);
    EXPECT_EQ(image->color, held);
}

TEST_F(AnimationTest, StopRestoresWhatEachAnimationRemembered) {
    auto* go = engine::GameObject::Create("deco");
    go->transform().SetLocalPosition(Vector3(1, 1, 1));
    go->transform().SetLocalRotation(engine::math::Euler(0, 30, 0));
    auto* spin = go->AddComponent<SpinningAnim>();
    spin->spinY = true;
    // The three animations work on rotation, position and scale respectively, so they can share
    // one object and each Stop restores its own part without disturbing the others.
    auto* shake = go->AddComponent<ShakingAnim>();
    auto* scale = go->AddComponent<ScaleAnim>();
    Run(20);
    // Makes sure there is something to restore; without real movement the checks after Stop would
    // pass trivially.
    EXPECT_GT(engine::math::Angle(go->transform().LocalRotation(), engine::math::Euler(0, 30, 0)), 1);
    EXPECT_NE(go->transform().LocalScale(), Vector3(1));
    spin->Stop();
    shake->Stop();
    scale->Stop();
    EXPECT_NEAR(engine::math::Angle(go->transform().LocalRotation(), engine::math::Euler(0, 30, 0)), 0, 0.01f);
    EXPECT_EQ(go->transform().LocalPosition(), Vector3(1, 1, 1));
    EXPECT_EQ(go->transform().LocalScale(), Vector3(1));
}

TEST_F(AnimationTest, ASpringLaunchedTwiceRestartsItsRiseFromTheRestingScale) {
    auto* go = engine::GameObject::Create("spring");
    auto* spring = go->AddComponent<SpringAnimation>();
    int finished = 0;
    spring->Play([&] { ++finished; });
    Run(3); // part way up
    float risen = go->transform().LocalScale().y;
    EXPECT_GT(risen, 1.0f);
    EXPECT_LT(risen, 1.2f);
    // Playing again must first complete the running bounce, callback included, and return to the
    // resting scale. Otherwise the second rise would start from the partly risen scale, or two
    // rises would drive the object together.
    spring->Play([&] { ++finished; });
    EXPECT_EQ(go->transform().LocalScale(), Vector3(1)); // the new rise starts at rest
    EXPECT_EQ(finished, 1);                               // the first bounce was finished at once
    Step(1.0f / 60);
    Step(1.0f / 60);
    EXPECT_GT(go->transform().LocalScale().y, 1.0f); // and only the new rise moves it
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        Step(1.0f / 60);
        peak = std::max(peak, go->transform().LocalScale().y);
    }
    // The peak is sampled once per frame, so it may be missed slightly; the resting scale at the
    // end is compared exactly.
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    EXPECT_EQ(go->transform().LocalScale(), Vector3(1));
    EXPECT_EQ(finished, 2);

    // Stopped during a rise, the fall still runs.
    spring->SetUpScale(2);
    spring->Play();
    Run(2);
    // Stop completes the rise instead of freezing it: the scale jumps to 2 at once, and the fall
    // that follows brings it back to 1.
    spring->Stop();
    EXPECT_FLOAT_EQ(go->transform().LocalScale().y, 2);
    Run(30);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().y, 1);
}

TEST_F(AnimationTest, ASpringRemovedDuringItsRiseStartsNoFall) {
    auto* go = engine::GameObject::Create("spring");
    auto* spring = go->AddComponent<SpringAnimation>();
    int finished = 0;
    spring->Play([&] { ++finished; });
    Run(2);
    // Removes the component but keeps its object, whose scale can still be read. The callback
    // belongs to the end of the fall, so it must not be called.
    engine::Destroy(spring);
    Run(30);
    EXPECT_EQ(go->GetComponent<SpringAnimation>(), nullptr);
    EXPECT_FLOAT_EQ(go->transform().LocalScale().y, 1.2f) << "the rise ends, and nothing of the removed spring runs on";
    EXPECT_EQ(finished, 0);
}

TEST_F(AnimationTest, AnInstantiatedCopyAnimatesOnItsOwn) {
    auto* original = engine::GameObject::Create("pulse");
    auto* pulse = original->AddComponent<ScaleAnim>();
    original->AddComponent<engine::Text>();
    auto* loading = original->AddComponent<LoadingTextAnim>();
    // At 0.1 s per text a change comes every 6 frames, so the 10 frames at the end must include
    // one.
    loading->time = 0.1f;
    Run(10);
    // Copies the whole object, label animation included, while the pulse is running. The copy must
    // not share running tweens with its source, or stopping the copy would stop both.
    ScaleAnim* copy = engine::Instantiate(*pulse);
    Run(2);
    copy->Stop();
    copy->gameObject().GetComponent<LoadingTextAnim>()->Stop();
    auto* text = original->GetComponent<engine::Text>();
    engine::Vector3 before = original->transform().LocalScale();
    std::string label = text->text();
    Run(10);
    EXPECT_NE(original->transform().LocalScale(), before); // the original's pulse still runs
    EXPECT_NE(text->text(), label);                         // and so does its label
    // The copy returns to the resting scale, not to the scale it had when it was cloned in
    // mid-pulse.
    EXPECT_EQ(copy->transform().LocalScale(), Vector3(1));
}

// What each animation visibly changes, so a test can see whether it moved.
struct Subject {
    std::string name;
    bool movesAtTimeScaleZero;
    // Adds the components to the object and returns a function that reads the animated value as
    // text. The reader holds a reference or pointer into that object, so it must not be called
    // after the engine is reset.
    std::function<std::function<std::string()>(engine::GameObject&)> build;
};

std::string Describe(const Vector3& v) {
    // std::to_string gives six decimals, so smaller changes do not count as movement.
    return std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z);
}

std::vector<Subject> Subjects() {
    return {
        {"SpinningAnim", true,
         [](engine::GameObject& go) {
             go.AddComponent<SpinningAnim>()->spinZ = true;
             return [&go] { return Describe(go.transform().LocalEulerAngles()); };
         }},
        {"ScaleAnim", true,
         [](engine::GameObject& go) {
             go.AddComponent<ScaleAnim>();
             return [&go] { return Describe(go.transform().LocalScale()); };
         }},
        {"ClockWiseAnimation", true,
         [](engine::GameObject& go) {
             go.AddComponent<ClockWiseAnimation>();
             return [&go] { return Describe(go.transform().LocalEulerAngles()); };
         }},
        {"FadingSpriteRenderer", true,
         [](engine::GameObject& go) {
             auto* sr = go.AddComponent<engine::SpriteRenderer>();
             go.AddComponent<FadingSpriteRenderer>();
             return [sr] { return std::to_string(sr->SpriteColor().a); };
         }},
        {"LoadingTextAnim", true,
         [](engine::GameObject& go) {
             auto* text = go.AddComponent<engine::Text>();
             // One change every 12 frames, so exactly one falls between the readings after frames
             // 2 and 22.
             go.AddComponent<LoadingTextAnim>()->time = 0.2f;
             return [text] { return text->text(); };
         }},
        {"BGLoop", true,
         [](engine::GameObject& go) {
             auto* rect = go.AddComponent<engine::RectTransform>();
             go.AddComponent<BGLoop>();
             return [rect] { return std::to_string(rect->anchoredPosition.y); };
         }},
        {"SpringAnimation", true,
         [](engine::GameObject& go) {
             auto* spring = go.AddComponent<SpringAnimation>();
             // Slowed down so that the whole measurement lies within the rise; at normal speed the
             // spring could be back at rest by the second reading.
             spring->timeScaleUp = spring->timeScaleDown = 5;
             spring->Play();
             return [&go] { return Describe(go.transform().LocalScale()); };
         }},
        {"YoYoAnimation (alwayUpdate)", true,
         [](engine::GameObject& go) {
             go.AddComponent<YoYoAnimation>();
             return [&go] { return Describe(go.transform().LocalPosition()); };
         }},
        {"YoYoAnimation (game time)", false,
         [](engine::GameObject& go) {
             // The same component as the previous entry, switched to game time, where it must
             // stand still at time scale zero.
             go.AddComponent<YoYoAnimation>()->alwayUpdate = false;
             return [&go] { return Describe(go.transform().LocalPosition()); };
         }},
        {"MaterialOffsetAnim", false,
         [](engine::GameObject& go) {
             auto* renderer = go.AddComponent<engine::MeshRenderer>();
             renderer->SetSharedMaterial(std::make_shared<engine::Material>());
             go.AddComponent<MaterialOffsetAnim>()->deltaSpeed = engine::Vector2(0.5f, 0);
             return [renderer] { return std::to_string(renderer->material().MainTextureOffset().x); };
         }},
        {"ColoringAnim", false,
         [](engine::GameObject& go) {
             auto* sr = go.AddComponent<engine::SpriteRenderer>();
             // The list has to be filled, since with no colours the component changes nothing.
             go.AddComponent<ColoringAnim>()->colors = {engine::Color::Red(), engine::Color::Green()};
             return [sr] { return std::to_string(sr->SpriteColor().g) + std::to_string(sr->SpriteColor().b); };
         }},
        {"ShakingAnim", false,
         [](engine::GameObject& go) {
             go.AddComponent<ShakingAnim>();
             return [&go] { return Describe(go.transform().LocalPosition()); };
         }},
    };
}

TEST_F(AnimationTest, WhichAnimationsKeepMovingWhileTheGameIsPaused) {
    for (const Subject& s : Subjects()) {
        for (float timeScale : {1.0f, 0.0f}) {
            engine::ResetEngine();
            auto* go = engine::GameObject::Create(s.name);
            auto read = s.build(*go);
            // Two frames at normal speed let the animation get going before the time scale
            // changes, so the test is about pausing a running animation and not about starting a
            // paused one.
            Run(2);
            engine::Time::SetTimeScale(timeScale);
            std::string before = read();
            Run(20); // not a whole cycle of any of them
            bool moved = read() != before;
            // Checks both directions: at time scale 1 every subject must move, and at 0 exactly
            // those marked for it, so one that wrongly keeps running fails as well.
            EXPECT_EQ(moved, timeScale > 0 || s.movesAtTimeScaleZero) << s.name << " at time scale " << timeScale;
        }
    }
}

TEST_F(AnimationTest, EveryAnimationIsKnownToTemplatesWithItsFields) {
    struct Expect {
        const char* type;
        std::vector<const char*> fields;
    };
    // Fields are looked up by name as text, so these strings must match the registered spelling
    // letter for letter, as in "parttern" and "alwayUpdate". Renaming a field without updating its
    // registered name and this table makes the test fail.
    for (const Expect& e : std::vector<Expect>{
             {"YoYoAnimation", {"autoPlay", "startInEnable", "distance", "timeDo", "pivot", "axis", "ease", "alwayUpdate"}},
             {"SpinningAnim", {"spinX", "reverseZ", "timeDo"}},
             {"ScaleAnim", {"originalScale", "targetScale", "time", "time2"}},
             {"ClockWiseAnimation", {"timeDo", "angle", "ease"}},
             {"FadingSpriteRenderer", {"mainSR", "fadeFull", "fade", "loop"}},
             {"LoadingTextAnim", {"mainText", "prefix", "parttern", "loop", "time"}},
             {"ColoringAnim", {"timeDo", "colors"}},
             {"MaterialOffsetAnim", {"deltaSpeed"}},
             {"ShakingAnim", {"timeDo", "strength"}},
             {"BGLoop", {"timeMove"}},
             {"SpringAnimation", {"timeScaleUp", "timeScaleDown", "originalScale", "scaleUp"}},
         }) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(e.type);
        // Stops the test here, because the lines below dereference info.
        ASSERT_NE(info, nullptr) << e.type;
        EXPECT_TRUE(info->IsComponent());
        for (const char* field : e.fields) EXPECT_NE(info->fields->Find(field), nullptr) << e.type << "." << field;
    }
}

} // namespace
