/*
 * Covers line drawing from the stored segments up to the pixels on screen. The first group of
 * tests reads end points and counts straight out of a LineBatch, either one of its own or the
 * shared one behind Gizmos, without looking at a picture. The second group renders a frame and
 * samples columns where a line is in view or behind a wall. The shared gizmo list lasts one frame,
 * so tests must read it before the next Step, and draw again after one.
 */
#include "RenderTestContext.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatePrimitive.h"
#include "engine/render/Gizmos.h"
#include "engine/render/LineBatch.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Gizmos;
using engine::LineBatch;
using engine::Vector3;

class LinesTest : public testsupport::EngineFixture {
protected:
    // The distinct end points of this frame's gizmo segments, rounded to millimetres.
    static std::set<std::tuple<int, int, int>> GizmoPoints() {
        // A wire box has 12 segments and so 24 end points, but three segments meet at each corner,
        // and the set brings them down to 8. Rounding keeps float noise from splitting one corner
        // into two.
        std::set<std::tuple<int, int, int>> points;
        for (const engine::LineVertex& v : Gizmos::Lines().Vertices())
            points.insert({static_cast<int>(std::lround(v.position.x * 1000)), static_cast<int>(std::lround(v.position.y * 1000)),
                           static_cast<int>(std::lround(v.position.z * 1000))});
        return points;
    }
};

TEST_F(LinesTest, ABatchDropsWhatIsBeyondItsCapacityAndKeepsItsStorageWhenCleared) {
    // The capacity counts segments, not vertices: two lines fit, which is four vertices, and the
    // third is refused and counted as dropped.
    LineBatch batch(2);
    EXPECT_TRUE(batch.Add({0, 0, 0}, {1, 0, 0}, Color::Red()));
    // Taken after the first Add and compared after Clear and another Add, so a buffer that was
    // freed or moved in between would show up.
    const engine::LineVertex* storage = batch.Vertices().data();
    EXPECT_TRUE(batch.Add({0, 0, 0}, {0, 1, 0}, Color::Green()));
    EXPECT_FALSE(batch.Add({0, 0, 0}, {0, 0, 1}, Color::White()));
    EXPECT_EQ(batch.Segments(), 2u);
    EXPECT_EQ(batch.Dropped(), 1u);
    EXPECT_EQ(batch.Vertices()[1].color, 0xFF0000FFu) << "RGBA8, red in the lowest byte";
    batch.Clear();
    EXPECT_EQ(batch.Segments(), 0u);
    EXPECT_EQ(batch.Dropped(), 0u);
    EXPECT_TRUE(batch.Add({0, 0, 0}, {1, 0, 0}, Color::Red()));
    EXPECT_EQ(batch.Vertices().data(), storage) << "never reallocated";
}

