// Driving the running game at 60 frames a second, for the game's tests and the picture tools.
#pragma once

#include "engine/core/Application.h"
#include "game/flow/GameplayManagerC.h"
#include "game/player/PlayerC.h"

#include <functional>

namespace testsupport {

inline constexpr float GameFrame = 1.0f / 60.0f;

// The running game's player; none before the game's scene is up.
inline PlayerC* Player() { return GameplayManagerC::Ins() ? GameplayManagerC::Ins()->Player() : nullptr; }

// Steps `seconds` of game time; `afterFrame`, when given, runs after each frame.
inline void RunSeconds(float seconds, const std::function<void()>& afterFrame = {}) {
    for (float t = 0; t < seconds; t += GameFrame) {
        engine::Application::Instance().Step(GameFrame);
        if (afterFrame) afterFrame();
    }
}

} // namespace testsupport
