// A gate on the game clock (scaled time): it opens once the clock has passed `nextTime`, and a
// successful `Call` re-arms it through `ResetNextTime`. Used to space repeated actions.
#pragma once

namespace KeloExtension {

class Caller {
public:
    virtual ~Caller() = default;

    // The clock is strictly past `nextTime`.
    bool CanCall() const;
    // True when open; then the gate has already been re-armed.
    bool Call();
    // Empty here: a plain caller, once open, stays open until `SetNextTime`.
    virtual void ResetNextTime() {}
    void SetNextTime(float time) { nextTime = time; }
    // Negative once the gate is open.
    float GetTimeLeft() const;

    float nextTime = 0;
};

} // namespace KeloExtension
