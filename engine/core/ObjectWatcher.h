// Hears when a game object's world pose, layer, components or tag change, so that whoever mirrors
// the object elsewhere (the collision world) updates only the objects that changed. Attach it with
// `GameObject::AddWatcher`; detach it before it is destroyed.
#pragma once

namespace engine {

class ObjectWatcher {
public:
    ObjectWatcher() = default;
    // A copy starts detached.
    ObjectWatcher(const ObjectWatcher&) {}
    ObjectWatcher& operator=(const ObjectWatcher&) { return *this; }
    virtual ~ObjectWatcher() = default;

    // The object's world pose went stale: its transform or an ancestor's changed, or it was
    // re-parented. Told once per staleness: a watcher that wants the next change must read the
    // world pose (which makes it fresh) after this one, and must not change transforms here.
    virtual void WorldPoseChanged() = 0;
    virtual void LayerChanged() {}
    // A component was added or removed, or the tag changed.
    virtual void CompositionChanged() {}

private:
    friend class GameObject;
    friend class Transform;
    ObjectWatcher* nextWatcher = nullptr;
};

} // namespace engine
