// The size of the screen the UI is laid out for, in pixels. The platform sets it from the window
// (or the offscreen target); headless runs start at a phone's 720 x 1280.
#pragma once

#include "engine/math/Math.h"

namespace engine {

class ScreenSize {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    static Vector2 Size() { return {static_cast<float>(width), static_cast<float>(height)}; }
    // Sizes below one pixel are taken as one.
    static void Set(int newWidth, int newHeight);
    static void Reset() { Set(DefaultWidth, DefaultHeight); }

    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

private:
    static inline int width = DefaultWidth;
    static inline int height = DefaultHeight;
};

} // namespace engine
