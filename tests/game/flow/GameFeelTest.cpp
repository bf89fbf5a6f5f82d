// The game's feel on the shipped scene and content: what a player sees and hears at a jump, a
// hard landing, a footstep, a coin and a world change.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Haptics.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/ButtonScale.h"
#include "extension/gui/GUIController.h"
#include "extension/PlayerDatas.h"
#include "extension/audio/AudioManager.h"
#include "game/data/PlayerOptions.h"
#include "game/data/VehicleDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameFeelC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/level/BombC.h"
#include "game/level/CoinC.h"
#include "game/level/SpringC.h"
#include "game/player/AnimationEventTrigger.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/screens/SettingGUIC.h"
#include "support/Touch.h"

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

namespace {

using KeloExtension::Audio::AudioItem;
using KeloExtension::Audio::AudioManager;

// Each test sets off a moment of play on the real scene, steps the game frame by frame, and then
// reads what came of it: audio items under the audio manager, the haptics history, the camera
// shake and the particle systems. The helpers are static because all of that is reached through
// global accessors.
class GameFeelTest : public testsupport::GameSceneFixture {
protected:
    // The base fixture has to be set up before the game starts. A failed assertion here also keeps
    // the test body from running, so tests can count on an initialised game that has had 30 frames
    // to settle.
    void SetUp() override {
        GameSceneFixture::SetUp();
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        Run(30);
    }

