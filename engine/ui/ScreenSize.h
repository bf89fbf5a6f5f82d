// The UI lays itself out on the platform's screen size (engine::Screen); this name stays for
// callers that set it through the UI.
#pragma once

#include "engine/platform/Screen.h"

namespace engine {

class ScreenSize {
public:
    static int Width() { return Screen::Width(); }
    static int Height() { return Screen::Height(); }
    static void Set(int width, int height) { Screen::SetSize(width, height); }
};

} // namespace engine
