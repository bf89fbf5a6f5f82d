#include "extension/DelayCaller.h"

#include "engine/assets/FieldList.h"
#include "engine/core/Time.h"

namespace KeloExtension {

void DelayCaller::ResetNextTime() { nextTime = engine::Time::ScaledTime() + timeDelay; }

// "nextTime": the game clock at which a new gate first opens (0, at once, by default).
void DelayCaller::Describe(engine::FieldList& f) {
    f.field("timeDelay", &DelayCaller::timeDelay)
        .Range(0, engine::MaxContentSeconds)
        .field("nextTime", &DelayCaller::nextTime)
        .Range(0, engine::MaxContentSeconds);
}

} // namespace KeloExtension
