// The settings screen as it ships (content/GUI/SettingGUIC.json), opened from the play screen of
// the running game: it freezes the game, its sliders move the camera at once, and what the
// player sets is there again after a restart.
#include "support/TempDir.h"
#include "support/Touch.h"
#include "tests/game/flow/GameSceneFixture.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "engine/ui/Slider.h"
#include "extension/KeloEManager.h"
#include "extension/Vibrator.h"
#include "extension/audio/KeloAudioSettings.h"
#include "extension/gui/GUIController.h"
#include "extension/gui/ToggleButton.h"
#include "game/data/DataManagerC.h"
#include "game/player/VirtualCameraControllerC.h"
#include "game/screens/PlayGUIC.h"
#include "game/screens/SettingGUIC.h"
#include "game/screens/SkinGUIC.h"

#include <gtest/gtest.h>

using namespace engine;
using KeloExtension::Audio::AudioMixerGroupType;
using KeloExtension::Audio::KeloAudioSettings;
using KeloExtension::GUI::GUIController;
using testsupport::Touch;

namespace {

// Drives the settings screen by touch in the running game and checks what it changes outside
// itself: the time scale, the pause count, the main camera's field of view, the sound and
// vibration state and the saved values. Preferences go to a SQLite store on a temporary path,
// which lasts as long as the test object. Restart can therefore save, set the engine up again on
// the same path and play on to the play screen. Play fetches the play screen anew each time, and
// other screens and controls have to be looked up again after a restart.
class SettingGUICTest : public testsupport::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // Installed after the base has set the engine up and before the game starts, so the game
        // reads its settings from this store from the first frame.
        PlayerPrefs::Install(SqlitePreferenceStore::Open(saves.Path()));
        ASSERT_NO_FATAL_FAILURE(Play());
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        // The preferences are shared by the whole process, so the store on the temporary path is
        // replaced before the saves member is destroyed. The game goes down first and still has
        // its own store while it does.
        PlayerPrefs::Install(std::make_unique<MemoryPreferenceStore>());
    }
    // The game started and its play screen showing.
    void Play() {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(RunUntilInitialised());
        // Waits at most 600 frames, so a play screen that never comes fails the next check instead
        // of hanging the test.
        for (int i = 0; i < 600 && !IsOpen("PlayGUIC"); ++i) Step();
        ASSERT_TRUE(IsOpen("PlayGUIC"));
        Run(10);
        // The screen is already open; Open is called here for the typed pointer it returns.
        play = GUIController::Ins()->Open<PlayGUIC>();
    }
    // Quits and starts the game again on the same saved data.
    void Restart() {
        // Has to come before the engine is set up again, while the store with the player's changes
        // is still installed.
        PlayerPrefs::Save();
        GameSceneFixture::SetUp(); // a fresh engine
        PlayerPrefs::Install(SqlitePreferenceStore::Open(saves.Path()));
        ASSERT_NO_FATAL_FAILURE(Play());
    }
    // Goes through the real pause button, so the tests also cover the way in. A function that
    // returns a value cannot use ASSERT, so callers check the pointer, which is null when the
    // screen is missing or of another type.
    SettingGUIC* OpenSettings() {
        Touch::Tap(play->pauseButton->gameObject());
        EXPECT_TRUE(IsOpen("SettingGUIC"));
        return dynamic_cast<SettingGUIC*>(GUIController::Ins()->instantiatedGUIs["SettingGUIC"].Get());
    }
    // The path must exist in the shipped layout and its object must carry a T, since the result is
    // a reference and cannot say "not found".
    template <class T>
    T& Part(SettingGUIC& settings, const char* path) {
        Transform* found = settings.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->gameObject().GetComponent<T>();
    }
    static float MainFieldOfView() {
        Step(); // the camera brain takes the lens in its late update
        return Camera::Main() ? Camera::Main()->FieldOfView() : 0;
    }
    // Linear between the limits of the rig: with limits of 40 and 60, a setting of 0.25 gives 45.
    // Without a rig the answer is -1, while MainFieldOfView gives 0 without a camera, so two
    // missing objects never pass as equal.
    static float FieldOfViewFor(float setting) {
        auto* rig = Scene::Active().FindObjectOfType<VirtualCameraControllerC>();
        return rig ? rig->minFOV + setting * (rig->maxFOV - rig->minFOV) : -1;
    }

    testsupport::TempDir saves;
    PlayGUIC* play = nullptr;
};

