/*
 * Edits single coordinates of a transform, filters transform lists by distance, searches the tree
 * below a transform and turns a character on the ground plane. The coordinate setters share one
 * read, change and write-back helper. The finders pair a predicate (exact name, part of a name, or
 * tag) with one of two walks: breadth-first when one result is wanted, depth-first when all are.
 * Distances are compared as squares, which needs no square root.
 */
#include "extension/TransformExtension.h"

#include <deque>

namespace KeloExtension::TransformExtension {
namespace {

// Works on a copy of the vector: the new component reaches the transform only through the setter,
// which also writes back the two other components as just read. `axis` is 0 for x, 1 for y and 2
// for z.
template <class Get, class Set>
void SetComponent(engine::Transform& transform, int axis, float value, Get get, Set set) {
    engine::Vector3 v = (transform.*get)();
    v[axis] = value;
    (transform.*set)(v);
}

// The queue starts with the children of `root`, so `root` itself is not tested. Nodes leave at the
// front and their children join at the back, which finishes one level before the next: a matching
// child wins over a matching grandchild, even one under an earlier sibling.
template <class Match>
engine::Transform* FindBreadthFirst(const engine::Transform& root, Match match) {
    std::deque<engine::Transform*> open(root.Children().begin(), root.Children().end());
    while (!open.empty()) {
        engine::Transform* t = open.front();
        open.pop_front();
        if (match(*t)) return t;
        open.insert(open.end(), t->Children().begin(), t->Children().end());
    }
    return nullptr;
}

// A match is stored before its own descendants are visited, and the walk goes on below it, so
// nested matches are returned too, parent first. Recursion goes as deep as the hierarchy.
template <class Match>
void FindDepthFirst(const engine::Transform& root, Match match, std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : root.Children()) {
        if (match(*child)) out.push_back(child);
        FindDepthFirst(*child, match, out);
    }
}

// The predicate keeps a view of the text, not a copy, so it must not outlive the caller's string.
// The finders below use it up within the same call.
auto NameIs(std::string_view name) {
    return [name](const engine::Transform& t) { return t.gameObject().Name() == name; };
}
auto NameHas(std::string_view part) {
    // An empty `part` is found at position 0 of every name, so it matches the first child in a
    // single search and all descendants in a list search.
    return [part](const engine::Transform& t) { return t.gameObject().Name().find(part) != std::string::npos; };
}
auto TagIs(std::string_view tag) {
    return [tag](const engine::Transform& t) { return t.gameObject().CompareTag(tag); };
}

using T = engine::Transform;

} // namespace

void SetLocalPositionX(T& t, float v) { SetComponent(t, 0, v, &T::LocalPosition, &T::SetLocalPosition); }
void SetLocalPositionY(T& t, float v) { SetComponent(t, 1, v, &T::LocalPosition, &T::SetLocalPosition); }
void SetLocalPositionZ(T& t, float v) { SetComponent(t, 2, v, &T::LocalPosition, &T::SetLocalPosition); }
// These three work in world space, unlike the local setters above, so under a moved or rotated
// parent the same value puts the object elsewhere.
void SetPositionX(T& t, float v) { SetComponent(t, 0, v, &T::Position, &T::SetPosition); }
void SetPositionY(T& t, float v) { SetComponent(t, 1, v, &T::Position, &T::SetPosition); }
void SetPositionZ(T& t, float v) { SetComponent(t, 2, v, &T::Position, &T::SetPosition); }
void SetLocalScaleX(T& t, float v) { SetComponent(t, 0, v, &T::LocalScale, &T::SetLocalScale); }
void SetLocalScaleY(T& t, float v) { SetComponent(t, 1, v, &T::LocalScale, &T::SetLocalScale); }
void SetLocalScaleZ(T& t, float v) { SetComponent(t, 2, v, &T::LocalScale, &T::SetLocalScale); }
// The other two angles are taken as the getter reports them at this moment and set again together
// with the new one.
void SetLocalEulerAngleX(T& t, float v) { SetComponent(t, 0, v, &T::LocalEulerAngles, &T::SetLocalEulerAngles); }
void SetLocalEulerAngleY(T& t, float v) { SetComponent(t, 1, v, &T::LocalEulerAngles, &T::SetLocalEulerAngles); }
void SetLocalEulerAngleZ(T& t, float v) { SetComponent(t, 2, v, &T::LocalEulerAngles, &T::SetLocalEulerAngles); }
void SetEulerAngleX(T& t, float v) { SetComponent(t, 0, v, &T::EulerAngles, &T::SetEulerAngles); }
void SetEulerAngleY(T& t, float v) { SetComponent(t, 1, v, &T::EulerAngles, &T::SetEulerAngles); }
void SetEulerAngleZ(T& t, float v) { SetComponent(t, 2, v, &T::EulerAngles, &T::SetEulerAngles); }

