// The skyclimb executable: reads the command line, opens the window (or runs headless) and runs
// the game's frames.
#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/DropShadow.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "extension/GameExtensions.h"
#include "game/flow/GameScene.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App cli{"Skyclimb: climb a long vertical course of worlds without falling."};
    engine::PlatformSettings settings;
    std::string contentDir = SKYCLIMB_CONTENT_DIR;
    std::string dataDir;
    std::string logLevel = "info";
    uint64_t seed = engine::Random::DefaultSeed;
    bool checkContent = false;
    std::string servicesFile;
    cli.add_flag("--headless", settings.headless, "Run without a window or sound, on a virtual clock");
    cli.add_option("--frames", settings.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", settings.screenshot, "Write a PNG of the last frame to FILE (works headless)");
    cli.add_option("--data-dir", dataDir, "Folder for saved progress and settings");
    cli.add_option("--content-dir", contentDir, "Folder of the game's content")->capture_default_str();
    cli.add_option("--seed", seed, "Seed of the game's random numbers")->capture_default_str();
    cli.add_option("--log-level", logLevel, "debug, info, warning, error or off")->capture_default_str();
    cli.add_flag("--stats", settings.statsOverlay, "Show the frame statistics overlay (F3 toggles it)");
    cli.add_flag("--gles", settings.gles, "Draw through OpenGL ES 3.0, as on a phone");
    cli.add_flag("--check-content", checkContent, "Load every content file, report problems and exit");
    cli.add_option("--services", servicesFile,
                   "Settings file of the platform services (SDK keys, service addresses); default: services.json "
                   "in the data folder. SKYCLIMB_* environment variables win over it");
    CLI11_PARSE(cli, argc, argv);

    engine::LogLevel level;
    if (!engine::Log::ParseLevel(logLevel, level)) {
        std::fprintf(stderr, "skyclimb: unknown log level '%s' (debug, info, warning, error, off)\n", logLevel.c_str());
        return 2;
    }
    engine::Log::SetLevel(level);
    engine::AppPaths::SetContentDir(contentDir);
    if (!dataDir.empty()) engine::AppPaths::SetDataDir(dataDir);
    if (checkContent) return engine::RunContentCheck(contentDir);
    // A headless run without a frame count runs two seconds of game time.
    if (settings.headless && settings.frames < 0) settings.frames = 120;

    engine::ResetEngine();
    engine::Random::SetSeed(seed);
    // Service settings hold secrets: a file that does not read is reported by name, never shown.
    std::string servicesError;
    if (servicesFile.empty()) servicesFile = engine::AppPaths::DataDir() + "/services.json";
    if (!engine::ServiceSettings::LoadFile(servicesFile, servicesError)) engine::Log::Error("skyclimb: " + servicesError);
    engine::ServiceSettings::ApplyEnvironment();
    engine::Platform platform(settings);
    std::string error;
    if (!platform.Open(error)) {
        engine::Log::Error("skyclimb: " + error);
        return 1;
    }
    // Devices: every polled event goes to the input; sound plays on the sound card when there is a
    // window (headless runs advance playback silently).
    engine::PlatformEvents::AddListener(&engine::Input::HandleEvent);
    if (!settings.headless) engine::AudioSystem::Get().OpenDevice();

    // Saved progress lives in the user's data folder (or --data-dir); a store that cannot be read
    // is moved aside and the game starts from defaults.
    engine::PlayerPrefs::Install(engine::SqlitePreferenceStore::Open(dataDir));
    engine::Resources::SetContentFolder(contentDir);
    engine::DropShadow::SetGroundProbe([](const engine::Vector3& origin, float maxDistance, engine::Vector3& hit) {
        engine::RaycastHit h;
        if (!engine::Physics::Raycast(origin, engine::math::Down, h, maxDistance)) return false;
        hit = h.point;
        return true;
    });
    if (!GameScene::Load()) return 1;
    KeloExtension::GameExtensions::OnGameStart();
    const int code = platform.Run();
    engine::Log::Info("skyclimb: ran " + std::to_string(engine::Time::FrameCount()) + " frames");
    engine::AudioSystem::Get().CloseDevice();
    engine::ResetEngine();
    return code;
}
