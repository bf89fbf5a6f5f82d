// The shipped vehicles mounted on the shipped skins through the player's graphic, with the countdown.
#include "engine/anim/BipedIK.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteResources.h"
#include "engine/render/TextMesh.h"
#include "extension/PoolObjects.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/CharacterRig.h"
#include "game/player/TimeCounterC.h"
#include "support/ShippedContentFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Every vehicle record the game ships.
std::vector<std::string> Vehicles() {
    std::vector<std::string> paths;
    // Resource paths are relative to the content folder and carry no extension: Jetpack.json
    // becomes "Datas/Vehicles/Jetpack".
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SKYCLIMB_CONTENT_DIR) + "/Datas/Vehicles"))
        if (entry.path().extension() == ".json") paths.push_back("Datas/Vehicles/" + entry.path().stem().string());
    // A directory is listed in no guaranteed order. Sorting makes each run mount the vehicles in
    // the same sequence, which matters because tests mount one straight over another.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Whether a ball of `radius` metres at `point` reaches into a drawn part of `root`.
bool TouchesAPart(const Transform& root, const Vector3& point, float radius) {
    // The test is against each mesh's bounding box, not its triangles, so it errs towards
    // touching: a point in an empty corner of the box counts as a hit.
    for (MeshFilter* filter : root.gameObject().GetComponentsInChildren<MeshFilter>()) {
        if (!filter->SharedMesh()) continue;
        const Transform& t = filter->transform();
        // In the mesh's own space the box is aligned with the axes even when the part is turned,
        // so three range checks are enough.
        const Vector3 local = t.InverseTransformPoint(point);
        const Vector3 scale = t.LossyScale();
        const Bounds& b = filter->SharedMesh()->LocalBounds();
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            // The radius is in metres but the box is in local units, so it is divided by the
            // scale: 0.06 m on a part scaled by 2 reaches 0.03. The lower limit of 1e-4 prevents a
            // division by zero on a flattened axis.
            const float reach = radius / std::max(std::abs(scale[i]), 1e-4f);
            inside = inside && local[i] > b.min[i] - reach && local[i] < b.max[i] + reach;
        }
        if (inside) return true;
    }
    return false;
}

// Builds only the graphic with its model, countdown and icon, without a whole player, so the tests
// call directly what climbing and mounting would trigger.
class VehicleTest : public testsupport::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        GameObject* g = GameObject::Create("Graphic");
        // The model is already a child of Graphic when CharacterGraphicC is added to it.
        KeloExtension::PoolObjects::Ins()->Spawn(Resources::Load<CharacterModelC>(CharacterRig::DefaultModelPath),
                                                 &g->transform());
        graphic = g->AddComponent<CharacterGraphicC>();
        GameObject* c = GameObject::Create("Counter", &g->transform());
        text = c->AddComponent<TextMesh>();
        counter = c->AddComponent<TimeCounterC>();
        counter->text = text;
        graphic->counter = counter;
        // The icon is a child of the counter, so switching the counter's object off hides the icon
        // as well.
        GameObject* icon = GameObject::Create("VehicleIcon", &c->transform());
        avatar = icon->AddComponent<SpriteRenderer>();
        graphic->vehicleAvatar = avatar;
        Step();
    }
    static VehicleDataC* Vehicle(const char* path) { return Resources::Load<VehicleDataC>(path); }
    // Goes through CurrentModel on each call, so after a change of skin it reads the new model's
    // animator. The value is 0 on foot.
    int AnimatorVehicleType() const {
        return graphic->CurrentModel()->Animator()->animator()->GetInteger(Animator::StringToHash("VehicleType"));
    }
    CharacterGraphicC* graphic = nullptr;
    TextMesh* text = nullptr;
    TimeCounterC* counter = nullptr;
    SpriteRenderer* avatar = nullptr;
};

} // namespace

