#include "extension/DelayCaller.h"

#include "engine/assets/FieldList.h"
#include "engine/core/Time.h"

namespace KeloExtension {

void DelayCaller::ResetNextTime() { nextTime = engine::Time::ScaledTime() + timeDelay; }

void DelayCaller::Describe(engine::FieldList& f) { f.field("timeDelay", &DelayCaller::timeDelay).Range(0, engine::MaxContentSeconds); }

} // namespace KeloExtension
