// A game-clock gate that stays shut for `timeDelay` seconds after each opening.
#pragma once

#include "extension/Caller.h"

namespace engine {
class FieldList;
}

namespace KeloExtension {

class DelayCaller : public Caller {
public:
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }
    // `nextTime` = clock + `timeDelay`.
    void ResetNextTime() override;

    float timeDelay = 0;

    static void Describe(engine::FieldList& f);
};

} // namespace KeloExtension
