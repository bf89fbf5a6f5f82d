// Seeds: tests/fixtures/ghosts/*.ghost
//
// A ghost file, as a player may share it or a saved value may hold it (as base64): it either reads
// or is refused with a reason; one that reads holds nothing a fresh recording could not, packs
// back to the same ghost and replays at any moment, before its start and after its end too.
#include "FuzzSupport.h"

#include "engine/core/Base64.h"
#include "game/race/GhostRecording.h"

#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

void Check(const GhostReadResult& read) {
    if (!read.ghost) {
        if (read.error.empty()) std::abort();
        return;
    }
    const GhostRecording& ghost = *read.ghost;
    if (!ghost.Problem().empty()) std::abort();
    const GhostReadResult again = GhostRecording::Unpack(ghost.Pack());
    if (!again.ghost || again.ghost->samples != ghost.samples || again.ghost->landID != ghost.landID ||
        again.ghost->seconds != ghost.seconds || again.ghost->guide != ghost.guide)
        std::abort();
    for (float t : {-1.0f, 0.0f, ghost.seconds * 0.37f, ghost.seconds, ghost.seconds + 5})
        if (!std::isfinite(ghost.PoseAt(t).position.x)) std::abort();
    if (ghost.NearestSample(ghost.samples.back().position, ghost.samples.size(), 45) >= ghost.samples.size()) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::FreshEngine fresh;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(GhostRecording::Unpack(bytes));
    Check(GhostRecording::FromText(bytes));
    return 0;
}
