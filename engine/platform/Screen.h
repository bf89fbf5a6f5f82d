// The size of the game's screen in pixels (the window's drawable area on a desktop), as the
// platform reports it; 720 x 1280 portrait until a platform says otherwise, and in headless runs.
#pragma once

namespace engine {

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    // Dots per inch of the display; 160 (a phone's baseline) when unknown.
    static float Dpi() { return dpi; }
    static bool FullScreen() { return fullScreen; }

    // Set by the platform layer when the window opens or changes.
    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }
    static void SetDpi(float value) { dpi = value > 0 ? value : 160.0f; }
    static void SetFullScreen(bool value) { fullScreen = value; }

    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

private:
    static inline int width = DefaultWidth;
    static inline int height = DefaultHeight;
    static inline float dpi = 160.0f;
    static inline bool fullScreen = false;
};

} // namespace engine
