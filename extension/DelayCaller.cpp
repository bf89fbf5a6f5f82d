#include "extension/DelayCaller.h"

#include "engine/assets/FieldList.h"
#include "engine/core/Time.h"

namespace KeloExtension {

void DelayCaller::ResetNextTime() { nextTime = engine::Time::ScaledTime() + timeDelay; }

// "nextTime": the game clock at which a new gate first opens (0, at once, by default).
void DelayCaller::Describe(engine::FieldList& f) {
    f.field("timeDelay", &DelayCaller::timeDelay).field("nextTime", &DelayCaller::nextTime);
}

} // namespace KeloExtension
