/*
 * Tests the two forms of SetAlpha, one taking a renderer and one a material. The renderer form
 * must leave a material shared with other renderers as it was.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/RenderUltilities.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class RenderUltilitiesTest : public testsupport::EngineFixture {};

TEST_F(RenderUltilitiesTest, AlphaChangesOnlyTheRenderersOwnMaterialAndKeepsItsColour) {
    auto shared = std::make_shared<engine::Material>("Standard", "Glass");
    shared->SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 1});
    auto* pane = engine::GameObject::Create("Pane")->AddComponent<engine::MeshRenderer>();
    pane->SetSharedMaterial(shared);
    // Uses the same shared material, so a change written to that material would show up here too.
    auto* neighbour = engine::GameObject::Create("Other")->AddComponent<engine::MeshRenderer>();
    neighbour->SetSharedMaterial(shared);

    RenderUltilities::SetAlpha(*pane, 0.25f);

    EXPECT_EQ(pane->material().GetColor("_BaseColor"), (engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_EQ(shared->GetColor("_BaseColor").a, 1.0f);
    EXPECT_EQ(neighbour->material().GetColor("_BaseColor").a, 1.0f);
}

// The material is made without a _BaseColor; the alpha of 0 must still be stored, with white as
// the colour.
TEST_F(RenderUltilitiesTest, MaterialWithoutBaseColourGetsWhiteAtThatAlpha) {
    engine::Material material("Unlit");
    RenderUltilities::SetAlpha(material, 0);
    EXPECT_EQ(material.GetColor("_BaseColor"), (engine::Color{1, 1, 1, 0}));
}

} // namespace
