// On the desktop a file offered to the player is written into the data folder's "exports"
// folder; there is no file picker (files come in on the command line).
#include "engine/platform/FileExchange.h"

#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"

#include <filesystem>
#include <fstream>

namespace engine {

bool FileExchange::Offer(std::string_view fileName, std::string_view bytes, std::string& where) {
    if (!IsPlainName(fileName)) {
        where = "'" + std::string(fileName) + "' is not a plain file name";
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(AppPaths::DataDir()) / "exports";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / std::string(fileName);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        where = "cannot write " + file.string();
        return false;
    }
    where = file.string();
    Log::Info("FileExchange: wrote " + where);
    return true;
}

bool FileExchange::CanPick() { return false; }

void FileExchange::Pick(std::string_view, size_t, Picked) {
    Log::Info("FileExchange: this platform has no file picker; give the file on the command line");
}

} // namespace engine
