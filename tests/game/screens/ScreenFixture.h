// Tests of the game's screens: the shipped scene running on the shipped content with the play
// screen up, touches sent through the event system, and what the player would see.
#pragma once

#include "api/logevent/DataAnalytics.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "extension/gui/GUIController.h"
#include "game/data/DataManagerC.h"
#include "api/ads/AdManager.h"
#include "game/flow/GameSceneFixture.h"
#include "support/Touch.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

class ScreenFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        eventToken = DataAnalytics::OnLogEvent.Subscribe([this](const std::string& name, const std::string&, const std::string& value) {
            events.push_back(name + ":" + value);
        });
        plainEventToken = DataAnalytics::OnLogEventWithParameters.Subscribe([this](const std::string& name, const DataAnalytics::Parameters&) {
            events.push_back(name);
        });
        adsToken = API::Ads::AdManager::OnCallShowAds.Subscribe([this](const std::string& type, const std::string& placement, bool) {
            adverts.push_back(type + ":" + placement);
        });
    }
    void TearDown() override {
        DataAnalytics::OnLogEvent.Unsubscribe(eventToken);
        DataAnalytics::OnLogEventWithParameters.Unsubscribe(plainEventToken);
        API::Ads::AdManager::OnCallShowAds.Unsubscribe(adsToken);
        GameSceneFixture::TearDown();
    }
    // Starts the game and waits until the play screen is up.
    void Begin() {
        StartGame();
        ASSERT_TRUE(RunUntilInitialised());
        for (int i = 0; i < 600 && !IsOpen("PlayGUIC"); ++i) Step();
        ASSERT_TRUE(IsOpen("PlayGUIC"));
        Run(10);
    }
    static DataManagerC& Data() { return *DataManagerC::Ins(); }
    static KeloExtension::GUI::GUIController& Screens() { return *KeloExtension::GUI::GUIController::Ins(); }

    // A screen already created, without opening it.
    template <class T>
    static T* Opened(const std::string& name) {
        auto found = Screens().instantiatedGUIs.find(name);
        return found == Screens().instantiatedGUIs.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    }
    static engine::GameObject* Find(engine::Component& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    static std::string TextOf(engine::Component& root, const std::string& path) {
        engine::GameObject* found = Find(root, path);
        auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    static bool Shows(engine::Component& root, const std::string& path) {
        engine::GameObject* found = Find(root, path);
        return found && found->ActiveInHierarchy();
    }
    // A finger down and up on the middle of the object, a frame each, once the screens stand still.
    static void Tap(engine::GameObject& object) { Touch::Tap(object); }
    static void Settle() { Touch::Settle(); }
    static void Tap(engine::Component& root, const std::string& path) {
        engine::GameObject* found = Find(root, path);
        ASSERT_NE(found, nullptr) << path;
        Tap(*found);
    }

    std::vector<std::string> events;
    std::vector<std::string> adverts;

private:
    engine::EventToken eventToken, plainEventToken, adsToken;
};

} // namespace testsupport
