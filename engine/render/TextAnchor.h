// Where a text sits within its box, shared by screen texts and texts in the world.
#pragma once

#include <array>
#include <utility>

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

inline auto EnumNames(TextAnchor) {
    using A = TextAnchor;
    return std::array<std::pair<const char*, A>, 9>{{{"UpperLeft", A::UpperLeft}, {"UpperCenter", A::UpperCenter},
                                                     {"UpperRight", A::UpperRight}, {"MiddleLeft", A::MiddleLeft},
                                                     {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
                                                     {"LowerLeft", A::LowerLeft}, {"LowerCenter", A::LowerCenter},
                                                     {"LowerRight", A::LowerRight}}};
}

} // namespace engine
