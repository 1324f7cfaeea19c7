#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

namespace engine {

using RoutineId = std::uint64_t;

// co_await WaitForSeconds{s}: resumes in the routine step of the first later frame at which
// s seconds of scaled game time (Time::time) have passed. 0 or less waits one frame.
struct WaitForSeconds {
    float seconds = 0;
};
// co_await NextFrame{}: resumes in the next frame's routine step.
struct NextFrame {};

// A routine: a C++20 coroutine that returns Routine, started with Component::StartRoutine.
//     Routine Blink() { co_await WaitForSeconds{0.5f}; Hide(); }
//     StartRoutine(Blink());
// A routine does nothing until started. co_await another Routine runs it to its end first
// (it starts at once and the caller resumes after it has finished). Write routines as member
// functions or free functions taking their arguments by value: a lambda's captures do not
// outlive the lambda object.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Used by the scheduler. Resume runs the routine from its start (or its current wait, when
    // that wait is over) up to its next wait; Step does the same when the wait is over. Both
    // return true when the routine has finished.
    bool Resume();
    bool Step();

    struct promise_type {
        enum class Wait { None, Seconds, Frame, Nested };
        Wait wait = Wait::None;
        double until = 0;
        int frame = 0;
        std::unique_ptr<Routine> child;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* promise;
            Wait kind;
            float seconds;
            bool await_ready() noexcept;
            void await_suspend(Handle) noexcept;
            void await_resume() noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w) { return {this, Wait::Seconds, w.seconds}; }
        Awaiter await_transform(NextFrame) { return {this, Wait::Frame, 0}; }
        Awaiter await_transform(Routine&& nested);
    };

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine
