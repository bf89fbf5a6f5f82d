// The skyclimb executable: reads the command line, opens the window (or runs headless) and runs
// the game's frames.
#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/profile/Profiler.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Gizmos.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/DevicePreferenceStore.h"
#include "extension/GameExtensions.h"
#include "game/autopilot/AutopilotC.h"
#include "game/flow/DevelopmentKeys.h"
#include "game/flow/GameScene.h"
#include "game/player/PlayerC.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A mistake on the command line is one line on stderr and exit code 2.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "skyclimb: %s\n", message.c_str());
    return 2;
}

// A seed is a whole number that fits 64 bits; left to itself, the parser would wrap "-1" round and
// cut numbers that are too large.
const CLI::Validator WholeSeed(
    [](std::string& text) -> std::string {
        uint64_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return {};
        return "'" + text + "' is not a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max());
    },
    "SEED");

// Where the player ended, so that two runs of one recording can be compared.
std::string PlayerPositionText() {
    const PlayerC* player = engine::Scene::Active().FindObjectOfType<PlayerC>();
    if (!player) return "";
    const engine::Vector3 p = player->transform().Position();
    char text[96];
    std::snprintf(text, sizeof text, "; player at (%.9g, %.9g, %.9g)", p.x, p.y, p.z);
    return text;
}

// Everything the command line sets.
struct Options {
    engine::PlatformSettings settings;
    std::string contentDir;
    std::string dataDir;
    std::string logLevel = "info";
    std::string recordPath;
    std::string replayPath;
    uint64_t seed = engine::Random::DefaultSeed;
    bool checkContent = false;
    std::string servicesFile;
    bool gizmos = false;
    bool autopilot = false;
    bool cheats = false;
    std::string traceFile;
    int traceFrames = 300;
    std::vector<int> safeArea;
};

void AddOptions(CLI::App& cli, Options& o) {
    cli.add_flag("--headless", o.settings.headless, "Run without a window or sound, on a virtual clock");
    cli.add_option("--frames", o.settings.frames, "Stop after this many frames")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_option("--screenshot", o.settings.screenshot, "Write a PNG of the last frame to FILE (works headless)");
    cli.add_option("--data-dir", o.dataDir, "Folder for saved progress and settings");
    cli.add_option("--content-dir", o.contentDir, "Folder of the game's content")
        ->check(CLI::ExistingDirectory)->capture_default_str();
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers")->check(WholeSeed)->capture_default_str();
    cli.add_option("--log-level", o.logLevel, "debug, info, warning, error or off")->capture_default_str();
    cli.add_option("--record", o.recordPath, "Record the input and frame times to FILE, written when the game quits");
    cli.add_option("--replay", o.replayPath, "Replay the input and frame times recorded in FILE (headless: then stop)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--gizmos", o.gizmos, "Start with the debug drawing on: colliders, probes, route hints (F4 toggles it)");
    cli.add_flag("--autopilot", o.autopilot, "Let the game climb the whole course by itself, land after land, world after world");
    cli.add_flag("--cheats", o.cheats, "Answer the development keys (R and G coins, F+1 slow time, C+1/C+2 views, V and B chords)");
    cli.add_flag("--stats", o.settings.statsOverlay, "Show the frame statistics overlay (F3 toggles it)");
    cli.add_flag("--gles", o.settings.gles, "Draw through OpenGL ES 3.0, as on a phone");
    cli.add_flag("--check-content", o.checkContent, "Load every content file, report problems and exit");
    cli.add_option("--services", o.servicesFile,
                   "Settings file of the platform services (SDK keys, service addresses); default: services.json "
                   "in the data folder. SKYCLIMB_* environment variables win over it");
    cli.add_option("--trace", o.traceFile, "Write a Chrome trace (JSON) of the first frames to FILE");
    cli.add_option("--trace-frames", o.traceFrames, "Frames the trace covers")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_option("--safe-area", o.safeArea,
                   "Emulate a phone's safe area for screenshots: the pixels a notch, rounded corners and a home "
                   "indicator take from the left, top, right and bottom edges, as L,T,R,B (shaded black)")
        ->delimiter(',')->expected(4)->check(CLI::Range(0, 100000));
}

// The mistakes the parser cannot see, found out now rather than after a whole session is played:
// the message of the first one, or none. Loads the replay.
std::optional<std::string> CheckOptions(const Options& o, engine::LogLevel& level, std::optional<engine::InputRecording>& replay) {
    if (!engine::Log::ParseLevel(o.logLevel, level))
        return "unknown log level '" + o.logLevel + "' (debug, info, warning, error, off)";
    if (o.contentDir.empty())
        return std::string("no content folder beside the executable or under its install prefix; give one with --content-dir");
    if (!o.replayPath.empty()) {
        engine::InputRecording::LoadResult loaded = engine::InputRecording::Load(o.replayPath);
        if (!loaded.recording) return "cannot replay " + loaded.error;
        replay = std::move(loaded.recording);
    }
    if (!o.recordPath.empty() && !std::ofstream(o.recordPath)) return "cannot write the recording to '" + o.recordPath + "'";
    if (!o.traceFile.empty() && !std::ofstream(o.traceFile)) return "cannot write the trace to '" + o.traceFile + "'";
    return std::nullopt;
}

