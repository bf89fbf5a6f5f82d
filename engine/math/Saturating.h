// 32-bit integer arithmetic that stops at the ends of the range instead of wrapping. Saved counts
// and amounts (coins, quantities, login days) go through it: a stored value at the limit must
// not overflow, and a wallet that wrapped would turn a rich player into a debtor.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::math {

constexpr int32_t SaturateToInt32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

constexpr int32_t AddSaturated(int32_t a, int32_t b) { return SaturateToInt32(int64_t{a} + b); }
constexpr int32_t SubtractSaturated(int32_t a, int32_t b) { return SaturateToInt32(int64_t{a} - b); }
constexpr int32_t MultiplySaturated(int32_t a, int32_t b) { return SaturateToInt32(int64_t{a} * b); }

// Truncation toward zero; NaN reads as 0 and values no int32 can hold stop at the nearest end.
inline int32_t TruncateToInt32(float value) {
    if (std::isnan(value)) return 0;
    return SaturateToInt32(static_cast<int64_t>(std::clamp(value, -2.2e9f, 2.2e9f)));
}

} // namespace engine::math