TEST_F(SettingGUICTest, ThePauseButtonOpensTheSettingsWhichFreezeTheGameUntilClosed) {
    ASSERT_TRUE(play && play->pauseButton);
    SettingGUIC* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    // Read straight after the tap: the freeze must not wait for the show animation.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    const float clock = Time::ScaledTimeAsDouble();
    Run(30);
    EXPECT_NEAR(Time::ScaledTimeAsDouble(), clock, 1e-4) << "the game stands still";
    Touch::Tap(Part<Button>(*settings, "Panel/Close").gameObject());
    Run(30);
    EXPECT_FALSE(IsOpen("SettingGUIC"));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(SettingGUICTest, ClosingTheSettingsKeepsTheGameFrozenWhileAnotherPauseScreenIsOpen) {
    GUIController::Ins()->Open<SkinGUIC>();
    SettingGUIC* settings = GUIController::Ins()->Open<SettingGUIC>();
    Run(5);
    // Two screens hold the game here, and this close may give back just the pause of the settings.
    settings->Close();
    Run(30);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the skin screen still holds the game";
    settings->Close(); // a second close, as closing every screen at once does
    GUIController::Ins()->HideAllGUI();
    Run(30);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // If the second close had released a pause again, the count could drop below zero, and a later
    // pause would no longer stop the game.
    EXPECT_EQ(KeloExtension::KeloEManager::Ins()->numPaused, 0) << "no count released twice";
}

TEST_F(SettingGUICTest, DraggingTheFieldOfViewSliderWidensTheCameraAtOnceAndTheValueSurvivesARestart) {
    SettingGUIC* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    Slider& view = Part<Slider>(*settings, "Panel/Group/View/Slider");
    Slider& sensitivity = Part<Slider>(*settings, "Panel/Group/Sensitivity/Slider");
    // The store is new for each test, so nothing saved can hide the default.
    EXPECT_FLOAT_EQ(view.value(), 0.5f) << "the default";
    EXPECT_NEAR(MainFieldOfView(), FieldOfViewFor(0.5f), 1e-3f);

    GameObject& handle = settings->transform().Find("Panel/Group/View/Slider/HandleArea/Handle")->gameObject();
    GameObject& track = settings->transform().Find("Panel/Group/View/Slider/HandleArea")->gameObject();
    // 1.2 lies beyond the right end of the track, so the value must stop at its maximum of 1.
    Touch::Drag(Touch::Centre(handle), Touch::Inside(track, 1.2f, 0.5f));
    EXPECT_FLOAT_EQ(view.value(), 1.0f);
    EXPECT_FLOAT_EQ(DataManagerC::Ins()->FOVSeting(), 1.0f);
    EXPECT_NEAR(MainFieldOfView(), FieldOfViewFor(1.0f), 1e-3f) << "while the game is paused";

    Touch::Drag(Touch::Centre(handle), Touch::Inside(track, 0.25f, 0.5f));
    EXPECT_NEAR(view.value(), 0.25f, 0.01f);
    // Compared exactly, unlike the line above: where the finger lands may be off by a little, but
    // the value handed to the data may not.
    EXPECT_EQ(DataManagerC::Ins()->FOVSeting(), view.value()) << "passed on unchanged";
    EXPECT_NEAR(MainFieldOfView(), FieldOfViewFor(view.value()), 1e-3f);
    GameObject& feel = settings->transform().Find("Panel/Group/Sensitivity/Slider/HandleArea")->gameObject();
    // A tap on the track, without dragging the handle, must move the value there as well.
    Touch::Tap(Touch::Inside(feel, 0.8f, 0.5f));
    EXPECT_NEAR(sensitivity.value(), 0.8f, 0.01f);
    EXPECT_EQ(DataManagerC::Ins()->SensitiveSeting(), sensitivity.value());
    // Copied as plain numbers, because the sliders belong to the engine that Restart replaces.
    const float savedView = view.value(), savedFeel = sensitivity.value();

    ASSERT_NO_FATAL_FAILURE(Restart());
    // Checked before the settings are opened, so the saved value must reach the camera without
    // help from the screen.
    EXPECT_NEAR(MainFieldOfView(), FieldOfViewFor(savedView), 1e-3f) << "the camera starts with it";
    SettingGUIC* again = OpenSettings();
    ASSERT_NE(again, nullptr);
    // Exact again: the number must come back from the store without any rounding.
    EXPECT_EQ(Part<Slider>(*again, "Panel/Group/View/Slider").value(), savedView);
    EXPECT_EQ(Part<Slider>(*again, "Panel/Group/Sensitivity/Slider").value(), savedFeel);
}

TEST_F(SettingGUICTest, TheSoundMusicAndVibrationSwitchesSaveAtOnceAndShowTheSavedStateAfterARestart) {
    // The functions ask the audio settings and the vibrator rather than the button, so a switch
    // that merely changes its look is caught.
    const struct {
        const char* row;
        bool (*isOn)();
    } switches[] = {{"Sound", [] { return KeloAudioSettings::IsOn(AudioMixerGroupType::SFX); }},
                    {"Music", [] { return KeloAudioSettings::IsOn(AudioMixerGroupType::BgMusic); }},
                    {"Vibration", [] { return KeloExtension::Vibrator::CanVibrate(); }}};
    SettingGUIC* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    for (const auto& s : switches) {
        auto& toggle = Part<KeloExtension::GUI::ToggleButton>(*settings, (std::string("Panel/Group/") + s.row + "/Switch").c_str());
        EXPECT_TRUE(toggle.isActive && s.isOn()) << s.row << " starts on";
        Touch::Tap(toggle.gameObject());
        EXPECT_FALSE(toggle.isActive) << s.row;
        EXPECT_FALSE(s.isOn()) << s.row << " saved at once";
    }
    // Leaves a mix of sound off, music on and vibration off. A restart that set all three alike
    // would fail for at least one row.
    Touch::Tap(Part<KeloExtension::GUI::ToggleButton>(*settings, "Panel/Group/Music/Switch").gameObject()); // music back on

    ASSERT_NO_FATAL_FAILURE(Restart());
    SettingGUIC* again = OpenSettings();
    ASSERT_NE(again, nullptr);
    for (const auto& s : switches) {
        auto& toggle = Part<KeloExtension::GUI::ToggleButton>(*again, (std::string("Panel/Group/") + s.row + "/Switch").c_str());
        const bool on = std::string(s.row) == "Music";
        EXPECT_EQ(toggle.isActive, on) << s.row;
        EXPECT_EQ(s.isOn(), on) << s.row;
        // The sprite is judged by its name: it must contain "SwitchOn" for the music row and
        // "SwitchOff" for the other two.
        EXPECT_EQ(Part<Image>(*again, (std::string("Panel/Group/") + s.row + "/Switch").c_str()).sprite->name.find(on ? "SwitchOn" : "SwitchOff") != std::string::npos, true)
            << s.row << " shows its state";
    }
}

TEST_F(SettingGUICTest, TheRestartButtonClosesTheSettingsAndGivesBackTheirPause) {
    SettingGUIC* settings = OpenSettings();
    ASSERT_NE(settings, nullptr);
    Touch::Tap(Part<Button>(*settings, "Panel/Restart").gameObject());
    Run(30);
    EXPECT_FALSE(IsOpen("SettingGUIC"));
    // Taken as found instead of expecting zero, so the test holds whatever else pauses the
    // restarted game. Another close must leave it unchanged.
    const int paused = KeloExtension::KeloEManager::Ins()->numPaused;
    settings->Close();
    EXPECT_EQ(KeloExtension::KeloEManager::Ins()->numPaused, paused) << "its pause was given back with the restart";
}

} // namespace
