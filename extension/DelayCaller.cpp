#include "extension/DelayCaller.h"

#include "engine/core/Time.h"

namespace KeloExtension {

void DelayCaller::ResetNextTime() { nextTime = engine::Time::ScaledTime() + timeDelay; }

} // namespace KeloExtension
