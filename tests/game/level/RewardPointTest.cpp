#include "api/ads/AdManager.h"
#include "engine/core/Time.h"
#include "extension/gui/GUIController.h"
#include "game/data/ShopDataC.h"
#include "game/data/VehicleDataC.h"
#include "game/level/CoinC.h"
#include "game/level/GetSkinPointC.h"
#include "game/level/GetVehiclePointC.h"
#include "game/level/LevelTestScene.h"
#include "game/level/PlayerEnterTriggerC.h"
#include "game/level/WatchAdsTriggerC.h"
#include "game/player/CharacterGraphicC.h"
#include "game/screens/GiftGUIC.h"
#include "support/ContentFolderFixture.h"

#include <filesystem>

using namespace engine;

namespace {

// The test catalogue (skins Ninja owned, Robot unlocked, Pirate locked; the hover bike) with the
// game's own gift screen, and reward points built in the scene.
class RewardPointTest : public testsupport::ContentFolderFixture {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        namespace fs = std::filesystem;
        fs::copy(SKYCLIMB_TEST_FIXTURES "/catalogue", folder, fs::copy_options::recursive);
        for (const char* part : {"GUI", "Textures"})
            fs::copy(fs::path(SKYCLIMB_CONTENT_DIR) / part, folder / part, fs::copy_options::recursive);
    }
    static ShopDataC& Skin(const std::string& name) { return *Resources::Load<ShopDataC>("Datas/Skins/" + name); }
    static VehicleDataC& HoverBike() { return *Resources::Load<VehicleDataC>("Datas/Vehicles/HoverBike"); }

    // A stand at `x`: its volume, the shown stand and the place of the model; when `near` is
    // given, the volume before it that reports the player coming near.
    template <class Point>
    static Point& Stand(float x, GameObject** near = nullptr) {
        GameObject* volume = leveltest::Volume("Stand", {x, 1, 0}, {1, 2, 1});
        GameObject* shown = GameObject::Create("Main", &volume->transform());
        auto* point = volume->AddComponent<Point>();
        point->main = shown;
        point->modelParent = shown;
        if constexpr (std::is_same_v<Point, GetSkinPointC>) {
            GameObject* approach = leveltest::Volume("Near", {x, 1, 4}, {1, 2, 1});
            point->trigger = approach->AddComponent<PlayerEnterTriggerC>();
            if (near) *near = approach;
        }
        return *point;
    }
    static void Visit(GameObject& player, const Vector3& at) {
        player.transform().SetPosition(at);
        Run(3);
        player.transform().SetPosition({0, 50, 0});
        Run(3);
    }
    static GiftGUIC* OpenGift() {
        auto& guis = KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs;
        auto it = guis.find("GiftGUIC");
        if (it == guis.end() || !it->second || !it->second->gameObject().ActiveInHierarchy()) return nullptr;
        return dynamic_cast<GiftGUIC*>(it->second.Get());
    }
};

} // namespace

// Coming near a skin stand unlocks its skin; taking the reward owns it and the stand goes.
TEST_F(RewardPointTest, ASkinStandUnlocksOnApproachAndOwnsOnReward) {
    GameObject* near = nullptr;
    GetSkinPointC& stand = Stand<GetSkinPointC>(0, &near);
    stand.shopData = &Skin("Pirate");
    GameObject* player = leveltest::Mover("Player", {0, 50, 0});
    Step();
    ASSERT_FALSE(stand.shopData->IsUnlocked());
    EXPECT_EQ(stand.main->transform().ChildCount(), 1) << "the skin's model stands there";

    Visit(*player, near->transform().Position());
    EXPECT_TRUE(stand.shopData->IsUnlocked());
    EXPECT_EQ(OpenGift(), nullptr);

    Visit(*player, stand.transform().Position());
    GiftGUIC* gift = OpenGift();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->id, "skin_pirate");
    gift->GetReward();
    EXPECT_TRUE(stand.shopData->IsOwned());
    EXPECT_FALSE(stand.main->ActiveSelf());
}

TEST_F(RewardPointTest, BuyingTheShownSkinElsewhereHidesTheStandAtOnce) {
    GetSkinPointC& robot = Stand<GetSkinPointC>(0);
    robot.shopData = &Skin("Robot");
    GetSkinPointC& ninja = Stand<GetSkinPointC>(10);
    ninja.shopData = &Skin("Ninja"); // owned already
    Step();
    EXPECT_FALSE(ninja.main->ActiveSelf());
    ASSERT_TRUE(robot.main->ActiveSelf());
    robot.shopData->Own();
    EXPECT_FALSE(robot.main->ActiveSelf());
}

// Mounting any vehicle hides every vehicle stand; taking it off shows them all again.
TEST_F(RewardPointTest, VehicleStandsHideWhileThePlayerRides) {
    GetVehiclePointC& first = Stand<GetVehiclePointC>(0);
    GetVehiclePointC& second = Stand<GetVehiclePointC>(10);
    first.currentVehicle = second.currentVehicle = &HoverBike();
    auto* graphic = GameObject::Create("Graphic")->AddComponent<CharacterGraphicC>();
    Step();
    EXPECT_EQ(first.main->transform().ChildCount(), 1) << "the vehicle's model stands there";
    graphic->SetVehicle(&HoverBike());
    EXPECT_FALSE(first.main->ActiveSelf());
    EXPECT_FALSE(second.main->ActiveSelf());
    graphic->RemoveVehicle();
    EXPECT_TRUE(first.main->ActiveSelf());
    EXPECT_TRUE(second.main->ActiveSelf());
}

// The pad's advert plays only after a full press; stepping off before it ends cancels it.
TEST_F(RewardPointTest, AWatchAdPadPlaysItsAdvertOnlyAfterAFullPress) {
    GameObject* pad = leveltest::Volume("Pad", {0, 1, 0}, {2, 2, 2});
    GameObject* button = GameObject::Create("Button", &pad->transform());
    auto* trigger = pad->AddComponent<WatchAdsTriggerC>();
    trigger->button = button;
    trigger->clickPos = {0, -0.2f, 0};
    trigger->timeDo = 0.3f;
    int watched = 0;
    trigger->OnWatchSucess.Subscribe([&] { ++watched; });
    // The developer's cheat mode grants every rewarded advert at once.
    GameObject::Create("Ads")->AddComponent<API::Ads::AdManager>()->IsCheating = true;
    GameObject* player = leveltest::Mover("Player", {0, 50, 0});
    Step();

    player->transform().SetPosition({0, 1, 0});
    Run(6); // 0.1 s
    player->transform().SetPosition({0, 50, 0});
    Run(60);
    EXPECT_EQ(watched, 0);
    EXPECT_NEAR(button->transform().LocalPosition().y, 0.0f, 1e-4f) << "back at rest";

    player->transform().SetPosition({0, 1, 0});
    Run(30);
    EXPECT_EQ(watched, 1);
    EXPECT_NEAR(button->transform().LocalPosition().y, -0.2f, 1e-4f);
}

TEST_F(RewardPointTest, ACoinIsCollectedByThePlayerOnly) {
    GameObject* coinObject = leveltest::Volume("Coin", {0, 1, 0}, {1, 1, 1});
    coinObject->AddComponent<CoinC>();
    GameObject* stone = leveltest::Mover("Untagged", {0, 50, 0});
    GameObject* player = leveltest::Mover("Player", {0, 60, 0});
    Step();
    Visit(*stone, {0, 1, 0});
    EXPECT_TRUE(coinObject->ActiveSelf());
    Visit(*player, {0, 1, 0});
    EXPECT_FALSE(coinObject->ActiveSelf());
}
