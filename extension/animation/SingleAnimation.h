// The base of the one-shot decorations: played from code, with an optional callback at the end.
#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace KeloExtension::Animation {

class SingleAnimation : public engine::Component {
public:
    virtual void Play(std::function<void()> finish = nullptr) = 0;
    virtual void Stop() = 0;
};

} // namespace KeloExtension::Animation
