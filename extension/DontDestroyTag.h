// Keeps the whole hierarchy it sits in (from its root down) alive across level changes.
#pragma once

#include "engine/core/Component.h"

namespace KeloExtension {

class DontDestroyTag : public engine::Component {
public:
    void Awake() override;
};

} // namespace KeloExtension
