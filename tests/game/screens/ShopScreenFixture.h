// Tests of the shop, skin and gift screens: the shipped catalogues and screens, the coin wallet,
// and the ad manager on the local ad network (every load fills; the test decides whether the
// player watches an advert to the end).
#pragma once

#include "tests/api/ads/AdsFixture.h"
#include "support/Touch.h"

#include "api/logevent/DataAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "game/data/ListShopDataC.h"
#include "game/data/ShopDataC.h"

#include <string>
#include <vector>

namespace testsupport {

class ShopScreenFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManagerC>();
        ads = StartAds();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(RunUntil([&] {
            return data->IsLoaded() && ads->IsAdsInited() && StartUpAdvertDecided(*ads) && !Network().Showing() && ads->IsRewardedReady();
        }));
        owns = DataAnalytics::OnLogEvent.Subscribe([this](const std::string& name, const std::string&, const std::string& value) {
            if (name == "own") owned.push_back(value);
        });
    }
    void TearDown() override {
        DataAnalytics::OnLogEvent.Unsubscribe(owns);
        AdsFixture::TearDown();
    }

    template <class T>
    static T* Open() {
        T* screen = KeloExtension::GUI::GUIController::Ins()->Open<T>();
        Step(); // its widgets start
        return screen;
    }
    ShopDataC* Skin(const std::string& id) const {
        for (ShopDataC* skin : data->ShopSkins()->Datas)
            if (skin->ID == id) return skin;
        return nullptr;
    }
    // The advert on screen, watched until its close button shows and then closed.
    static void WatchTheAdvert() {
        ASSERT_NE(Network().Showing(), nullptr);
        ASSERT_TRUE(RunUntil([] { return Network().Showing() == nullptr; }));
        Run(3); // the reward comes a frame after the advert closes
    }
    // The advert on screen, closed with the back key after a second.
    static void InterruptTheAdvert() {
        ASSERT_NE(Network().Showing(), nullptr);
        RunSeconds(1);
        engine::Input::InjectKey(engine::Key::Escape, true);
        Step();
        engine::Input::InjectKey(engine::Key::Escape, false);
        ASSERT_EQ(Network().Showing(), nullptr);
        Run(3);
    }

    DataManagerC* data = nullptr;
    API::Ads::AdManager* ads = nullptr;
    std::vector<std::string> owned; // the "own" events' IDs
    engine::EventToken owns;
};

} // namespace testsupport
