// The base of everything the scene owns (game objects and components), and `Ref<T>`, the weak
// reference that reads as empty once its target is destroyed. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

// Shared between an object and every reference to it; outlives the object while referenced.
struct LifeToken {
    Object* target = nullptr;
    uint32_t refs = 0;
};

// Maps originals to their copies while a tree is being instantiated.
using CloneMap = std::unordered_map<const Object*, Object*>;

class RefBase;

class Object {
public:
    Object();
    Object(const Object&);        // a copy is a new object with its own identity
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int GetInstanceID() const { return instanceId; }
    // Made on first use: most pieces of a land are never referenced, and so never pay for one.
    LifeToken* Token() const {
        if (!token) token = new LifeToken{const_cast<Object*>(this), 1};
        return token;
    }

private:
    mutable LifeToken* token = nullptr;
    int instanceId;
};

namespace detail {
void Retain(LifeToken* token);
void Release(LifeToken* token);
// While an instantiation copies components, references copied into them are recorded here so
// that those pointing into the original tree can be pointed at the copy afterwards.
extern std::vector<RefBase*>* refsBeingCloned; // main thread only, like all scene work
} // namespace detail

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : token(object ? object->Token() : nullptr) {
        detail::Retain(token);
    }
    RefBase(const RefBase& other) : token(other.token) {
        detail::Retain(token);
        if (detail::refsBeingCloned) detail::refsBeingCloned->push_back(this);
    }
    RefBase(RefBase&& other) noexcept : token(other.token) { other.token = nullptr; }
    RefBase& operator=(const RefBase& other) {
        if (token != other.token) {
            detail::Retain(other.token);
            detail::Release(token);
            token = other.token;
        }
        return *this;
    }
    RefBase& operator=(RefBase&& other) noexcept {
        if (this != &other) {
            detail::Release(token);
            token = other.token;
            other.token = nullptr;
        }
        return *this;
    }
    ~RefBase() { detail::Release(token); }

    Object* GetObject() const { return token ? token->target : nullptr; }
    // Points a reference to an original at its copy; references outside the map stay.
    void Remap(const CloneMap& map);

protected:
    void Reset(const Object* object);

private:
    LifeToken* token = nullptr;
};

// A reference to a scene object or component. Empty when never set or when the target has been
// destroyed; never dangles. Compare against nullptr or test it in a condition.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : RefBase(other.Get()) {}

    Ref& operator=(T* object) {
        Reset(object);
        return *this;
    }

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return GetObject() == other.GetObject();
    }
};

} // namespace engine