// Service settings hold secrets: a file that does not read is reported by name, never shown.
void LoadServiceSettings(std::string servicesFile) {
    std::string error;
    if (servicesFile.empty()) servicesFile = engine::AppPaths::DataDir() + "/services.json";
    if (!engine::ServiceSettings::LoadFile(servicesFile, error)) engine::Log::Error("skyclimb: " + error);
    engine::ServiceSettings::ApplyEnvironment();
}

// Every polled event goes to the input; sound plays on the sound card and store pages open in the
// user's browser when there is a window (headless runs mix the sound unheard, so that the log's
// closing line tells its levels, and only log links).
void ConnectDevices(bool headless) {
    engine::PlatformEvents::AddListener(&engine::Input::HandleEvent);
    if (headless) {
        engine::AudioSystem::Get().MixWithoutDevice(true);
        return;
    }
    engine::AudioSystem::Get().OpenDevice();
    KeloExtension::GameExtensions::openUrl = [](const std::string& url) { engine::SystemBrowser::Open(url); };
}

// Places the game's scene on the saved progress and starts what the command line asks for; false
// when the scene does not load.
bool StartGame(const Options& o, std::optional<engine::InputRecording>& replay) {
    // Saved progress lives in the user's data folder (or --data-dir); a store that cannot be read
    // is moved aside and the game starts from defaults.
    engine::PlayerPrefs::Install(engine::DevicePreferenceStore::Open(o.dataDir));
    engine::Resources::SetContentFolder(o.contentDir);
    engine::DropShadow::SetGroundProbe([](const engine::Vector3& origin, float maxDistance, engine::Vector3& hit) {
        engine::RaycastHit h;
        if (!engine::Physics::Raycast(origin, engine::math::Down, h, maxDistance)) return false;
        hit = h.point;
        return true;
    });
    if (!GameScene::Load()) return false;
    if (o.autopilot) engine::GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
    DevelopmentKeys::SetAllowed(o.cheats);
    engine::Gizmos::SetEnabled(o.gizmos);
    KeloExtension::GameExtensions::OnGameStart();
    if (replay) engine::Input::StartReplay(std::move(*replay));
    if (!o.recordPath.empty()) engine::Input::StartRecording(o.recordPath);
    engine::Profiler::Instance().StartTrace(o.traceFile, o.traceFrames);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Skyclimb: climb a long vertical course of worlds without falling."};
    Options options;
    // Content beside the executable or under its install prefix; a development build falls back
    // on the source tree's.
    options.contentDir = engine::AppPaths::FindContentDir(engine::AppPaths::ExecutableDir(), SKYCLIMB_SOURCE_CONTENT_DIR);
    AddOptions(cli, options);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(e); // --help
        return UsageError(e.what());
    }
    engine::LogLevel level;
    std::optional<engine::InputRecording> replay;
    if (const auto mistake = CheckOptions(options, level, replay)) return UsageError(*mistake);
    engine::Log::SetLevel(level);
    engine::AppPaths::SetContentDir(options.contentDir);
    if (!options.dataDir.empty()) engine::AppPaths::SetDataDir(options.dataDir);
    if (options.checkContent) return engine::RunContentCheck(options.contentDir);
    // A headless run without a frame count runs its replay, or else two seconds of game time.
    engine::PlatformSettings& settings = options.settings;
    if (options.safeArea.size() == 4)
        settings.safeArea = engine::ScreenInsets{options.safeArea[0], options.safeArea[1], options.safeArea[2], options.safeArea[3]};
    if (settings.headless && settings.frames < 0)
        settings.frames = replay ? static_cast<int>(replay->frames.size()) : 120;

    engine::ResetEngine();
    engine::Random::SetSeed(options.seed);
    LoadServiceSettings(options.servicesFile);
    engine::Platform platform(settings);
    std::string error;
    if (!platform.Open(error)) {
        engine::Log::Error("skyclimb: " + error);
        return 1;
    }
    ConnectDevices(settings.headless);
    if (!StartGame(options, replay)) return 1;
    const int code = platform.Run();
    // A run shorter than the trace still writes what it recorded.
    engine::Profiler::Instance().FinishTrace();
    engine::Log::Info("skyclimb: ran " + std::to_string(engine::Time::FrameCount()) + " frames" + PlayerPositionText());
    engine::AudioSystem::Get().CloseDevice();
    engine::ResetEngine();
    return code;
}
