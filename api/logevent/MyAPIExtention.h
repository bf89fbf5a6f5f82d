// Cleans remote text before it is read.
#pragma once

#include <optional>
#include <string>

namespace API::LogEvent {

class MyAPIExtention {
public:
    // `input` without its carriage returns; none gives "".
    static std::string CheckCorrect(const std::optional<std::string>& input);
};

} // namespace API::LogEvent
