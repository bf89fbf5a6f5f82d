// What the fuzz targets share: a fresh engine per input, with the log kept quiet, so that one input
// never changes how the next one runs.
#pragma once

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"

namespace fuzzsupport {

class FreshEngine {
public:
    FreshEngine() { engine::ResetEngine(); }
    ~FreshEngine() { engine::ResetEngine(); }
    FreshEngine(const FreshEngine&) = delete;
    FreshEngine& operator=(const FreshEngine&) = delete;

private:
    engine::LogCapture quiet;
};

} // namespace fuzzsupport
