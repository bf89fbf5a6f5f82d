/*
 * Checks names by ASCII ranges, whatever the locale; barring a leading dot also rules out ".." and
 * hidden files.
 */
#include "engine/platform/FileExchange.h"

#include <algorithm>

namespace engine {

bool FileExchange::IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 128 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
           });
}

} // namespace engine
