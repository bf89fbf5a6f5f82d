// Tests of the running game start the shipped scene on the shipped content, headless.
#pragma once

#include "api/ads/AdManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "engine/services/SqlitePreferenceStore.h"
#include "game/data/ListWorldDataC.h"
#include "game/flow/GameScene.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/flow/ScreenState.h"
#include "game/player/PlayerC.h"
#include "support/EngineFixture.h"
#include "support/InstantAdNetwork.h"
#include "support/RunningGame.h"

#include <filesystem>
#include <memory>
#include <string>

namespace testsupport {

class GameSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrepareServices();
    }
    static void StartGame() { ASSERT_NE(GameScene::Load(), nullptr); }
    // Quits and starts the game again on the saved progress in `dataDir`.
    static void RestartOn(const std::filesystem::path& dataDir) {
        engine::ResetEngine();
        PrepareServices();
        engine::PlayerPrefs::Install(engine::SqlitePreferenceStore::Open(dataDir));
        StartGame();
    }
    // Steps until the land manager has placed the player and the loading screen has handed over
    // to the play screen (at most a minute of game time).
    static bool RunUntilInitialised() {
        for (int i = 0; i < 3600; ++i) {
            if (Lands() && Lands()->IsInitilized() && IsScreenOpen("PlayGUIC") && !IsScreenOpen("LoadingGUI")) return true;
            Step();
        }
        return false;
    }
    static LandManagerC* Lands() { return LandManagerC::Ins(); }
    static PlayerC* Player() { return testsupport::Player(); }
    static ListWorldDataC& Worlds() { return *engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds"); }
    // Whether the screen of that class has been created and is showing.
    static bool IsOpen(const std::string& guiName) { return IsScreenOpen(guiName); }
    // The shipped content, and adverts that are always there and always watched, with no pacing
    // holding an offer back (tests about adverts themselves use the local ad network).
    static void PrepareServices() {
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        engine::AdMediation::Install(std::make_unique<InstantAdNetwork>());
        engine::ServiceSettings::Mutable().adSdkKey = "test";
        if (auto* scene = engine::Resources::Load<engine::GameObject>(GameScene::Path))
            if (auto* ads = scene->GetComponentInChildren<API::Ads::AdManager>(true)) ads->RemoteSettings.TimeBetweenShowFull = 0;
    }
    static float DistanceToStart(LandC& land) {
        return engine::math::Distance(Player()->transform().Position(), land.PlayerStartPosition().Position());
    }
};

} // namespace testsupport
