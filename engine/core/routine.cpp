#include "engine/core/routine.h"

namespace engine {

namespace {
// Scene time is a sum of float frame times in a double: a wait of 0.1 s must end after six
// 1/60 s frames, not seven, whatever the rounding.
constexpr double kWakeSlack = 1e-6;
}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    wakeAt = time->now + wait.seconds;
    suspendedFrame = time->frameCount;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wakeAt = time->now;
    suspendedFrame = time->frameCount;
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Reset();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

bool Routine::Ready() const {
    const promise_type& p = handle_.promise();
    return p.time->frameCount > p.suspendedFrame && p.time->now + kWakeSlack >= p.wakeAt;
}

void Routine::Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

}  // namespace engine