TEST_F(VehicleTest, EveryVehicleMountsOnEverySkinAtItsAttachmentPoints) {
    for (ShopDataC* item : Resources::Load<ListShopDataC>("Datas/_List/Skins")->Datas) {
        graphic->ChangeModel(dynamic_cast<SkinDataC*>(item));
        CharacterModelC* model = graphic->CurrentModel();
        ASSERT_NE(model, nullptr);
        for (const std::string& path : Vehicles()) {
            VehicleDataC* vehicle = Vehicle(path.c_str());
            ASSERT_NE(vehicle, nullptr);
            SCOPED_TRACE(item->ID + " riding " + vehicle->ID);
            // Each vehicle is mounted straight over the one before, without RemoveVehicle. The
            // size check below therefore also shows that no parts of the previous vehicle are left
            // behind.
            graphic->SetVehicle(vehicle);
            const auto& points = model->GetVehicleSlots(vehicle->Slot);
            ASSERT_FALSE(points.empty());
            ASSERT_EQ(model->vehicleModels.size(), points.size());
            for (size_t i = 0; i < points.size(); ++i) {
                ASSERT_TRUE(model->vehicleModels[i]);
                // Models and points are matched by index: model i must hang on point i, which puts
                // one skate of a pair on each foot.
                EXPECT_EQ(model->vehicleModels[i]->transform().Parent(), &points[i]->transform());
                EXPECT_GT(model->vehicleModels[i]->transform().ChildCount(), 0) << "the vehicle has parts to draw";
            }
            EXPECT_EQ(AnimatorVehicleType(), static_cast<int>(vehicle->Type));
            EXPECT_FALSE(model->FullBodyBipedIK()->Enabled()) << "the arms hold the vehicle, not the IK";
        }
        // Removal has to undo everything mounting changed: the models, the animator's number and
        // the switched-off IK. Otherwise the character would go on foot still posed as a rider.
        graphic->RemoveVehicle();
        EXPECT_TRUE(model->vehicleModels.empty());
        EXPECT_EQ(AnimatorVehicleType(), 0);
        EXPECT_TRUE(model->FullBodyBipedIK()->Enabled());
    }
}

TEST_F(VehicleTest, TheIconOverThePlayerShowsEachVehiclesAvatarAtItsScaleAndGoesWithTheCountdown) {
    for (const std::string& path : Vehicles()) {
        VehicleDataC* vehicle = Vehicle(path.c_str());
        SCOPED_TRACE(vehicle->ID);
        graphic->SetVehicle(vehicle);
        ASSERT_FALSE(vehicle->Avatar.IsEmpty());
        // The expected picture is loaded from the record's own avatar path, so the test names no
        // image and follows changes to the data.
        auto sprite = SpriteResources::LoadSprite(vehicle->Avatar.path);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(avatar->Sprite(), sprite->texture);
        EXPECT_NEAR(avatar->transform().LocalScale().x, vehicle->avatarScale, 1e-5f);
        EXPECT_TRUE(avatar->gameObject().ActiveInHierarchy());
    }
    graphic->RemoveVehicle();
    // ActiveInHierarchy is asked, not ActiveSelf, because it takes the parent counter's state into
    // account.
    EXPECT_FALSE(avatar->gameObject().ActiveInHierarchy()) << "hidden with the countdown it sits on";
}

