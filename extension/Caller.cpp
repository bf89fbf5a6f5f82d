/*
 * Compares the scaled game clock with `nextTime`; the virtual `ResetNextTime` lets a derived gate
 * decide when it next opens.
 */
#include "extension/Caller.h"

#include "engine/core/Time.h"

namespace KeloExtension {

bool Caller::CanCall() const { return engine::Time::ScaledTime() > nextTime; }

bool Caller::Call() {
    if (!(engine::Time::ScaledTime() > nextTime)) return false;
    ResetNextTime();
    return true;
}

float Caller::GetTimeLeft() const { return nextTime - engine::Time::ScaledTime(); }

} // namespace KeloExtension
