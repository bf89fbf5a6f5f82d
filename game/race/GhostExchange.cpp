/*
 * Turns a land's best climb into packed bytes and takes such bytes back in. Input goes through one
 * chain: ReadFile checks the file's kind and size and loads it, Read unpacks the bytes and turns
 * down guides and unknown lands, and Import stores what Read accepted. A failure travels as text
 * in the result, beside an empty ghost or empty bytes, so callers test the result rather than
 * catch anything.
 */
#include "game/race/GhostExchange.h"

#include "engine/assets/Resources.h"
#include "engine/platform/FileExchange.h"
#include "game/data/LandDataC.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "game/race/PersonalBests.h"

#include <filesystem>
#include <fstream>

namespace {

GhostReadResult Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

// Null worlds and lands are passed over. When the course list does not load, no land counts as
// known and Read refuses the ghost.
bool IsInTheCourse(std::string_view landID) {
    const auto* worlds = engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
    if (!worlds) return false;
    for (const WorldDatasC* world : worlds->Datas)
        for (const LandDataC* land : world ? world->Datas : std::vector<LandDataC*>{})
            if (land && land->ID == landID) return true;
    return false;
}

} // namespace

std::string GhostExchange::FileName(std::string_view landID) {
    std::string name = "skyclimb-" + std::string(landID) + ".ghost";
    for (char& c : name)
        if (!engine::FileExchange::IsPlainName(std::string_view(&c, 1))) c = '_';
    return name;
}

GhostExchange::Exported GhostExchange::ExportBest(std::string_view landID) {
    const std::optional<GhostRecording> best = PersonalBests::BestGhost(landID);
    if (!best) return {{}, "there is no best climb of land '" + std::string(landID) + "' to share yet"};
    return {best->Pack(), {}};
}

GhostReadResult GhostExchange::Read(std::string_view bytes) {
    GhostReadResult read = GhostRecording::Unpack(bytes);
    if (!read.ghost) return read;
    if (read.ghost->guide) return Refuse("it is a land's guide, not a climb to race");
    if (!IsInTheCourse(read.ghost->landID)) return Refuse("it is a ghost of land '" + read.ghost->landID + "', which this game's course does not have");
    return read;
}

GhostReadResult GhostExchange::ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return Refuse("it is not a file");
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return Refuse("its size cannot be read: " + error.message());
    if (size > GhostRecording::MaxPackedBytes)
        return Refuse("it is " + std::to_string(size) + " bytes, more than the " + std::to_string(GhostRecording::MaxPackedBytes) +
                      " a ghost may take");
    // At most one byte past the limit, should the file grow meanwhile: the reader refuses it.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(GhostRecording::MaxPackedBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read with the end-of-file and fail bits set, which
    // is the normal case here; bad() reports just a real read error, and gcount() then gives the
    // true length.
    if (in.bad()) return Refuse("it cannot be read");
    bytes.resize(static_cast<size_t>(in.gcount()));
    return Read(bytes);
}

GhostReadResult GhostExchange::Import(std::string_view bytes) {
    GhostReadResult read = Read(bytes);
    if (read.ghost) PersonalBests::SetImportedGhost(*read.ghost);
    return read;
}
