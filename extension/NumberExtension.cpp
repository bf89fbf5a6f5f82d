/*
 * Turns a byte count into whole mebibytes, so that 1048577 bytes gives 2.
 */
#include "extension/NumberExtension.h"

#include <cmath>

namespace KeloExtension::NumberExtension {

int GetMbSize(int64_t byteSize) {
    float mebibytes = static_cast<float>(byteSize) * (1.0f / 1048576.0f);
    return static_cast<int>(std::ceil(mebibytes));
}

} // namespace KeloExtension::NumberExtension
