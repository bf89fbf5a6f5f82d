// A game-clock gate that stays shut for a random delay, drawn anew at each opening between
// `TimeDelayMin` and `TimeDelayMax` (both included).
#pragma once

#include "extension/Caller.h"

namespace KeloExtension {

class RandomDelayCaller : public Caller {
public:
    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    void SetTime(float timeMin, float timeMax) {
        timeDelayMin = timeMin;
        timeDelayMax = timeMax;
    }
    void ResetNextTime() override;

    float timeDelayMin = 0;
    float timeDelayMax = 0;
};

} // namespace KeloExtension
