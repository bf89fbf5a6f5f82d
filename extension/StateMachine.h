// A small state machine working for an owner of type `T`. States derive from `BaseState<T>`,
// are created on first use and kept, one per type. A new machine stands in a plain
// state that does nothing; `FrameUpdate`, called by the owner once a frame, runs the current
// state every frame and its logic step every `handleLogicInterval` + 1 frames.
#pragma once

#include "extension/BaseState.h"
#include "extension/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace KeloExtension {

template <class T>
class StateMachine {
public:
    StateMachine(T* owner, int handleLogicInterval)
        : owner(owner), handleLogicInterval(handleLogicInterval),
          initialCurrent(std::make_unique<BaseState<T>>()), initialPrev(std::make_unique<BaseState<T>>()) {
        currentState = initialCurrent.get();
        prevState = initialPrev.get();
        currentState->Enter();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Leaves the current state and enters `S` (also when `S` is current: it exits and enters
    // again, and becomes its own previous state).
    template <class S>
    void ChangeState() {
        CurrentStateName = FullTypeName(typeid(S));
        currentState->Exit();
        BaseState<T>* next = GetState<S>();
        prevState = currentState;
        currentState = next;
        next->Enter();
    }

    // The kept state of type `S`, created (and its `OnCreated` run) on the first request.
    template <class S>
        requires std::is_base_of_v<BaseState<T>, S> && std::is_default_constructible_v<S>
    S* GetState() {
        auto it = states.find(std::type_index(typeid(S)));
        if (it == states.end()) {
            auto made = std::make_unique<S>();
            S* state = made.get();
            states.emplace(std::type_index(typeid(S)), std::move(made));
            state->Init(this);
            state->OnCreated();
            return state;
        }
        return static_cast<S*>(it->second.get());
    }

    // Re-enters the previous state, which stays the previous state too.
    void BackToPrevState() {
        currentState->Exit();
        prevState->Enter();
        currentState = prevState;
    }

    void FrameUpdate() {
        currentState->FrameUpdate();
        if (frameCount < handleLogicInterval) {
            ++frameCount;
        } else {
            currentState->HandleLogic();
            frameCount = 0;
        }
    }

    BaseState<T>* CurrentState() const { return currentState; }
    BaseState<T>* PrevState() const { return prevState; }
    T* Owner() const { return owner; }
    int HandleLogicInterval() const { return handleLogicInterval; }
    size_t StateCount() const { return states.size(); }

    // The full type name of the state last switched to by `ChangeState`.
    std::string CurrentStateName;

private:
    T* owner;
    int handleLogicInterval;
    int frameCount = 0;
    // Keyed by type rather than by name: two file-local types may share a name.
    std::unordered_map<std::type_index, std::unique_ptr<BaseState<T>>> states;
    std::unique_ptr<BaseState<T>> initialCurrent, initialPrev;
    BaseState<T>* currentState;
    BaseState<T>* prevState;
};

} // namespace KeloExtension
