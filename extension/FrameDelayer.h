// A call-count gate: with `delayNumber` N it opens on calls N+1, 2N+2, 3N+3 ... (every call
// when N is 0).
#pragma once

namespace KeloExtension {

class FrameDelayer {
public:
    bool Check();

    int delayNumber = 0;
    int count = 0;
};

} // namespace KeloExtension
