#pragma once
// The routines of one component: started (optionally by name), stopped, resumed once a frame.
// A routine may start or stop routines of its own component, itself included, while it runs:
// a running routine that is stopped or replaced is destroyed as soon as it suspends.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

using RoutineId = uint64_t;

class RoutineSet {
  public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;

    // Runs the first step at once; a named start replaces the routine running under that name.
    // Returns 0 when the routine finished within its first step.
    RoutineId Start(const Time& time, std::string name, Routine routine);
    void Stop(std::string_view name);
    void Stop(RoutineId id);
    void StopAll();
    bool IsRunning(std::string_view name) const;
    bool Empty() const { return slots_.empty(); }

    // Resumes, in start order, every routine whose wait is over (those started meanwhile wait).
    void ResumeReady();

  private:
    struct Slot {
        RoutineId id = 0;
        std::string name;
        Routine routine;
        bool running = false;  // its step is on the call stack right now
        bool stopped = false;
    };

    void Step(Slot& slot);
    void Kill(Slot& slot);
    void Compact();

    std::vector<std::unique_ptr<Slot>> slots_;
    RoutineId nextId_ = 1;
    int depth_ = 0;            // steps of this set on the call stack
    bool anyStopped_ = false;  // slots wait to be removed
};

}  // namespace engine
