// The base of a scene manager that is found through `T::Ins()`: the component registers itself
// when it wakes up (the last one to wake wins) and lets go when it is destroyed.
// A deriving manager puts its start-up work in `SetUp` and calls the base first; one that
// overrides `Awake` or `OnDestroy` calls the base version too.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace KeloExtension {

template <class T>
class Singleton : public engine::Component {
public:
    // Empty until a component of the type has woken up, and again once it is destroyed.
    static T* Ins() { return instance.Get(); }

    void Awake() override {
        instance = static_cast<T*>(this);
        SetUp();
    }
    void OnDestroy() override {
        // A later duplicate may have taken over; only the registered one clears the slot.
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }
    virtual void SetUp() {}

private:
    static inline engine::Ref<T> instance;
};

} // namespace KeloExtension
