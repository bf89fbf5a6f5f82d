// Number helpers.
#pragma once

#include <cstdint>

namespace KeloExtension::NumberExtension {

// min <= value <= max.
inline bool InRange(float value, float min, float max) { return min <= value && value <= max; }
// The size in mebibytes, rounded up (computed in 32-bit float, as the download prompt shows it).
int GetMbSize(int64_t byteSize);

} // namespace KeloExtension::NumberExtension
