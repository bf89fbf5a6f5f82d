// The serialisable fields of a component, data asset or plain record, declared once beside the
// type's definition:
//
//   struct FloatBooster {
//       float boostValue = 0;
//       float levelIncreaseValue = 0;
//       static void Describe(engine::FieldList& f) {
//           f.field("boostValue", &FloatBooster::boostValue)
//            .field("levelIncreaseValue", &FloatBooster::levelIncreaseValue);
//       }
//   };
//
// A type that derives from a described type calls the base's `Describe` first. Components and
// data assets are also registered by name (`ENGINE_SERIALIZABLE`, TypeRegistry.h); plain records
// need only `Describe`.
//
// Field kinds and how content spells them:
//   bool, integers, floats, std::string        JSON booleans, integers, numbers, strings
//   enumerations                               an integer, or a name when the enum has `EnumNames`
//   Vector2/3/4, Color                         [x, y, z]; a colour also as "#RRGGBB" or "#RRGGBBAA"
//   Quaternion                                 Euler angles in degrees [x, y, z], or [x, y, z, w]
//   std::vector<X>                             an array of X
//   X* (X a DataAsset)                         the asset's resource path, "Datas/Lands/Forest1"
//   std::shared_ptr<const X> (X a DataAsset)   the same
//   Ref<X> (X a GameObject or Component)       inside a template: "./Body/Hand", "../Sibling",
//                                              "/FromRoot", "." (own object); another template:
//                                              "Prefabs/Coin"; either may end in ":ComponentType"
//   ResourcePath                               a resource path of a non-JSON file ("Textures/Sky")
//   plain records with Describe                a JSON object of their fields
//
// State behind accessors is declared with the getter and setter instead of a member:
//   f.property("size", &BoxCollider::Size, &BoxCollider::SetSize);
// `null` (or "" for references) means none.
//
// Every number must be finite in the field's type. A field whose numbers have a narrower valid
// range says so after its declaration; the range holds for a number, each number of a vector or
// colour, and each number of an array:
//   f.field("duration", &ParticleSettings::duration).Range(0.001f, 3600.0f)
// A string (or list of strings) the player reads is marked `Shown()`: `ShownTexts` notes it.
//    .property("size", &BoxCollider::Size, &BoxCollider::SetSize).Range(0, math::WorldExtent);
// An enumeration given as an integer must be one of its type's values.
#pragma once

#include "engine/assets/ContentNode.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/ResourcePath.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class FieldList;

// The longest time a content field may set, in seconds: a day.
inline constexpr double MaxContentSeconds = 86400;

template <class T>
concept Describable = requires(FieldList& f) { T::Describe(f); };

// Reads one value of type T from content; specialised below for each kind of field.
template <class T, class Enable = void>
struct ContentReader;

struct FieldInfo {
    std::string name;
    // `object` is the owner as `Object*` for components and data assets, else the record itself.
    std::function<void(void* object, ContentNode value, LoadContext& context)> read;
    // The valid range of the field's numbers (both ends included).
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    // A text the player reads (a label, a name): every string of it is noted in `ShownTexts`.
    bool shown = false;
};

class FieldList {
public:
    template <class T, class M>
    FieldList& field(const char* name, M T::*member) {
        fields.push_back(FieldInfo{name, [member](void* object, ContentNode value, LoadContext& context) {
                                       ContentReader<M>::Read(Owner<T>(object)->*member, value, context);
                                   }});
        return *this;
    }

    // A field kept behind a getter and a setter: the value starts as the getter returns it, is read
    // as the setter's parameter type and is handed to the setter only when it read without error.
    // Object references (Ref) resolve after the whole template is built, so they must be members.
    template <class T, class G, class R, class P>
    FieldList& property(const char* name, G (T::*getter)() const, R (T::*setter)(P)) {
        using V = std::remove_cvref_t<P>;
        static_assert(!IsRef<V>::value, "a Ref resolves late; declare it with field()");
        fields.push_back(FieldInfo{name, [getter, setter](void* object, ContentNode value, LoadContext& context) {
                                       T* owner = Owner<T>(object);
                                       V read = (owner->*getter)();
                                       const size_t errorsBefore = context.Errors().size();
                                       ContentReader<V>::Read(read, value, context);
                                       if (context.Errors().size() == errorsBefore) (owner->*setter)(std::move(read));
                                   }});
        return *this;
    }

    // Narrows the valid numbers of the field declared last.
    FieldList& Range(double min, double max) {
        fields.back().min = min;
        fields.back().max = max;
        return *this;
    }