TEST_F(LinesTest, GizmosDrawOnlyWhileOnAndLastOneFrame) {
    Gizmos::DrawWireCube({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(Gizmos::Lines().Segments(), 0u) << "off by default";

    Gizmos::SetEnabled(true);
    // Collider outlines go into the same list, so they are kept out of the segment counts.
    Gizmos::SetShowColliders(false);
    // The size is 2 x 2 x 4 around (0, 1, 0). The quarter turn about y swaps the x and z extents,
    // so x runs from -2 to 2, y from 0 to 2 and z from -1 to 1, which gives corners such as (2000,
    // 0, 1000) in millimetres.
    Gizmos::DrawWireCube({0, 1, 0}, {2, 2, 4}, engine::math::Euler(0, 90, 0));
    EXPECT_EQ(Gizmos::Lines().Segments(), 12u);
    auto corners = GizmoPoints();
    EXPECT_EQ(corners.size(), 8u);
    EXPECT_TRUE(corners.count({2000, 0, 1000})) << "turned a quarter: the long side lies along x";
    EXPECT_TRUE(corners.count({-2000, 2000, -1000}));

    Step();
    EXPECT_EQ(Gizmos::Lines().Segments(), 0u) << "gone in the next frame";
}

// Each shape as a table row: how many segments it takes.
TEST_F(LinesTest, EachShapeIsMadeOfItsOutlineSegments) {
    Gizmos::SetEnabled(true);
    Gizmos::SetShowColliders(false);
    struct Row {
        const char* shape;
        void (*draw)();
        size_t segments;
    };
    // The sphere's 72 is three circles of 24. The capsule adds up to 48 + 4 + 48 = 100.
    const Row rows[] = {
        {"line", [] { Gizmos::DrawLine({0, 0, 0}, {1, 0, 0}); }, 1},
        {"ray", [] { Gizmos::DrawRay({0, 0, 0}, {0, 2, 0}); }, 1},
        {"cross", [] { Gizmos::DrawCross({0, 0, 0}, 1); }, 3},
        {"circle", [] { Gizmos::DrawWireCircle({0, 0, 0}, {0, 1, 0}, 1); }, 24},
        {"sphere", [] { Gizmos::DrawWireSphere({0, 0, 0}, 1); }, 72},
        {"capsule", [] { Gizmos::DrawWireCapsule({0, 0, 0}, {0, 2, 0}, 0.5f); }, 24 * 2 + 4 + 12 * 4},
    };
    for (const Row& row : rows) {
        // No frame passes between the rows, so the list must be emptied by hand or each count
        // would include the shapes before it.
        Gizmos::Lines().Clear();
        row.draw();
        EXPECT_EQ(Gizmos::Lines().Segments(), row.segments) << row.shape;
    }
    Gizmos::Lines().Clear();
    Gizmos::DrawWireCircle({0, 3, 0}, {0, 1, 0}, 2);
    // The normal is +y, so the points must all stay at the centre's height of 3 and lie 2 away
    // from the vertical axis through it.
    for (const engine::LineVertex& v : Gizmos::Lines().Vertices()) {
        EXPECT_NEAR(v.position.y, 3, 1e-5f);
        EXPECT_NEAR(std::hypot(v.position.x, v.position.z), 2, 1e-4f);
    }
}

TEST_F(LinesTest, CollidersAreDrawnWhereTheyAreAtTheEndOfAFrame) {
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({2, 0, 0});
    crate->transform().SetLocalScale({2, 1, 1});
    crate->AddComponent<engine::BoxCollider>();
    Step();
    EXPECT_EQ(Gizmos::Lines().Segments(), 0u) << "nothing while debug drawing is off";

    Gizmos::SetEnabled(true);
    Step();
    // The outlines are added within Step and can still be read after it, unlike a gizmo drawn
    // before the Step, which is gone by then.
    EXPECT_EQ(Gizmos::Lines().Segments(), 12u);
    auto corners = GizmoPoints();
    // The scale of 2 along x makes the box reach 1 to either side of x = 2, so from 1000 to 3000,
    // while y and z keep half a unit each way.
    EXPECT_TRUE(corners.count({1000, -500, -500}));
    EXPECT_TRUE(corners.count({3000, 500, 500})) << "scaled with its object";
}

TEST_F(LinesTest, ALineRendererJoinsItsPointsInItsObjectsSpaceAndCanLoop) {
    GameObject* object = GameObject::Create("Line");
    object->transform().SetPosition({0, 10, 0});
    auto* line = object->AddComponent<engine::LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->useWorldSpace = false;
    line->startColor = Color::Red();
    line->endColor = Color::Green();
    LineBatch batch(16);
    line->AppendTo(batch);
    ASSERT_EQ(batch.Segments(), 2u);
    // Vertices come in pairs, so number 3 is the end of the second segment: the point (1, 1, 0)
    // moved up by the object's 10.
    testsupport::ExpectNear(batch.Vertices()[3].position, {1, 11, 0});
    EXPECT_EQ(batch.Vertices()[0].color, LineBatch::Pack(Color::Red()));
    // Looping adds a segment from the last point back to the first. Its end is vertex 5, at (0,
    // 10, 0), and the stored points stay at three.
    line->loop = true;
    batch.Clear();
    line->AppendTo(batch);
    ASSERT_EQ(batch.Segments(), 3u);
    testsupport::ExpectNear(batch.Vertices()[5].position, {0, 10, 0});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(std::find(engine::LineRenderer::All().begin(), engine::LineRenderer::All().end(), line) !=
                  engine::LineRenderer::All().end(),
              true);
}

// Draws its gizmo every frame, as a component does.
struct LineGizmo : engine::Component {
    // Has to draw again in each Update, because the gizmo list is emptied between frames.
    void Update() override { Gizmos::DrawLine({-3, 0, 0}, {3, 0, 0}); }
};

class LinePassTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -4});
        camera->transform().LookAt({0, 0, 0});
        camera->AddComponent<engine::Camera>();
    }
    // The greenest pixel of the few rows around the middle of column `x`, where the line crosses.
    rendertest::Pixel GreenestAround(int x) const {
        rendertest::Pixel best = At(x, Height / 2);
        // Looks three rows up and down, so a line that lands a row off the exact middle is still
        // found.
        for (int y = Height / 2 - 3; y <= Height / 2 + 3; ++y)
            if (At(x, y).g > best.g) best = At(x, y);
        return best;
    }
};

TEST_F(LinePassTest, LinesShowInFrontAndGizmosShowFaintlyThroughWhatHidesThem) {
    auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    line->startColor = line->endColor = Color::Green();
    // A red wall in front of the right half hides the line there.
    GameObject* wall = engine::CreatePrimitive(engine::PrimitiveType::Box, "Wall");
    // Spans x from 0.5 to 2.5 at z = -1, between the camera at z = -4 and the line at z = 0. The
    // left half of the line stays uncovered.
    wall->transform().SetPosition({1.5f, 0, -1});
    wall->transform().SetLocalScale({2, 2, 0.2f});
    auto red = std::make_shared<engine::Material>("Unlit");
    red->SetColor("_BaseColor", Color::Red());
    wall->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(red);
    Step();
    Capture();
    const int left = Width / 4, right = Width - 20;
    EXPECT_GT(GreenestAround(left).g, 150) << "a line renderer in view";
    EXPECT_LT(GreenestAround(right).g, 10) << "hidden behind the wall";
    EXPECT_GT(GreenestAround(right).r, 200);

    // Removed so that any green in the second picture can come from the gizmo alone.
    Destroy(&line->gameObject());
    Gizmos::SetEnabled(true);
    Gizmos::SetShowColliders(false);
    Gizmos::color = Color::Green();
    GameObject::Create("Gizmo")->AddComponent<LineGizmo>();
    Step();
    Capture();
    EXPECT_GT(GreenestAround(left).g, 150) << "a gizmo in view";
    const rendertest::Pixel behind = GreenestAround(right);
    EXPECT_GT(behind.g, 20) << "seen faintly through the wall";
    EXPECT_GT(behind.r, 150) << "the wall still shows";
}

} // namespace
