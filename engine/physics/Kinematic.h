// Marks its object's colliders as moving ones: they are moved through the transform (tweens,
// parents) and report the trigger volumes they enter, stay in and leave.
#pragma once

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {

class Kinematic : public Component {
public:
    bool IsMarking() const { return marking.on; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Flag {
        Flag() = default;
        Flag(const Flag&) {}
        Flag& operator=(const Flag&) { return *this; }
        bool on = false;
    };
    Flag marking; // set while enabled; a copy starts unset
};

ENGINE_SERIALIZABLE(Kinematic);

} // namespace engine
