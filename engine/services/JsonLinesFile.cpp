/*
 * Appends lines through a stream opened on first use; a failed open is tried again on the next
 * call.
 */
#include "engine/services/JsonLinesFile.h"

#include "engine/core/Log.h"

#include <filesystem>

namespace engine {

void JsonLinesFile::Append(const std::string& line) {
    if (!file.is_open()) {
        // Taking an error code keeps a filesystem failure from throwing.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        file.open(path, std::ios::app | std::ios::binary);
    }
    if (file) {
        file << line << '\n';
        file.flush();
    } else if (!reportedError) {
        reportedError = true;
        Log::Warning("cannot write " + path);
    }
}

} // namespace engine
