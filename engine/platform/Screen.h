// The size of the game's screen in pixels (the window's drawable area on a desktop), as the
// platform reports it; 720 x 1280 portrait until a platform says otherwise, and in headless runs.
// Its safe area is the part that no notch, rounded corner or home indicator covers: the whole
// screen unless the platform reports insets (a phone's browser) or emulates them (--safe-area).
#pragma once

#include <algorithm>

namespace engine {

// Pixels taken from each edge of the screen.
struct ScreenInsets {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static int Width() { return width; }
    static int Height() { return height; }
    // Dots per inch of the display; 160 (a phone's baseline) when unknown.
    static float Dpi() { return dpi; }
    static bool FullScreen() { return fullScreen; }
    // The safe area's insets for the screen's present size; an axis whose two insets would leave
    // nothing of it has none.
    static ScreenInsets SafeAreaInsets() {
        ScreenInsets s{std::max(0, insets.left), std::max(0, insets.top), std::max(0, insets.right), std::max(0, insets.bottom)};
        if (s.left + s.right >= width) s.left = s.right = 0;
        if (s.top + s.bottom >= height) s.top = s.bottom = 0;
        return s;
    }
    // Insets a desktop stands in for a phone's with: the renderer shades what they take, as the
    // phone's notch and corners would hide it.
    static bool SafeAreaEmulated() { return emulatedInsets && !(SafeAreaInsets() == ScreenInsets{}); }

    // Set by the platform layer when the window opens or changes.
    static void SetSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
    }
    static void SetDpi(float value) { dpi = value > 0 ? value : 160.0f; }
    static void SetFullScreen(bool value) { fullScreen = value; }
    static void SetSafeAreaInsets(ScreenInsets value, bool emulated = false) {
        insets = value;
        emulatedInsets = emulated;
    }

    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

private:
    static inline int width = DefaultWidth;
    static inline int height = DefaultHeight;
    static inline float dpi = 160.0f;
    static inline bool fullScreen = false;
    static inline ScreenInsets insets{};
    static inline bool emulatedInsets = false;
};

} // namespace engine
