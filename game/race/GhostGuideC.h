// The guide of a land: the route the autopilot climbs, recorded as a ghost into the content
// ("Ghosts/<land asset name>") by skyclimb_ghostguides, and shown to a player who has no best
// climb of that land yet, so a stuck player can follow it.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeRegistry.h"
#include "game/race/GhostRecording.h"

#include <string>

class LandDataC;

class GhostGuideC : public engine::DataAsset {
public:
    static constexpr const char* Folder = "Ghosts/";

    LandDataC* Land = nullptr;
    std::string Ghost; // the packed ghost, base64

    // The land's guide, read once; none when the content has no guide for it or a broken one.
    static const GhostRecording* For(const LandDataC& land);

    void Validate(engine::LoadContext& context) const override;

    static void Describe(engine::FieldList& f) { f.field("Land", &GhostGuideC::Land).field("Ghost", &GhostGuideC::Ghost); }

private:
    mutable std::optional<GhostRecording> decoded;
    mutable bool decodedOnce = false;
};
ENGINE_SERIALIZABLE(GhostGuideC);
