// A land's best climb shared as a file: the player's best ghost of a land exported in its packed
// form, and a file read back as outside input, refused with a reason unless it is a ghost (not a
// guide) of a land of this game's course, then kept as that land's imported ghost. An imported
// ghost is raced on the land's next climbs while it is faster than the player's own best.
#pragma once

#include "game/race/GhostRecording.h"

#include <string>
#include <string_view>

class GhostExchange {
public:
    // "skyclimb-<land ID>.ghost", with any character a file name should not hold as '_'.
    static std::string FileName(std::string_view landID);

    struct Exported {
        std::string bytes;
        std::string error;
    };
    static Exported ExportBest(std::string_view landID);

    // Checks `bytes` without keeping them.
    static GhostReadResult Read(std::string_view bytes);
    // The same for a file, whose size is checked before it is read.
    static GhostReadResult ReadFile(const std::string& path);
    // Reads `bytes` and keeps the ghost as its land's imported one.
    static GhostReadResult Import(std::string_view bytes);
};