TEST_F(VehicleTest, TheCountdownShowsWholeSecondsTurnsToTheWarningColourAndRemovesTheVehicleAtZero) {
    VehicleDataC* jetpack = Vehicle("Datas/Vehicles/Jetpack");
    // The first case looks at 3.5 s before the end, so the ride must last longer than that.
    ASSERT_GT(jetpack->TimeUse, 4);
    int removed = 0;
    std::vector<bool> fly;
    // Both events are static and outlive the test, while the handlers hold references to its local
    // variables. They must be unsubscribed before the end, so no ASSERT, which would return early,
    // may stand between here and there.
    auto removedToken = CharacterGraphicC::OnRemoveVehicle.Subscribe([&] { ++removed; });
    auto flyToken = CharacterGraphicC::OnToggleFly.Subscribe([&](bool on) { fly.push_back(on); });
    EXPECT_FALSE(counter->gameObject().ActiveSelf()) << "hidden until a vehicle is mounted";
    graphic->SetVehicle(jetpack);
    // Taken right after mounting, in scaled time, so that the cases below measure from the start
    // of the countdown.
    const float start = Time::ScaledTime();
    EXPECT_TRUE(counter->gameObject().ActiveSelf());
    EXPECT_EQ(text->Text(), std::to_string(jetpack->TimeUse));
    const float total = static_cast<float>(jetpack->TimeUse);
    struct Case {
        float at;
        const char* shown;
        bool warning;
    };
    // Seconds are rounded up: 3.5 s left shows 4, and 0.5 s left shows 1. The half seconds keep
    // each check away from the moment the number changes, since the loop may overshoot by up to
    // one 0.05 s step. With a TimeUse of 5 the checks fall at 1.5, 2.5 and 4.5 s.
    for (const Case& c : {Case{total - 3.5f, "4", false}, Case{total - 2.5f, "3", true}, Case{total - 0.5f, "1", true}}) {
        while (Time::ScaledTime() - start < c.at) Step(0.05f);
        SCOPED_TRACE(c.at);
        EXPECT_EQ(text->Text(), c.shown);
        EXPECT_EQ(text->TextColor() == counter->warningColor, c.warning);
        EXPECT_TRUE(graphic->HasVehicle());
    }
    // 30 steps of 0.05 s make 1.5 s, with at most 0.5 s left on the countdown.
    Run(30, 0.05f);
    EXPECT_FALSE(graphic->HasVehicle());
    EXPECT_FALSE(counter->gameObject().ActiveSelf());
    EXPECT_EQ(removed, 1);
    // One true from mounting the jetpack and one false from its removal, with no repeats in
    // between.
    EXPECT_EQ(fly, (std::vector<bool>{true, false}));
    CharacterGraphicC::OnRemoveVehicle.Unsubscribe(removedToken);
    CharacterGraphicC::OnToggleFly.Unsubscribe(flyToken);
}

TEST_F(VehicleTest, ARideThatDoesNotFlyKeepsTheFlyingControlsOffAndHidesWhileClimbing) {
    VehicleDataC* bike = Vehicle("Datas/Vehicles/HoverBike");
    VehicleDataC* jetpack = Vehicle("Datas/Vehicles/Jetpack");
    ASSERT_FALSE(bike->IsFly);
    ASSERT_FALSE(bike->AlwayTurnOn);
    ASSERT_TRUE(jetpack->AlwayTurnOn);
    std::vector<bool> fly;
    auto token = CharacterGraphicC::OnToggleFly.Subscribe([&](bool on) { fly.push_back(on); });
    graphic->SetVehicle(bike);
    // Mounting a ride that does not fly still publishes, with false, so listeners are told in
    // either case.
    EXPECT_EQ(fly, std::vector<bool>{false});
    CharacterModelC* model = graphic->CurrentModel();
    // ActiveVehicle switches the attachment point, not the vehicle model below it, so the point's
    // state and scale are what is checked.
    GameObject& board = *model->GetVehicleSlots(bike->Slot).front();
    model->ActiveVehicle(true);
    model->ActiveVehicle(false); // climbing
    EXPECT_FALSE(board.ActiveSelf());
    model->ActiveVehicle(true);
    EXPECT_TRUE(board.ActiveSelf());
    // Read before any frame has run, while the point still has its starting scale. A Step before
    // this line would let it grow.
    EXPECT_LT(board.transform().LocalScale().x, 0.01f) << "it pops in from nothing";
    Run(30);
    EXPECT_NEAR(board.transform().LocalScale().x, 1.0f, 1e-4f);

    graphic->SetVehicle(jetpack);
    GameObject& back = *model->GetVehicleSlots(jetpack->Slot).front();
    model->ActiveVehicle(false);
    EXPECT_TRUE(back.ActiveSelf()) << "a jetpack stays on while climbing";
    // The handler refers to the local list, so it has to go before the test returns.
    CharacterGraphicC::OnToggleFly.Unsubscribe(token);
}