    // The audio items playing now, by the name of their clip.
    static std::vector<AudioItem*> Playing(const std::string& clipName) {
        // Looks at the manager's direct children. An item counts when it is active and its source
        // is really playing, so a finished or idle item that still holds the clip is left out.
        std::vector<AudioItem*> out;
        for (engine::Transform* child : AudioManager::Ins()->transform().Children()) {
            auto* item = child->gameObject().GetComponent<AudioItem>();
            if (!item || !child->gameObject().ActiveInHierarchy() || !item->source) continue;
            const auto& clip = item->source->Clip();
            if (clip && clip->Name() == clipName && item->source->IsPlaying()) out.push_back(item);
        }
        return out;
    }
    static bool AnyPlaying(const std::string& clipName) { return !Playing(clipName).empty(); }
    // Steps until `done`, at most `frames` frames; whether it came true.
    static bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. With 30 frames it is tested up to 31 times.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static void DropFrom(float height) {
        engine::Vector3 p = Player()->transform().Position();
        Player()->SetPosition(p + engine::Vector3(0, height, 0), Player()->transform().Rotation());
        Step();
        // Callers next wait for the player to be grounded. Without first seeing it leave the
        // ground, that wait could succeed at once on the old footing. A failure here returns from
        // this helper, not from the calling test.
        ASSERT_TRUE(StepUntil([] { return !Player()->isGrounded; }, 30));
    }
    static CharacterModelC* Model() { return Player()->Graphic()->CurrentModel(); }
    // The shipped vibration of a moment of play, which must have one.
    static engine::HapticTypes HapticOf(FeelCue cue) {
        // A fatal assertion cannot be used in a function that returns a value, so a missing
        // vibration is recorded as a failure and a stand-by type is returned to let the test go
        // on.
        const auto& haptic = GameFeelC::Ins()->configs->Of(cue).haptic;
        EXPECT_TRUE(haptic.has_value());
        return haptic.value_or(engine::HapticTypes::Selection);
    }
    // The history grows by one entry per vibration, so tests take the count before a moment and
    // compare it afterwards.
    static size_t Vibrations() { return engine::Haptics::History().size(); }
};

TEST_F(GameFeelTest, AHardLandingThudsShakesTheCameraAndSquashesTheCharacter) {
    engine::CameraShake* shake = engine::CameraShake::Main();
    ASSERT_NE(shake, nullptr);
    EXPECT_FALSE(shake->IsShaking());
    // Taken before the drop, so that the later check for one more means exactly one vibration for
    // the whole fall and landing.
    const size_t vibrations = Vibrations();
    DropFrom(12);
    ASSERT_TRUE(StepUntil([] { return Player()->isGrounded; }));
    Step();
    EXPECT_TRUE(AnyPlaying("hard_landing"));
    // Fatal, because the next line reads the last entry of the history, which must not be empty.
    ASSERT_EQ(Vibrations(), vibrations + 1) << "the hand feels it";
    EXPECT_EQ(engine::Haptics::History().back().type, HapticOf(FeelCue::HardLanding));
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_GT(engine::math::Magnitude(shake->Offset()), 0.0f);
    // Squashed means the model's height scale has dropped by more than 5 percent; a jump is
    // checked the other way, above 1.05.
    EXPECT_LT(Model()->transform().LocalScale().y, 0.95f);
    // It all settles: the camera back on the pose the brain shows, the character its own size.
    Run(90);
    EXPECT_FALSE(shake->IsShaking());
    // Exact comparisons on purpose: offset and scale must return to their rest values, not merely
    // come close, or small errors would stay on screen.
    EXPECT_EQ(shake->Offset(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(Model()->transform().LocalScale(), engine::math::One);
}

TEST_F(GameFeelTest, TheVibrationSwitchKeepsTheHardLandingFromTheHand) {
    KeloExtension::PlayerDatas::SetCanVibrate(false);
    DropFrom(12);
    ASSERT_TRUE(StepUntil([] { return Player()->isGrounded; }));
    Step();
    EXPECT_TRUE(AnyPlaying("hard_landing"));
    EXPECT_EQ(Vibrations(), 0u);
    // The same drop with the switch back on is the control: the count goes from 0 to 1, which
    // shows that the silence before came from the switch and not from a landing too soft to
    // vibrate.
    KeloExtension::PlayerDatas::SetCanVibrate(true);
    DropFrom(12);
    ASSERT_TRUE(StepUntil([] { return Player()->isGrounded; }));
    Step();
    EXPECT_EQ(Vibrations(), 1u);
}

TEST_F(GameFeelTest, AJumpStretchesAndItsSoftLandingPlaysTheLandSoundWithoutAShake) {
    Player()->NormalJump();
    Step();
    EXPECT_TRUE(AnyPlaying("jump"));
    EXPECT_GT(Model()->transform().LocalScale().y, 1.05f);
    // The jump has to be seen leaving the ground first, otherwise the wait for landing would end
    // on the ground the player jumped from.
    ASSERT_TRUE(StepUntil([] { return !Player()->isGrounded; }, 30));
    ASSERT_TRUE(StepUntil([] { return Player()->isGrounded; }));
    Step();
    EXPECT_TRUE(AnyPlaying("land"));
    EXPECT_FALSE(AnyPlaying("hard_landing"));
    EXPECT_TRUE(engine::Haptics::History().empty()) << "a jump and a soft landing do not vibrate";
    EXPECT_FALSE(engine::CameraShake::Main()->IsShaking());
}

TEST_F(GameFeelTest, FootstepsFollowTheWalkCycle) {
    auto* trigger = Model()->GetComponent<AnimationEventTrigger>();
    ASSERT_NE(trigger, nullptr);
    std::vector<float> stepTimes;
    int withSound = 0;
    // Runs at the moment the walk clip raises its event. A sound under 0.02 s into its clip has
    // just begun, so the previous step's sound, about 0.3 s old, is not counted again. The step's
    // own sound must already be playing when this callback runs.
    EventCallback onStep([&] {
        stepTimes.push_back(engine::Time::ScaledTime());
        for (const char* name : {"footstep", "footstep_2", "footstep_3"})
            for (AudioItem* item : Playing(name))
                if (item->source->Time() < 0.02f) ++withSound;
    });
    trigger->RegisterEvent("footstep", onStep);
    // Sideways, along the open ground at the foot of the first land.
    engine::Input::InjectKey(engine::Key::D, true);
    Run(120);
    engine::Input::InjectKey(engine::Key::D, false);
    // The callback captures this test's locals by reference, so it is removed before they go out
    // of scope, and ahead of the assertions that could leave the test early.
    trigger->UnregisterEvent("footstep", onStep);
    // Two steps per 0.6 s cycle of the walk clip: about seven in two seconds, each heard.
    ASSERT_GE(stepTimes.size(), 5u);
    // Two seconds at one step per 0.3 s gives 6.7 steps; the range of 5 to 8 leaves room for
    // getting under way and for where in the cycle the walk starts.
    EXPECT_LE(stepTimes.size(), 8u);
    EXPECT_EQ(withSound, static_cast<int>(stepTimes.size()));
    // The tolerance of 0.04 s is a little over two frames at 60 frames a second, since an event
    // can only be raised on a frame.
    for (size_t i = 1; i < stepTimes.size(); ++i) EXPECT_NEAR(stepTimes[i] - stepTimes[i - 1], 0.3f, 0.04f);
}

TEST_F(GameFeelTest, ACoinPopsWithItsChime) {
    CoinC* coin = nullptr;
    for (auto& land : Lands()->lands)
        if (!coin && land) coin = land->gameObject().GetComponentInChildren<CoinC>();
    ASSERT_NE(coin, nullptr);
    // Placed half a metre below the coin so that the player's body, which rises from its position,
    // reaches it. The coin switching itself off is the sign that it was collected.
    Player()->SetPosition(coin->transform().Position() - engine::Vector3(0, 0.5f, 0), Player()->transform().Rotation());
    ASSERT_TRUE(StepUntil([coin] { return !coin->gameObject().ActiveSelf(); }, 10));
    Step();
    EXPECT_TRUE(AnyPlaying("pop"));
    EXPECT_TRUE(AnyPlaying("coin"));
    bool popShown = false;
    // The name is matched by its beginning, so an instance with a suffix still counts. The burst
    // must also have live particles and lie within a centimetre of the coin, which rules out one
    // left elsewhere.
    for (engine::ParticleSystem* system : engine::ParticleSystem::All())
        popShown |= system->gameObject().Name().rfind("CoinPop", 0) == 0 && system->ParticleCount() > 0 &&
                    engine::math::Distance(system->transform().Position(), coin->transform().Position()) < 0.01f;
    EXPECT_TRUE(popShown);
}

TEST_F(GameFeelTest, TheWindGrowsWithHeight) {
    GameFeelC* feel = GameFeelC::Ins();
    ASSERT_NE(feel, nullptr);
    // The loop already plays at ground level, almost unheard; height changes its volume rather
    // than starting it.
    ASSERT_TRUE(AnyPlaying("wind_loop"));
    const float atGround = feel->WindVolume();
    EXPECT_LT(atGround, 0.02f);
    Player()->SetPosition(Player()->transform().Position() + engine::Vector3(0, 200, 0), Player()->transform().Rotation());
    // The volume is read a second after the move, which gives it time to follow the new height.
    Run(60);
    EXPECT_GT(feel->WindVolume(), 0.2f);
}

TEST_F(GameFeelTest, TheMusicCrossfadesToTheNextWorldsLoop) {
    AudioManager* audio = AudioManager::Ins();
    const WorldDatasC* first = Lands()->currentWorld;
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->Music.IsEmpty());
    ASSERT_TRUE(audio->bgAudioItem);
    // Kept as a plain pointer because the manager's background item is replaced when the next
    // world loads, and the test must go on watching the old one as it fades.
    AudioItem* before = audio->bgAudioItem.Get();
    const std::string firstMusic = before->source->Clip()->Name();
    EXPECT_EQ("Sounds/" + firstMusic, first->Music.path);

    WorldDatasC* next = nullptr;
    // A world that shares the first one's loop is passed over, as it would give no crossfade to
    // observe.
    for (WorldDatasC* world : Worlds().Datas)
        if (!next && world != first && !world->Music.IsEmpty() && world->Music != first->Music) next = world;
    ASSERT_NE(next, nullptr);
    Lands()->Load(next, false, nullptr);
    Run(30); // half a second: both loops sound, one rising, one falling
    AudioItem* after = audio->bgAudioItem.Get();
    ASSERT_NE(after, before);
    EXPECT_EQ("Sounds/" + after->source->Clip()->Name(), next->Music.path);
    EXPECT_TRUE(after->source->IsPlaying() && before->source->IsPlaying());
    // Both volumes must lie strictly between the ends. An abrupt cut would leave one loop near 0
    // and the other near 1, and fail here.
    EXPECT_GT(after->source->Volume(), 0.05f);
    EXPECT_LT(after->source->Volume(), 0.95f);
    EXPECT_GT(before->source->Volume(), 0.05f);
    EXPECT_LT(before->source->Volume(), 0.95f);
    // One sample shows that both loops are in mid-fade; a second one ten frames later shows which
    // way each is going.
    const float rising = after->source->Volume(), falling = before->source->Volume();
    Run(10);
    EXPECT_GT(after->source->Volume(), rising);
    EXPECT_LT(before->source->Volume(), falling);
    // Done: the new loop at full volume, the old one stopped and back with the idle items.
    Run(240);
    EXPECT_NEAR(after->source->Volume(), 1.0f, 0.02f);
    EXPECT_FALSE(before->gameObject().ActiveSelf());
    EXPECT_FALSE(AnyPlaying(firstMusic));
}

TEST_F(GameFeelTest, AFingerOnAButtonClicks) {
    ASSERT_TRUE(StepUntil([] { return IsOpen("PlayGUIC"); }));
    engine::Button* button = nullptr;
    // Takes the first active, interactable button in scene order that is not a ButtonScale, so the
    // test does not depend on a particular button's name.
    for (const auto& object : engine::Scene::Active().Objects())
        if (auto* b = object->GetComponent<engine::Button>();
            b && !button && !dynamic_cast<KeloExtension::GUI::ButtonScale*>(b) && b->IsInteractable() &&
            object->ActiveInHierarchy())
            button = b;
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(AnyPlaying("click"));
    const engine::Vector2 at = button->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    // Down and up go into separate frames with the same finger number, so that the interface sees
    // a press and then a release at one spot, which makes a tap.
    engine::Input::InjectTouch(3, engine::TouchAction::Down, at);
    Step();
    engine::Input::InjectTouch(3, engine::TouchAction::Up, at);
    Step();
    EXPECT_TRUE(AnyPlaying("click")) << button->gameObject().Name();
}

// Riding the shipped hover bike with the settings open: the world's loops (the engine hum, the
// wind) hold where they were, through the mixer itself, while the music (a little lower) and a
// tapped switch's click go on; closing the screen lets them go on from there. In the background
// everything holds.
TEST_F(GameFeelTest, APauseScreenHoldsTheWorldsLoopsWhileMusicAndClicksGoOn) {
    ASSERT_TRUE(StepUntil([] { return IsOpen("PlayGUIC"); }));
    Player()->Graphic()->SetVehicle(engine::Resources::Load<VehicleDataC>("Datas/Vehicles/HoverBike"));
    Run(10);
    ASSERT_TRUE(AnyPlaying("hum_hover"));
    ASSERT_TRUE(AnyPlaying("wind_loop"));
    // The sources are fetched while they are known to play, since a lookup by clip name skips
    // anything not playing. The assertions above make sure that the lists are not empty.
    engine::AudioSource* hum = Playing("hum_hover").front()->source.Get();
    engine::AudioSource* wind = Playing("wind_loop").front()->source.Get();
    ASSERT_TRUE(AudioManager::Ins()->bgAudioItem);
    engine::AudioSource* music = AudioManager::Ins()->bgAudioItem->source.Get();
    auto* settings = KeloExtension::GUI::GUIController::Ins()->Open<SettingGUIC>();
    Run(60); // past its opening animation
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);

    // Noted once the screen has finished opening and time stands still, so that any later movement
    // of the world's loops is a real failure to hold.
    const float humAt = hum->Time(), windAt = wind->Time(), musicAt = music->Time();
    std::vector<float> out(2 * 4800); // a tenth of a second at the mixer's rate
    // Asks the mixer for sound directly, apart from the frame steps: 4800 frames of two samples
    // each fill the 9600 floats. A loop held merely by the game's update would move on here.
    engine::AudioSystem::Get().Mix(out.data(), 4800);
    Run(30);
    EXPECT_FLOAT_EQ(hum->Time(), humAt);
    EXPECT_FLOAT_EQ(wind->Time(), windAt);
    EXPECT_TRUE(hum->IsPlaying()) << "held, not stopped";
    // The music gains about 0.1 s from the direct mix and 0.5 s from the 30 frames, so it should
    // stand some 0.6 s further on.
    EXPECT_GT(music->Time(), musicAt + 0.5f);
    const auto& musicGroup = music->OutputAudioMixerGroup();
    ASSERT_TRUE(musicGroup);
    // Checks the configured level first: if it were 1, the comparison below would pass without any
    // lowering.
    EXPECT_LT(AudioManager::Ins()->pauseMusicDuck, 1.0f);
    EXPECT_NEAR(musicGroup->Duck(), AudioManager::Ins()->pauseMusicDuck, 0.01f) << "the music a little lower";
    ASSERT_FALSE(AnyPlaying("click"));
    engine::Transform* toggle = settings->transform().Find("Panel/Group/Vibration/Switch");
    ASSERT_NE(toggle, nullptr);
    testsupport::Touch::Tap(toggle->gameObject());
    ASSERT_TRUE(AnyPlaying("click"));
    engine::AudioSource* click = Playing("click").front()->source.Get();
    const float clickAt = click->Time();
    Step();
    // The click is short and may end within this one frame, so having stopped counts as well as
    // having moved on.
    EXPECT_TRUE(click->Time() > clickAt || !click->IsPlaying()) << "the click sounds under the pause";

    settings->Close();
    Run(30);
    ASSERT_EQ(engine::Time::TimeScale(), 1.0f);
    // Half a second has passed since closing, so the hum should gain up to about 0.5 s. Had it run
    // on under the pause, the direct mix and the 30 frames there would add another 0.6 s and break
    // the upper limit.
    EXPECT_GT(hum->Time(), humAt + 0.3f) << "hums on from where it was";
    EXPECT_LT(hum->Time(), humAt + 0.6f);
    EXPECT_FLOAT_EQ(musicGroup->Duck(), 1.0f);

    engine::Application::Instance().Pause(true);
    engine::AudioSystem::Get().Mix(out.data(), 4800);
    // The buffer is reused from the earlier mix, so the mixer has to write silence over it rather
    // than leave it untouched.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; }));
    const float musicHeld = music->Time(), humHeld = hum->Time();
    Run(30);
    EXPECT_FLOAT_EQ(music->Time(), musicHeld);
    EXPECT_FLOAT_EQ(hum->Time(), humHeld);
    engine::Application::Instance().Pause(false);
    Run(10);
    EXPECT_GT(music->Time(), musicHeld);
}

// The pads of the shipped course: a spring widens the view as it throws the player up, a bomb
// shakes the camera and blasts where it stood.
TEST_F(GameFeelTest, SpringsKickTheViewAndBombsShakeIt) {
    // What each pad should do: which kind it is, its sound, the start of its effect's name, and
    // whether it shakes the camera or widens the view.
    struct Case {
        bool bomb;
        const char* sound;
        const char* effect;
        bool shakes, kicks;
    };
    for (const Case& c : {Case{false, "spring", "SpringBurst", false, true}, Case{true, "bomb", "Explosion", true, true}}) {
        SCOPED_TRACE(c.sound);
        SpringC* pad = nullptr;
        for (WorldDatasC* world : Worlds().Datas) {
            // Tested before the next load, so the world in which the pad was found stays loaded
            // while the pad is used.
            if (pad) break;
            bool placed = false;
            Lands()->Load(world, false, [&] { placed = true; });
            // Loading reports back through the callback, which may take many frames; up to 3600
            // are allowed, a minute of play.
            ASSERT_TRUE(StepUntil([&] { return placed; }, 60 * 60));
            Run(30);
            // A bomb is also a SpringC, so the cast tells the two apart: a plain spring is taken
            // when the case is not a bomb, and a bomb when it is.
            for (auto& land : Lands()->lands)
                for (SpringC* s : land->gameObject().GetComponentsInChildren<SpringC>())
                    if (!pad && (dynamic_cast<BombC*>(s) != nullptr) == c.bomb) pad = s;
        }
        ASSERT_NE(pad, nullptr) << "the course has no such pad";
        // Copied now, because the effect is later compared with where the pad stood before it went
        // off.
        const engine::Vector3 at = pad->transform().Position();
        const size_t vibrations = Vibrations();
        Player()->SetPosition(at + engine::Vector3(0, 1.0f, 0), Player()->transform().Rotation());
        // An upward speed above 5 is the sign of the launch; the short drop onto the pad gives a
        // downward one.
        ASSERT_TRUE(StepUntil([] { return Player()->charVelocity.y > 5; }, 120));
        Step();
        ASSERT_EQ(Vibrations(), vibrations + 1);
        EXPECT_EQ(engine::Haptics::History().back().type, HapticOf(c.bomb ? FeelCue::Bomb : FeelCue::Spring));
        engine::CameraShake* camera = engine::CameraShake::Main();
        EXPECT_TRUE(AnyPlaying(c.sound));
        EXPECT_EQ(camera->IsShaking(), c.shakes);
        // Compared with the expected flag, so a case that should not widen the view would fail if
        // it did.
        EXPECT_EQ(camera->FieldOfViewOffset() > 1.0f, c.kicks);
        bool shown = false;
        for (engine::ParticleSystem* system : engine::ParticleSystem::All())
            shown |= system->gameObject().Name().rfind(c.effect, 0) == 0 && system->ParticleCount() > 0 &&
                     engine::math::Distance(system->transform().Position(), at) < 0.01f;
        EXPECT_TRUE(shown);
        // Off the pad again, or it throws the player up for ever.
        Player()->SetPosition(Lands()->firstLand()->PlayerStartPosition());
        Run(120);
    }
}

// With reduced motion the moments that shake the camera or widen the view (a hard landing, a
// bomb, a spring) still sound and reach the hand, and the view stays still; turning it on in the
// middle of a shake stills the view at once.
TEST_F(GameFeelTest, ReducedMotionKeepsTheSoundAndTheHandButStillsTheView) {
    engine::CameraShake* camera = engine::CameraShake::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = Player()->transform().Position();
    // Plays the cue directly instead of dropping the player, and first shows that it does shake
    // the view while reduced motion is off.
    GameFeelC::Play(FeelCue::HardLanding, at);
    Step();
    ASSERT_TRUE(camera->IsShaking());
    PlayerOptions::SetReducedMotion(true);
    Step();
    EXPECT_FALSE(camera->IsShaking());
    EXPECT_EQ(camera->Offset(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(camera->FieldOfViewOffset(), 0.0f);
    for (FeelCue cue : {FeelCue::HardLanding, FeelCue::Bomb, FeelCue::Spring}) {
        SCOPED_TRACE(static_cast<int>(cue));
        const FeelCueSettings& shipped = GameFeelC::Ins()->configs->Of(cue);
        // A cue with neither shake nor kick would leave the view still anyway and prove nothing
        // about the option.
        ASSERT_TRUE(shipped.shake > 0 || shipped.fieldOfViewKick != 0) << "the shipped moment moves the view";
        const size_t vibrations = Vibrations();
        GameFeelC::Play(cue, at);
        Step();
        EXPECT_FALSE(camera->IsShaking());
        EXPECT_EQ(camera->Offset(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(camera->FieldOfViewOffset(), 0.0f);
        EXPECT_EQ(Vibrations(), vibrations + 1);
        // A cue may list several clips, and hearing one of them is enough; a cue with no clips
        // passes.
        EXPECT_TRUE(shipped.sounds.empty() ||
                    std::any_of(shipped.sounds.begin(), shipped.sounds.end(), [](const auto& clip) { return AnyPlaying(clip->Name()); }))
            << "it still sounds";
    }
}

} // namespace
