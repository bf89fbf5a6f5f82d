// skyclimb_contactsheet OUT.png [CONTENT_DIR]: draws every skin of the shop (from the front and from
// behind, as the follow camera sees it), every hat, worn, and every vehicle, ridden (turned three
// quarters and from the side), into one picture, to look at the characters side by side at a glance.
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterModelC.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float Spacing = 1.4f; // metres between two characters of a row
constexpr float RowHeight = 3.0f;

CharacterModelC* Place(SkinDataC* skin, const Vector3& at, float yaw) {
    auto* prefab = skin ? dynamic_cast<CharacterModelC*>(skin->ModelPrefab.Get()) : nullptr;
    if (!prefab) return nullptr;
    CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, nullptr);
    if (!model) return nullptr;
    model->transform().SetPosition(at);
    model->transform().SetEulerAngles({0, yaw, 0});
    return model;
}

// Every vehicle record under Datas/Vehicles, in name order.
std::vector<VehicleDataC*> Vehicles(const std::string& content) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/Datas/Vehicles", ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<VehicleDataC*> vehicles;
    for (const std::string& name : names)
        if (auto* vehicle = Resources::Load<VehicleDataC>("Datas/Vehicles/" + name)) vehicles.push_back(vehicle);
    return vehicles;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Log::Error("usage: skyclimb_contactsheet OUT.png [CONTENT_DIR]");
        return 2;
    }
    const std::string out = argv[1];
    const std::string content = argc > 2 ? argv[2] : SKYCLIMB_SOURCE_CONTENT_DIR;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetEngine();
    Resources::SetContentFolder(content);
    auto* skins = Resources::Load<ListShopDataC>("Datas/_List/Skins");
    auto* hats = Resources::Load<ListShopDataC>("Datas/_List/Hats");
    if (!skins || !hats) return 1;
    const std::vector<VehicleDataC*> vehicles = Vehicles(content);

    const size_t columns = std::max({skins->Datas.size(), hats->Datas.size(), vehicles.size()});
    PlatformSettings settings;
    settings.headless = true;
    settings.frames = 30;
    settings.screenshot = out;
    settings.width = static_cast<int>(columns) * 200;
    settings.height = 5 * 340;
    Platform platform(settings);
    std::string error;
    if (!platform.Open(error)) {
        Log::Error("skyclimb_contactsheet: " + error);
        return 1;
    }

    const float width = static_cast<float>(columns) * Spacing;
    // The camera looks down -z, so +x is on the picture's left: the first item goes there.
    auto column = [&](size_t i) { return width / 2 - (static_cast<float>(i) + 0.5f) * Spacing; };
    for (size_t i = 0; i < skins->Datas.size(); ++i) {
        auto* skin = dynamic_cast<SkinDataC*>(skins->Datas[i]);
        Place(skin, {column(i), RowHeight, 0}, 20);
        Place(skin, {column(i), 0, 0}, 200);
    }
    // Every hat on the first skin, turned a little so that glasses and brims show.
    auto* first = dynamic_cast<SkinDataC*>(skins->Datas.front());
    for (size_t i = 0; i < hats->Datas.size(); ++i)
        if (CharacterModelC* model = Place(first, {column(i), -RowHeight, 0}, 25))
            model->ChangeHat(dynamic_cast<HatDataC*>(hats->Datas[i]));

    // Every vehicle ridden by the skins in turn, seen turned and from the side.
    for (size_t i = 0; i < vehicles.size(); ++i) {
        auto* rider = dynamic_cast<SkinDataC*>(skins->Datas[i % skins->Datas.size()]);
        for (auto [row, yaw] : {std::pair{-2.0f, 35.0f}, std::pair{-3.0f, 90.0f}})
            if (CharacterModelC* model = Place(rider, {column(i), row * RowHeight, 0}, yaw)) {
                model->ChangeHat(nullptr);
                model->SetVehicle(vehicles[i]);
                model->ActiveVehicle(true);
            }
    }

    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 1.0f - RowHeight, 20});
    camera->transform().SetEulerAngles({0, 180, 0});
    auto* c = camera->AddComponent<Camera>();
    c->SetOrthographic(true);
    c->SetOrthographicSize(2.5f * RowHeight);
    c->SetClearFlags(CameraClearFlags::SolidColor);
    c->SetBackgroundColor({0.62f, 0.78f, 0.92f, 1});
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({35, 150, 0});

    const int code = platform.Run();
    ResetEngine();
    return code;
}
