/*
 * Keeps both dimensions at 1 or more: Set(0, -5) stores 1 by 1.
 */
#include "engine/ui/ScreenSize.h"

#include <algorithm>

namespace engine {

void ScreenSize::Set(int newWidth, int newHeight) {
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
}

} // namespace engine
