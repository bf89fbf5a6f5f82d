// A small course written into a temporary content folder: world "Three" (lands t1..t3) and
// world "Five" (f1..f5), each land a floor with its start point in the middle and a volume over
// it that records the land; a scene with the managers and a player; plain go-back and
// world-loading screens. Lands are 100 m apart, so a placed player is on exactly one. The player's
// capsule is the shipped one, read from the game's scene.
#pragma once

#include "game/flow/GameScene.h"
#include "game/flow/GameplayManagerC.h"
#include "game/flow/LandC.h"
#include "game/flow/LandManagerC.h"
#include "game/flow/ScreenState.h"
#include "game/player/PlayerC.h"
#include "support/ContentFolderFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class StreamingFixture : public ContentFolderFixture {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        WriteWorld("Three", "t", 3, 0);
        WriteWorld("Five", "f", 5, 1000);
        Write("Datas/_List/Worlds", R"({"type": "ListWorldDataC", "ID": "worlds",
            "Datas": ["Datas/Worlds/Three", "Datas/Worlds/Five"]})");
        Write("Scenes/Game", R"({"children": [
            {"name": "Gameplay", "components": [{"type": "GameplayManagerC", "player": "./Player"},
                                                {"type": "DataManagerC"}],
             "children": [{"name": "Player", "tag": "Player", "layer": 2, "components": [
                )" + ShippedPlayerCapsule() + R"(,
                {"type": "PlayerC"}]}]},
            {"name": "Lands", "components": [{"type": "LandManagerC"}]}]})");
        for (const char* screen : {"LoadWorldGUIC", "GoBackGUIC"})
            Write(std::string("GUI/") + screen,
                  std::string(R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": ")") +
                      screen + "\"}]}");
    }

    // The character controller of the player in the shipped game's scene, as JSON.
    static std::string ShippedPlayerCapsule() {
        std::ifstream file(std::string(SKYCLIMB_CONTENT_DIR) + "/Scenes/Game.json");
        const nlohmann::json scene = nlohmann::json::parse(file);
        for (const nlohmann::json& object : scene.at("children"))
            if (object.value("name", "") == "Gameplay")
                for (const nlohmann::json& child : object.at("children"))
                    if (child.value("name", "") == "Player")
                        for (const nlohmann::json& component : child.at("components"))
                            if (component.value("type", "") == "CharacterController") return component.dump();
        ADD_FAILURE() << "the game's scene has no player with a character controller";
        return R"({"type": "CharacterController"})";
    }

    // Lands "<prefix>1".."<prefix>n" at x = 100 m apart, z = `z`; `skip` has no template.
    void WriteWorld(const std::string& name, const std::string& prefix, int n, int z, int skip = 0) {
        std::string datas;
        for (int i = 1; i <= n; ++i) {
            const std::string asset = prefix + std::to_string(i);
            datas += std::string(i > 1 ? ", " : "") + "\"Datas/Lands/" + asset + "\"";
            Write("Datas/Lands/" + asset, R"({"type": "LandDataC", "ID": ")" + asset + R"(", "Name": ")" + asset +
                                              R"(", "ScenePosition": [)" + std::to_string(100 * i) + ", 0, " +
                                              std::to_string(z) + "]}");
            if (i == skip) {
                std::filesystem::remove(folder / ("Lands/" + asset + ".json"));
                continue;
            }
            Write("Lands/" + asset, R"({"components": [{"type": "LandC", "data": "Datas/Lands/)" + asset + R"(",
                "playerStartPosition": "./Start", "trigger": "./Area", "transporters": ["./Lift"]}],
              "children": [
                {"name": "Start", "transform": {"position": [0, 0.05, 0]}},
                {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [10, 1, 10]},
                 "components": [{"type": "BoxCollider"}]},
                {"name": "Area", "transform": {"position": [0, 2, 0]},
                 "components": [{"type": "BoxCollider", "isTrigger": true, "size": [10, 4, 10]},
                                {"type": "PlayerEnterTriggerC"}]},
                {"name": "Lift", "transform": {"position": [30, 0, 0]}, "components": [{"type": "TransporterC"}]}]})");
        }
        Write("Datas/Worlds/" + name, R"({"type": "WorldDatasC", "ID": ")" + name + R"(", "Datas": [)" + datas + "]}");
    }

    static void StartGame() { ASSERT_NE(GameScene::Load(), nullptr); }
    static bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static bool RunUntilInitialised() {
        return RunUntil([] { return LandManagerC::Ins() && LandManagerC::Ins()->IsInitilized(); });
    }
    static LandManagerC& Lands() { return *LandManagerC::Ins(); }
    static PlayerC& Player() { return *GameplayManagerC::Ins()->Player(); }
    static bool IsOpen(const std::string& guiName) { return IsScreenOpen(guiName); }
    static bool IsOnLand(const std::string& landID) {
        LandC* land = Lands().GetLand(landID);
        return land && land->IsMine(landID) &&
               engine::math::Distance(Player().transform().Position(), land->PlayerStartPosition().Position()) < 0.3f;
    }
    // Places the player on a land and lets its volume report the entry.
    static void Visit(const std::string& landID) {
        Player().SetPosition(Lands().GetLand(landID)->PlayerStartPosition());
        Run(5);
    }
};

} // namespace testsupport
