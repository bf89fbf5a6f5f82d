/*
 * Builds the normalised name in one pass over the bytes, with a flag that remembers whether the
 * current run already has its underscore.
 */
#include "api/logevent/AnaliticsEventExtension.h"

namespace API::LogEvent {

std::string AnaliticsEventExtension::ToAnalyticsEvent(std::string_view eventName) {
    std::string out;
    out.reserve(eventName.size());
    bool inRun = false;
    for (char c : eventName) {
        const bool kept = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (kept) {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
            inRun = false;
        } else if (!inRun) {
            // Runs at the ends are kept too: "(a)" gives "_a_".
            out.push_back('_');
            inRun = true;
        }
    }
    return out;
}

} // namespace API::LogEvent
