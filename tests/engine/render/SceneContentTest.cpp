/*
 * Writes JSON materials and object templates into a content folder, loads them through Resources
 * and checks what comes out. Good content is tested in two steps: the loaded template carries the
 * fields from the JSON, and the copy made by Instantiate takes part in physics, lighting and
 * rendering after a Step. Bad content is tested by a table whose rows pair a broken file with the
 * start of the error it must produce. Expected positions and colours are worked out from the
 * numbers in the JSON, so the two have to be changed together.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DropShadow.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "support/ContentFolderFixture.h"
#include "support/VectorExpect.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Vector3;

// A data asset that is not a material, used to check what happens when a renderer's material names
// the wrong kind of asset.
class NoteData : public engine::DataAsset {
public:
    std::string text;
    static void Describe(engine::FieldList& f) { f.field("text", &NoteData::text); }
};
// Makes the type known to the loader, so that "type": "NoteData" in a JSON file can be resolved.
ENGINE_SERIALIZABLE(NoteData);

// Supplies the yard scene used by two tests; the error tests also build on this class for its
// content folder.
class SceneContentTest : public testsupport::ContentFolderFixture {
protected:
    // The floor spans x from -2 to 6 and z from 0 to 6. The step is a unit box centred at y =
    // 0.25, so its top is at 0.75, and the coin's trigger reaches from y = 0.25 to 1.75. The ray
    // tests depend on these extents.
    void WriteYard() {
        // Written under the same path that the yard's renderers name as their material; without it
        // the yard could not load.
        Write("Materials/Grass", R"({"type": "MaterialAsset", "shader": "Standard", "color": "#6FD46A",
                                     "floats": {"_Glossiness": 0.2}, "colors": {"_EmissionColor": [0, 0, 0.5]}})");
        // The floor's collider is the upper half of its box: top at y = 0, bottom at y = -0.5.
        Write("Prefabs/Yard", R"({
          "children": [
            {"name": "Floor", "transform": {"position": [2, -0.5, 3], "scale": [8, 1, 6]},
             "components": [
               {"type": "MeshFilter", "mesh": "Cube"},
               {"type": "MeshRenderer", "material": "Materials/Grass", "receiveShadows": false},
               {"type": "BoxCollider", "center": [0, 0.25, 0], "size": [1, 0.5, 1]}]},
            {"name": "Step", "transform": {"position": [2, 0.25, 5.5]},
             "components": [
               {"type": "MeshFilter", "mesh": "Box"},
               {"type": "MeshRenderer", "material": "Materials/Grass"},
               {"type": "BoxCollider"}]},
            {"name": "Coin", "transform": {"position": [0, 1, 1]},
             "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.75}]},
            {"name": "Sun", "transform": {"rotation": [90, 0, 0]},
             "components": [{"type": "Light", "color": "#FFF4E0", "intensity": 1.25}]}
          ]})");
    }
};

TEST_F(SceneContentTest, FloorTriggerAndLightFromATemplateStandWhereTheJsonPutThem) {
    WriteYard();
    auto* yard = engine::Resources::Load<engine::GameObject>("Prefabs/Yard");
    ASSERT_NE(yard, nullptr);
    // Queries look at the live copy, so the later checks compare against objects found under it
    // and not under the template.
    engine::GameObject* live = engine::Instantiate(*yard);
    Step();

    engine::RaycastHit hit;
    // x = 5, z = 2 is over the floor but clear of the step and the coin, so the floor is the first
    // thing hit.
    ASSERT_TRUE(engine::Physics::Raycast({5, 5, 2}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << "the top of the floor";
    EXPECT_EQ(&hit.collider->gameObject(), &live->transform().Find("Floor")->gameObject());
    // From below, the ray meets the collider at -0.5 + 0.25 - 0.25 = -0.5. The mesh's box would
    // have been met at -1, so this tells the two apart.
    ASSERT_TRUE(engine::Physics::Raycast({5, -3, 2}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -0.5f, 1e-3f) << "the collider's centre and size, not the mesh's box";
    EXPECT_FALSE(engine::Physics::Raycast({6.5f, 5, 2}, {0, -1, 0}, 20.0f)) << "past the floor's edge (x = 6)";
    // Cast over the step's centre, so the sphere lands on its top at 0.25 + 0.5 = 0.75 and not on
    // the floor at 0.
    ASSERT_TRUE(engine::Physics::SphereCast({2, 5, 5.5f}, 0.3f, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.75f, 1e-3f) << "the step stands on the floor";

    // A player-like capsule falls onto the floor and stands on it.
    engine::GameObject* player = engine::GameObject::Create("Player");
    // Over the floor but away from the step, so nothing higher than y = 0 can stop the fall.
    player->transform().SetPosition({-1, 3, 1});
    auto* body = player->AddComponent<engine::CharacterController>();
    // Moves down 0.2 at a time until grounded. The limit of 60 moves, 12 units in all, ends the
    // loop if the floor is never met, and the check below then fails.
    for (int i = 0; i < 60 && !body->IsGrounded(); ++i) body->Move({0, -0.2f, 0});
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_NEAR(player->transform().Position().y, 1.0f, 0.1f) << "half its height above the floor's top";

    // Queries pass through the trigger; an overlap that asks for triggers finds it.
    EXPECT_FALSE(engine::Physics::Raycast({0, 3, 1}, {0, -1, 0}, 2.5f));
    // The probe's centre is 0.5 from the coin's, inside its radius of 0.75. The ray above ran from
    // y = 3 to 0.5, through the coin but short of the floor, so only the trigger could have been
    // hit.
    const auto inside = engine::Physics::OverlapSphere({0, 1.5f, 1}, 0.1f, engine::LayerMask::Everything, true);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_TRUE(inside[0]->IsTrigger());
    // The cast relies on the size check above: the single collider found is the coin, which the
    // JSON made a sphere.
    EXPECT_FLOAT_EQ(static_cast<engine::SphereCollider*>(inside[0])->Radius(), 0.75f);

    engine::Light* sun = engine::Light::Sun();
    ASSERT_NE(sun, nullptr);
    // Comparing addresses shows that the sun is the copy's light and not the template's.
    EXPECT_EQ(&sun->gameObject(), &live->transform().Find("Sun")->gameObject());
    EXPECT_FLOAT_EQ(sun->Intensity(), 1.25f);
    EXPECT_NEAR(sun->LightColor().b, 0xE0 / 255.0f, 1e-3f);
    // The unturned light shines along +z, and 90 degrees about x turns that straight down.
    testsupport::ExpectNear(sun->Direction(), {0, -1, 0}, 1e-3f);
}

TEST_F(SceneContentTest, RenderersShareTheMaterialAssetsOneMaterialWithItsColour) {
    WriteYard();
    auto* yard = engine::Resources::Load<engine::GameObject>("Prefabs/Yard");
    ASSERT_NE(yard, nullptr);
    // Checked before the first Instantiate, while the template is the only object that has the
    // renderers.
    EXPECT_TRUE(engine::MeshRenderer::All().empty()) << "the template itself is not drawn";
    // Two copies, so the test can show that materials are shared between instances as well as
    // within one.
    engine::Instantiate(*yard);
    engine::Instantiate(*yard);
    Step();

    const auto& renderers = engine::MeshRenderer::All();
    // Two copies with two renderers each, the floor and the step.
    ASSERT_EQ(renderers.size(), 4u);
    const auto* grass = engine::Resources::Load<engine::MaterialAsset>("Materials/Grass");
    ASSERT_NE(grass, nullptr);
    for (const engine::MeshRenderer* r : renderers) {
        // Pointers are compared, not colours: a separate but equal material for each renderer
        // would fail here and would break batching by material.
        EXPECT_EQ(r->sharedMaterial(), grass->SharedMaterial()) << "one material per asset";
        ASSERT_NE(r->SharedMesh(), nullptr);
        // The floor asks for "Cube" and the step for "Box"; both names must lead to the same mesh.
        EXPECT_EQ(r->SharedMesh(), engine::Mesh::Primitive(engine::PrimitiveType::Box));
    }
    const engine::Material& m = *grass->SharedMaterial();
    EXPECT_EQ(m.Name(), "Grass");
    EXPECT_EQ(m.Shader(), "Standard");
    EXPECT_EQ(m.RenderQueue(), engine::Material::OpaqueQueue);
    // The colour code is read as two hex digits per channel: 0x6F is 111, and 111 / 255 is about
    // 0.435.
    EXPECT_NEAR(m.MainColor().r, 0x6F / 255.0f, 1e-3f);
    EXPECT_NEAR(m.MainColor().g, 0xD4 / 255.0f, 1e-3f);
    EXPECT_NEAR(m.MainColor().b, 0x6A / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.2f);
    EXPECT_FLOAT_EQ(m.GetColor("_EmissionColor").b, 0.5f);
    const auto shadowless = std::count_if(renderers.begin(), renderers.end(),
                                          [](const engine::MeshRenderer* r) { return !r->ReceiveShadows(); });
    // Only the floor switches receiveShadows off, once in each of the two copies. The steps leave
    // the field out and keep the default, which receives them.
    EXPECT_EQ(shadowless, 2);
}

TEST_F(SceneContentTest, CameraCollidersShadowTextAndParticlesTakeTheirFieldsByName) {
    // Neither material is used by the rig; they are loaded on their own at the end of the test.
    Write("Materials/Sky", R"({"type": "MaterialAsset", "shader": "Skybox/Blended"})");
    Write("Materials/Glass", R"({"type": "MaterialAsset", "shader": "Unlit", "color": "#FFFFFF80", "renderQueue": 3100})");
    Write("Prefabs/Rig", R"({
      "components": [
        {"type": "Camera", "fieldOfView": 45, "nearClipPlane": 0.1, "farClipPlane": 300,
         "clearFlags": "SolidColor", "backgroundColor": "#102030"},
        {"type": "CapsuleCollider", "radius": 0.3, "height": 1.6, "direction": 2},
        {"type": "CharacterController", "height": 1.8, "radius": 0.4, "stepOffset": 0.25,
         "slopeLimit": 50, "skinWidth": 0.05, "center": [0, 0.9, 0]},
        {"type": "Kinematic"},
        {"type": "DropShadow", "radius": 0.6, "strength": 0.4, "maxDistance": 12, "probeHeight": 0.8},
        {"type": "TextMesh", "text": "Goal!", "characterSize": 0.5, "color": "#FFCC00",
         "anchor": "LowerCenter", "alignment": "Left", "billboard": true},
        {"type": "ParticleSystem", "settings": {"rateOverTime": 0, "burstCount": 12, "shape": "Sphere",
                                                 "lifetime": [1, 2], "looping": false}}
      ]})");
    // The fields are read from the template itself, before any copy exists, so a wrong value
    // points to loading and not to copying.
    auto* rig = engine::Resources::Load<engine::GameObject>("Prefabs/Rig");
    // On failure the first load error is printed, since a null pointer alone would not tell which
    // field was refused. The test stops here because the component checks need the object.
    ASSERT_NE(rig, nullptr) << (engine::Resources::Errors("Prefabs/Rig").empty()
                                    ? "" : engine::Resources::Errors("Prefabs/Rig")[0].Message());
    auto* camera = rig->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 300.0f);
    // Enum fields are written by name in the JSON and must arrive as the matching value, here and
    // for the text anchor, alignment and particle shape.
    EXPECT_EQ(camera->ClearFlags(), engine::CameraClearFlags::SolidColor);
    EXPECT_NEAR(camera->BackgroundColor().b, 0x30 / 255.0f, 1e-3f);
    auto* capsule = rig->GetComponent<engine::CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.6f);
    EXPECT_EQ(capsule->Direction(), 2);
    auto* controller = rig->GetComponent<engine::CharacterController>();
    EXPECT_FLOAT_EQ(controller->Height(), 1.8f);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.4f);
    EXPECT_FLOAT_EQ(controller->StepOffset(), 0.25f);
    EXPECT_FLOAT_EQ(controller->SlopeLimit(), 50.0f);
    EXPECT_FLOAT_EQ(controller->SkinWidth(), 0.05f);
    testsupport::ExpectNear(controller->Center(), {0, 0.9f, 0});
    auto* shadow = rig->GetComponent<engine::DropShadow>();
    EXPECT_FLOAT_EQ(shadow->Radius(), 0.6f);
    EXPECT_FLOAT_EQ(shadow->Strength(), 0.4f);
    EXPECT_FLOAT_EQ(shadow->MaxDistance(), 12.0f);
    EXPECT_FLOAT_EQ(shadow->ProbeHeight(), 0.8f);
    auto* text = rig->GetComponent<engine::TextMesh>();
    EXPECT_EQ(text->Text(), "Goal!");
    EXPECT_FLOAT_EQ(text->CharacterSize(), 0.5f);
    EXPECT_EQ(text->Anchor(), engine::TextAnchor::LowerCenter);
    EXPECT_EQ(text->Alignment(), engine::TextAlignment::Left);
    EXPECT_TRUE(text->Billboard());
    // 0xCC is 204, the middle pair of #FFCC00, so green is 0.8.
    EXPECT_FLOAT_EQ(text->TextColor().g, 0xCC / 255.0f);
    auto* particles = rig->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->settings.burstCount, 12);
    EXPECT_EQ(particles->settings.shape, engine::ParticleShape::Sphere);
    EXPECT_FALSE(particles->settings.looping);
    // The two numbers are the shortest and longest lifetime.
    testsupport::ExpectNear(particles->settings.lifetime, {1, 2});

    // The copy is live: it bursts its particles at once.
    engine::GameObject* live = engine::Instantiate(*rig);
    // One frame is enough: the rate is 0, so the 12 can only come from the burst, and no particle
    // is old enough to die. Nothing calls Play and the JSON does not mention playOnAwake, so this
    // also checks that an effect starts by default.
    Step();
    EXPECT_EQ(live->GetComponent<engine::ParticleSystem>()->ParticleCount(), 12);

    auto* sky = engine::Resources::Load<engine::MaterialAsset>("Materials/Sky");
    ASSERT_NE(sky, nullptr);
    // The JSON names no renderQueue for this material, so the value is chosen on loading.
    EXPECT_EQ(sky->SharedMaterial()->RenderQueue(), 1000) << "the sky draws between opaque and transparent";
    auto* glass = engine::Resources::Load<engine::MaterialAsset>("Materials/Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->SharedMaterial()->IsTransparent());
    // The fourth pair of the colour code is alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(glass->SharedMaterial()->MainColor().a, 128 / 255.0f);
}

// One row of the error table: a broken file and the message that loading it must give.
struct BadContent {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores.
    const char* what;
    const char* file;     // written as Prefabs/Bad unless it is a material
    // The whole content of the file, with a single mistake in it, so that the first error is the
    // one expected.
    const char* json;
    const char* message;  // the error line, or its start
};

// Joins the content folder fixture with the table row, which the test reads through GetParam.
class SceneContentErrorTest : public SceneContentTest, public ::testing::WithParamInterface<BadContent> {};

TEST_P(SceneContentErrorTest, NamesTheFileTheJsonPathAndTheReason) {
    // The note and the mirror are support files for rows that refer to them: one loads but is no
    // material, the other fails because of its shader. They are written for every row, which does
    // no harm where they are not used.
    Write("Datas/Note", R"({"type": "NoteData", "text": "not a material"})");
    Write("Materials/Mirror", R"({"type": "MaterialAsset", "shader": "Chrome"})");
    const BadContent& bad = GetParam();
    // The path is given without an extension, as it is for loading, while the expected messages
    // name the file with .json.
    Write(bad.file, bad.json);
    engine::LogCapture quiet;
    // The folder decides which type is asked for, so a row for a broken material must use a path
    // under Materials/.
    if (std::string(bad.file).starts_with("Materials/"))
        EXPECT_EQ(engine::Resources::Load<engine::MaterialAsset>(bad.file), nullptr);
    else
        EXPECT_EQ(engine::Resources::Load<engine::GameObject>(bad.file), nullptr);
    // Read after the failed load, which is what records the errors for this path.
    const auto errors = engine::Resources::Errors(bad.file);
    ASSERT_FALSE(errors.empty());
    // rfind with position 0 can match only at the very start, so this is a prefix test. It lets a
    // row leave out the end of a message, as MeshNotAName does after "found ".
    EXPECT_EQ(errors[0].Message().rfind(bad.message, 0), 0u) << errors[0].Message();
}

// Each message gives the file, the path to the faulty value inside the JSON, and the reason.
// Indexes in the path count from 0, so a bad size in the first component of the first child is
// children[0].components[0].size. MissingModel shows that only the part before # is named as the
// model, and MaterialIsATemplate lets the prefab refer to itself. In BrokenMaterial the error
// belongs to the prefab that uses the material and says only that the asset did not load. The
// lists of allowed names are spelled out, so adding a mesh, shader or enum value means updating
// them here.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneContentErrorTest,
    ::testing::Values(
        BadContent{"UnknownPrimitive", "Prefabs/Bad", R"({"components": [{"type": "MeshFilter", "mesh": "Cubee"}]})",
                   "Prefabs/Bad.json: components[0].mesh: unknown mesh 'Cubee' (one of Box, Cube, Sphere, Capsule, "
                   "Cylinder, Cone, Plane, Wedge, or a model such as \"Models/Coin\")"},
        BadContent{"MissingModel", "Prefabs/Bad", R"({"components": [{"type": "MeshFilter", "mesh": "Models/Nope#Rim"}]})",
                   "Prefabs/Bad.json: components[0].mesh: missing model 'Models/Nope' (no .glb or .gltf file)"},
        BadContent{"MeshNotAName", "Prefabs/Bad", R"({"components": [{"type": "MeshCollider", "mesh": 3}]})",
                   "Prefabs/Bad.json: components[0].mesh: wrong kind of value: expected a built-in mesh name or a model's "
                   "resource path, found "},
        BadContent{"PropertyOfWrongKind", "Prefabs/Bad",
                   R"({"children": [{"components": [{"type": "BoxCollider", "size": "big"}]}]})",
                   "Prefabs/Bad.json: children[0].components[0].size: wrong kind of value: expected an array of 3 "
                   "numbers, found a string"},
        BadContent{"PropertyOfWrongLength", "Prefabs/Bad", R"({"components": [{"type": "SphereCollider", "center": [1, 2]}]})",
                   "Prefabs/Bad.json: components[0].center: wrong kind of value: expected an array of 3 numbers, found 2"},
        BadContent{"UnknownEnumName", "Prefabs/Bad", R"({"components": [{"type": "Camera", "clearFlags": "Sky"}]})",
                   "Prefabs/Bad.json: components[0].clearFlags: unknown value 'Sky' (one of Skybox, SolidColor, Depth)"},
        BadContent{"MaterialIsAnotherAsset", "Prefabs/Bad",
                   R"({"components": [{"type": "MeshRenderer", "material": "Datas/Note"}]})",
                   "Prefabs/Bad.json: components[0].material: 'Datas/Note' is not a MaterialAsset"},
        BadContent{"MaterialIsATemplate", "Prefabs/Bad",
                   R"({"components": [{"type": "MeshRenderer", "material": "Prefabs/Bad"}]})",
                   "Prefabs/Bad.json: components[0].material: 'Prefabs/Bad' is a template, not a data asset"},
        BadContent{"MaterialIsMissing", "Prefabs/Bad",
                   R"({"components": [{"type": "MeshRenderer", "material": "Materials/Moss"}]})",
                   "Prefabs/Bad.json: components[0].material: missing asset 'Materials/Moss'"},
        BadContent{"UnknownShader", "Materials/Bad", R"({"type": "MaterialAsset", "shader": "Chrome"})",
                   "Materials/Bad.json: shader: unknown shader 'Chrome' (one of Standard, Unlit, Skybox/Blended, "
                   "Sprite, Particle, Text)"},
        BadContent{"FloatsNotAnObject", "Materials/Bad", R"({"type": "MaterialAsset", "floats": [0.5]})",
                   "Materials/Bad.json: floats: wrong kind of value: expected an object of property names, found an array"},
        BadContent{"ColourNotAColour", "Materials/Bad", R"({"type": "MaterialAsset", "colors": {"_Tint": "red"}})",
                   "Materials/Bad.json: colors._Tint: 'red' is not a colour code"},
        BadContent{"BrokenMaterial", "Prefabs/Bad",
                   R"({"components": [{"type": "MeshRenderer", "material": "Materials/Mirror"}]})",
                   "Prefabs/Bad.json: components[0].material: asset 'Materials/Mirror' did not load"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
