/*
 * Tests the shared pause counter, routines hosted on the manager object, and the link between the
 * saved vibration setting, its switch and the haptics calls. Pausing sets the global time scale to
 * 0 and raises numPaused; unpausing lowers it and lets time run once the count is 0 or less. The
 * haptics history records what was played, so the tests can tell a suppressed vibration from a
 * performed one.
 */
#include "extension/KeloEManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PlayerDatas.h"
#include "extension/VibrateToggler.h"
#include "extension/Vibrator.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace KeloExtension;

namespace {

class KeloEManagerTest : public testsupport::EngineFixture {};

TEST_F(KeloEManagerTest, OverlappingPausesResumeOnlyWhenTheLastOneLetsGo) {
    KeloEManager* manager = KeloEManager::Ins();
    EXPECT_EQ(manager->gameObject().Name(), "[Kelo Extension] KeloEManager");
    manager->Pause();
    manager->Pause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    manager->UnPause();
    EXPECT_EQ(manager->numPaused, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    manager->UnPause();
    EXPECT_EQ(manager->numPaused, 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(KeloEManagerTest, AnExtraUnpauseLeavesTheCountNegativeAndTimeRunning) {
    KeloEManager* manager = KeloEManager::Ins();
    // UnPause writes 1 and does not restore the earlier scale, so the slow motion is lost.
    engine::Time::SetTimeScale(0.5f); // slow motion
    manager->UnPause();
    EXPECT_EQ(manager->numPaused, -1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // This brings the count from -1 to 0, yet time stops: the pause takes effect even without a
    // positive count.
    manager->Pause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    manager->UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(KeloEManagerTest, APausingScreenSharesTheCounter) {
    KeloEManager* manager = KeloEManager::Ins();
    manager->Pause();
    engine::Time::SetTimeScale(0); // a pausing screen opens on the same counter
    // The count is now 2, so the UnPause below leaves 1 and time stays stopped. Code that stops
    // time by itself has to raise the counter too, or another owner's UnPause would start it
    // again.
    ++manager->numPaused;
    manager->UnPause();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    if (--manager->numPaused <= 0) engine::Time::SetTimeScale(1); // the screen closes
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

// Loops without end and writes through a reference, so the counter must outlive the routine.
engine::Routine CountRealSeconds(int& ticks) {
    while (true) {
        co_await engine::WaitForSecondsRealtime(0.1f);
        ++ticks;
    }
}

TEST_F(KeloEManagerTest, HostsRoutinesThatRunWhileTheGameIsPaused) {
    int ticks = 0;
    KeloEManager::Ins()->Pause();
    KeloEManager::Ins()->StartCoroutine(CountRealSeconds(ticks));
    Run(60);
    EXPECT_GE(ticks, 9);
    engine::ResetEngine();
    EXPECT_EQ(KeloEManager::Ins()->numPaused, 0);
}

TEST_F(KeloEManagerTest, SoftVibrationHonoursThePlayersSwitch) {
    Vibrator::SoftVibrate();
    ASSERT_EQ(engine::Haptics::History().size(), 1u);
    EXPECT_EQ(engine::Haptics::History()[0].type, engine::HapticTypes::SoftImpact);
    EXPECT_FALSE(engine::Haptics::History()[0].rumbled); // no controller here

    engine::PlayerPrefs::SetInt("can_vibrate", 0);
    Vibrator::SoftVibrate();
    EXPECT_EQ(engine::Haptics::History().size(), 1u);
    // The switch is still off: this call, given a type and a host, plays regardless of it, unlike
    // SoftVibrate.
    Vibrator::Vibrate(engine::HapticTypes::Success, KeloEManager::Ins());
    ASSERT_EQ(engine::Haptics::History().size(), 2u);
    EXPECT_EQ(engine::Haptics::History()[1].type, engine::HapticTypes::Success);
}

TEST_F(KeloEManagerTest, TheVibrationSwitchShowsAndSavesThePlayersSetting) {
    engine::GameObject* object = engine::GameObject::Create("VibrateToggle");
    object->SetActive(false);
    auto* button = object->AddComponent<GUI::ToggleButton>();
    object->AddComponent<GUI::VibrateToggler>();
    std::vector<bool> announced;
    PlayerDatas::OnChangeVibrateSettingCallback.Subscribe([&](bool value) { announced.push_back(value); });
    // The subscriber is in place before activation, and the final list holds the two taps only, so
    // showing the saved state announces nothing.
    object->SetActive(true);
    EXPECT_TRUE(button->isActive) << "vibration is on for a new player";

    button->OnClick(); // the player taps it
    EXPECT_EQ(engine::PlayerPrefs::GetInt("can_vibrate", -1), 0);
    Vibrator::SoftVibrate();
    EXPECT_TRUE(engine::Haptics::History().empty());
    button->OnClick();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("can_vibrate", -1), 1);
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
}

} // namespace
