/*
 * Exercises the drawing helpers by reading back the data they leave behind: the points held by a
 * line renderer, and the vertices collected in the static `Gizmos` line batch. The tests switch
 * gizmos on themselves, let a helper or a stepped component draw, then measure the batch as a
 * whole. That only works while nothing else draws into it, so the fixture turns collider outlines
 * off before each test.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineBatch.h"
#include "engine/render/LineRenderer.h"
#include "extension/GizmosDrawR.h"
#include "extension/GizmosExtension.h"
#include "extension/LineRendererExtension.h"
#include "support/EngineFixture.h"

#include <algorithm>

namespace {

using engine::Gizmos;
using engine::Vector3;

class GizmosExtensionTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Gizmos::SetShowColliders(false);
    }
    // Lowest and highest y of this frame's gizmo segments.
    static std::pair<float, float> HeightRange() {
        // The limits start reversed so that the first vertex replaces both. An empty batch would
        // return {1e9, -1e9}, so callers assert that there are segments first.
        float low = 1e9f, high = -1e9f;
        for (const engine::LineVertex& v : Gizmos::Lines().Vertices()) {
            low = std::min(low, v.position.y);
            high = std::max(high, v.position.y);
        }
        return {low, high};
    }
};

TEST_F(GizmosExtensionTest, ALineRenderersPointsReadBackInOrder) {
    auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};
    line->SetPositions(points);
    EXPECT_EQ(KeloExtension::LineRendererExtension::GetPoints(*line), points);
    EXPECT_EQ(KeloExtension::LineRendererExtension::ListPosition(*line), points);
}

TEST_F(GizmosExtensionTest, ACapsuleOutlineStandsOnItsPositionInItsColour) {
    Gizmos::SetEnabled(true);
    KeloExtension::GizmosExtension::DrawWireCapsule({1, 2, 3}, 1.8f, 0.35f, {0, 1, 1, 1});
    ASSERT_GT(Gizmos::Lines().Segments(), 0u);
    auto [low, high] = HeightRange();
    // The position is the capsule's foot, not its centre: from y = 2, a height of 1.8 reaches 3.8.
    EXPECT_NEAR(low, 2, 1e-4f);
    EXPECT_NEAR(high, 3.8f, 1e-4f);
    EXPECT_EQ(Gizmos::Lines().Vertices().front().color, engine::LineBatch::Pack({0, 1, 1, 1}));
    EXPECT_EQ(Gizmos::color, engine::Color::White()) << "the colour is put back";
}

TEST_F(GizmosExtensionTest, AMarkerSphereIsDrawnAtItsObjectOnlyWhileDebugDrawingIsOn) {
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<KeloExtension::GizmosDrawR>();
    marker->transform().SetPosition({0, 5, 0});
    marker->size = 2;
    Step();
    EXPECT_EQ(Gizmos::Lines().Segments(), 0u);
    Gizmos::SetEnabled(true);
    Step();
    const size_t wire = Gizmos::Lines().Segments();
    ASSERT_GT(wire, 0u);
    auto [low, high] = HeightRange();
    // Centred on y = 5, a size of 2 gives a radius of 1, hence 4 to 6.
    EXPECT_NEAR(low, 4, 1e-4f) << "`size` is the diameter";
    EXPECT_NEAR(high, 6, 1e-4f);
    marker->isWire = false;
    Step();
    EXPECT_GT(Gizmos::Lines().Segments(), wire) << "a filled look takes more circles";
}

} // namespace
