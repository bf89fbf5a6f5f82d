// skyclimb_avatars OUT_DIR [CONTENT_DIR]: renders the shop's icons from the models themselves, one
// PNG per record with a transparent background (drawn on black and on white, the difference is the
// transparency): every skin from the waist up (OUT_DIR/Skins/<record>.png),
// every hat worn on the first skin's head (OUT_DIR/Hats/<record>.png) and every vehicle on its own
// (OUT_DIR/Vehicles/<record>.png). The records name them in their "Avatar" field; the game ships
// the output under content/Textures/Avatars.
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterModelC.h"
#include "support/OffscreenGl.h"

#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Turns shop records into square icons, going through skins, then hats, then vehicles. For each
// record main loads the data, spawns its model from the pool, turns it and passes it to the one
// IconRenderer, which steps the engine, fits the camera, draws twice and saves the picture. All
// icons share one scene and one camera, so a model is given back before the next is drawn, or it
// could show up in the following picture.
constexpr int Size = 256;

// Owns the offscreen GL and uses a single camera for each icon. Write needs an Open that
// succeeded; Close is called at the end and also after an Open that failed.
class IconRenderer {
public:
    bool Open(std::string& error) {
        Screen::SetSize(Size, Size);
        if (!gl.Open(Size, Size, false, error)) return false;
        Application::Instance().AddSystem(*gl.renderer);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // A flat background gives empty pixels exactly the colour Draw asked for, which the
        // transparency sum in Write depends on.
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({35, 150, 0});
        return true;
    }
    void Close() {
        // The application was given a reference to the renderer, so it is taken out before the GL
        // side closes. After a failed Open there may be no renderer to remove.
        if (gl.renderer) Application::Instance().RemoveSystem(*gl.renderer);
        gl.Close();
    }

    // Frames the drawn parts under `framed` (seen a little from above), draws and writes `file`.
    bool Write(const Transform& framed, const std::filesystem::path& file) {
        Application::Instance().Step(1.0f / 60.0f); // pose and hats in place before framing
        Bounds box;
        bool any = false;
        for (MeshFilter* filter : framed.gameObject().GetComponentsInChildren<MeshFilter>()) {
            if (!filter->SharedMesh()) continue;
            // Brings each mesh's own box into world space, so boxes of parts with different
            // transforms can be joined.
            const Bounds b = filter->SharedMesh()->LocalBounds().Transformed(filter->transform().LocalToWorldMatrix());
            if (any) box.Encapsulate(b);
            else box = b;
            any = true;
        }
        // With no mesh to measure, a unit box around the object still gives the camera something
        // finite to frame.
        if (!any) box = {framed.Position() - Vector3(0.5f), framed.Position() + Vector3(0.5f)};
        const Vector3 centre = box.Center();
        // Half the box's diagonal, so it covers the box from any angle; the floor keeps the clip
        // range sensible for a tiny or flat model.
        const float radius = std::max(0.05f, glm::length(box.Extents()));
        camera->transform().SetEulerAngles({12, 180, 0});
        // Uses the rotation set just above, so the order matters. With a radius of 1 the camera
        // stands 5 away, the model lies between 4 and 6, and the far plane below is at 12.
        camera->transform().SetPosition(centre - camera->transform().Forward() * (radius * 4 + 1));
        // The size is half the view's height, and the icon is square, so the larger of half width
        // and half height decides. Extents of 0.5 by 1.0 give 1.14, a margin of about an eighth.
        camera->SetOrthographicSize(std::max(box.Extents().y, box.Extents().x) * 1.12f + 0.02f);
        camera->SetNearClipPlane(0.05f);
        camera->SetFarClipPlane(radius * 8 + 4);
        // Drawn once on black and once on white: how much of the white shows through a pixel is
        // its transparency, so antialiased edges keep their true colour and no fringe.
        std::vector<uint8_t> onBlack, onWhite;
        if (!Draw({0, 0, 0, 1}, onBlack) || !Draw({1, 1, 1, 1}, onWhite)) return false;
        std::vector<uint8_t> rgba(onBlack.size());
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            // An empty pixel differs by 255 in each channel, 765 in all, which gives alpha 0; a
            // solid one looks the same in both pictures and gives 1. The clamp takes care of small
            // differences below zero.
            int through = 0;
            for (int c = 0; c < 3; ++c) through += onWhite[i + c] - onBlack[i + c];
            const float alpha = std::clamp(1.0f - static_cast<float>(through) / (3 * 255.0f), 0.0f, 1.0f);
            // A pixel drawn on black holds its colour times alpha, so dividing restores it: 100 at
            // alpha 0.5 becomes 200. Alpha 0 has no colour to restore and must not reach the
            // division.
            for (int c = 0; c < 3; ++c)
                rgba[i + c] = alpha > 0 ? static_cast<uint8_t>(std::min(255.0f, onBlack[i + c] / alpha + 0.5f)) : 0;
            rgba[i + 3] = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
        }
        const int w = Size, h = Size;
        std::filesystem::create_directories(file.parent_path());
        return stbi_write_png(file.string().c_str(), w, h, 4, rgba.data(), w * 4) != 0;
    }

