// Routines: C++20 coroutines that run across frames on the main thread.
//
//   engine::Routine Blink(float seconds) {
//       co_await engine::WaitForSeconds(seconds);     // scaled game time
//       co_await engine::WaitForSecondsRealtime(0.5f); // real time, ignores the time scale
//       co_await engine::WaitUntil([&] { return ready; });
//       co_await engine::NextFrame();
//       co_await OtherRoutine();                      // runs it inline and waits for it
//   }
//
// A routine does nothing until it is started with `Component::StartCoroutine` (or awaited by a
// running routine). It is stopped when its component's object is deactivated or destroyed, by
// `StopCoroutine`, or by an engine reset; a stopped routine's frame is destroyed at once.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct NextFrame {};

class Coroutine;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
#if defined(__wasm__) && !defined(__wasm_tail_call__)
    // WebAssembly without tail calls cannot hand over to another coroutine by returning it (the
    // hand-over compiles to a tail call): there the next coroutine is resumed from inside.
    using Handover = void;
#else
    using Handover = std::coroutine_handle<>;
#endif

    enum class Wait : uint8_t { None, NextFrame, ScaledUntil, RealtimeUntil, Predicate, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0;
        std::function<bool()> predicate;
        Handle child;
        Handle parent;
        bool finished = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            Handover await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(std::nullptr_t) { return await_transform(NextFrame{}); }
        std::suspend_always await_transform(const Coroutine& started);

        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& child);

        // Anything with `bool IsDone() const` (an asynchronous load, say) can be awaited.
        template <class T>
            requires requires(const T& t) { { t.IsDone() } -> std::convertible_to<bool>; }
        std::suspend_always await_transform(const T& operation) {
            return await_transform(WaitUntil([&operation] { return operation.IsDone(); }));
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle || child.handle.done(); }
    Handover await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{std::move(child)};
}

// A started routine. Stays valid as a value after the routine ends (it then reads as not running).
class Coroutine {
public:
    Coroutine() = default;
    bool IsRunning() const;
    uint64_t Id() const { return id; }
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit Coroutine(uint64_t i) : id(i) {}
    uint64_t id = 0;
};

} // namespace engine