    // Marks the field declared last as a text the player reads, so that checks can find every
    // text that needs a translation.
    FieldList& Shown() {
        fields.back().shown = true;
        return *this;
    }

    const std::vector<FieldInfo>& Fields() const { return fields; }
    const FieldInfo* Find(std::string_view name) const {
        // Later declarations win, so a derived type can re-declare a base field.
        for (auto it = fields.rbegin(); it != fields.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    // Reads every member of an object node into `object`; `skip` names members handled elsewhere.
    void ReadObject(void* object, ContentNode node, LoadContext& context, std::string_view typeName,
                    std::initializer_list<std::string_view> skip = {}) const;

    template <class T>
    static T* Owner(void* object) {
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(static_cast<Object*>(object));
        else return static_cast<T*>(object);
    }

private:
    template <class V>
    struct IsRef : std::false_type {};
    template <class V>
    struct IsRef<Ref<V>> : std::true_type {};

    std::vector<FieldInfo> fields;
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        FieldList f;
        if constexpr (Describable<T>) T::Describe(f);
        return f;
    }();
    return list;
}

namespace detail {
void WrongKind(LoadContext& context, const char* expected, ContentNode value);
// Whether every number in `value` (itself, or inside its arrays) lies in [min, max]; an error at
// the first that does not.
bool InRange(ContentNode value, LoadContext& context, double min, double max);
// Resolves a reference text to an object; `pick` chooses the object or component on the target.
void ReadReference(ContentNode value, LoadContext& context, const char* typeName,
                   std::function<Object*(GameObject&, std::string_view componentType, LoadContext&)> pick,
                   std::function<void(Object*)> assign);
Object* FindComponentByTypeName(GameObject& object, std::string_view typeName);
} // namespace detail

template <>
struct ContentReader<bool> {
    static void Read(bool& out, ContentNode v, LoadContext& c) {
        if (v.Kind() != ContentKind::Bool) return detail::WrongKind(c, "a boolean", v);
        out = v.AsBool();
    }
};

template <class T>
struct ContentReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(T& out, ContentNode v, LoadContext& c) {
        if (v.Kind() != ContentKind::Integer) return detail::WrongKind(c, "an integer", v);
        int64_t n = v.AsInteger();
        if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            (n > 0 && static_cast<uint64_t>(n) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
            return c.Error("value " + std::to_string(n) + " is out of range");
        out = static_cast<T>(n);
    }
};

namespace detail {
// A content number as a float, or an error when it does not fit one (1e39 is no float).
bool ReadFinite(ContentNode v, LoadContext& c, float& out);
bool ReadFinite(ContentNode v, LoadContext& c, double& out);
} // namespace detail

template <class T>
struct ContentReader<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(T& out, ContentNode v, LoadContext& c) {
        if (!v.IsNumber()) return detail::WrongKind(c, "a number", v);
        T value{};
        if (detail::ReadFinite(v, c, value)) out = value;
    }
};

template <>
struct ContentReader<std::string> {
    static void Read(std::string& out, ContentNode v, LoadContext& c) {
        if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a string", v);
        out = v.AsString();
    }
};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

// An enumeration read from content lists its values, `EnumNames(E)` beside the enum, returning
// pairs of name and value, so that both a name and an integer can be checked against them.
template <class E>
struct ContentReader<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(HasEnumNames<E>, "an enumeration read from content needs EnumNames");
    static void Read(E& out, ContentNode v, LoadContext& c) {
        auto known = [] {
            std::string names;
            for (const auto& [name, value] : EnumNames(E{})) names += (names.empty() ? "" : ", ") + std::string(name);
            return names;
        };
        if (v.Kind() == ContentKind::Integer) {
            const int64_t raw = v.AsInteger();
            for (const auto& [name, value] : EnumNames(E{})) {
                if (static_cast<int64_t>(value) == raw) {
                    out = value;
                    return;
                }
            }
            return c.Error("value " + std::to_string(raw) + " is not one of " + known());
        }
        if (v.Kind() == ContentKind::String) {
            const std::string text = v.AsString();
            for (const auto& [name, value] : EnumNames(E{})) {
                if (text == name) {
                    out = value;
                    return;
                }
            }
            return c.Error("unknown value '" + text + "' (one of " + known() + ")");
        }
        return detail::WrongKind(c, "an enumeration name or integer", v);
    }
};