private:
    // Steps by zero time so that the pose is the same on both backgrounds; movement between the
    // two would read as transparency. The size check matters because Write indexes both pictures
    // together.
    bool Draw(const Color& background, std::vector<uint8_t>& rgba) {
        camera->SetBackgroundColor(background);
        Application::Instance().Step(0.0f);
        int w = 0, h = 0;
        return gl.renderer->ReadPixels(rgba, w, h) && w == Size && h == Size;
    }

    testsupport::OffscreenGl gl;
    Camera* camera = nullptr;
};

// Exhaust and other effects would smear the icon: only the models show.
void HideEffects(GameObject& root) {
    // Switches off the whole object an effect sits on, not just the effect.
    for (ParticleSystem* effect : root.GetComponentsInChildren<ParticleSystem>()) effect->gameObject().SetActive(false);
}

std::vector<std::string> RecordNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no names instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes each run go through the records alike.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        Log::Error("usage: skyclimb_avatars OUT_DIR [CONTENT_DIR]");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string content = argc > 2 ? argv[2] : SKYCLIMB_SOURCE_CONTENT_DIR;
    ResetEngine();
    Resources::SetContentFolder(content);
    IconRenderer icons;
    std::string error;
    if (!icons.Open(error)) {
        Log::Error("skyclimb_avatars: " + error);
        icons.Close();
        return 1;
    }
    auto* pool = KeloExtension::PoolObjects::Ins();
    int written = 0, failed = 0;
    // Counts only icons that were attempted. A record whose data or model does not load is passed
    // over before this and changes neither number.
    auto report = [&](bool ok, const std::filesystem::path& file) {
        if (ok) {
            ++written;
            Log::Info("skyclimb_avatars: wrote " + file.string());
        } else {
            ++failed;
            Log::Error("skyclimb_avatars: cannot write " + file.string());
        }
    };

    CharacterModelC* firstModel = nullptr;
    for (const std::string& name : RecordNames(content + "/Datas/Skins")) {
        auto* skin = Resources::Load<SkinDataC>("Datas/Skins/" + name);
        auto* prefab = skin ? dynamic_cast<CharacterModelC*>(skin->ModelPrefab.Get()) : nullptr;
        CharacterModelC* model = prefab ? pool->Spawn(prefab, nullptr) : nullptr;
        if (!model) continue;
        model->transform().SetEulerAngles({0, 20, 0});
        model->ChangeHat(nullptr);
        // From the waist up: the head, the chest and the arms carry a costume, and fill the cell.
        const Transform* chest = model->transform().FindInDescendants("Spine");
        // Only the parts under "Spine" set the frame; the legs are still in the scene but mostly
        // fall outside the view. A model without that bone is framed whole.
        report(icons.Write(chest ? *chest : model->transform(), out / "Skins" / (name + ".png")), out / "Skins" / (name + ".png"));
        model->Recyle();
    }

    auto* skins = Resources::Load<ListShopDataC>("Datas/_List/Skins");
    // First in the shop's list, which need not be the first by name. If it has no usable model,
    // the hats are skipped altogether.
    auto* first = skins && !skins->Datas.empty() ? dynamic_cast<SkinDataC*>(skins->Datas.front()) : nullptr;
    auto* firstPrefab = first ? dynamic_cast<CharacterModelC*>(first->ModelPrefab.Get()) : nullptr;
    if (firstPrefab) firstModel = pool->Spawn(firstPrefab, nullptr);
    if (firstModel) {
        firstModel->transform().SetEulerAngles({0, 25, 0});
        const Transform* head = firstModel->transform().FindInDescendants("Head");
        for (const std::string& name : RecordNames(content + "/Datas/Hats")) {
            auto* hat = Resources::Load<HatDataC>("Datas/Hats/" + name);
            if (!hat || !head) continue;
            firstModel->ChangeHat(hat);
            // Framing from the head down its children lets a hat attached there widen the view.
            // Write steps the engine before measuring, so the hat just changed is in place.
            report(icons.Write(*head, out / "Hats" / (name + ".png")), out / "Hats" / (name + ".png"));
        }
        firstModel->Recyle();
    }

    for (const std::string& name : RecordNames(content + "/Datas/Vehicles")) {
        auto* vehicle = Resources::Load<VehicleDataC>("Datas/Vehicles/" + name);
        auto* part = vehicle && vehicle->Model ? pool->Spawn(vehicle->Model.Get(), nullptr) : nullptr;
        if (!part) continue;
        part->transform().SetEulerAngles({0, 35, 0});
        // Has to come before Write, which steps the engine and draws.
        HideEffects(part->gameObject());
        report(icons.Write(part->transform(), out / "Vehicles" / (name + ".png")), out / "Vehicles" / (name + ".png"));
        part->Recyle();
    }

    icons.Close();
    ResetEngine();
    Log::Info("skyclimb_avatars: " + std::to_string(written) + " icons written");
    // Success needs at least one icon and no failure, so a content folder without usable records
    // ends with 1.
    return failed == 0 && written > 0 ? 0 : 1;
}
