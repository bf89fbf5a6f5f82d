// skyclimb_modelsheet OUT.png [CONTENT_DIR]: draws every node of every model in Models/ (each
// piece of the course, each part of the climber, each world's scenery) in one picture, each fitted
// to its own cell, turned three quarters and named, to look at the models side by side.
#include "engine/assets/Resources.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelResources.h"
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Sizes below are fractions of this, so it sets the grid pitch; 260 pixels a cell later makes 100
// pixels a metre.
constexpr float Cell = 2.6f; // metres a side
constexpr size_t Columns = 7;

// The tests run top to bottom and the first match wins, so a model test placed early outranks node
// names: a node called "Ring" in "Coin" still gets the coin material. The result is null when the
// asset doesn't load, and the caller hands that on to the renderer.
std::shared_ptr<Material> MaterialFor(const std::string& model, const std::string& node) {
    // The pieces that take their colour from the course's materials are shown in one of them.
    const char* path = model == "Coin"                                  ? "Materials/Coin"
                       : node == "Surface"                              ? "Materials/Portal"
                       : model == "Block" || node == "Arch" || node == "Ring" ? "Materials/Course/Stone"
                       : node == "Cloth"                                ? "Materials/FlagRed"
                       : model == "Spring"                              ? "Materials/Course/Spring"
                       : model == "Lift"                                ? "Materials/Course/ParkLift"
                                                                        : "Materials/Model";
    auto* asset = Resources::Load<MaterialAsset>(path);
    return asset ? asset->SharedMaterial() : nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Log::Error("usage: skyclimb_modelsheet OUT.png [CONTENT_DIR]");
        return 2;
    }
    const std::string out = argv[1];
    const std::string content = argc > 2 ? argv[2] : SKYCLIMB_SOURCE_CONTENT_DIR;
    // The last argument 0 keeps a driver already chosen in the environment. It has to be set
    // before the platform opens, because SDL reads it when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetEngine();
    Resources::SetContentFolder(content);

    // One cell of the sheet. The shared pointer keeps the mesh alive after the loading loop lets
    // go of its model.
    struct Item {
        std::string model, node;
        std::shared_ptr<Mesh> mesh;
    };
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/Models", ec))
        if (entry.path().extension() == ".glb" || entry.path().extension() == ".gltf") files.push_back(entry.path().stem().string());
    // Directory iteration has no defined order; sorting keeps each model in the same place from
    // run to run.
    std::sort(files.begin(), files.end());
    std::vector<Item> items;
    for (const std::string& file : files) {
        std::string error;
        std::shared_ptr<Model> model = ModelResources::TryLoadModel("Models/" + file, error);
        if (!model) {
            Log::Error("skyclimb_modelsheet: " + error);
            return 1;
        }
        // Only nodes without a parent get a cell of their own.
        for (const Model::Node& node : model->Nodes())
            if (node.parent < 0) items.push_back({file, node.name, model->NodeMesh(node.name)});
    }

    // Rounds up so a part-filled last row still counts: 15 items give (15 + 6) / 7 = 3 rows.
    const size_t rows = (items.size() + Columns - 1) / Columns;
    PlatformSettings settings;
    settings.headless = true;
    settings.frames = 20;
    settings.screenshot = out;
    settings.width = static_cast<int>(Columns) * 260;
    settings.height = static_cast<int>(rows) * 260;
    Platform platform(settings);
    std::string error;
    if (!platform.Open(error)) {
        Log::Error("skyclimb_modelsheet: " + error);
        return 1;
    }

    // Cells fill left to right, then top to bottom, centred on the origin. With 3 rows, item 8 is
    // column 1, row 1, at x = (3 - 1) * 2.6 = 5.2 and y = 0.
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        const Bounds bounds = item.mesh->LocalBounds();
        const Vector3 size = bounds.max - bounds.min;
        // Scales the longest side to 0.6 * 2.6 = 1.56 metres, leaving room for turned corners and
        // the label. The 0.01 floor avoids dividing by zero when the bounds have no extent.
        const float fit = 0.6f * Cell / std::max({size.x, size.y, size.z, 0.01f});
        // The camera looks down -z, so +x is on the picture's left: the first item goes there.
        const Vector3 cell(((static_cast<float>(Columns) - 1) / 2 - static_cast<float>(i % Columns)) * Cell,
                           ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(i / Columns)) * Cell, 0);
        // The holder carries the turn and the piece below it the scale and offset, so a model
        // turns about its own middle wherever its origin lies.
        GameObject* holder = GameObject::Create(item.model + "#" + item.node);
        holder->transform().SetPosition(cell + Vector3(0, 0.06f * Cell, 0));
        holder->transform().SetEulerAngles({-20, 210, 0});
        GameObject* piece = GameObject::Create("Piece");
        piece->transform().SetParent(&holder->transform(), false);
        piece->transform().SetLocalScale(Vector3(fit));
        // The offset is multiplied by the fit because the mesh is scaled before it is moved. A
        // model from y = 0 to 3.12 has fit 0.5 and moves down 0.78, which puts its middle on the
        // holder.
        piece->transform().SetLocalPosition(-(bounds.min + bounds.max) * 0.5f * fit);
        piece->AddComponent<MeshFilter>()->SetSharedMesh(item.mesh);
        piece->AddComponent<MeshRenderer>()->SetSharedMaterial(MaterialFor(item.model, item.node));
        GameObject* label = GameObject::Create("Label");
        // The label is not a child of the holder, so it stays flat and unscaled, 1.09 metres below
        // the cell's centre and inside its 1.3 metre half height.
        label->transform().SetPosition(cell - Vector3(0, 0.42f * Cell, 0));
        label->transform().SetEulerAngles({0, 180, 0});
        auto* text = label->AddComponent<TextMesh>();
        text->SetText(item.model + "#" + item.node);
        text->SetCharacterSize(0.16f);
        text->SetTextColor({0.1f, 0.12f, 0.2f, 1});
    }

    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, 40});
    camera->transform().SetEulerAngles({0, 180, 0});
    auto* c = camera->AddComponent<Camera>();
    c->SetOrthographic(true);
    // This is half the view's height. The picture has the grid's own proportions, so the width
    // then covers exactly the seven columns; keep the pixel size and this in step.
    c->SetOrthographicSize(0.5f * static_cast<float>(rows) * Cell);
    c->SetFarClipPlane(200);
    c->SetClearFlags(CameraClearFlags::SolidColor);
    c->SetBackgroundColor({0.62f, 0.78f, 0.92f, 1});
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({35, 150, 0});

    // The exit code is kept across the reset, which runs while the platform still exists.
    const int code = platform.Run();
    ResetEngine();
    return code;
}