bool IsInRange(const T& transform, const T& target, float range) {
    return engine::math::SqrMagnitude(target.Position() - transform.Position()) <= range * range;
}

std::vector<T*> InRange(const std::vector<T*>& transforms, const engine::Vector3& position, float minDistance,
                        float maxDistance) {
    std::vector<T*> out;
    for (T* t : transforms) {
        // Null entries are dropped, so the result can be shorter than the input even when
        // everything is in range.
        if (!t) continue;
        float d = engine::math::SqrMagnitude(t->Position() - position);
        // `d` is a squared distance, hence the squared limits: with 2 and 5 it must lie between 4
        // and 25, and a transform exactly 5 away (25) is left out. With a minimum of 0, one
        // exactly at `position` is left out too.
        if (d > minDistance * minDistance && d < maxDistance * maxDistance) out.push_back(t);
    }
    return out;
}

std::vector<T*> OutRange(const std::vector<T*>& transforms, const engine::Vector3& position, float distance) {
    std::vector<T*> out;
    // A transform exactly `distance` away is not returned here, nor by InRange with the same value
    // as its maximum, so the two results together need not cover the whole list.
    for (T* t : transforms)
        if (t && engine::math::SqrMagnitude(t->Position() - position) > distance * distance) out.push_back(t);
    return out;
}

std::vector<T*> ChildsList(const T& transform) { return transform.Children(); }

// The queue is a snapshot with the first child at the front; children added or removed later do
// not change it.
std::queue<T*> ChildsQueue(const T& transform) {
    std::queue<T*> queue;
    for (T* child : transform.Children()) queue.push(child);
    return queue;
}

T* FindObjectByName(const T& transform, std::string_view name) { return FindBreadthFirst(transform, NameIs(name)); }
T* FindObjectByNameContain(const T& transform, std::string_view part) {
    return FindBreadthFirst(transform, NameHas(part));
}
engine::GameObject* FindObjectWithTag(const T& transform, std::string_view tag) {
    T* found = FindBreadthFirst(transform, TagIs(tag));
    // A search without a match gives null, so the object may only be taken from a found transform.
    return found ? &found->gameObject() : nullptr;
}

std::vector<T*> FindObjectsByName(const T& transform, std::string_view name) {
    std::vector<T*> out;
    FindDepthFirst(transform, NameIs(name), out);
    return out;
}
std::vector<T*> FindObjectsByNameContain(const T& transform, std::string_view part) {
    std::vector<T*> out;
    FindDepthFirst(transform, NameHas(part), out);
    return out;
}
std::vector<T*> FindTransformsWithTag(const T& transform, std::string_view tag) {
    std::vector<T*> out;
    FindDepthFirst(transform, TagIs(tag), out);
    return out;
}
std::vector<engine::GameObject*> FindObjectsWithTag(const T& transform, std::string_view tag) {
    std::vector<engine::GameObject*> out;
    // Built on the transform search, so the objects come in the same depth-first order.
    for (T* t : FindTransformsWithTag(transform, tag)) out.push_back(&t->gameObject());
    return out;
}

engine::Quaternion GetCharacterLookRotation(const T& transform, const engine::Vector3& target) {
    engine::Vector3 direction = target - transform.Position();
    // Dropping the height keeps the character upright: from the origin, a target at (3, 7, 4)
    // gives the direction (3, 0, 4).
    direction.y = 0;
    // Flattening can leave almost no length, and such a vector has no heading to look along. The
    // squared length is what is compared with Epsilon.
    if (engine::math::SqrMagnitude(direction) < engine::math::Epsilon) return transform.Rotation();
    return engine::math::LookRotation(direction, engine::math::Up);
}

void CharacterLook(T& transform, const engine::Vector3& target) {
    transform.SetRotation(GetCharacterLookRotation(transform, target));
}

} // namespace KeloExtension::TransformExtension
