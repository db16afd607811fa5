#pragma once
// Routines: C++20 coroutines that wait on scene time between their steps.
//
//   Routine Blink() {
//       co_await WaitSeconds{0.5f};   // resumes on the first frame with 0.5 s of scene time gone
//       co_await NextFrame{};         // resumes on the next frame
//   }
//   StartRoutine("Blink", Blink());   // runs up to the first co_await at once
//
// Write routines as member functions of the component that runs them (a capturing lambda
// coroutine would outlive its captures). A routine belongs to its component and is destroyed
// with it, wherever it is suspended.

#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/core/time.h"

namespace engine {

struct WaitSeconds {
    float seconds = 0;
};
struct NextFrame {};

class Routine {
  public:
    struct promise_type {
        const Time* time = nullptr;  // set by the owner before the first step
        double wakeAt = 0;
        int64_t suspendedFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(NextFrame);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    void Bind(const Time& time) { handle_.promise().time = &time; }
    // Its wait is over: a later frame than the one it suspended in, and the wake time reached.
    bool Ready() const;
    void Resume() { handle_.resume(); }
    void Reset();

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace engine
