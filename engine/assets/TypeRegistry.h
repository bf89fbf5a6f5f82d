// The registry of every component and data asset type that content can name: its class name, how
// to make one and its fields. A type registers itself once, in its own header, after its class:
//
//   class LandDataC : public LockedFeatureData {
//   public:
//       bool IsBigLand = false;
//       static void Describe(engine::FieldList& f) {
//           LockedFeatureData::Describe(f);
//           f.field("IsBigLand", &LandDataC::IsBigLand);
//       }
//   };
//   ENGINE_SERIALIZABLE(LandDataC);
//
// The class name is the type's own name without namespaces. Abstract types are not registered.
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldList.h"
#include "engine/core/ComponentType.h"
#include "engine/core/ComponentTypeOf.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

struct TypeInfo {
    std::string name;
    const ComponentType* componentType = nullptr; // components only
    std::unique_ptr<Object> (*create)() = nullptr;
    const FieldList* fields = nullptr;
    bool IsComponent() const { return componentType != nullptr; }
};

class TypeRegistry {
public:
    template <class T>
    static bool Register() {
        static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<DataAsset, T>,
                      "only components and data assets are registered; plain records need only Describe");
        static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>);
        // Instantiating a template copies its components; one that cannot be copied would come
        // out with default fields instead of the authored ones.
        static_assert(!std::is_base_of_v<Component, T> || std::is_copy_constructible_v<T>,
                      "a component that content can name must be copyable");
        TypeInfo info;
        info.name = ShortTypeName(typeid(T));
        if constexpr (std::is_base_of_v<Component, T>) info.componentType = &ComponentTypeOf<T>();
        info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        info.fields = &FieldsOf<T>();
        Add(std::move(info));
        return true;
    }

    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

private:
    static void Add(TypeInfo info);
};

} // namespace engine

#define ENGINE_SERIALIZABLE(Type) \
    inline const bool engineSerializable_##Type = ::engine::TypeRegistry::Register<Type>()
