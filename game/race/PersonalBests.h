// The player's best times, each with the date it was set, and the ghosts of the best climbs, as
// saved values (the keys are in SavedKeys.h). A saved value that does not read as a time or a
// ghost counts as none, with one log line, so a damaged store never shows a wrong best.
#pragma once

#include "engine/core/Event.h"
#include "engine/services/DateTime.h"
#include "game/race/GhostRecording.h"

#include <optional>
#include <string>
#include <string_view>

enum class RaceScope { Land = 0, World = 1, Course = 2 };

struct BestTime {
    float seconds = 0;
    engine::DateTime date;
};

class PersonalBests {
public:
    // A time no climb takes: anything saved beyond it is read as none.
    static constexpr float MaxSeconds = 1'000'000;

    // `id` is the land's or the world's; the course has one best and ignores it.
    static std::optional<BestTime> Get(RaceScope scope, std::string_view id);
    // Saves `seconds` with today's date when it beats the saved best or there is none; true then.
    static bool Offer(RaceScope scope, std::string_view id, float seconds);

    static std::optional<GhostRecording> BestGhost(std::string_view landID);
    static void SetBestGhost(const GhostRecording& ghost);
    static void ClearBestGhost(std::string_view landID);
    static std::optional<GhostRecording> ImportedGhost(std::string_view landID);
    static void SetImportedGhost(const GhostRecording& ghost);

    static bool GhostsOn();
    static void SetGhostsOn(bool on);
    // Raised when the switch changes.
    static inline engine::Event<bool> OnChangeGhostsOn;

private:
    static std::optional<GhostRecording> ReadGhost(const std::string& key, std::string_view landID);
};
