// skyclimb_views OUT_DIR [CONTENT_DIR] [--gles]: plays the shipped game offscreen and writes the
// views that show how the game reads depth, each as a PNG at the phone's size: the start of the
// first land, its sky, the top of a jump beside the first ledge, the top of a spring-sized jump, and a view
// down from the highest land. Run it before and after a change to the look and compare.
#include "tools/common/OffscreenGame.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Renderer.h"
#include "engine/services/PlayerPrefs.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/flow/GameScene.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/CameraControllerC.h"
#include "game/player/PlayerC.h"
#include "support/RunningGame.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int Width = 720, Height = 1280;
using testsupport::GameFrame;
using testsupport::Player;
void Run(float seconds) { testsupport::RunSeconds(seconds); }

// Steps until the player stops rising (the top of its arc), at most `limit` seconds.
void RunToApex(float limit) {
    float last = Player()->transform().Position().y;
    for (float t = 0; t < limit; t += GameFrame) {
        Application::Instance().Step(GameFrame);
        const float y = Player()->transform().Position().y;
        if (t > 0.1f && y <= last) return;
        last = y;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Log::Error("usage: skyclimb_views OUT_DIR [CONTENT_DIR] [--gles]");
        return 2;
    }
    const std::string out = argv[1];
    std::string content = SKYCLIMB_SOURCE_CONTENT_DIR;
    bool gles = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gles") == 0) gles = true;
        else content = argv[i];
    }
    tools::OffscreenGame game;
    if (!game.Start("skyclimb_views", content, Width, Height, gles)) return 1;
    if (!Player()) {
        Log::Error("skyclimb_views: the game did not place the player");
        return 1;
    }
    bool ok = true;
    Run(1.5f);
    ok &= game.SaveFrame("skyclimb_views", out + "/start.png");
    // The same place looking up at the land's sky.
    if (CameraControllerC* pivot = Player()->CamFollow()) {
        pivot->targetAngle = {2, 0, 0};
        Run(1.5f);
        ok &= game.SaveFrame("skyclimb_views", out + "/sky.png");
        pivot->targetAngle = {18, 0, 0};
        Run(1.0f);
    }

    // Walk up to the first ledge and jump beside it.
    Input::InjectKey(Key::W, true);
    Run(0.35f);
    Input::InjectKey(Key::Space, true);
    Application::Instance().Step(GameFrame);
    Input::InjectKey(Key::Space, false);
    RunToApex(1.0f);
    Input::InjectKey(Key::W, false);
    ok &= game.SaveFrame("skyclimb_views", out + "/jump.png");

    // A spring's launch from where the player stands.
    Run(1.5f);
    Player()->SupperJump(22.0f);
    RunToApex(3.0f);
    ok &= game.SaveFrame("skyclimb_views", out + "/spring.png");

    // From the highest land of the world, looking down over the course.
    Run(3.0f);
    if (LandC* top = LandManagerC::Ins()->lastLand()) {
        Player()->SetPosition(top->PlayerStartPosition());
        Run(1.0f);
        // Turned round at the land's edge, looking back down the way up.
        if (CameraControllerC* pivot = Player()->CamFollow()) pivot->targetAngle = {50, 180, 0};
        Run(1.5f);
        ok &= game.SaveFrame("skyclimb_views", out + "/height.png");
    }
    game.Close();
    return ok ? 0 : 1;
}
