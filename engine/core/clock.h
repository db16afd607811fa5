#pragma once
// Wall-clock time ("now"), behind an interface so tests can set it. Game rules that wait use
// scene time instead (engine/core/time.h).

#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
  public:
    virtual ~Clock() = default;
    virtual WallTime Now() const = 0;
};

class SystemClock final : public Clock {
  public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(WallTime start = WallTime{}) : now_(start) {}

    WallTime Now() const override { return now_; }
    void Set(WallTime t) { now_ = t; }
    void Advance(std::chrono::system_clock::duration d) { now_ += d; }

  private:
    WallTime now_;
};

}  // namespace engine
