/*
 * Turns each co_await into a wait recorded on the routine's promise: a deadline, a predicate, the
 * next frame or a child. Parent and child promises point at each other while the child runs, and
 * control passes straight between them, so a finished child continues its parent without waiting
 * for another frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <exception>

namespace engine {

Routine::Handover Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    p.finished = true;
    if (p.parent) {
        Handle parent = p.parent;
        // Unlinked before the parent resumes, because the resumed parent destroys the awaiter that
        // owns this child's frame.
        parent.promise().child = {};
        parent.promise().wait = Wait::None;
#if defined(__wasm__) && !defined(__wasm_tail_call__)
        // Nothing of this frame is touched after: the parent may free it.
        parent.resume();
        return;
#else
        return parent;
#endif
    }
#if !(defined(__wasm__) && !defined(__wasm_tail_call__))
    // With no parent to continue, control goes back to whoever resumed this routine.
    return std::noop_coroutine();
#endif
}

// The exception is logged and goes no further: the routine then reaches its final suspend, so a
// waiting parent carries on as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::ScaledUntil;
    // An absolute deadline, fixed when the wait begins: 0.5 seconds awaited at 12.0 ends at 12.5.
    until = Time::ScaledTimeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = Wait::RealtimeUntil;
    until = Time::UnscaledTimeAsDouble() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = Wait::Predicate;
    predicate = std::move(w.predicate);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    wait = Wait::Predicate;
    // Stored inverted, so both predicate waits end when the predicate turns true.
    predicate = [p = std::move(w.predicate)] { return !p(); };
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::NextFrame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Coroutine& started) {
    // The id is copied so that the predicate doesn't depend on the Coroutine object outliving the
    // wait.
    uint64_t id = started.Id();
    return await_transform(WaitUntil([id] { return !RoutineScheduler::Instance().IsRunning(id); }));
}

Routine::Handover Routine::promise_type::ChildAwaiter::await_suspend(Handle parent) noexcept {
    Handle c = child.handle;
    // Both links must be in place before the child runs, since it may finish at once and look for
    // its parent.
    parent.promise().wait = Wait::Child;
    parent.promise().child = c;
    c.promise().parent = parent;
    // The child runs at once, up to its first wait.
#if defined(__wasm__) && !defined(__wasm_tail_call__)
    c.resume(); // this awaiter may be gone once it returns (a child that ended resumed the parent)
#else
    return c;
#endif
}

bool Coroutine::IsRunning() const { return id != 0 && RoutineScheduler::Instance().IsRunning(id); }

} // namespace engine
