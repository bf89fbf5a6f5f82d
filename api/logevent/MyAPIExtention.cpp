/*
 * Drops each '\r' from a copy of the text, so "a\r\nb" becomes "a\nb" and the input stays
 * unchanged.
 */
#include "api/logevent/MyAPIExtention.h"

#include <algorithm>

namespace API::LogEvent {

std::string MyAPIExtention::CheckCorrect(const std::optional<std::string>& input) {
    if (!input) return {};
    std::string out = *input;
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
}

} // namespace API::LogEvent
