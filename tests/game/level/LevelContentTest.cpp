/*
 * Checks level pieces as content files describe them, not as code builds them. The first test
 * writes a land template, instantiates it and runs the copy, to see that paths such as "../A" lead
 * to objects inside that copy. The second runs the content check over a folder with good and bad
 * lands and reads what it prints.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/level/BizierRouteC.h"
#include "game/level/MoveObjectC.h"
#include "game/level/SpiralSortC.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class LevelContentTest : public testsupport::ContentFolderFixture {};

TEST_F(LevelContentTest, PiecesPlacedInALandTemplateComeAliveInItsCopy) {
    // Route points are siblings of the moving piece: they must stay put while it moves.
    Write("Lands/Rig", R"({
        "children": [
            {"name": "A", "transform": {"position": [0, 0, 0]}},
            {"name": "B", "transform": {"position": [4, 0, 0]}},
            {"name": "Platform", "components": [{"type": "MoveObjectC", "points": ["../A", "../B"], "timeMove": 1}]},
            {"name": "Route", "components": [{"type": "BizierRouteC", "numOfPoint": 3,
                "controlPoints": ["../A", "../A", "../B", "../B"]}]},
            {"name": "Stairs", "components": [{"type": "SpiralSortC", "stepHeight": 0.5, "stepAngle": 15}]}
        ]
    })");
    auto* rig = engine::Resources::Load<engine::GameObject>("Lands/Rig");
    ASSERT_NE(rig, nullptr);
    engine::GameObject* land = engine::Instantiate(*rig);
    // The copy is moved only after it is made, so a height of 100 below proves that the platform
    // follows the copy's points and not the template's.
    land->transform().SetPosition({0, 100, 0});

    // 31 frames are just over half of the 1 s trip of 4 m, so x is close to 2; one frame more or
    // less is 0.07 m, within the tolerance.
    Run(31, 1.0f / 60.0f);
    engine::Vector3 platform = land->transform().Find("Platform")->Position();
    EXPECT_NEAR(platform.x, 2, 0.1f);
    EXPECT_NEAR(platform.y, 100, 1e-4f);

    // With A and B each used twice, the middle of the curve is x = (0 + 0 + 12 + 4) / 8 = 2.
    auto path = land->transform().Find("Route")->gameObject().GetComponent<BizierRouteC>()->GetPath();
    ASSERT_EQ(path.size(), 3u);
    EXPECT_NEAR(path[1].x, 2, 1e-4f);
    EXPECT_NEAR(path[2].x, 4, 1e-4f);
    EXPECT_EQ(land->transform().Find("Stairs")->gameObject().GetComponent<SpiralSortC>()->stepAngle, 15.0f);
}

// A deck that moves must carry a zone that moves with it, or it slides away from under the
// player; the content check names each one that has none.
TEST_F(LevelContentTest, TheContentCheckNamesEveryMovingPieceWithoutAZone) {
    const char* zone = R"({"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "MovingZoneC"}]})";
    Write("Lands/Carried", std::string(R"({"children": [
        {"name": "A"}, {"name": "B"},
        {"name": "Deck", "components": [{"type": "MoveObjectC", "points": ["../A", "../B"], "timeMove": 1}],
         "children": [)") + zone + "]}]}");
    EXPECT_EQ(engine::RunContentCheck(folder.string()), 0);

    // The deck, children[2] counting from zero, has no zone at all; the lift, children[3], has one
    // whose collider is not a trigger, which must count as none.
    Write("Lands/Bare", R"({"children": [
        {"name": "A"}, {"name": "B"},
        {"name": "Deck", "components": [{"type": "MoveObjectC", "points": ["../A", "../B"], "timeMove": 1}]},
        {"name": "Lift", "components": [{"type": "LiftC", "timeMove": 2}],
         "children": [{"name": "Zone", "components": [{"type": "BoxCollider"}, {"type": "MovingZoneC"}]}]}
    ]})");
    testing::internal::CaptureStderr();
    // Two pieces are at fault and the result is still 1, so it is not a count of them.
    EXPECT_EQ(engine::RunContentCheck(folder.string()), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Lands/Bare.json: children[2]: a moving piece without a MovingZoneC"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Lands/Bare.json: children[3]: a moving piece"), std::string::npos) << "a zone that is no trigger";
    // The good land is still in the folder during this run and must not be named.
    EXPECT_EQ(printed.find("Lands/Carried.json"), std::string::npos) << printed;
}

} // namespace
