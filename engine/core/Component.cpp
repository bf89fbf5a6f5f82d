/*
 * Passes a component's queries to its owner and its routines to the scheduler, and turns changes
 * of the enabled flag into lifecycle callbacks. The scene is told that a component goes live or
 * dormant before its `OnEnable` or `OnDisable` runs. The accessors dereference the owner without a
 * check, so the component must be attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

#include <cxxabi.h>
#include <cstdlib>

namespace engine {

std::string ShortTypeName(const std::type_info& info) {
    int status = 0;
    // The returned buffer is malloc'd and ours to free; on failure the mangled name is used.
    char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : info.name();
    std::free(demangled);
    // Drop namespaces but keep template arguments whole.
    size_t depth = 0, cut = 0;
    // `engine::Foo<game::Bar>` becomes `Foo<game::Bar>`: the cut moves to 8, and the inner `::` is
    // ignored at depth 1.
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->Name(); }
bool Component::CompareTag(std::string_view tag) const { return owner->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const { return live; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!owner || destroyQueued || !owner->ActiveInHierarchy()) return;
    if (value) {
        if (!awoken) {
            // Set first, so that toggling the component inside its own `Awake` can't run `Awake`
            // again.
            awoken = true;
            Awake();
        }
        // `Awake` may have disabled the component, deactivated its object or already brought it
        // live, so everything is checked again.
        if (enabled && !live && owner->ActiveInHierarchy()) {
            Scene::Active().GoLive(*this);
            OnEnable();
        }
    } else if (live) {
        Scene::Active().GoDormant(*this);
        OnDisable();
    }
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!owner || !owner->ActiveInHierarchy()) return {}; // an inactive object runs no routine
    return RoutineScheduler::Instance().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) { RoutineScheduler::Instance().Stop(routine); }

void Component::StopAllCoroutines() { RoutineScheduler::Instance().StopAll(*this); }

} // namespace engine
