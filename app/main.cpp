// The skyclimb executable. For now it runs the headless engine for a few frames and reports.
#include "engine/assets/ContentCheck.h"
#include "engine/core/Application.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check-content") == 0) return engine::RunContentCheck(SKYCLIMB_CONTENT_DIR);
    engine::ResetEngine();
    engine::Application::Instance().Run(120);
    std::printf("skyclimb: ran %llu headless frames (%.2f s of game time); no window yet\n",
                static_cast<unsigned long long>(engine::Time::FrameCount()), engine::Time::ScaledTime());
    return 0;
}
