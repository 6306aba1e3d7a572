// Work that runs over several steps, written top to bottom as a coroutine. A routine is a member function with by-value
// parameters, never a lambda, and no capturing lambda may stand inside a co_await expression (g++ 12 destroys its
// captures twice). Test every Ref again after a wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

struct RoutineRun;

// Does nothing until it is given to Component::StartRoutine, or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    // `co_await Other()` runs the other routine to its end as a part of this one.
    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend struct RoutineRun;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// What a routine waits for; made by the functions below.
struct [[nodiscard]] Pause {
    float seconds = 0;
    Timebase base = Timebase::Real;
    bool endOfFrame = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const {}
};

inline Pause NextFrame() {
    return {};
}

// Always at least until the next step.
inline Pause Wait(float seconds, Timebase base = Timebase::Scaled) {
    return {seconds, base};
}

// Until everything else in this step has run; from there, until the end of the next.
inline Pause EndOfFrame() {
    return {.endOfFrame = true};
}

}  // namespace engine
