// skyclimb_feelshots OUT_DIR [CONTENT_DIR]: plays the shipped game headless and writes a picture
// of each moment of play a few frames after it happened (a run, a jump, a hard landing, a coin, a
// checkpoint, a spring, a bomb, a portal), to look at the effects in the middle of playing; first,
// riding the hover bike with the settings open, logging what the mixer holds and what plays on.
#include "tools/common/OffscreenGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "extension/audio/AudioManager.h"
#include "extension/gui/GUIController.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/CheckPointC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/flow/PortalGateC.h"
#include "game/level/BombC.h"
#include "game/level/CoinC.h"
#include "game/level/SpringC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/PlayerC.h"
#include "game/screens/SettingGUIC.h"
#include "support/RunningGame.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using testsupport::Player;

// Draws nothing by itself: the renderer joins the stepped systems only inside Shots::Take, which
// keeps the long waits between pictures cheap.
void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Application::Instance().Step(testsupport::GameFrame);
}
// Tests the condition before each step, so a condition that already holds costs no frame. After
// `frames` steps it gives up and returns the condition's last value, so a wait can end without the
// event having happened.
bool StepUntil(const std::function<bool()>& done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
}
void Teleport(const Vector3& at) { Player()->SetPosition(at, Player()->transform().Rotation()); }

// Returns the first match in the order of the lands, skipping empty entries, or null when no
// loaded land has a T.
template <class T>
T* FindInLands() {
    for (auto& land : LandManagerC::Ins()->lands)
        if (land)
            if (T* found = land->gameObject().GetComponentInChildren<T>()) return found;
    return nullptr;
}

// Loads the world that holds a piece of type T, if the loaded one has none.
template <class T>
T* FindInCourse() {
    // The loaded world is tried first, so nothing is reloaded when it already has a T. Otherwise
    // the worlds are loaded in list order and the search stops in the first that has one, which
    // stays loaded for whatever comes next.
    if (T* found = FindInLands<T>()) return found;
    for (WorldDatasC* world : Resources::Load<ListWorldDataC>("Datas/_List/Worlds")->Datas) {
        bool done = false;
        LandManagerC::Ins()->Load(world, false, [&] { done = true; });
        StepUntil([&] { return done; }, 60 * 60);
        // The load has reported back by now; another 60 frames run before the lands are searched.
        Step(60);
        if (T* found = FindInLands<T>()) return found;
    }
    return nullptr;
}

// Keeps a reference to the renderer, so the game that owns it must outlive this object; main
// declares the game first for that reason.
class Shots {
public:
    Shots(Renderer& renderer, std::filesystem::path dir) : renderer(renderer), dir(std::move(dir)) {}
    void Take(const std::string& name) {
        // The renderer is a system for this single step, so taking a picture also moves the game
        // on by one frame: after Step(4), the picture shows the fifth frame. A picture that cannot
        // be saved is logged and the run goes on.
        Application::Instance().AddSystem(renderer);
        Step();
        Application::Instance().RemoveSystem(renderer);
        std::string error;
        const std::string path = (dir / (name + ".png")).string();
        if (renderer.SaveScreenshot(path, &error)) Log::Info("skyclimb_feelshots: wrote " + path);
        else Log::Error("skyclimb_feelshots: " + error);
    }

private:
    Renderer& renderer;
    std::filesystem::path dir;
};

// The item of the audio manager playing a clip of that name, if any.
AudioSource* PlayingClip(const std::string& name) {
    for (Transform* child : KeloExtension::Audio::AudioManager::Ins()->transform().Children()) {
        auto* source = child->gameObject().GetComponent<AudioSource>();
        // A source that still holds the clip but has stopped does not count.
        if (source && source->Clip() && source->Clip()->Name() == name && source->IsPlaying()) return source;
    }
    return nullptr;
}