namespace detail {
// Reads N numbers of an array into `out`; false (with an error) when it is not such an array.
bool ReadNumbers(ContentNode v, LoadContext& c, float* out, size_t minCount, size_t maxCount, size_t& count);
bool ReadColorCode(const std::string& text, Color& out);
} // namespace detail

template <int N>
struct ContentReader<glm::vec<N, float, glm::defaultp>> {
    static void Read(glm::vec<N, float, glm::defaultp>& out, ContentNode v, LoadContext& c) {
        float values[4] = {};
        size_t count = 0;
        if (!detail::ReadNumbers(v, c, values, N, N, count)) return;
        for (int i = 0; i < N; ++i) out[i] = values[i];
    }
};

template <>
struct ContentReader<Quaternion> {
    static void Read(Quaternion& out, ContentNode v, LoadContext& c) {
        float values[4] = {};
        size_t count = 0;
        if (!detail::ReadNumbers(v, c, values, 3, 4, count)) return;
        out = count == 3 ? math::Euler(values[0], values[1], values[2])
                         : Quaternion(values[3], values[0], values[1], values[2]);
    }
};

template <>
struct ContentReader<Color> {
    static void Read(Color& out, ContentNode v, LoadContext& c);
};

template <>
struct ContentReader<ResourcePath> {
    static void Read(ResourcePath& out, ContentNode v, LoadContext& c);
};

template <class T>
struct ContentReader<std::vector<T>> {
    static void Read(std::vector<T>& out, ContentNode v, LoadContext& c) {
        if (v.Kind() != ContentKind::Array) return detail::WrongKind(c, "an array", v);
        // Sized first: elements are read in place and never move afterwards (deferred references).
        out.clear();
        out.resize(v.Size());
        for (size_t i = 0; i < out.size(); ++i) {
            LoadContext::Scope at(c, i);
            ContentReader<T>::Read(out[i], v.At(i), c);
        }
    }
};

// A value that may be left out: `null` reads as none.
template <class T>
struct ContentReader<std::optional<T>> {
    static void Read(std::optional<T>& out, ContentNode v, LoadContext& c) {
        if (v.Kind() == ContentKind::Null) {
            out.reset();
            return;
        }
        if (!out) out.emplace();
        ContentReader<T>::Read(*out, v, c);
    }
};

template <class T>
struct ContentReader<T*, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    static void Read(T*& out, ContentNode v, LoadContext& c) {
        out = nullptr;
        if (v.IsNull()) return;
        if (v.Kind() != ContentKind::String) return detail::WrongKind(c, "a resource path", v);
        std::string path = v.AsString();
        if (path.empty()) return;
        DataAsset* asset = c.LoadData(path);
        if (!asset) return;
        out = dynamic_cast<T*>(asset);
        if (!out) c.Error("'" + path + "' is not a " + ShortTypeName(typeid(T)));
    }
};

// A data asset shared by code-made and loaded owners alike (an animator's state machine, a
// state's clip). A loaded asset stays owned by Resources; the pointer only refers to it.
template <class T>
struct ContentReader<std::shared_ptr<const T>, std::enable_if_t<std::is_base_of_v<DataAsset, T>>> {
    static void Read(std::shared_ptr<const T>& out, ContentNode v, LoadContext& c) {
        T* asset = nullptr;
        ContentReader<T*>::Read(asset, v, c);
        out = asset ? std::shared_ptr<const T>(asset, [](const T*) {}) : nullptr;
    }
};

template <class T>
struct ContentReader<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>>> {
    static void Read(Ref<T>& out, ContentNode v, LoadContext& c) {
        out = static_cast<T*>(nullptr);
        static const std::string typeName = ShortTypeName(typeid(T));
        detail::ReadReference(
            v, c, typeName.c_str(),
            [](GameObject& object, std::string_view componentType, LoadContext&) -> Object* {
                if constexpr (std::is_same_v<T, GameObject>) {
                    return componentType.empty() ? &object : nullptr;
                } else {
                    if (componentType.empty()) return object.GetComponent<T>();
                    return dynamic_cast<T*>(detail::FindComponentByTypeName(object, componentType));
                }
            },
            [&out](Object* target) { out = static_cast<T*>(target); });
    }
};

template <class T>
struct ContentReader<T, std::enable_if_t<Describable<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(T& out, ContentNode v, LoadContext& c) {
        if (v.Kind() != ContentKind::Object) return detail::WrongKind(c, "an object", v);
        static const std::string typeName = ShortTypeName(typeid(T));
        FieldsOf<T>().ReadObject(&out, v, c, typeName);
    }
};

} // namespace engine