TEST_F(VehicleTest, EveryRiderKeepsItsLegsOutOfTheVehicleStandingAndMoving) {
    // Guards against a missing or empty folder, with which the loops would check nothing.
    ASSERT_GE(Vehicles().size(), 5u);
    for (ShopDataC* item : Resources::Load<ListShopDataC>("Datas/_List/Skins")->Datas) {
        graphic->ChangeModel(dynamic_cast<SkinDataC*>(item));
        CharacterModelC* model = graphic->CurrentModel();
        for (const std::string& path : Vehicles()) {
            VehicleDataC* vehicle = Vehicle(path.c_str());
            graphic->SetVehicle(vehicle);
            model->ActiveVehicle(true); // riding on open ground
            // TouchesAPart answers false for a vehicle without meshes, so an undrawn vehicle would
            // pass the leg check unnoticed.
            for (const auto& part : model->vehicleModels)
                ASSERT_FALSE(part->gameObject().GetComponentsInChildren<MeshFilter>().empty()) << vehicle->ID;
            for (AnimationState state : {AnimationState::Idle, AnimationState::Move}) {
                SCOPED_TRACE(item->ID + " riding " + vehicle->ID + (state == AnimationState::Move ? ", moving" : ", still"));
                model->Animator()->ChangeSetState(state);
                // A whole loop of the clip, every pose once the short cross-fade into it is over.
                for (int frame = 0; frame < 90; ++frame) {
                    Step();
                    // During a cross-fade the pose is a mix of two clips, so those frames are not
                    // judged.
                    if (model->Animator()->animator()->IsInTransition()) continue;
                    for (const char* side : {"L", "R"}) {
                        const Transform* leg = model->transform().FindInDescendants(std::string("Leg.") + side);
                        const Transform* foot = model->transform().FindInDescendants(std::string("Foot.") + side);
                        ASSERT_TRUE(leg && foot);
                        for (const auto& part : model->vehicleModels) {
                            // A skate is worn on its own foot: only the other leg could run into it.
                            if (part->transform().Parent()->gameObject().Name() == std::string("FootSlot.") + side) continue;
                            // Points run from 1/8 to 7/8 of the line between the Leg and Foot
                            // bones, leaving out both ends. On a leg of 0.8 m they lie 0.1 m
                            // apart, and balls of 0.06 m radius overlap, so nothing slips between
                            // them.
                            for (int i = 1; i < 8; ++i) { // down to the ankle: the foot may rest on the vehicle
                                const Vector3 p = leg->Position() + (foot->Position() - leg->Position()) * (i / 8.0f);
                                ASSERT_FALSE(TouchesAPart(part->transform(), p, 0.06f))
                                    << side << " leg at " << i << "/8 of its length, frame " << frame;
                            }
                        }
                    }
                }
            }
        }
        // The next skin starts on foot, so its first vehicle is not mounted over one carried from
        // the previous model.
        graphic->RemoveVehicle();
    }
}

// Mounted mid-climb, a vehicle shows only when it is always shown; once the climb is over, every
// vehicle pops in.
TEST_F(VehicleTest, AVehicleMountedWhileClimbingShowsOnlyIfAlwaysShown) {
    CharacterModelC* model = graphic->CurrentModel();
    for (const std::string& path : Vehicles()) {
        VehicleDataC* vehicle = Vehicle(path.c_str());
        SCOPED_TRACE(vehicle->ID);
        // Said before mounting as well as after, so the vehicle arrives on a character already
        // climbing. The hover bike test covers the other order, where a vehicle already shown is
        // hidden.
        model->ActiveVehicle(false); // climbing, on foot
        graphic->SetVehicle(vehicle);
        model->ActiveVehicle(false); // still climbing
        // A foot vehicle has two points, and both must agree with the record's flag.
        for (const auto& point : model->GetVehicleSlots(vehicle->Slot)) EXPECT_EQ(point->ActiveSelf(), vehicle->AlwayTurnOn);
        model->ActiveVehicle(true); // over the top
        // Gives the pop-in time to finish, since the scale is expected to be full below.
        Run(30);
        for (const auto& point : model->GetVehicleSlots(vehicle->Slot)) {
            EXPECT_TRUE(point->ActiveSelf());
            EXPECT_NEAR(point->transform().LocalScale().x, 1.0f, 1e-4f);
        }
        // Leaves the character on foot, so the next round again begins its climb without a
        // vehicle.
        graphic->RemoveVehicle();
    }
}
