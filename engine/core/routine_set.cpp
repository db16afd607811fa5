#include "engine/core/routine_set.h"

#include <algorithm>

namespace engine {

RoutineId RoutineSet::Start(const Time& time, std::string name, Routine routine) {
    if (!routine.Valid()) return 0;
    if (!name.empty()) Stop(name);
    routine.Bind(time);
    auto slot = std::make_unique<Slot>();
    slot->id = nextId_++;
    slot->name = std::move(name);
    slot->routine = std::move(routine);
    Slot& s = *slot;
    slots_.push_back(std::move(slot));
    Step(s);
    const RoutineId id = s.routine.Valid() ? s.id : 0;
    Compact();
    return id;
}

void RoutineSet::Stop(std::string_view name) {
    for (auto& s : slots_)
        if (!s->stopped && s->name == name) Kill(*s);
    Compact();
}

void RoutineSet::Stop(RoutineId id) {
    for (auto& s : slots_)
        if (!s->stopped && s->id == id) Kill(*s);
    Compact();
}

void RoutineSet::StopAll() {
    for (auto& s : slots_)
        if (!s->stopped) Kill(*s);
    Compact();
}

bool RoutineSet::IsRunning(std::string_view name) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const auto& s) { return !s->stopped && s->name == name; });
}

void RoutineSet::ResumeReady() {
    // Index loop: a step may start routines (appended, resumed next frame at the earliest).
    const size_t count = slots_.size();
    ++depth_;
    for (size_t i = 0; i < count; ++i) {
        Slot& s = *slots_[i];
        if (!s.stopped && s.routine.Ready()) Step(s);
    }
    --depth_;
    Compact();
}

void RoutineSet::Step(Slot& slot) {
    ++depth_;
    slot.running = true;
    slot.routine.Resume();
    slot.running = false;
    --depth_;
    if (slot.stopped || slot.routine.Done()) Kill(slot);
}

void RoutineSet::Kill(Slot& slot) {
    slot.stopped = true;
    anyStopped_ = true;
    // A routine cannot be destroyed while its own step is on the stack; it goes when it
    // suspends (Step checks `stopped` on the way out).
    if (!slot.running) slot.routine.Reset();
}

void RoutineSet::Compact() {
    if (depth_ > 0 || !anyStopped_) return;  // slots are referenced by steps still on the stack
    anyStopped_ = false;
    std::erase_if(slots_, [](const auto& s) { return s->stopped && !s->running; });
}

}  // namespace engine
