// Times the enclosing block as part of a named system while the profiler is on:
//   ProfileScope scope("Physics");
// The name must outlive the program (a string literal).
#pragma once

#include "engine/profile/Profiler.h"

namespace engine {

class ProfileScope {
public:
    explicit ProfileScope(const char* name) : entered(Profiler::Active()) {
        if (entered) Profiler::Instance().Enter(name);
    }
    ~ProfileScope() {
        if (entered) Profiler::Instance().Leave();
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    bool entered;
};

} // namespace engine
