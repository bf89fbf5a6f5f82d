/*
 * Covers material properties on their own, then how mesh renderers share materials and split off
 * their own. A Material stores values by property name, with fallbacks for absent ones, and raises
 * its version on an edit. A MeshRenderer starts from a shared material; the first call to
 * material() swaps in a private instance, which sharedMaterial() returns from then on. The last
 * tests follow that instance through cloning and check which renderers are listed.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Material;
using engine::Vector2;
using engine::Vector4;

TEST(MaterialTest, PropertiesAreReadBackByName) {
    Material m("Standard", "Grass");
    EXPECT_FALSE(m.HasProperty("_BaseColor"));
    EXPECT_EQ(m.GetColor("_BaseColor"), Color::White()) << "a missing colour reads as the fallback";
    // The caller's fallback comes back for a property that was never set.
    EXPECT_EQ(m.GetFloat("_Glossiness", 0.25f), 0.25f);

    m.SetColor("_BaseColor", {0.2f, 0.6f, 0.1f, 1});
    m.SetFloat("_BlendCubemaps", 0.75f);
    m.SetVector("_Wind", {1, 2, 3, 4});
    auto sky = engine::Texture::Solid(Color::Red(), "Red");
    m.SetTexture("_Tex", sky);
    m.SetTextureOffset("_MainTex", {0.5f, 0.25f});
    m.SetTextureScale("_MainTex", {2, 3});

    EXPECT_EQ(m.GetColor("_BaseColor"), (Color{0.2f, 0.6f, 0.1f, 1}));
    EXPECT_EQ(m.GetFloat("_BlendCubemaps"), 0.75f);
    EXPECT_EQ(m.GetVector("_Wind"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.GetTexture("_Tex"), sky);
    EXPECT_EQ(m.GetTexture("_Tex2"), nullptr);
    // The main texture getters read what was stored under "_MainTex", even though no texture was
    // set there.
    EXPECT_EQ(m.MainTextureOffset(), Vector2(0.5f, 0.25f));
    EXPECT_EQ(m.MainTextureScale(), Vector2(2, 3));
    // A texture without a stored scale reads as (1, 1), which leaves its uv unchanged; zero would
    // collapse it to a single texel.
    EXPECT_EQ(m.GetTextureScale("_Tex"), Vector2(1, 1));
    // PropertyToID is static, so an id belongs to the name and not to a material.
    EXPECT_EQ(m.PropertyToID("_Tex"), Material::PropertyToID("_Tex"));
    EXPECT_NE(m.PropertyToID("_Tex"), Material::PropertyToID("_Tex2"));
}

TEST(MaterialTest, MainColourPrefersBaseColourThenColour) {
    // Only "_Color" is set, so MainColor has to fall back to it; with neither colour set, as in
    // the last check, it gives white.
    Material legacy;
    legacy.SetColor("_Color", Color::Green());
    EXPECT_EQ(legacy.MainColor(), Color::Green());
    legacy.SetMainColor(Color::Red());
    EXPECT_EQ(legacy.GetColor("_Color"), Color::Red()) << "an existing _Color follows the main colour";
    EXPECT_EQ(legacy.MainColor(), Color::Red());
    EXPECT_EQ(Material().MainColor(), Color::White());
}

// The version tells whether a material has changed since it was last looked at, and the id tells
// materials apart. A copy takes the values but gets a new id, and later edits to it do not reach
// the source.
TEST(MaterialTest, EveryEditChangesTheVersionAndCopiesHaveTheirOwnIdentity) {
    Material m;
    const uint64_t before = m.Version();
    m.SetFloat("_Cutoff", 0.5f);
    EXPECT_GT(m.Version(), before);
    Material copy(m);
    EXPECT_NE(copy.Id(), m.Id());
    EXPECT_EQ(copy.GetFloat("_Cutoff"), 0.5f);
    copy.SetFloat("_Cutoff", 0.9f);
    EXPECT_EQ(m.GetFloat("_Cutoff"), 0.5f);
}

class MeshRendererTest : public testsupport::EngineFixture {};

TEST_F(MeshRendererTest, InstanceMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Standard", "Stone");
    shared->SetColor("_BaseColor", Color::White());
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshRenderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // This call replaces a's material with an instance before the colour is changed. Writing
    // through the shared pointer instead would recolour b as well.
    a->material().SetColor("_BaseColor", Color::Red());
    EXPECT_EQ(a->sharedMaterial()->GetColor("_BaseColor"), Color::Red());
    EXPECT_EQ(a->material().Name(), "Stone (Instance)");
    EXPECT_EQ(&a->material(), &a->material()) << "the instance is made once";
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
}

// The original already has its own instance when it is cloned. The clone shares that instance at
// first, so its first material() call has to make another one, or painting the clone red would
// turn the original red too.
TEST_F(MeshRendererTest, ClonesShareMaterialsButMakeTheirOwnInstance) {
    auto* original = engine::GameObject::Create("Crate");
    original->AddComponent<engine::MeshFilter>()->SetPrimitive(engine::PrimitiveType::Box);
    auto* renderer = original->AddComponent<engine::MeshRenderer>();
    renderer->material().SetColor("_BaseColor", Color::Green());

    // Instantiating a component copies its whole object and returns the matching component of the
    // copy. The mesh filter comes along, which is why the copy has a mesh at the end.
    auto* copy = engine::Instantiate(*renderer);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sharedMaterial(), renderer->sharedMaterial());
    copy->material().SetColor("_BaseColor", Color::Red());
    EXPECT_EQ(renderer->material().GetColor("_BaseColor"), Color::Green());
    EXPECT_NE(copy->SharedMesh(), nullptr);
}

TEST_F(MeshRendererTest, OnlyEnabledRenderersOfActiveObjectsAreListed) {
    auto* object = engine::GameObject::Create("Step");
    object->AddComponent<engine::MeshFilter>()->SetPrimitive(engine::PrimitiveType::Box);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    // Asks for the list again at each call, since enabling, disabling and activating change it.
    auto listed = [&] {
        const auto& all = engine::MeshRenderer::All();
        return std::find(all.begin(), all.end(), renderer) != all.end();
    };
    EXPECT_TRUE(listed());
    renderer->SetEnabled(false);
    EXPECT_FALSE(listed());
    renderer->SetEnabled(true);
    object->SetActive(false);
    EXPECT_FALSE(listed());
    object->SetActive(true);
    object->transform().SetPosition({10, 0, 0});
    object->transform().SetLocalScale({2, 2, 2});
    // The unit box reaches 0.5 each way, doubled to 1 by the scale: x runs from 10 - 1 = 9, and y
    // up to 0 + 1 = 1.
    const engine::Bounds b = renderer->WorldBounds();
    EXPECT_NEAR(b.min.x, 9, 1e-5f);
    EXPECT_NEAR(b.max.y, 1, 1e-5f);
}

} // namespace
