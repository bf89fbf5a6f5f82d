// skyclimb_ghostguides CONTENT_DIR: climbs every land of the shipped course with the autopilot,
// headless at 60 frames a second, world after world from each world's first land as a new player
// does, and writes each land's climb as its guide ghost, CONTENT_DIR/Ghosts/<land asset>.json,
// marked as a guide. Run it again whenever the lands or their routes change.
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/services/ServiceSettings.h"
#include "extension/PreferenceStoreExtension.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameScene.h"
#include "game/flow/LandManagerC.h"
#include "game/race/GhostGuideC.h"
#include "game/race/RaceClockC.h"
#include "support/InstantAdNetwork.h"
#include "support/RunningGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr const char* kTool = "skyclimb_ghostguides";

// Time here is game time, counted in frames, not the wall clock. `done` is asked again after the
// loop, so a condition met by the very last frame still counts; it must therefore bear being
// called repeatedly.
bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += testsupport::GameFrame) Application::Instance().Step(testsupport::GameFrame);
    return done();
}

// Takes the recording by value, so marking it as a guide leaves the caller's copy as it was.
bool WriteGuide(const std::string& content, const LandDataC& land, GhostRecording ghost) {
    ghost.guide = true;
    // An empty text means the recording is usable; anything else is the reason it is refused, and
    // no file is written.
    if (const std::string problem = ghost.Problem(); !problem.empty()) {
        Log::Error(std::string(kTool) + ": the climb of " + land.ID + " cannot be a ghost: " + problem);
        return false;
    }
    const std::filesystem::path file = std::filesystem::path(content) / (std::string(GhostGuideC::Folder) + land.name() + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "{\n  \"type\": \"GhostGuideC\",\n  \"Land\": \"" << land.path() << "\",\n  \"Ghost\": \"" << ghost.ToText() << "\"\n}\n";
    // Checked after the write, so a file that could not be opened is caught here as well.
    if (!out) {
        Log::Error(std::string(kTool) + ": cannot write " + file.string());
        return false;
    }
    Log::Info(std::string(kTool) + ": " + land.ID + ": " + std::to_string(ghost.seconds) + " s, " +
              std::to_string(ghost.samples.size()) + " samples, " + std::to_string(ghost.Pack().size()) + " bytes -> " + file.string());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", kTool);
        return 2;
    }
    const std::string content = argv[1];
    // The final 0 keeps a driver already set in the environment. Both are set before the engine is
    // started.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string folder = std::string("/tmp/") + kTool + "_XXXXXX";
    // mkdtemp replaces the X's in the string itself, so `folder` holds the real path from here on.
    if (!mkdtemp(folder.data())) {
        Log::Error(std::string(kTool) + ": no data folder could be made");
        return 1;
    }
    AppPaths::SetDataDir(folder);
    ResetEngine();
    Resources::SetContentFolder(content);
    // Adverts that never keep the climb waiting.
    AdMediation::Install(std::make_unique<testsupport::InstantAdNetwork>());
    ServiceSettings::Mutable().adSdkKey = "tool";
    KeloExtension::PreferenceStoreExtension::SetBool("ShowTutorial", true);
    // A failed load skips the wait; otherwise the game gets 60 seconds of game time to come up.
    if (!GameScene::Load() || !StepUntil([] { return LandManagerC::Ins() && LandManagerC::Ins()->IsInitilized(); }, 60)) {
        Log::Error(std::string(kTool) + ": the game did not start");
        return 1;
    }
    std::map<std::string, GhostRecording> climbs;
    // Subscribed before the first land is entered, so no climb is missed. A later recording of the
    // same land replaces the earlier one.
    RaceClockC::OnGhostRecorded.Subscribe([&](const GhostRecording& ghost) { climbs.insert_or_assign(ghost.landID, ghost); });
    auto* worlds = Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
    int failures = 0;
    for (WorldDatasC* world : worlds->Datas) {
        // front() below needs at least one land.
        if (!world || world->Datas.empty()) continue;
        LandDataC* first = world->Datas.front();
        LandManagerC::Ins()->Go(first->ID);
        StepUntil([&] { return testsupport::Player()->IsActivated() && LandManagerC::Ins()->StandingLand() == first; }, 30);
        // The condition is never true, so this simply lets half a second pass before the autopilot
        // starts.
        StepUntil([] { return false; }, 0.5f);
        auto* pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
        pilot->onlyThisWorld = true;
        // Ends on success or surrender, or after 60 * 30 = 1800 seconds of game time.
        StepUntil([&] { return pilot->CurrentState() == AutopilotC::State::Climbed || pilot->CurrentState() == AutopilotC::State::GaveUp; },
                  60.0f * 30);
        // Giving up is only logged here. Failures are counted land by land below, so lands climbed
        // before the autopilot stopped still get their guides.
        if (pilot->CurrentState() != AutopilotC::State::Climbed)
            Log::Error(std::string(kTool) + ": the autopilot did not climb " + world->ID + ": " + pilot->GiveUpReason());
        // Each world gets a fresh autopilot, and the old one must not steer beside it.
        Destroy(&pilot->gameObject());
        for (LandDataC* land : world->Datas) {
            auto climb = climbs.find(land->ID);
            if (climb == climbs.end()) {
                Log::Error(std::string(kTool) + ": no timed climb of " + land->ID);
                ++failures;
            } else if (!WriteGuide(content, *land, climb->second)) ++failures;
        }
    }
    // The engine is reset before its data folder is deleted.
    ResetEngine();
    std::filesystem::remove_all(folder);
    // One missing guide is enough for exit code 1, although the others have been written.
    return failures == 0 ? 0 : 1;
}
