/*
 * Keeps a tree of local poses and works out world poses only when they are read. Setters store
 * local values and call MarkDirty, which spreads down to the children; world getters call
 * UpdateWorld, which climbs to the parents and refreshes what is dirty. World setters convert
 * through the parent into local values first. Changes to the tree's shape also raise a shared
 * hierarchy version.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {
uint64_t gWorldVersionCounter = 0;
uint64_t gHierarchyVersion = 0;
}

uint64_t Transform::HierarchyVersion() { return gHierarchyVersion; }
void Transform::HierarchyChanged() { ++gHierarchyVersion; }

void Transform::MarkDirty() {
    worldVersion = ++gWorldVersionCounter;
    // A dirty transform's descendants are all dirty already (a clean child needs a clean parent),
    // their versions moved and their watchers heard when they became dirty, so the walk can stop.
    if (dirty) return;
    dirty = true;
    // Watchers hear only the change from clean to dirty, so several moves without a read in
    // between notify them once.
    for (ObjectWatcher* w = owner->watchers; w; w = w->nextWatcher) w->WorldPoseChanged();
    for (Transform* child : children) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty) return;
    if (parent) {
        // The parent is brought up to date first, both for its matrix and because MarkDirty relies
        // on a clean child having clean ancestors.
        parent->UpdateWorld();
        worldPosition = Vector3(parent->worldMatrix * Vector4(localPosition, 1.0f));
        // Rotations are combined as quaternions instead of being taken from the matrix, which also
        // contains scale.
        worldRotation = glm::normalize(parent->worldRotation * localRotation);
    } else {
        worldPosition = localPosition;
        worldRotation = localRotation;
    }
    Matrix4 local = glm::mat4_cast(localRotation);
    // Scaling the columns applies scale before rotation; the last column then sets the
    // translation.
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = Vector4(localPosition, 1.0f);
    worldMatrix = parent ? parent->worldMatrix * local : local;
    dirty = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale = s;
    MarkDirty();
}

Vector3 Transform::LocalEulerAngles() const { return math::EulerAngles(localRotation); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(math::Euler(degrees)); }

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition = p;
    localRotation = glm::normalize(q);
    MarkDirty();
}

Vector3 Transform::Position() const {
    UpdateWorld();
    return worldPosition;
}

void Transform::SetPosition(const Vector3& p) {
    // With a parent at x = 10 scaled by 2 and not rotated, a world x of 14 is stored as a local x
    // of 2.
    localPosition = parent ? parent->InverseTransformPoint(p) : p;
    MarkDirty();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    localRotation = glm::normalize(parent ? glm::inverse(parent->Rotation()) * q : q);
    MarkDirty();
}

Vector3 Transform::EulerAngles() const { return math::EulerAngles(Rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(math::Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies the local scales up the chain, axis by axis, and takes no account of rotations
// between them.
Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (Transform* t = parent; t; t = t->parent) s *= t->localScale;
    return s;
}

void Transform::SetForward(const Vector3& forward) { SetRotation(math::LookRotation(forward, math::Up)); }

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    Quaternion q = math::Euler(eulerDegrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own
    // axes.
    if (worldSpace) SetRotation(q * Rotation());
    else SetLocalRotation(localRotation * q);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - Position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation is
    // kept.
    if (math::SqrMagnitude(dir) > 1e-12f) SetRotation(math::LookRotation(dir, worldUp));
}

const Matrix4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return worldMatrix;
}

Matrix4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    // Only the rotation is undone, so the length is kept whatever the scale.
    return glm::inverse(Rotation()) * world;
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    // The zero fourth component leaves out the translation, while rotation and scale still apply.
    return Vector3(LocalToWorldMatrix() * Vector4(local, 0.0f));
}

// A transform counts as a child of itself, which lets SetParent refuse the transform itself as
// well as its descendants.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent) return;
    auto& siblings = parent->children;
    // From the back: a tree is taken apart last child first, which makes that constant time.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    parent = nullptr;
    ++gHierarchyVersion;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) return;
    // World values and the active state are read before detaching, since they depend on the old
    // parent.
    Vector3 p = Position();
    Quaternion q = Rotation();
    Vector3 s = LossyScale();
    bool wasActive = owner->ActiveInHierarchy();
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    ++gHierarchyVersion;
    if (worldPositionStays) {
        if (parent) {
            // Turns the saved world pose into local values under the new parent. Without this step
            // the local values stay and the object moves with its new parent.
            localPosition = parent->InverseTransformPoint(p);
            localRotation = glm::normalize(glm::inverse(parent->Rotation()) * q);
            Vector3 ps = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 becomes 3; an axis where the parent's
            // scale is 0 gets 0 instead of a division by zero.
            localScale = Vector3(ps.x != 0 ? s.x / ps.x : 0, ps.y != 0 ? s.y / ps.y : 0,
                                 ps.z != 0 ? s.z / ps.z : 0);
        } else {
            localPosition = p;
            localRotation = q;
            localScale = s;
        }
    }
    dirty = false; // force the walk to reach every descendant
    MarkDirty();
    owner->OnHierarchyChanged(wasActive);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The transform is already out of the list, so the upper limit is the end: among 4 siblings,
    // index 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ++gHierarchyVersion;
}

void Transform::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

// Matches one path segment per level: for "a/b/c" it looks for a child "a" and asks it for "b/c".
// If that fails, the next child named "a" is tried.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->Name() != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Searches depth first, so a match deep under the first child is found before a second child of
// that name.
Transform* Transform::FindInDescendants(std::string_view name) const {
    for (Transform* child : children) {
        if (child->owner->Name() == name) return child;
        if (Transform* found = child->FindInDescendants(name)) return found;
    }
    return nullptr;
}

} // namespace engine
