// A screen-sized canvas with an event system, and fingers that touch it through the next frame.
#pragma once

#include "support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/Screen.h"

namespace testsupport {

class UIFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
        engine::Screen::SetSafeAreaInsets({});
        EngineFixture::TearDown();
    }

    static engine::Canvas* MakeCanvas(const char* name, int order) {
        auto* rect = engine::RectTransform::CreateObject(name);
        auto* c = rect->gameObject().AddComponent<engine::Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // A rect at a centre point (canvas units from the bottom-left) with a colour image.
    static engine::Image* MakeImage(const char* name, engine::Transform& parent, engine::Vector2 centre,
                                    engine::Vector2 size) {
        auto* rect = engine::RectTransform::CreateObject(name, &parent);
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        return rect->gameObject().AddComponent<engine::Image>();
    }
    static engine::Button* MakeButton(const char* name, engine::Transform& parent, engine::Vector2 centre,
                                      engine::Vector2 size = {100, 100}) {
        return MakeImage(name, parent, centre, size)->gameObject().AddComponent<engine::Button>();
    }

    static void Finger(int id, engine::Vector2 at, engine::PointerPhase phase) {
        engine::EventSystem::SendPointer(id, at, phase);
    }
    // Down, then up at the same point, one frame each.
    static void Tap(engine::Vector2 at, int id = 0) {
        Finger(id, at, engine::PointerPhase::Down);
        Step();
        Finger(id, at, engine::PointerPhase::Up);
        Step();
    }

    engine::Canvas* canvas = nullptr;
};

} // namespace testsupport
