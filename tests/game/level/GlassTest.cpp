/*
 * Tests a glass pane's cycle: a touch starts a fade, at its end the pane hides, leaves shards and
 * plays a sound, and later it returns whole. Build wires one pane by hand, and the helpers read
 * the outcome back from the active scene. The fade follows the time scale but the return runs on
 * real time, so the main test runs at full speed and in slow motion. The others check the shipped
 * lands' panes and a pane destroyed in mid-fade.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "extension/RecylableObject.h"
#include "extension/audio/AudioManager.h"
#include "game/level/GlassC.h"
#include "support/ShippedContentFixture.h"
#include "game/level/LevelTestScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Vector3;

class GlassTest : public testsupport::ShippedContentFixture {
protected:
    // A failed assert in here leaves only Build, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void Build() {
        engine::GameObject::Create("AudioManager")->AddComponent<KeloExtension::Audio::AudioManager>();
        shards = engine::GameObject::Create("Shards");
        shards->AddComponent<KeloExtension::RecylableObject>();
        shards->SetActive(false);

        auto* root = leveltest::Volume("Glass", {0, 1, 0}, {2, 2, 0.2f});
        glass = root->AddComponent<GlassC>();
        auto* pane = engine::GameObject::Create("Pane", &root->transform());
        renderer = pane->AddComponent<engine::MeshRenderer>();
        auto material = std::make_shared<engine::Material>("Standard", "Glass");
        material->SetColor("_BaseColor", {0.5f, 0.8f, 1, 1});
        renderer->SetSharedMaterial(material);
        glass->_renderer = renderer;
        glass->brokenGlass = shards->GetComponent<KeloExtension::RecylableObject>();
        glass->breakSound = engine::AudioResources::LoadClip("Sounds/glass");
        ASSERT_TRUE(glass->breakSound);
    }

    bool PaneShown() const { return renderer->gameObject().ActiveInHierarchy(); }
    float Alpha() const { return renderer->material().GetColor("_BaseColor").a; }
    // Counts active recyclable objects other than the template. It also checks where each one
    // lies, so a call can fail the test by itself.
    int ShardsOut() const {
        int count = 0;
        for (auto& object : engine::Scene::Active().Objects())
            if (object.get() != shards && object->ActiveInHierarchy() &&
                object->GetComponent<KeloExtension::RecylableObject>()) {
                ++count;
                Vector3 at = object->transform().Position();
                EXPECT_NEAR(engine::math::Distance(at, {0, 1, 0}), 0, 1e-4f) << "shards appear at the pane";
            }
        return count;
    }
    // Reads the clip through glass, so it needs a pane that still exists.
    int BreakSoundsPlaying() const {
        int count = 0;
        for (auto& object : engine::Scene::Active().Objects())
            if (auto* source = object->GetComponent<engine::AudioSource>())
                count += source->Clip() == glass->breakSound && source->IsPlaying();
        return count;
    }

    engine::GameObject* shards = nullptr;
    GlassC* glass = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(GlassTest, TouchedPaneFadesShattersAndComesBackWholeOnRealTime) {
    // The times expected below rest on these defaults: at half speed a 0.3 s fade takes 0.3 / 0.5
    // = 0.6 real seconds.
    EXPECT_EQ(GlassC().timeFade, 0.3f);
    EXPECT_EQ(GlassC().timeRegen, 0.3f);
    struct Case {
        float timeScale;
        float fadeSeconds; // real seconds from the touch to the shattering
    };
    for (const Case c : {Case{1, 0.3f}, Case{0.5f, 0.6f}}) {
        SCOPED_TRACE(c.timeScale);
        ASSERT_NO_FATAL_FAILURE(Build());
        engine::Time::SetTimeScale(c.timeScale);
        // Any collider breaks glass, whatever its tag.
        auto* stone = leveltest::Mover("Untagged", {5, 1, 0});
        auto* player = leveltest::Mover("Player", {-5, 1, 0});
        const float dt = 0.01f;
        Step(dt);
        ASSERT_TRUE(PaneShown());
        EXPECT_EQ(Alpha(), 1.0f);

        stone->transform().SetPosition({0, 1, 0});
        float sinceTouch = 0;
        bool secondTouch = false;
        // The 2 s limit ends the loop if the pane stays up; the time check after it then fails.
        while (PaneShown() && sinceTouch < 2) {
            Step(dt);
            sinceTouch += dt;
            // The player enters at half the fade, with the stone still inside. A restarted fade
            // would end at 0.45 s instead of 0.3 s, or 0.9 s instead of 0.6 s, well outside the
            // 0.04 s margin.
            if (!secondTouch && sinceTouch >= c.fadeSeconds / 2) {
                EXPECT_NEAR(Alpha(), 0.5f, 0.1f) << "fades linearly";
                // A pane already giving way does not start over.
                player->transform().SetPosition({0.5f, 1, 0});
                secondTouch = true;
            }
        }
        EXPECT_NEAR(sinceTouch, c.fadeSeconds, 0.04f);
        EXPECT_EQ(ShardsOut(), 1);
        EXPECT_EQ(BreakSoundsPlaying(), 1);

        float broken = 0;
        while (!PaneShown() && broken < 2) {
            Step(dt);
            broken += dt;
        }
        // On scaled time the slow case would need 0.6 s here.
        EXPECT_NEAR(broken, 0.3f, 0.03f) << "back after the same real time in slow motion";
        EXPECT_EQ(Alpha(), 1.0f);
        EXPECT_TRUE(glass->IsWhole());
        EXPECT_EQ(ShardsOut(), 1);
        // The next case needs a fresh scene, or this one's shards would be counted again. The
        // content folder is set anew for Build to load the sound from.
        engine::ResetEngine();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
}

TEST_F(GlassTest, EveryPaneOfTheCourseShattersWithTheGlassSound) {
    const auto sound = engine::AudioResources::LoadClip("Sounds/glass");
    // Checked first, since panes without a sound could otherwise match an empty clip.
    ASSERT_TRUE(sound);
    int panes = 0;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(SKYCLIMB_CONTENT_DIR) / "Lands")) {
        auto* land = engine::Resources::Load<engine::GameObject>("Lands/" + file.path().stem().string());
        ASSERT_NE(land, nullptr) << file.path();
        for (GlassC* pane : land->GetComponentsInChildren<GlassC>(true)) {
            ++panes;
            EXPECT_EQ(pane->breakSound, sound) << file.path().stem() << "/" << pane->gameObject().Name();
        }
    }
    EXPECT_GT(panes, 0);
}

TEST_F(GlassTest, DestroyedPaneLeavesNothingPendingBehind) {
    ASSERT_NO_FATAL_FAILURE(Build());
    auto* stone = leveltest::Mover("Untagged", {5, 1, 0});
    Step(0.01f);
    stone->transform().SetPosition({0, 1, 0});
    // After 0.1 s a third of the fade is over; the 1 s run below outlasts the rest of it and the
    // 0.3 s return.
    Run(10, 0.01f);
    engine::Destroy(&glass->gameObject());
    Run(100, 0.01f); // pending fade and regrowth calls die with the pane
    EXPECT_EQ(ShardsOut(), 0);
}

} // namespace
