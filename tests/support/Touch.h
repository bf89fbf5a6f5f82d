// A finger on the screen for tests of screens: taps and drags sent through the event system,
// one frame per touch phase as a phone delivers them, while no screen is animating.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "extension/gui/GUIController.h"

namespace testsupport {

struct Touch {
    static void Frame() { engine::Application::Instance().Step(1.0f / 60.0f); }

    // Frames until no screen plays its show or hide animation (at most two seconds): screens
    // ignore touches while they animate, and a player touches what has appeared.
    static void Settle() {
        for (int i = 0; i < 120 && AnyScreenAnimating(); ++i) Frame();
    }
    static bool AnyScreenAnimating() {
        for (auto& [name, screen] : KeloExtension::GUI::GUIController::Ins()->instantiatedGUIs)
            if (screen && screen->anim && screen->anim->IsPlaying()) return true;
        return false;
    }

    static void Tap(engine::Vector2 at) {
        Settle();
        engine::EventSystem::SendPointer(0, at, engine::PointerPhase::Down);
        Frame();
        engine::EventSystem::SendPointer(0, at, engine::PointerPhase::Up);
        Frame();
        Settle(); // what the tap opened or closed has finished appearing or going
    }
    // The middle of the object's rectangle on the screen.
    static void Tap(engine::GameObject& object) {
        Settle(); // where it stands once its screen has finished moving
        Tap(Centre(object));
    }

    // Down at `from`, moved to `to` in `steps` frames, lifted there.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 8) {
        Settle();
        engine::EventSystem::SendPointer(0, from, engine::PointerPhase::Down);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine::EventSystem::SendPointer(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)),
                                             engine::PointerPhase::Move);
            Frame();
        }
        engine::EventSystem::SendPointer(0, to, engine::PointerPhase::Up);
        Frame();
    }

    static engine::Vector2 Centre(engine::GameObject& object) { return engine::RectOf(object).ScreenRect().Center(); }
    // A point inside the object's rectangle: (0, 0) its bottom-left corner, (1, 1) its top-right.
    static engine::Vector2 Inside(engine::GameObject& object, float x, float y) {
        const engine::UIRect r = engine::RectOf(object).ScreenRect();
        return r.min + engine::Vector2{r.size.x * x, r.size.y * y};
    }
};

} // namespace testsupport