// Rides the hover bike, opens the settings for a second and says where the hum and the music were.
void PausedRide(Shots& shots) {
    Player()->Graphic()->SetVehicle(Resources::Load<VehicleDataC>("Datas/Vehicles/HoverBike"));
    Step(30);
    AudioSource* hum = PlayingClip("hum_hover");
    auto& bg = KeloExtension::Audio::AudioManager::Ins()->bgAudioItem;
    AudioSource* music = bg ? bg->source.Get() : nullptr;
    if (!hum || !music) {
        Log::Error("skyclimb_feelshots: no hum or no music on the bike");
        return;
    }
    KeloExtension::GUI::GUIController::Ins()->Open<SettingGUIC>();
    Step(30);
    // Both positions are read 30 frames after the settings opened and again 60 frames later. A
    // sound that was held shows the same number twice, while one that plays on shows a different
    // one.
    const float humAt = hum->Time(), musicAt = music->Time();
    Step(60);
    Log::Info("skyclimb_feelshots: paused ride (time scale " + std::to_string(Time::TimeScale()) + "): hum " +
              std::to_string(humAt) + " -> " + std::to_string(hum->Time()) + " s, music " + std::to_string(musicAt) +
              " -> " + std::to_string(music->Time()) + " s, voices " + std::to_string(AudioSystem::Get().ActiveVoiceCount()));
    // Taken before the settings close, so that they are in the picture.
    shots.Take("paused_ride");
    KeloExtension::GUI::GUIController::Ins()->Open<SettingGUIC>()->Close();
    // The later pictures show the player on foot, so the bike has to go before they start.
    Player()->Graphic()->RemoveVehicle();
    Step(60);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Log::Error("usage: skyclimb_feelshots OUT_DIR [CONTENT_DIR]");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    tools::OffscreenGame game;
    if (!game.Start("skyclimb_feelshots", argc > 2 ? argv[2] : SKYCLIMB_SOURCE_CONTENT_DIR, 720, 1280)) return 1;
    Step(120);
    Shots shots(*game.renderer, dir);
    PausedRide(shots);

    // The key counts as held until it is released below, after the picture, so the player is still
    // running when it is drawn.
    Input::InjectKey(Key::D, true);
    Step(45);
    shots.Take("run");
    Input::InjectKey(Key::D, false);
    Step(30);

    Player()->NormalJump();
    Step(4);
    shots.Take("jump");
    StepUntil([] { return Player()->isGrounded; });
    Step(60);

    Teleport(Player()->transform().Position() + Vector3(0, 12, 0));
    // StepUntil tests before it steps, so without these frames the grounded state from before the
    // teleport could end the wait while the player is still 12 units up.
    Step(2);
    StepUntil([] { return Player()->isGrounded; });
    Step(5);
    shots.Take("hard_landing");
    Step(120);

    if (CoinC* coin = FindInLands<CoinC>()) {
        Teleport(coin->transform().Position() - Vector3(0, 0.9f, 0.6f));
        // The coin's object going inactive is the sign that it was collected; the wait lasts 20
        // frames at most.
        StepUntil([coin] { return !coin->gameObject().ActiveSelf(); }, 20);
        Step(5);
        shots.Take("coin");
    }
    if (CheckPointC* checkpoint = FindInLands<CheckPointC>()) {
        Teleport(checkpoint->transform().Position() - Vector3(0, 0, 1.5f));
        Step(25);
        shots.Take("checkpoint");
    }
    // A search for SpringC can also return a BombC, which is turned away here because bombs have
    // their own picture below.
    if (SpringC* spring = FindInCourse<SpringC>(); spring && !dynamic_cast<BombC*>(spring)) {
        Teleport(spring->transform().Position() + Vector3(0, 1.5f, 0));
        // The player drops onto the spring from 1.5 units above, so its vertical speed is negative
        // at first; a speed above 5 upwards means that the spring has thrown it.
        StepUntil([] { return Player()->charVelocity.y > 5; }, 120);
        Step(6);
        shots.Take("spring");
        StepUntil([] { return Player()->isGrounded; });
        Step(60);
    }
    // This may load another world, so pieces found earlier are not used from here on.
    if (BombC* bomb = FindInCourse<BombC>()) {
        Teleport(bomb->transform().Position() + Vector3(0, 1.5f, 0));
        StepUntil([bomb] { return !bomb->gameObject().ActiveSelf(); }, 120);
        Step(5);
        shots.Take("bomb");
        StepUntil([] { return Player()->isGrounded; });
        Step(60);
    }
    if (PortalGateC* portal = FindInCourse<PortalGateC>()) {
        Teleport(portal->transform().Position() - Vector3(0, 0.5f, 0));
        StepUntil([portal] { return !portal->gameObject().ActiveSelf(); }, 60);
        Step(8);
        shots.Take("portal");
    }
    Application::Instance().Quit();
    // Resets the engine and then closes the offscreen context, so no picture can be taken after
    // this.
    game.Close();
    return 0;
}
