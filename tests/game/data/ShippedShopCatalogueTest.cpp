// The shop catalogues the game ships with, loaded from content/ by the data manager as at start-up.
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "game/data/DataManagerC.h"
#include "game/data/HatDataC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/SkinDataC.h"
#include "support/ShippedContentFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class ShippedShopCatalogueTest : public testsupport::ShippedContentFixture {
protected:
    DataManagerC* LoadData() {
        auto* manager = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
        // Loading may take several frames, so the loop steps up to ten times and stops early once
        // the manager reports loaded. The cap makes a load that never finishes fail the check
        // below instead of hanging the run. That check is an EXPECT because gtest's ASSERT macros
        // can't be used in a function that returns a value, so callers go on to test the lists for
        // null.
        for (int i = 0; i < 10 && !manager->IsLoaded(); ++i) Step();
        EXPECT_TRUE(manager->IsLoaded());
        return manager;
    }
};

} // namespace

TEST_F(ShippedShopCatalogueTest, TheDataManagerLoadsTheSkinsAndHatsWithoutComplaint) {
    // Must exist before LoadData, or messages logged during loading would be missed.
    engine::LogCapture log;
    DataManagerC* data = LoadData();
    EXPECT_FALSE(log.Contains("missing asset")) << testing::PrintToString(log.Lines());
    EXPECT_FALSE(log.Contains(".json:")) << "no content errors: " << testing::PrintToString(log.Lines());
    ASSERT_NE(data->ShopSkins(), nullptr);
    ASSERT_NE(data->Hats(), nullptr);
    EXPECT_GE(data->ShopSkins()->Datas.size(), 8u);
    EXPECT_GE(data->Hats()->Datas.size(), 6u);

    // One set serves both lists, so a hat that shares an ID with a skin fails as well.
    std::set<std::string> ids;
    std::set<HatSlot> hatSlots;
    for (ListShopDataC* list : {data->ShopSkins(), data->Hats()})
        for (ShopDataC* item : list->Datas) {
            ASSERT_NE(item, nullptr);
            SCOPED_TRACE(item->ID);
            EXPECT_TRUE(ids.insert(item->ID).second) << "IDs are unique";
            EXPECT_EQ(item->Manager, list) << "every item points back to its list";
            EXPECT_FALSE(item->Name.empty());
            EXPECT_FALSE(item->Description.empty());
            if (auto* skin = dynamic_cast<SkinDataC*>(item)) {
                EXPECT_TRUE(skin->ModelPrefab);
            }
            if (auto* hat = dynamic_cast<HatDataC*>(item)) {
                EXPECT_TRUE(hat->ModelPrefab);
                hatSlots.insert(hat->Slot);
            }
        }
    // Compared as whole sets: an empty slot fails, and so does a hat in any third slot.
    EXPECT_EQ(hatSlots, (std::set<HatSlot>{HatSlot::Hat, HatSlot::Glass})) << "hats for the head and the face";
}

TEST_F(ShippedShopCatalogueTest, TheFirstSkinAndHatAreWornAndOwnedOnAFreshInstallAndWhenTheSavedOneIsGone) {
    // The empty string stands for a fresh install: neither key is written then. The other value is
    // an ID that matches no item.
    for (const char* saved : {"", "skin_that_was_removed"}) {
        SCOPED_TRACE(saved);
        engine::ResetEngine();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
        if (*saved) {
            // Saved before LoadData, so the manager starts with the stale ID already in the
            // preferences.
            engine::PlayerPrefs::SetString("using_item_skins", saved);
            engine::PlayerPrefs::SetString("using_item_hats", saved);
        }
        DataManagerC* data = LoadData();
        ASSERT_NE(data->ShopSkins(), nullptr);
        ASSERT_NE(data->Hats(), nullptr);
        for (ListShopDataC* list : {data->ShopSkins(), data->Hats()}) {
            ShopDataC* first = list->Datas.front();
            EXPECT_EQ(list->Using(), first);
            EXPECT_TRUE(first->IsOwned());
        }
    }
}
