// Every skin and hat the game ships, put on the character as the game does and drawn offscreen.
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTestContext.h"
#include "extension/PoolObjects.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/player/CharacterAnimatorC.h"
#include "game/player/CharacterModelC.h"
#include "game/player/HatManagerC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

// DrawnPixels compares each channel with 128, which is this 0.5 on the 0 to 255 scale. A new
// colour here needs the same change there, or the whole background counts as drawn.
constexpr Color Background{0.5f, 0.5f, 0.5f, 1};

// The camera pose set here decides how much of the picture a model covers, so the pixel limits in
// the tests hold only for this framing.
class SkinModelsTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The content folder is one setting shared by everything that loads through Resources. It
        // is remembered before being replaced, so that TearDown can hand later tests the folder
        // they expect.
        previousFolder = Resources::ContentFolder();
        Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        GameObject* camera = GameObject::Create("Camera");
        camera->transform().SetPosition({0, 1.1f, 3.4f});
        camera->transform().SetEulerAngles({0, 180, 0}); // facing the character, who faces +z
        auto* c = camera->AddComponent<Camera>();
        c->SetFieldOfView(45);
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(Background);
        GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({40, 160, 0});
    }
    void TearDown() override {
        RenderFixture::TearDown();
        Resources::SetContentFolder(previousFolder);
    }
    // The path must name a list that loads, since the result is dereferenced directly.
    static ListShopDataC& List(const char* path) { return *Resources::Load<ListShopDataC>(path); }
    // Pixels that are not the background: the model's size on the picture.
    int DrawnPixels() {
        Capture();
        int drawn = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const rendertest::Pixel p = At(x, y);
                // The three channel differences are summed, so faint shading noise does not count:
                // (136, 136, 136) gives exactly 24 and is still background, (137, 136, 136) gives
                // 25 and is drawn.
                if (std::abs(p.r - 128) + std::abs(p.g - 128) + std::abs(p.b - 128) > 24) ++drawn;
            }
        return drawn;
    }
    std::string previousFolder;
};

} // namespace

// ASSERT guards the pointers that later lines dereference and ends the whole test. EXPECT covers
// the rest, so one run can report several missing bones of a skin.
TEST_F(SkinModelsTest, EverySkinHasItsBonesAndAttachmentPointsAndIsDrawn) {
    for (ShopDataC* item : List("Datas/_List/Skins").Datas) {
        auto* skin = dynamic_cast<SkinDataC*>(item);
        ASSERT_NE(skin, nullptr);
        SCOPED_TRACE(skin->ID);
        auto* prefab = dynamic_cast<CharacterModelC*>(skin->ModelPrefab.Get());
        ASSERT_NE(prefab, nullptr) << "the model template's root is a character model";
        // The model comes from the pool and goes back with Recyle at the end of the round, so that
        // one skin does not stand in the next one's picture.
        CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, nullptr);
        ASSERT_NE(model, nullptr);
        for (const char* bone : {"Hips", "Spine", "Head", "ArmUpper.L", "ArmLower.L", "Hand.L", "ArmUpper.R",
                                 "ArmLower.R", "Hand.R", "Leg.L", "Foot.L", "Leg.R", "Foot.R"})
            EXPECT_NE(model->transform().FindInDescendants(bone), nullptr) << bone;
        ASSERT_NE(model->Animator(), nullptr);
        ASSERT_NE(model->Animator()->animator(), nullptr);
        ASSERT_NE(model->Animator()->animator()->Controller(), nullptr) << "the shared state machine is set";
        EXPECT_NE(model->FullBodyBipedIK(), nullptr);
        EXPECT_TRUE(model->graphic);
        ASSERT_TRUE(model->hatManager);
        // EveryHatSitsOnItsSlotOfEverySkin indexes this list with the hat's Slot value, so the
        // count and the order both matter.
        ASSERT_EQ(model->hatManager->slots.size(), 2u) << "a slot for hats and one for glasses";
        for (const auto& slot : model->hatManager->slots) EXPECT_TRUE(slot);
        for (VehicleSlot kind : {VehicleSlot::Normal, VehicleSlot::Foot, VehicleSlot::Jetpack, VehicleSlot::HoverBike}) {
            const auto& points = model->GetVehicleSlots(kind);
            // Foot vehicles are worn as a pair and need one point per foot; the other kinds hang
            // on a single point.
            EXPECT_EQ(points.size(), kind == VehicleSlot::Foot ? 2u : 1u) << static_cast<int>(kind);
            for (const auto& point : points) EXPECT_TRUE(point);
        }
        Run(10);
        EXPECT_EQ(model->Animator()->animator()->CurrentStateName(), "Idle");
        const int drawn = DrawnPixels();
        // A twentieth is 5% of the picture, enough to catch a model that is missing, tiny or out
        // of view.
        EXPECT_GT(drawn, Width * Height / 20) << "the character fills a good part of the picture";
        model->Recyle();
    }
}

