// The base of a manager that no scene holds: the first `T::Ins()` creates an object named
// "[Kelo Extension] <type name>" with a `T` on it, kept across level changes; once that
// component is destroyed, the next `Ins()` creates a fresh one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <typeinfo>

namespace KeloExtension {

template <class T>
class AutoInstantiateSingletonKelo : public engine::Component {
public:
    // Never empty.
    static T* Ins() {
        if (!instance) {
            engine::GameObject* object =
                engine::GameObject::Create("[Kelo Extension] " + engine::ShortTypeName(typeid(T)));
            instance = object->AddComponent<T>();
            object->MarkDontDestroyOnLoad();
        }
        return instance.Get();
    }

    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) instance = nullptr;
    }

private:
    static inline engine::Ref<T> instance;
};

} // namespace KeloExtension
