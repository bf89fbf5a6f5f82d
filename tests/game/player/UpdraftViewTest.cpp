#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/autopilot/AutopilotC.h"
#include "game/data/LandDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/flow/GameSceneFixture.h"
#include "game/player/EnvironmentForceC.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

class UpdraftViewTest : public testsupport::GameSceneFixture {
protected:
    static LandDataC* FindLand(const std::string& id) {
        for (WorldDatasC* world : Worlds().Datas)
            for (LandDataC* land : world->Datas)
                if (land->ID == id) return land;
        return nullptr;
    }
    // The lifting volumes of a land: wind that takes the player's weight away.
    static std::vector<BoxCollider*> Updrafts(LandC& land) {
        std::vector<BoxCollider*> boxes;
        for (auto* force : land.gameObject().GetComponentsInChildren<EnvironmentForceC>())
            if (auto* box = force->GetComponent<BoxCollider>(); box && force->removePlayerGravity) boxes.push_back(box);
        return boxes;
    }
    static bool Inside(const BoxCollider& box, const Vector3& point) {
        const Vector3 local = box.transform().InverseTransformPoint(point) - box.Center();
        const Vector3 half = box.Size() * 0.5f;
        return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
    }
};

} // namespace

// Riding an updraft up beside the column of the deck it leads to, the player is pressed against
// the column while steering onto the deck. The follow camera keeps its distance (turning around
// the player rather than coming in against the column) and a clear line of sight to the player,
// from the ride until a second and a half after it.
TEST_F(UpdraftViewTest, TheCameraKeepsItsDistanceAndSightWhileRidingUpBesideAColumn) {
    constexpr float LeastDistance = 2.5f; // metres from the camera pivot: the figure is never the whole screen
    constexpr int AfterRideFrames = 90;
    StartGame();
    ASSERT_TRUE(RunUntilInitialised());
    for (const char* id : {"park_5", "park_8", "city_6", "city_8", "ice_3", "ice_7"}) {
        SCOPED_TRACE(id);
        LandDataC* data = FindLand(id);
        ASSERT_NE(data, nullptr);
        Lands()->Go(*data);
        for (int i = 0; i < 600 && !Player()->IsActivated(); ++i) Step();
        LandC* land = Lands()->GetLand(id);
        ASSERT_NE(land, nullptr);
        const std::vector<BoxCollider*> updrafts = Updrafts(*land);
        ASSERT_FALSE(updrafts.empty()) << "a land without an updraft";
        Transform* pivot = Player()->transform().Find("CameraPivot");
        ASSERT_NE(pivot, nullptr);

        auto* pilot = GameObject::Create("Autopilot")->AddComponent<AutopilotC>();
        pilot->onlyLand = id;
        int rideFrames = 0, sinceRide = AfterRideFrames + 1;
        float nearest = 1e9f;
        for (int i = 0; i < 60 * 90 && pilot->CurrentState() != AutopilotC::State::Climbed &&
                        pilot->CurrentState() != AutopilotC::State::GaveUp;
             ++i) {
            Step();
            const Vector3 feet = Player()->transform().Position();
            if (std::any_of(updrafts.begin(), updrafts.end(), [&](BoxCollider* b) { return Inside(*b, feet); })) {
                sinceRide = 0;
                ++rideFrames;
            } else if (++sinceRide > AfterRideFrames) {
                continue;
            }
            const Vector3 eye = Camera::Main()->transform().Position();
            const Vector3 chest = feet + Vector3(0, 1.2f, 0);
            nearest = std::min(nearest, math::Distance(eye, pivot->Position()));
            EXPECT_FALSE(Physics::Raycast(eye, math::Normalized(chest - eye), math::Distance(eye, chest) - 0.5f))
                << "the view of the player is blocked at frame " << i;
        }
        EXPECT_EQ(pilot->CurrentState(), AutopilotC::State::Climbed) << pilot->GiveUpReason();
        EXPECT_GT(rideFrames, 10) << "the climb never rode the updraft";
        EXPECT_GE(nearest, LeastDistance);
        Destroy(&pilot->gameObject());
        Step();
    }
}
