// One state of a `StateMachine<T>`: the machine creates it on first use, keeps it, and calls its
// hooks as it enters, runs and leaves the state. Every hook is empty here.
#pragma once

namespace KeloExtension {

template <class T>
class StateMachine;

template <class T>
class BaseState {
public:
    virtual ~BaseState() = default;

    void Init(StateMachine<T>* machine) { stateMachine_ = machine; }
    StateMachine<T>* stateMachine() const { return stateMachine_; }
    T* Owner() const { return stateMachine_->Owner(); }

    // Once, when the machine first creates the state.
    virtual void OnCreated() {}
    virtual void Enter() {}
    // Every (interval + 1)-th frame of the machine.
    virtual void HandleLogic() {}
    virtual void FrameUpdate() {}
    // Not called by the machine; an owner that steps physics calls it on the current state.
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

private:
    StateMachine<T>* stateMachine_ = nullptr;
};

} // namespace KeloExtension
