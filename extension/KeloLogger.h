// One debug-log line wrapped in a colour tag, the way every service of the game reports.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <string>
#include <string_view>

namespace KeloExtension {

class KeloLogger : public engine::Component {
public:
    // Writes "<color=#RRGGBB>content</color>" to the engine log; alpha is ignored.
    static void Log(std::string_view content, const engine::Color& color);
    // The line `Log` writes.
    static std::string Format(std::string_view content, const engine::Color& color);
};

} // namespace KeloExtension
