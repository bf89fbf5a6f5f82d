// The benchmark program's one offscreen context (support/OffscreenGl.h) at the phone's 720 x 1280,
// opened at first use. `renderer` stays empty when no context can be had, and the benchmark then
// skips with an error.
#pragma once

#include "support/OffscreenGl.h"

#include <string>

namespace benchsupport {

inline testsupport::OffscreenGl& Gl() {
    static testsupport::OffscreenGl context;
    static const bool opened = [] {
        std::string error;
        return context.Open(720, 1280, false, error);
    }();
    (void)opened;
    return context;
}

} // namespace benchsupport
