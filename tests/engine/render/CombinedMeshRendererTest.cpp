/*
 * Builds a figure out of child boxes and checks how a combiner on the figure merges them into one
 * mesh. A step of the engine gathers the parts, after which the renderers of the merged parts are
 * off and their colours sit in the vertices. The tests read the combined mesh, the parts' renderer
 * flags and the draw call count, first with the combiner on and then with it switched off.
 */
#include "RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CombinedMeshRenderer.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::Vector3;

// The same _Rim goes into each material, so two of them differ in nothing but base colour unless
// another shader is asked for. That is what lets the arm and the leg merge.
std::shared_ptr<Material> Paint(const Color& c, const char* shader = "Standard") {
    auto m = std::make_shared<Material>(shader);
    m->SetColor("_BaseColor", c);
    m->SetFloat("_Rim", 0.55f);
    return m;
}

class CombinedMeshRendererTest : public rendertest::RenderFixture {
protected:
    // A figure of two jointed parts, a glowing eye of another shader and a hat that is no part.
    void SetUp() override {
        RenderFixture::SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 1, -6});
        camera->AddComponent<engine::Camera>();
        figure = GameObject::Create("Figure");
        figure->AddComponent<engine::MeshFilter>();
        figure->AddComponent<MeshRenderer>()->SetSharedMaterial(Paint(Color::White()));
        combiner = figure->AddComponent<engine::CombinedMeshRenderer>();
        arm = Part("Arm.Mesh", Paint({1, 0, 0, 1}), {-1, 1, 0});
        leg = Part("Leg.Mesh", Paint({0, 0, 1, 1}), {1, 0, 0});
        eye = Part("Eye.Mesh", Paint({0, 1, 1, 1}, "Unlit"), {0, 2, 0});
        // The hat has the same shader and _Rim as the arm and the leg. What sets it apart is a
        // name without the ".Mesh" ending.
        hat = Part("Hat", Paint({1, 1, 0, 1}), {0, 3, 0});
    }

    GameObject* Part(const char* name, std::shared_ptr<Material> material, const Vector3& at) {
        GameObject* part = engine::CreatePrimitive(engine::PrimitiveType::Box, name);
        part->transform().SetParent(&figure->transform(), false);
        part->transform().SetLocalPosition(at);
        part->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
        return part;
    }

    static bool Draws(GameObject* part) { return part->GetComponent<MeshRenderer>()->Enabled(); }
    const engine::MeshData& Combined() const { return combiner->Combined()->Data(); }

    GameObject* figure = nullptr;
    engine::CombinedMeshRenderer* combiner = nullptr;
    GameObject *arm = nullptr, *leg = nullptr, *eye = nullptr, *hat = nullptr;
};

TEST_F(CombinedMeshRendererTest, PartsOfTheSameLookDrawAsOneMeshInTheirOwnColours) {
    Step();
    EXPECT_EQ(combiner->PartCount(), 2u);
    EXPECT_FALSE(Draws(arm));
    EXPECT_FALSE(Draws(leg));
    EXPECT_TRUE(Draws(eye)) << "another shader draws itself";
    EXPECT_TRUE(Draws(hat)) << "not a part: a hat or a ridden vehicle draws itself";
    const size_t box = engine::Mesh::Primitive(engine::PrimitiveType::Box)->Data().vertices.size();
    ASSERT_EQ(Combined().vertices.size(), 2 * box);
    // The arm was added before the leg, so its red vertices open the mesh and the leg's blue ones
    // close it.
    EXPECT_EQ(Combined().colors.front(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Combined().colors.back(), (Color{0, 0, 1, 1}));
}

TEST_F(CombinedMeshRendererTest, TheMeshFollowsEveryPartEveryFrameAndCostsOneDrawCall) {
    // Moves the whole figure and one part in each frame, so a mesh built once and kept would be
    // out of date. It returns the draw calls of the last frame, not a sum.
    auto moving = [&](int frames) {
        int calls = 0;
        for (int i = 0; i < frames; ++i) {
            figure->transform().Translate({0, 0, 0.01f});
            arm->transform().Rotate({0, 0, 5});
            Step();
            calls = renderer->Stats().drawCalls;
        }
        return calls;
    };
    const int combined = moving(3);
    leg->transform().SetLocalPosition({1, -2, 0});
    Step();
    const engine::Bounds bounds = combiner->Combined()->LocalBounds();
    // The leg's middle is at y = -2 and the box is 1 high, so its underside is at -2.5. The figure
    // itself moves along z, which leaves this value alone.
    EXPECT_NEAR(bounds.min.y, -2.5f, 1e-3f) << "the leg moved, and the mesh with it";

    leg->SetActive(false);
    Step();
    const size_t box = engine::Mesh::Primitive(engine::PrimitiveType::Box)->Data().vertices.size();
    EXPECT_EQ(Combined().vertices.size(), box) << "a part switched off is left out";
    leg->SetActive(true);

    // No Step follows before the checks: switching the combiner off has to give the parts their
    // renderers back and empty the mesh at once, or the figure would be drawn twice or not at all.
    combiner->SetEnabled(false);
    EXPECT_TRUE(Draws(arm));
    EXPECT_TRUE(Draws(leg));
    EXPECT_TRUE(Combined().indices.empty());
    const int apart = moving(3);
    EXPECT_LT(combined, apart) << "two moving parts, drawn as one when combined";
}

} // namespace
