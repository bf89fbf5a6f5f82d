/*
 * Finds a land's guide by asset name, decodes its text on first use and keeps the result in the
 * loaded asset, so later calls return a pointer into that asset. The same mismatch test serves the
 * content check, which reports the reason as an error on the field, and For, which logs it and
 * returns null.
 */
#include "game/race/GhostGuideC.h"

#include "engine/assets/LoadContext.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/data/LandDataC.h"

namespace {

// Why `read` cannot be this guide's ghost, or empty.
std::string Mismatch(const GhostReadResult& read, const LandDataC* land) {
    if (!read.ghost) return read.error;
    if (!read.ghost->guide) return "it is not marked as a guide";
    // A missing land skips this comparison; Validate reports it separately.
    if (land && read.ghost->landID != land->ID) return "it is the ghost of land '" + read.ghost->landID + "', not of '" + land->ID + "'";
    return {};
}

} // namespace

const GhostRecording* GhostGuideC::For(const LandDataC& land) {
    const std::string path = Folder + land.name();
    std::string error;
    if (engine::Resources::LocateFile(engine::Resources::ContentFolder(), path, {".json"}, error).empty()) return nullptr;
    const GhostGuideC* guide = engine::Resources::Load<GhostGuideC>(path);
    if (!guide) return nullptr;
    if (!guide->decodedOnce) {
        // Set before decoding, so a broken guide is logged once and not decoded again on the next
        // call.
        guide->decodedOnce = true;
        GhostReadResult read = GhostRecording::FromText(guide->Ghost);
        // The content check refuses such a file; a guide is left out rather than shown wrong.
        if (const std::string why = Mismatch(read, guide->Land); !why.empty())
            engine::Log::Error("GhostGuideC: " + path + ": the guide is left out: " + why);
        else guide->decoded = std::move(read.ghost);
    }
    return guide->decoded ? &*guide->decoded : nullptr;
}

void GhostGuideC::Validate(engine::LoadContext& context) const {
    if (!Land) context.ErrorAt("Land", "a guide names the land it guides through");
    if (const std::string why = Mismatch(GhostRecording::FromText(Ghost), Land); !why.empty()) context.ErrorAt("Ghost", why);
}