TEST_F(SkinModelsTest, EveryHatSitsOnItsSlotOfEverySkin) {
    for (ShopDataC* skinItem : List("Datas/_List/Skins").Datas) {
        // The cast is to a reference, so an entry that is not a skin throws std::bad_cast here
        // instead of giving null.
        auto* prefab = dynamic_cast<CharacterModelC*>(dynamic_cast<SkinDataC&>(*skinItem).ModelPrefab.Get());
        ASSERT_NE(prefab, nullptr);
        CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, nullptr);
        Step();
        Capture();
        // A copy, because the next Capture refills pixels. Each hat is compared with this bare
        // head and not with the hat before it.
        const std::vector<uint8_t> bare = pixels;
        for (ShopDataC* hatItem : List("Datas/_List/Hats").Datas) {
            auto* hat = dynamic_cast<HatDataC*>(hatItem);
            ASSERT_NE(hat, nullptr);
            SCOPED_TRACE(skinItem->ID + " wearing " + hat->ID);
            model->ChangeHat(hat);
            ASSERT_TRUE(model->hatManager->currentHat);
            Transform* worn = &model->hatManager->currentHat->transform();
            // The hat's Slot is used as an index; at() throws if it lies past the last slot.
            EXPECT_EQ(worn->Parent(), &model->hatManager->slots.at(static_cast<size_t>(hat->Slot))->transform());
            Step();
            Capture();
            int changed = 0;
            // Four bytes make a pixel, and only the first two are compared. A difference of one
            // level in either is enough to count the pixel once.
            for (size_t i = 0; i < pixels.size(); i += 4) changed += pixels[i] != bare[i] || pixels[i + 1] != bare[i + 1];
            // A hat without child objects is not required to change the picture.
            if (worn->ChildCount() > 0) {
                EXPECT_GT(changed, 40) << "the hat shows";
            }
        }
        model->Recyle();
    }
}

TEST_F(SkinModelsTest, EveryVehicleRiddenByEverySkinIsDrawn) {
    std::vector<VehicleDataC*> vehicles;
    // Reading the folder brings new vehicles into the test without a list to maintain. The stem
    // drops folder and extension, so Jetpack.json is loaded as "Datas/Vehicles/Jetpack".
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SKYCLIMB_CONTENT_DIR) + "/Datas/Vehicles"))
        vehicles.push_back(Resources::Load<VehicleDataC>("Datas/Vehicles/" + entry.path().stem().string()));
    // With an empty folder the loops below would pass without testing a vehicle.
    ASSERT_GE(vehicles.size(), 5u);
    for (ShopDataC* item : List("Datas/_List/Skins").Datas) {
        auto* prefab = dynamic_cast<CharacterModelC*>(dynamic_cast<SkinDataC&>(*item).ModelPrefab.Get());
        ASSERT_NE(prefab, nullptr);
        CharacterModelC* model = KeloExtension::PoolObjects::Ins()->Spawn(prefab, nullptr);
        model->transform().SetEulerAngles({0, 135, 0}); // back and side: a jetpack shows too
        Step();
        Capture();
        const std::vector<uint8_t> bare = pixels;
        for (VehicleDataC* vehicle : vehicles) {
            ASSERT_NE(vehicle, nullptr);
            SCOPED_TRACE(item->ID + " riding " + vehicle->ID);
            model->SetVehicle(vehicle);
            // Showing a vehicle starts it at almost no size, so the picture is taken only after
            // four steps of 0.1 s.
            model->ActiveVehicle(true);
            Run(4, 0.1f); // past the pop-in
            Capture();
            int changed = 0;
            for (size_t i = 0; i < pixels.size(); i += 4) changed += pixels[i] != bare[i] || pixels[i + 1] != bare[i + 1];
            EXPECT_GT(changed, Width * Height / 50) << "the vehicle and the rider's pose show";
        }
        model->Recyle();
    }
}
